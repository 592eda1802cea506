/*
 * Builds the mono and stereo parameter tables from shared kinds and rows. A kind pairs a
 * conversion from the normalised 0..1 value to display units with its inverse, plus format, unit,
 * two step sizes, the display low end and a function giving the high end. A row adds a name, a
 * kind and a reset default text. bindingsWith puts the rows in program-record order, and each row
 * carries its own parameter index.
 */
#include "plugins/transit/TransitParameters.h"

#include "core/SharedParameters.h"
#include "plugins/transit/ParameterMapping.h"

namespace ort::transit {
namespace {

float decibels(float v, const KindContext&) { return volumeDecibels(v); }
// This inverts the volume display over -96..+12 dB, a span of 108. An input of 0 dB gives 96/108,
// about 0.889, and -96 dB gives 0.
float fromDecibels(float dB, const KindContext&) { return (dB + 96.0f) / 108.0f; }
float glideSeconds(float v, const KindContext&) { return 10.0f * v; }
float fromGlideSeconds(float s, const KindContext&) { return s / 10.0f; }
float hertz(float v, const KindContext&) { return orbitFrequency(v); }
float fromHertz(float hz, const KindContext&) { return orbitFrequencyToNormalised(hz); }
// 0 maps to -1, 0.5 to 0 and 1 to +1, the plane's centre-origin coordinates.
float planeUnits(float v, const KindContext&) { return 2.0f * v - 1.0f; }
float fromPlaneUnits(float p, const KindContext&) { return (p + 1.0f) / 2.0f; }
// 0.5 maps to 0 degrees, the default, and the ends map to -180 and +180.
float degrees(float v, const KindContext&) { return 360.0f * v - 180.0f; }
float fromDegrees(float d, const KindContext&) { return (d + 180.0f) / 360.0f; }

float one(const KindContext&) { return 1.0f; }
float ten(const KindContext&) { return 10.0f; }
float twelve(const KindContext&) { return 12.0f; }
float halfTurn(const KindContext&) { return 180.0f; }

const ParameterKind kPercentKind{"%5.0f", "%", percentOf, fromPercent, 1.0f, 10.0f, 0.0f, hundred, "%f"};
// The low end -96 and the high end twelve match the range that fromDecibels inverts. The last two
// arguments give the floor text and the prefix that reads as that floor.
const ParameterKind kVolumeKind{"%4.0f", "dB", decibels, fromDecibels, 1.0f, 6.0f, -96.0f, twelve, "%f",
                                "-96", kVolumeFloorPrefix};
const ParameterKind kPositionKind{"%5.2f", "", planeUnits, fromPlaneUnits, 0.02f, 0.05f, -1.0f, one, "%f"};
// This kind is the same as the position kind except that both step sizes are zero.
const ParameterKind kSeparationKind{"%5.2f", "", planeUnits, fromPlaneUnits, 0.0f, 0.0f, -1.0f, one, "%f"};
// The command modifier makes the dephasage steps finer, not coarser.
const ParameterKind kDephasageKind{"%3.0f", kDegreeSign, degrees, fromDegrees, 10.0f, 1.0f, -180.0f, halfTurn,
                                   "%f"};

// The defaults are display texts: "1" for time means 1 s, which is 0.1 normalised through
// fromGlideSeconds.
constexpr ParameterRow kWetDryRow{"wet/dry", &kPercentKind, "100"};
constexpr ParameterRow kVolumeRow{" Volume ", &kVolumeKind, "0"};
constexpr ParameterRow kAmpVarRow{"amp var ", &kPercentKind, "50"};
constexpr ParameterRow kMovVarRow{"mov var ", &kPercentKind, "50"};
constexpr ParameterRow kTimeRow{"time    ", &kGlideTimeKind, "1"};
constexpr ParameterRow kCircAmpRow{"circ amp", &kPercentKind, "0"};
constexpr ParameterRow kCircFreRow{"circ fre", &kOrbitKind, "1"};
constexpr ParameterRow kXPosRow{"X pos   ", &kPositionKind, "0"};
constexpr ParameterRow kYPosRow{"Y pos   ", &kPositionKind, "0"};
constexpr ParameterRow kSeparationRow{"separation", &kSeparationKind, "0"};
constexpr ParameterRow kDephasageRow{"dephasage", &kDephasageKind, "0"};

// The rows both builds share, in record order (which is the order the
// engine takes a program in); the stereo build's own rows go before the
// volume.
template <class Program, class Preset, class... StereoRows>
std::array<ParameterBinding<Program, Preset>, kMonoParameterCount + sizeof...(StereoRows)> bindingsWith(
    StereoRows... stereoRows) {
    using Row = ParameterBinding<Program, Preset>;
    // The array size is 13 plus the number of stereo rows. Entries follow the Program field order,
    // not the index order: wet/dry (index 3) sits near the end and the stereo pair sits between
    // yPos and volume. The load-speed index is chosen by whether stereo rows were passed, giving
    // 12 or 14.
    return {{
        presetBinding<Program, Preset>(),
        sliderBinding<Program, Preset>(&kSliderFractionKind, " SuperS "),
        speedBinding<Program, Preset>(&kMorphTimeKind, "InterSpd"),
        Row{kAmpVar, kAmpVarRow, &Program::ampVar, &Preset::ampVar},
        Row{kMovVar, kMovVarRow, &Program::movVar, &Preset::movVar},
        Row{kTime, kTimeRow, &Program::time, &Preset::time},
        Row{kCircAmp, kCircAmpRow, &Program::circAmp, &Preset::circAmp},
        Row{kCircFre, kCircFreRow, &Program::circFre, &Preset::circFre},
        Row{kXPos, kXPosRow, &Program::xPos, &Preset::xPos},
        Row{kYPos, kYPosRow, &Program::yPos, &Preset::yPos},
        stereoRows...,
        Row{kVolume, kVolumeRow, &Program::volume, &Preset::volume},
        Row{kWetDry, kWetDryRow, &Program::wetDry, &Preset::wetDry},
        loadSpeedBinding<Program, Preset>(TransitLayout<sizeof...(StereoRows) == 0 ? 1 : 2>::kLoadSpeedParam),
    }};
}

}  // namespace

// These three kinds lie outside the anonymous namespace because the header declares them extern
// for the tempo synchronisation.
const ParameterKind kMorphTimeKind{"%3.1f", "s", slideSeconds, fromSlideSeconds, 0.1f, 1.0f, 0.0f, slideRangeSeconds,
                                   "%f"};
const ParameterKind kGlideTimeKind{"%5.1f", "s", glideSeconds, fromGlideSeconds, 0.1f, 1.0f, 0.0f, ten, "%f"};
// Its display runs from -100 to +100 Hz, converted both ways by orbitFrequency and
// orbitFrequencyToNormalised.
const ParameterKind kOrbitKind{"%5.1f", "Hz", hertz, fromHertz, 0.1f, 1.0f, -100.0f, hundred, "%f"};

// No stereo rows are passed, giving 13 entries with load speed at index 12.
const std::array<ParameterBinding<MonoProgram, MonoPreset>, kMonoParameterCount> kMonoBindings =
    bindingsWith<MonoProgram, MonoPreset>();

// Separation and dephasage land after yPos and before volume, as in StereoProgram, giving 15
// entries with load speed at index 14.
const std::array<ParameterBinding<StereoProgram, StereoPreset>, kStereoParameterCount> kStereoBindings =
    bindingsWith<StereoProgram, StereoPreset>(
        ParameterBinding<StereoProgram, StereoPreset>{kSeparation, kSeparationRow, &StereoProgram::separation,
                                                      &StereoPreset::separation},
        ParameterBinding<StereoProgram, StereoPreset>{kDephasage, kDephasageRow, &StereoProgram::dephasage,
                                                      &StereoPreset::dephasage});

}  // namespace ort::transit
