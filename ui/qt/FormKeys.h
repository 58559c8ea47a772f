// Hands every key pressed in a form's window to the form's own keys (Form::previewKey) before
// any widget sees it: one of ours, a native text box, or a widget that another widget holds
// inside it (the web engine's page), which would otherwise keep keys like Escape and F10.
// F6 and Shift+F6, which move the focus from panel to panel, are handled here too.
#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace ui {
class Form;
}

namespace ui::qt {

// Set on every widget the renderer makes for a control. A widget inside one of them that the
// renderer did not make (a web page, a page's box, the find row) keeps Escape for itself: there
// it stops a page loading, answers the box or closes the row, and is not taken for the desktop.
inline constexpr const char* kControlWidgetProperty = "mirelControlWidget";

class FormKeys final : public QObject {
public:
    // formOf gives the form a top-level window shows, or null for windows of others (a dialog).
    explicit FormKeys(std::function<ui::Form*(const QWidget* window)> formOf);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<ui::Form*(const QWidget*)> m_formOf;
};

} // namespace ui::qt
