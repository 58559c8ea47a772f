// Telling the X window manager that a window is the desktop: it then keeps it beneath every
// other window, without a frame, and out of its task list and pager, while the programs
// started from it (a clock that never takes the focus included) show above it.
#pragma once

class QWidget;

namespace ui::qt {

// Marks a top-level window, before it is shown, as the desktop. Does nothing off X11 (the
// offscreen platform of the tests has no window manager to tell).
void markAsDesktop(QWidget& window);

} // namespace ui::qt
