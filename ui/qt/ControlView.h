// One control shown on the display: makes the widget for the control's kind, keeps it in step
// with the control (sync), and turns the widget's real input into the control's events:
// presses, releases and moves with the classic button values and twips positions, Click on a
// left release over the control, DblClick in place of the second press, KeyDown and KeyPress
// with swallowing, typing, list selection and scroll values.
#pragma once

#include "ui/Control.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

class QKeyEvent;
class QMouseEvent;
class QPlainTextEdit;

namespace ui::qt {

class Renderer;

class ControlView final : public QObject {
public:
    // The widget is made by make(), when the control first shows; a surface brings its own
    // window, which is its widget from the start.
    ControlView(Renderer& renderer, ui::Control& control, QWidget* surfaceWindow = nullptr);
    ~ControlView() override;

    ui::Control* control() const { return m_control; }
    // Null until make(), and for controls that never have one (timers).
    QWidget* widget() const { return m_widget; }
    bool isMade() const { return m_made; }
    // Makes the widget inside parentWidget (the container's widget) from all the control holds.
    void make(QWidget* parentWidget);

    void sync(ui::Property property);
    void syncAll();
    // The control is going away: stop reading it and stop delivering events to it.
    void detach();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class WidgetType { None, Painted, LineEdit, PlainText, PushButton, ScrollBar, List, Combo, Custom };

    WidgetType wantedType() const;
    void createWidget(QWidget* parentWidget);
    void connectSignals();
    void watch(QWidget* w);
    bool isPainted() const { return m_type == WidgetType::Painted; }

    bool mousePress(QObject* watched, QMouseEvent* e);
    bool mouseRelease(QObject* watched, QMouseEvent* e);
    bool mouseDoubleClick(QObject* watched, QMouseEvent* e);
    bool mouseMove(QObject* watched, QMouseEvent* e);
    bool keyPress(QObject* watched, QKeyEvent* e);
    bool keyboardKey(int key, int shift);
    void focusChanged(bool in);
    ui::MouseEvent modelEvent(QObject* watched, QMouseEvent* e, int button) const;

    void syncGeometry();
    void syncText();
    void syncColors();
    void syncStyle();
    void syncScroll();
    void syncItems();
    void syncCursor();
    void userTyped(const std::string& text);
    void userTypedInto(QPlainTextEdit* plain);
    void keepTypedText();
    void userSelected(int row);

    Renderer& m_renderer;
    ui::Control* m_control;
    QPointer<QWidget> m_widget;
    WidgetType m_type = WidgetType::None;
    bool m_made = false;
    bool m_syncing = false;     // the widget is being set from the model: not the user's doing
    bool m_forwarding = false;  // a key changed by KeyPress is on its way to the widget
    bool m_clickArmed = false;  // a left press began on this control
    bool m_selecting = false;   // the user's list selection is being handed to the control
};

} // namespace ui::qt
