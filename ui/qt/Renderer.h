// Shows every form of a ui::Application on the display: a top-level window per form and a
// widget per control (made when the form is first shown), kept in step with the model, with
// real input turned into the controls' events. It is also the application's window host: a
// title drag runs the move loop here.
//
//     ui::qt::Renderer renderer(app);   // attaches itself; forms added later show up too
//
// Other parts of the program reach the widgets through widgetFor() (a dialog's parent window)
// and give a kind of control a widget of their own with setWidgetFactory() (the web view).
#pragma once

#include "ui/Application.h"
#include "ui/Control.h"

#include <QPoint>
#include <Qt>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QWidget;

namespace ui::qt {

class FormKeys;
class FormView;
class MoveLoop;

class Renderer final : public ui::ApplicationObserver, public ui::WindowHost {
public:
    explicit Renderer(ui::Application& app);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The widget that shows a control (a form's surface: its window); null when there is none,
    // as for every control of a form not shown yet.
    QWidget* widgetFor(const ui::Control& control) const;
    QWidget* windowFor(const ui::Form& form) const;

    using WidgetFactory = std::function<QWidget*(ui::Control&, QWidget* parent)>;
    // Controls of this kind created from now on get the factory's widget (null: the default).
    void setWidgetFactory(ui::ControlKind kind, WidgetFactory factory);
    bool hasWidgetFactory(ui::ControlKind kind) const;
    QWidget* makeCustomWidget(ui::Control& control, QWidget* parent) const;

    // The move loop that beginMoveLoop started is running.
    bool isMoving() const;

    // --- for the views -----------------------------------------------------------------
    // Where the mouse was at the last event a control saw, and the buttons held then. The
    // place where the left button went down is kept too: a title drag starts from there.
    void noteMouse(QPoint global, Qt::MouseButtons buttons);
    // The window of a form was closed from its title bar.
    void closeRequested(ui::Form& form);

    // ApplicationObserver
    void formAdded(ui::Form& form) override;
    void formRemoved(ui::Form& form) override;
    // WindowHost
    void beginMoveLoop(ui::Control& control) override;

private:
    FormView* viewOf(const ui::Form& form) const;

    ui::Application& m_app;
    std::vector<std::unique_ptr<FormView>> m_forms;
    std::map<ui::ControlKind, WidgetFactory> m_factories;
    std::unique_ptr<MoveLoop> m_moveLoop;
    std::unique_ptr<FormKeys> m_formKeys;
    QPoint m_mouseGlobal;
    QPoint m_leftPressGlobal;
    Qt::MouseButtons m_mouseButtons;
};

} // namespace ui::qt
