// The frame that shows which drawn control (a label or picture used as a button) has the
// keyboard focus: a dotted rectangle painted over the control just inside its edges, so nothing
// moves or changes size. It shows only while the focus is moved by keys: a mouse press hides
// it until the next key, so that a person who uses only the mouse never sees it. Native
// widgets (text boxes, lists) show their focus themselves.
#pragma once

class QObject;
class QWidget;

namespace ui::qt {

namespace focusframe {

// A key reached one of the program's widgets; the frame may show from now on.
void keyPressed();
// A mouse button went down: the frame hides until the next key.
void mousePressed();
// A drawn control's widget took or lost the focus.
void focusIn(QWidget& widget);
void focusOut(QWidget& widget);
// Whether `object` is the frame (it is no control of its own).
bool isFrame(const QObject* object);

} // namespace focusframe

} // namespace ui::qt
