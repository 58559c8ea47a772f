/*
 * Turns Qt input into the forms layer's numbers: mouse buttons, modifier keys and key codes become
 * the classic values that FormKeys and the widgets pass to forms. It also converts a multi-line
 * box's text between the model's CR LF lines and the widget's LF lines, and floors twips to
 * pixels.
 */
#include "ui/qt/Input.h"

#include "ui/Events.h"
#include "ui/Geometry.h"

namespace ui::qt {

int classicButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return ui::buttons::left;
    case Qt::RightButton: return ui::buttons::right;
    case Qt::MiddleButton: return ui::buttons::middle;
    default: return 0;
    }
}

// Each of the three known buttons adds its classic bit and other buttons add nothing, so left and
// middle held give 1 | 4 = 5.
int classicButtons(Qt::MouseButtons buttons)
{
    int value = 0;
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (buttons & b)
            value |= classicButton(b);
    return value;
}

int classicShift(Qt::KeyboardModifiers modifiers)
{
    int value = 0;
    if (modifiers & Qt::ShiftModifier)
        value |= ui::shiftkeys::shift;
    if (modifiers & Qt::ControlModifier)
        value |= ui::shiftkeys::ctrl;
    if (modifiers & Qt::AltModifier)
        value |= ui::shiftkeys::alt;
    return value;
}

// A result of 0 means no classic code, and FormKeys then lets the key pass untouched.
int virtualKey(int qtKey)
{
    // Letters and digits share their numbers with the classic codes.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    // Qt numbers F1 to F24 consecutively, so F1 gives 112 and F6 gives 117, the code FormKeys
    // checks for.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace: return ui::keys::backspace;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab; it maps to plain tab because the shift state comes
    // separately from classicShift.
    case Qt::Key_Backtab: return ui::keys::tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return ui::keys::enter;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_Escape: return ui::keys::escape;
    case Qt::Key_Space: return ui::keys::space;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return ui::keys::left;
    case Qt::Key_Up: return ui::keys::up;
    case Qt::Key_Right: return ui::keys::right;
    case Qt::Key_Down: return ui::keys::down;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Menu: return 93;
    default: return 0;
    }
}

QString widgetText(const std::string& modelText, bool multiLine)
{
    QString text = QString::fromStdString(modelText);
    if (!multiLine || modelText.find('\r') == std::string::npos)
        return text;
    // CR LF and a lone CR become LF, in one pass in place: a text may be megabytes long.
    QChar* chars = text.data();
    const qsizetype size = text.size();
    qsizetype out = 0;
    // out never runs ahead of in, so writing in place never overwrites a character not yet read:
    // "a\r\nb\rc" (6 characters) becomes "a\nb\nc" (5).
    for (qsizetype in = 0; in < size; ++in) {
        if (chars[in] == u'\r') {
            chars[out++] = u'\n';
            if (in + 1 < size && chars[in + 1] == u'\n')
                ++in;
        } else {
            chars[out++] = chars[in];
        }
    }
    text.truncate(out);
    return text;
}

std::string modelText(const QString& widgetText, bool multiLine)
{
    if (!multiLine)
        return widgetText.toStdString();
    QString text = widgetText;
    // Every LF becomes CR LF, so "a\rb" goes to the widget as "a\nb" and comes back as "a\r\nb".
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text.toStdString();
}

int pixelsFloor(int twips)
{
    // Integer division truncates toward zero, so -1 twip gives a quotient of 0 with a negative
    // remainder, and the result drops to -1.
    const int q = twips / ui::kTwipsPerPixel;
    return (twips % ui::kTwipsPerPixel < 0) ? q - 1 : q;
}

} // namespace ui::qt
