#include "ui/qt/Renderer.h"

#include "ui/Form.h"
#include "ui/qt/Accessibility.h"
#include "ui/qt/ControlView.h"
#include "ui/qt/DisplayScale.h"
#include "ui/qt/FormKeys.h"
#include "ui/qt/FormView.h"
#include "ui/qt/MoveLoop.h"

#include <QCoreApplication>
#include <QWidget>

#include <algorithm>

namespace ui::qt {

Renderer::Renderer(ui::Application& app) : m_app(app), m_moveLoop(std::make_unique<MoveLoop>())
{
    installAccessibility();
    m_formKeys = std::make_unique<FormKeys>([this](const QWidget* window) -> ui::Form* {
        for (const auto& view : m_forms)
            if (view->topLevel() == window)
                return view->form();
        return nullptr;
    });
    QCoreApplication::instance()->installEventFilter(m_formKeys.get());
    for (ui::Form* form : app.forms())
        formAdded(*form);
    m_app.addObserver(this);
    if (!m_app.windowHost())
        m_app.setWindowHost(this);
}

Renderer::~Renderer()
{
    m_moveLoop->stop();
    m_app.removeObserver(this);
    if (m_app.windowHost() == this)
        m_app.setWindowHost(nullptr);
    m_forms.clear();
}

FormView* Renderer::viewOf(const ui::Form& form) const
{
    for (const auto& v : m_forms)
        if (v->form() == &form)
            return v.get();
    return nullptr;
}

QWidget* Renderer::windowFor(const ui::Form& form) const
{
    FormView* v = viewOf(form);
    return v ? v->window() : nullptr;
}

QWidget* Renderer::widgetFor(const ui::Control& control) const
{
    FormView* fv = viewOf(control.form());
    ControlView* cv = fv ? fv->viewOf(control) : nullptr;
    return cv ? cv->widget() : nullptr;
}

void Renderer::setWidgetFactory(ui::ControlKind kind, WidgetFactory factory)
{
    m_factories[kind] = std::move(factory);
}

bool Renderer::hasWidgetFactory(ui::ControlKind kind) const
{
    auto it = m_factories.find(kind);
    return it != m_factories.end() && it->second;
}

QWidget* Renderer::makeCustomWidget(ui::Control& control, QWidget* parent) const
{
    auto it = m_factories.find(control.kind());
    return it != m_factories.end() && it->second ? it->second(control, parent) : nullptr;
}

bool Renderer::isMoving() const { return m_moveLoop->isRunning(); }

void Renderer::noteMouse(QPoint global, Qt::MouseButtons buttons)
{
    if ((buttons & Qt::LeftButton) && !(m_mouseButtons & Qt::LeftButton))
        m_leftPressGlobal = global;
    m_mouseGlobal = global;
    m_mouseButtons = buttons;
}

void Renderer::closeRequested(ui::Form& form)
{
    form.unload();
    // With no window left to show, nothing could bring one back: the program ends.
    const auto& forms = m_app.forms();
    if (std::none_of(forms.begin(), forms.end(), [](ui::Form* f) { return f->isVisible(); }))
        QCoreApplication::exit(0);
}

void Renderer::formAdded(ui::Form& form)
{
    if (!viewOf(form))
        m_forms.push_back(std::make_unique<FormView>(*this, form));
}

void Renderer::formRemoved(ui::Form& form)
{
    auto it = std::find_if(m_forms.begin(), m_forms.end(),
                           [&](const auto& v) { return v->form() == &form; });
    if (it == m_forms.end())
        return;
    if (m_moveLoop->isRunning() && &m_moveLoop->control()->form() == &form)
        m_moveLoop->stop();
    // The form may be going inside one of its own handlers, with its widgets still on the
    // call stack: the view lets go of the form now and is deleted once the event is over.
    (*it)->detach();
    it->release()->deleteLater();
    m_forms.erase(it);
}

void Renderer::beginMoveLoop(ui::Control& control)
{
    // Like the classic move loop, it runs only while the left button is held.
    if (!(m_mouseButtons & Qt::LeftButton) || m_moveLoop->isRunning())
        return;
    QWidget* widget = widgetFor(control);
    if (!widget)
        return;
    if (control.kind() == ui::ControlKind::Surface) {
        // The whole window follows the mouse: from here on it stays where it is put, a place
        // counted from the stage's corner as every manual place is.
        ui::Form& form = control.form();
        const QPoint place = widget->pos() - stageArea().topLeft();
        control.move(ui::pixelsToTwips(place.x()), ui::pixelsToTwips(place.y()));
        form.setPlacement(ui::WindowPlacement::Manual);
        m_moveLoop->start(control, nullptr, m_leftPressGlobal, m_mouseGlobal);
        return;
    }
    if (widget->parentWidget())
        m_moveLoop->start(control, widget->parentWidget(), m_leftPressGlobal, m_mouseGlobal);
}

} // namespace ui::qt
