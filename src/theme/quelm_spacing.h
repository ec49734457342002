#pragma once

// The steps that gaps, paddings and margins are measured in, in logical pixels. A layout picks
// a step rather than a number, so screens keep one rhythm.
namespace QuelmSpacing {

inline constexpr int xxs = 4;
inline constexpr int xs = 8;
inline constexpr int sm = 12;
inline constexpr int md = 16;
inline constexpr int lg = 20;
inline constexpr int xl = 24;
inline constexpr int xxl = 32;
inline constexpr int xxxl = 40;

} // namespace QuelmSpacing
