// How a control looks: colours, fonts, borders, alignment and the mouse pointer. Plain values;
// the renderer decides how each maps onto the display.
#pragma once

#include <cstdint>
#include <string>

namespace ui {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    static constexpr Color rgb(std::uint32_t rrggbb)
    {
        return {static_cast<std::uint8_t>(rrggbb >> 16), static_cast<std::uint8_t>(rrggbb >> 8),
                static_cast<std::uint8_t>(rrggbb)};
    }
    constexpr std::uint32_t value() const { return (std::uint32_t(r) << 16) | (g << 8) | b; }
    friend constexpr bool operator==(Color a, Color c) { return a.value() == c.value(); }
    friend constexpr bool operator!=(Color a, Color c) { return !(a == c); }
};

namespace colors {
inline constexpr Color white = Color::rgb(0xFFFFFF);
inline constexpr Color black = Color::rgb(0x000000);
inline constexpr Color titleGrey = Color::rgb(0xE0E0E0);
inline constexpr Color buttonFace = Color::rgb(0xC0C0C0);
inline constexpr Color disabledText = Color::rgb(0x808080);
} // namespace colors

// Font names are the system's own ("ＭＳ Ｐゴシック", "OCR A Extended"); the renderer maps
// each onto a font the host has. The same type is what the font dialog is shown with and
// answers, with the effects it offers (underline, strike-out).
struct Font {
    std::string name = "ＭＳ Ｐゴシック";
    double points = 9.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    friend bool operator==(const Font& a, const Font& b)
    {
        return a.name == b.name && a.points == b.points && a.bold == b.bold
            && a.italic == b.italic && a.underline == b.underline && a.strikeOut == b.strikeOut;
    }
    friend bool operator!=(const Font& a, const Font& b) { return !(a == b); }
};

enum class Border { None, Single };
enum class Alignment { Left, Right, Center };
enum class ScrollBars { None, Horizontal, Vertical, Both };

// Default: the host's arrow. Custom: the control's pointer picture.
enum class MousePointer { Default, Arrow, Hand, IBeam, Custom };

} // namespace ui
