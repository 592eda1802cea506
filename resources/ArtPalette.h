// The colours the shared artwork is painted in: a dark panel, graphite
// controls lit from the top left, and the lit blues of the editors' text.
#pragma once

#include "gfx/Color.h"

namespace ort::resources::palette {

using gfx::Color;

inline constexpr Color outline = Color(0x111316);
inline constexpr Color corner = Color(0x2A2E33);
inline constexpr Color panelTop = Color(0x2B3036);
inline constexpr Color panelBottom = Color(0x1B1E22);

inline constexpr Color raisedTop = Color(0x59616B);
inline constexpr Color raisedBottom = Color(0x30353B);
inline constexpr Color raisedHighlight = Color(0x7C858F);
inline constexpr Color raisedShade = Color(0x1F2226);

inline constexpr Color litTop = Color(0xF2F6F8);
inline constexpr Color litBottom = Color(0xBFCBD3);
inline constexpr Color litShade = Color(0x8E9BA4);

inline constexpr Color slotTop = Color(0x6FA9E6);
inline constexpr Color slotBottom = Color(0x3F79B8);
inline constexpr Color slotShade = Color(0x2C5A8C);

inline constexpr Color readoutTop = Color(0x0C0E10);
inline constexpr Color readoutBottom = Color(0x1A1E22);
inline constexpr Color readoutEdge = Color(0x3A4047);

inline constexpr Color metalTop = Color(0xC4C8CD);
inline constexpr Color metalBottom = Color(0x83888E);
inline constexpr Color metalHighlight = Color(0xE6E9EC);
inline constexpr Color metalShade = Color(0x585C62);
inline constexpr Color groove = Color(0x25282C);

// The lit centres of knobs coloured 0 to 3: 1 is the tempo-sync colour,
// the light blue of synchronised values.
inline constexpr Color lit[4] = {Color(0x3D8BFF), Color(0x9AD8FF), Color(0x35C9D8), Color(0x8E7BFF)};

// The two-dimensional fader's axis marks: off, state 0, state 2.
inline constexpr Color axisOff = Color(0x2E3237);
inline constexpr Color axisState0 = Color(0x3D8BFF);
inline constexpr Color axisState2 = Color(0xFFB347);

}  // namespace ort::resources::palette
