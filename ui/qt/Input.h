// Real input in the forms layer's terms: the classic button, shift and key-code numbers, and
// text as the model holds it.
#pragma once

#include <QString>
#include <Qt>

#include <string>

namespace ui::qt {

// Left 1, right 2, middle 4; 0 for any other button.
int classicButton(Qt::MouseButton button);
// The set of buttons held, as the sum of their classic values.
int classicButtons(Qt::MouseButtons buttons);
// Shift 1, Ctrl 2, Alt 4.
int classicShift(Qt::KeyboardModifiers modifiers);
// The classic virtual-key code of a Qt key; 0 for keys that have none.
int virtualKey(int qtKey);

// A multi-line box holds its lines with CR LF, as the text files it is written to do; the
// widget shows them with LF. A single-line box keeps its text as it is.
QString widgetText(const std::string& modelText, bool multiLine);
std::string modelText(const QString& widgetText, bool multiLine);

// Floor division for twips to pixels, so that a place a few twips left of the edge lies a
// whole pixel outside it rather than on it.
int pixelsFloor(int twips);

} // namespace ui::qt
