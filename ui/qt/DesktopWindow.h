// Telling the X window manager that a window is the desktop: it then keeps it beneath every
// other window, without a frame, and out of its task list and pager, while the programs
// started from it (a clock that never takes the focus included) show above it.
#pragma once

class QRect;
class QWidget;

namespace ui::qt {

// Marks a top-level window, before it is shown, as the desktop. Does nothing off X11 (the
// offscreen platform of the tests has no window manager to tell).
void markAsDesktop(QWidget& window);

// Keeps other windows off the part of the display that `bar` (a rectangle of the shown window,
// in its own coordinates) covers along the top or bottom edge of the window's `surface` (the
// rectangle the form shows in, the whole window unless the display is larger than the stage):
// the window manager then leaves the strip from the display's edge to the bar's far side free,
// also for maximised windows. A bar that touches neither edge, or an empty one, reserves
// nothing; nor does a window that does not reach that edge of the display. Does nothing off X11.
void reserveEdge(QWidget& window, const QRect& bar, const QRect& surface);

// Asks the window manager to show the desktop (as its own "show desktop" does) when a program's
// window shows over `area`, a rectangle of the desktop window `window` in its own coordinates.
// The window manager then puts the programs away until the person goes back to one. Nothing
// is asked while nothing covers the area. Does nothing off X11.
void showDesktopIfCovered(QWidget& window, const QRect& area);

// Asks the window manager to show the programs' windows again while it shows the desktop.
// Does nothing off X11.
void stopShowingDesktop();

} // namespace ui::qt
