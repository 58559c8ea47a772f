// The names and natural sizes (pixels) of the catching game's built-in pictures. The game's Qt
// side draws them (games/catch/qt/Pictures.cpp).
#pragma once

namespace catchgame::pictures {

inline constexpr const char* object = "catch.object";  // 14 × 19
inline constexpr const char* paddle = "catch.paddle";  // 18 × 3
inline constexpr const char* strip1 = "catch.strip1";  // 99 × 15
inline constexpr const char* strip2 = "catch.strip2";  // 99 × 15
inline constexpr const char* title = "catch.title";    // 110 × 34

} // namespace catchgame::pictures
