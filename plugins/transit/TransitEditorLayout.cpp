/*
 * Holds both builds' editor item tables as constant arrays, together with the functions that read
 * them. transitItems hands out a begin/end view over the build's array, and findItem scans that
 * view for a row. fillTransitItems copies every row's rectangle into the gui item table. The
 * background bitmap and the two marker icons are painted on first request and kept in
 * function-local statics, so later calls return the same objects.
 */
#include "plugins/transit/TransitEditorLayout.h"

#include <iterator>

namespace ort::transit {
namespace {

using R = ItemRole;

// Stereo rows use items 2 to 31. There are 11 fader rows and 12 display rows, which matches
// kFaders and kDisplays for two channels. The preset grid and the chain both carry kPreset, so
// only the role tells them apart. The toggle carries load-speed parameter 14.
constexpr EditorItem kStereoItems[] = {
    {2, R::fader, kVolume, {47, 12, 167, 28}},
    {3, R::fader, kSuperS, {5, 208, 504, 223}},
    {4, R::fader, kInterSpd, {495, 8, 507, 172}},
    {5, R::display, kInterSpd, {453, 176, 488, 189}},
    {6, R::presetGrid, kPreset, {450, 8, 493, 171}},
    {7, R::display, kVolume, {179, 11, 225, 25}},
    {8, R::presetChain, kPreset, {5, 198, 504, 209}},
    {9, R::fader, kAmpVar, {244, 17, 366, 33}},
    {10, R::fader, kMovVar, {244, 44, 366, 60}},
    {11, R::fader, kTime, {244, 70, 366, 86}},
    {12, R::fader, kCircAmp, {244, 97, 366, 113}},
    {13, R::fader, kCircFre, {244, 125, 366, 141}},
    {14, R::display, kAmpVar, {381, 17, 430, 30}},
    {15, R::display, kMovVar, {381, 44, 429, 56}},
    {16, R::display, kTime, {381, 71, 428, 85}},
    {17, R::display, kCircAmp, {381, 98, 431, 111}},
    {18, R::display, kCircFre, {381, 125, 427, 138}},
    {19, R::display, kXPos, {59, 50, 98, 63}},
    {20, R::display, kYPos, {180, 50, 221, 63}},
    {21, R::trajectory, kXPos, {13, 74, 227, 188}},
    {22, R::save, -1, {387, 231, 447, 246}},
    {23, R::load, -1, {387, 247, 447, 262}},
    {24, R::fader, kSeparation, {244, 151, 366, 167}},
    {25, R::fader, kDephasage, {244, 178, 366, 194}},
    {26, R::display, kSeparation, {381, 151, 427, 164}},
    {27, R::display, kDephasage, {381, 178, 427, 191}},
    {28, R::toggle, TransitLayout<2>::kLoadSpeedParam, {494, 175, 507, 189}},
    {29, R::fader, kWetDry, {46, 31, 166, 47}},
    {30, R::display, kWetDry, {178, 30, 224, 44}},
    {31, R::about, -1, {463, 225, 507, 268}},
};

// Mono rows use items 2 to 27, with 9 faders and 10 displays. The wet/dry display row comes before
// its fader, the reverse of stereo, so findItem and fillTransitItems meet them in that order.
constexpr EditorItem kMonoItems[] = {
    {2, R::fader, kVolume, {48, 10, 168, 26}},
    {3, R::fader, kSuperS, {5, 208, 504, 223}},
    {4, R::fader, kInterSpd, {494, 8, 507, 162}},
    {5, R::display, kInterSpd, {451, 169, 486, 182}},
    {6, R::presetGrid, kPreset, {447, 8, 493, 163}},
    {7, R::display, kVolume, {178, 9, 224, 23}},
    {8, R::presetChain, kPreset, {5, 198, 504, 209}},
    {9, R::fader, kAmpVar, {247, 31, 369, 47}},
    {10, R::fader, kMovVar, {247, 66, 369, 82}},
    {11, R::fader, kTime, {247, 100, 369, 116}},
    {12, R::fader, kCircAmp, {247, 134, 369, 150}},
    {13, R::fader, kCircFre, {247, 168, 369, 184}},
    {14, R::display, kAmpVar, {382, 33, 431, 46}},
    {15, R::display, kMovVar, {382, 69, 430, 81}},
    {16, R::display, kTime, {382, 102, 429, 116}},
    {17, R::display, kCircAmp, {381, 136, 431, 149}},
    {18, R::display, kCircFre, {382, 170, 428, 183}},
    {19, R::display, kXPos, {60, 48, 99, 61}},
    {20, R::display, kYPos, {181, 48, 222, 61}},
    {21, R::trajectory, kXPos, {13, 72, 227, 186}},
    {22, R::save, -1, {387, 231, 447, 246}},
    {23, R::load, -1, {387, 247, 447, 262}},
    {24, R::toggle, TransitLayout<1>::kLoadSpeedParam, {494, 168, 508, 182}},
    {25, R::display, kWetDry, {177, 28, 223, 42}},
    {26, R::fader, kWetDry, {47, 29, 167, 45}},
    {27, R::about, -1, {464, 226, 504, 268}},
};

}  // namespace

// The view points into a namespace-scope array that lives for the whole program, so row pointers
// taken from it never dangle.
template <>
EditorItems transitItems<1>() {
    return {std::begin(kMonoItems), std::end(kMonoItems)};
}
template <>
EditorItems transitItems<2>() {
    return {std::begin(kStereoItems), std::end(kStereoItems)};
}

// The scan is linear, with at most 30 rows. The first match in table order wins.
template <int Channels>
const EditorItem* findItem(ItemRole role, VstInt32 parameter) {
    // A negative parameter matches any row of the role. For example, findItem<1>(R::fader) returns
    // item 2, the volume fader, and findItem<2>(R::display, kVolume) returns item 7.
    for (const EditorItem& row : transitItems<Channels>())
        if (row.role == role && (parameter < 0 || row.parameter == parameter)) return &row;
    return nullptr;
}

template <int Channels>
int fillTransitItems(gui::ItemTable& table) {
    // The stored rect is left, top, right, bottom, but set takes top, left, bottom, right. Mono
    // item 2 {48, 10, 168, 26} becomes top 10, left 48, bottom 26, right 168.
    for (const EditorItem& row : transitItems<Channels>())
        table.set(row.item, row.rect.top, row.rect.left, row.rect.bottom, row.rect.right);
    return table.count();
}

template <int Channels>
const gfx::Bitmap* transitBackground() {
    // Each instantiation has its own static, so each build paints its background once, on the
    // first call, and C++ guarantees that initialisation runs only once.
    static const gfx::Bitmap background = paintTransitBackground<Channels>();
    return &background;
}

const gfx::Icon* transitMarker(int id) {
    // Both icons are painted on the first call whichever id is asked for. Any id other than 135 or
    // 136 yields null.
    static const gfx::Icon first = paintMarker(kFirstMarkerIcon);
    static const gfx::Icon second = paintMarker(kSecondMarkerIcon);
    return id == kFirstMarkerIcon ? &first : id == kSecondMarkerIcon ? &second : nullptr;
}

// These templates are defined only in this file, so they are instantiated here for both builds.
// The transitItems specialisations above need no instantiation.
template const EditorItem* findItem<1>(ItemRole, VstInt32);
template const EditorItem* findItem<2>(ItemRole, VstInt32);
template int fillTransitItems<1>(gui::ItemTable&);
template int fillTransitItems<2>(gui::ItemTable&);
template const gfx::Bitmap* transitBackground<1>();
template const gfx::Bitmap* transitBackground<2>();

}  // namespace ort::transit
