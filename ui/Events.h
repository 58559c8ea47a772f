// The events a control delivers to its handlers. Button and shift values are the classic ones
// (left 1, right 2, middle 4; shift 1, ctrl 2, alt 4) because handlers compare them as numbers.
#pragma once

#include "ui/Geometry.h"

namespace ui {

namespace buttons {
inline constexpr int left = 1;
inline constexpr int right = 2;
inline constexpr int middle = 4;
} // namespace buttons

namespace shiftkeys {
inline constexpr int shift = 1;
inline constexpr int ctrl = 2;
inline constexpr int alt = 4;
} // namespace shiftkeys

// Key codes for KeyDown; they follow the classic virtual-key numbers.
namespace keys {
inline constexpr int backspace = 8;
inline constexpr int tab = 9;
inline constexpr int enter = 13;
inline constexpr int escape = 27;
inline constexpr int space = 32;
inline constexpr int left = 37;
inline constexpr int up = 38;
inline constexpr int right = 39;
inline constexpr int down = 40;
} // namespace keys

// MouseDown, MouseUp, MouseMove. `button` is the button that changed (down/up) or the set of
// buttons held (move); x and y are relative to the control, in twips.
struct MouseEvent {
    int button = 0;
    int shift = 0;
    Twips x = 0;
    Twips y = 0;
};

// KeyDown: a handler that sets keyCode to 0 swallows the key.
struct KeyEvent {
    int keyCode = 0;
    int shift = 0;
};

// KeyPress: the character typed, as a Unicode code point; a handler that sets it to 0 swallows it.
struct KeyPressEvent {
    char32_t character = 0;
};

} // namespace ui
