// Every layout is made for a display of 1024 × 768. On a larger display the whole desktop is
// drawn larger by the one factor that fits both sides, centred: Qt scales everything it draws
// (text at the larger size, pictures smoothly) and maps the mouse back, so the forms and their
// twips never see the difference. The factor is chosen here once, before Qt starts, by every
// program that runs forms (through Runtime); the renderer then places the desktop's area, the
// stage, in the middle of the screen it is shown on.
//
// On a display of several monitors the X screen spans them all, so the factor comes from the
// monitor the desktop is shown on: the primary one, as the X server's monitor list marks it,
// else the first listed. Qt makes its screens from the same list and takes the same one as its
// primary screen, where the renderer centres the stage.
#pragma once

#include <QRect>

#include <optional>
#include <vector>

namespace ui::qt {

inline constexpr int kStageWidth = 1024;
inline constexpr int kStageHeight = 768;

// The largest factor by which the stage fits on a display of `width` × `height` pixels, in
// whole 1024ths; 1 on
// a display no larger than the stage in either direction (too small, it stays unscaled and the
// program's own check says so).
double stageScale(int width, int height);

struct Monitor {
    QRect area;  // in the X screen's pixels
    bool primary = false;
};

struct XDisplay {
    QRect screen;                   // the whole X screen, at 0, 0
    std::vector<Monitor> monitors;  // as the server lists them; none without monitor support
};

// The X display the program is about to open (DISPLAY), read on a connection of its own before
// Qt starts; nothing when there is none.
std::optional<XDisplay> xDisplay();

struct StagePlace {
    QRect area;     // the part of the X screen the desktop is shown on
    double factor;  // the scale that makes the stage fill it
};

// Where the desktop goes on `display` and at what scale: the primary monitor, else the first
// monitor, else (no monitors listed) the whole screen. An empty monitor does not count.
StagePlace placeStage(const XDisplay& display);

// The screen the desktop is shown on, Qt's primary one, in Qt's pixels. Every window counts
// from it, wherever it happens to stand before it is placed.
QRect shownScreenArea();

// The stage on the shown screen, in Qt's pixels: 1024 × 768 in the middle of a screen larger
// than that, the whole screen otherwise.
QRect stageArea();

} // namespace ui::qt
