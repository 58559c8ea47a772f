// Where the keyboard focus goes without a mouse, in the forms' own terms (the renderer runs it
// and moves the widgets' focus through Form::setFocus):
//
//   - Tab and Shift+Tab walk the controls a person can reach within the panel or bar that holds
//     the focus (the container right on the form), in the order of its table, round its ends;
//     from the bare window they go into the topmost panel that has such a control;
//   - a click made with a key (Return or Space on a button) leaves the focus in what the click
//     showed (the panel a menu entry opened) or, when it hid the control, in the topmost panel;
//   - F6 and Shift+F6 go from panel to panel (the taskbar is one).
#pragma once

namespace ui {

class Control;
class Form;

// A control a person can reach by keyboard: showing and enabled, and either a control a click
// reaches (a label or picture used as a button) or one that takes keys itself (a text box, a
// list, a push button, a web page).
bool takesKeyboardFocus(const Control& control);

// Tab (forward) and Shift+Tab; false when the panel or window has no such control.
bool moveFocus(Control& from, bool forward);

// F6 and Shift+F6: the first control of the next (or previous) panel or bar that has one, in
// the order they lie on the window, bottom first; from the bare window, the bottom one.
bool moveFocusToPanel(Form& form, bool forward);
// The first control of the panel that takes the focus; false when it has none.
bool focusFirstIn(Control& panel);

// Clicks the control as Return or Space on it does, then puts the focus where the person
// looks next.
void keyClick(Control& control);

} // namespace ui
