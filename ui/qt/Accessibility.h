// What assistive technology (a screen reader on the accessibility bus) learns of the controls
// the program draws itself. A native widget (a text box, a list, a push button) speaks for
// itself; a painted one speaks for its control, from the model alone:
//
//   - a control with a Click handler is a push button named by Control::accessibleName(),
//     whose press action is a click: it runs nothing when a person could not reach the control;
//   - a label is a label with its caption, a picture a graphic, a line a separator, a named
//     container (a window panel, by its title) a panel;
//   - a form's surface is its window, named by the surface's name, else the form's caption.
//
// A hidden control is not there at all, as it is not on the screen.
#pragma once

class QWidget;

namespace ui {
class Control;
}

namespace ui::qt {

class ControlView;

// Installs the accessible interfaces once for the program; the renderer calls it.
void installAccessibility();
// Ties a control's widget to its view, through which the interfaces reach the control, and
// names a native widget (a text box by the label that stands for it).
void describeWidget(QWidget& widget, ControlView& view);

} // namespace ui::qt
