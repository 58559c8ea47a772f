// Every layout is made for a display of 1024 × 768. On a larger display the whole desktop is
// drawn larger by the one factor that fits both sides, centred: Qt scales everything it draws
// (text at the larger size, pictures smoothly) and maps the mouse back, so the forms and their
// twips never see the difference. The factor is chosen here once, before Qt starts, by every
// program that runs forms (through Runtime); the renderer then places the desktop's area, the
// stage, in the middle of the screen.
#pragma once

#include <optional>

class QRect;
class QScreen;

namespace ui::qt {

inline constexpr int kStageWidth = 1024;
inline constexpr int kStageHeight = 768;

// The largest factor by which the stage fits on a display of `width` × `height` pixels, in
// whole 1024ths; 1 on
// a display no larger than the stage in either direction (too small, it stays unscaled and the
// program's own check says so).
double stageScale(int width, int height);

struct DisplaySize {
    int width;
    int height;
};

// The size of the X display the program is about to open (DISPLAY), read on a connection of
// its own before Qt starts; nothing when there is none.
std::optional<DisplaySize> xDisplaySize();

// The stage on `screen` (the primary one when null), in Qt's pixels: 1024 × 768 in the middle
// of a screen larger than that, the whole screen otherwise.
QRect stageArea(const QScreen* screen = nullptr);

} // namespace ui::qt
