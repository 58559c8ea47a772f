#include "ui/qt/FormKeys.h"

#include "ui/Events.h"
#include "ui/Form.h"
#include "ui/KeyboardFocus.h"
#include "ui/qt/Input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace ui::qt {

namespace {

constexpr int kF6 = 117;

bool keepsEscape(const QWidget* focus)
{
    return focus && !focus->isWindow() && !focus->property(kControlWidgetProperty).toBool();
}

} // namespace

FormKeys::FormKeys(std::function<ui::Form*(const QWidget*)> formOf) : m_formOf(std::move(formOf)) {}

bool FormKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    // A key the focus widget leaves goes on to its containers: it is looked at once, where it
    // is first delivered (the focus widget, or the window when nothing has the focus).
    const auto* widget = static_cast<QWidget*>(watched);
    const QWidget* focus = QApplication::focusWidget();
    if (focus ? widget != focus : !widget->isWindow())
        return false;
    ui::Form* form = m_formOf(widget->window());
    const auto* key = static_cast<QKeyEvent*>(event);
    const int code = virtualKey(key->key());
    if (!form || !code)
        return false;
    const int shift = classicShift(key->modifiers());
    if (code == ui::keys::escape && keepsEscape(focus))
        return false;
    if (form->previewKey(code, shift) == 0)
        return true;
    // F6 and Shift+F6 go from panel to panel, also out of a widget that keeps Tab (a page).
    if (code == kF6 && (shift & ~ui::shiftkeys::shift) == 0)
        return ui::moveFocusToPanel(*form, (shift & ui::shiftkeys::shift) == 0);
    return false;
}

} // namespace ui::qt
