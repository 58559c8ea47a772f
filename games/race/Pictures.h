// The names and natural sizes (pixels) of the race's built-in pictures. The game's Qt side draws
// them (games/race/qt/Pictures.cpp).
#pragma once

namespace race::pictures {

inline constexpr const char* player = "race.player";     // 54 × 43
inline constexpr const char* opponent = "race.opponent"; // 54 × 43

} // namespace race::pictures
