#include "ui/qt/FormView.h"

#include "ui/qt/ControlView.h"
#include "ui/qt/DesktopWindow.h"
#include "ui/qt/PaintedWidget.h"

#include <QGuiApplication>
#include <QScreen>

#include <utility>

namespace ui::qt {

FormView::FormView(Renderer& renderer, ui::Form& form) : m_renderer(renderer), m_form(&form)
{
    m_form->addObserver(this);
    applyVisibility();
}

void FormView::build()
{
    ui::Form& form = *m_form;
    m_window = new PaintedWidget(form.surface(), nullptr);
    m_window->setObjectName(QString::fromStdString(form.name()));
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_views[&form.surface()] =
        std::make_unique<ControlView>(m_renderer, form.surface(), nullptr, m_window);
    // Every control the form has by now, parents before children.
    for (ui::Control* c : form.allControls())
        if (c != &form.surface())
            addView(*c);
    for (ui::Control* c : form.allControls())
        restack(*c);
    applyWindow();
    if (const ui::Control* focus = std::exchange(m_pendingFocus, nullptr))
        if (ControlView* v = viewOf(*focus); v && v->widget())
            v->widget()->setFocus(Qt::OtherFocusReason);
}

FormView::~FormView()
{
    if (m_form)
        m_form->removeObserver(this);
    // The window owns every control's widget; the views only watch them.
    delete m_window.data();
    m_views.clear();
}

QWidget* FormView::window() const { return m_window; }

ControlView* FormView::viewOf(const ui::Control& control) const
{
    auto it = m_views.find(&control);
    return it == m_views.end() ? nullptr : it->second.get();
}

void FormView::detach()
{
    if (!m_form)
        return;
    m_form->removeObserver(this);
    m_form = nullptr;
    for (auto& [control, view] : m_views)
        view->detach();
    if (m_window)
        m_window->hide();
}

void FormView::addView(ui::Control& control)
{
    ControlView* parentView = control.parent() ? viewOf(*control.parent()) : nullptr;
    QWidget* parentWidget = parentView ? parentView->widget() : nullptr;
    if (!parentWidget)
        parentWidget = m_window;  // a control inside a widgetless control: show it on the form
    m_views[&control] = std::make_unique<ControlView>(m_renderer, control, parentWidget);
}

void FormView::restack(const ui::Control& container)
{
    // Bottom first: raising each in turn leaves the last child on top.
    for (const auto& child : container.children())
        if (ControlView* v = viewOf(*child); v && v->widget())
            v->widget()->raise();
}

void FormView::controlAdded(ui::Control& control)
{
    if (!isBuilt())
        return;  // made with the others when the form is first shown
    addView(control);
    if (control.parent())
        restack(*control.parent());
}

void FormView::controlChanged(ui::Control& control, ui::Property property)
{
    if (!isBuilt()) {
        // The widgets read the whole control when they are made; until then only showing
        // the form matters.
        if (&control == &m_form->surface() && property == ui::Property::Visible)
            applyVisibility();
        return;
    }
    if (property == ui::Property::Stacking) {
        restack(control);
        return;
    }
    if (ControlView* v = viewOf(control))
        v->sync(property);
    if (&control == &m_form->surface()) {
        if (property == ui::Property::Visible)
            applyVisibility();
        else if (property == ui::Property::Geometry)
            applyWindow();
    }
}

void FormView::formChanged(ui::Form&)
{
    if (isBuilt())
        applyWindow();
    applyVisibility();
}

void FormView::focusRequested(ui::Control& control)
{
    if (!isBuilt()) {
        m_pendingFocus = &control;
        return;
    }
    if (ControlView* v = viewOf(control); v && v->widget())
        v->widget()->setFocus(Qt::OtherFocusReason);
}

void FormView::applyWindow()
{
    QWidget* w = m_window;
    const bool wasVisible = w->isVisible();
    const bool desktop = m_form->placement() == ui::WindowPlacement::Desktop;
    // A tool window would be one more window above the desktop; the desktop is a plain one.
    Qt::WindowFlags flags = m_form->showInTaskbar() || desktop ? Qt::Window : Qt::Tool;
    if (desktop)
        flags |= Qt::WindowStaysOnBottomHint;
    if (m_form->style() == ui::WindowStyle::Borderless)
        flags |= Qt::FramelessWindowHint;
    else
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint;
    if (w->windowFlags() != flags)
        w->setWindowFlags(flags);  // hides the window; applyVisibility shows it again
    // A window without a caption goes by its form's name, so tools that find windows by
    // name (the end-to-end tests) can find it.
    const std::string& title = m_form->caption().empty() ? m_form->name() : m_form->caption();
    w->setWindowTitle(QString::fromStdString(title));
    const bool modal = m_form->isModal();
    if ((w->windowModality() == Qt::ApplicationModal) != modal && !w->isVisible())
        w->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);

    QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    const QRect display = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const ui::Control& surface = m_form->surface();
    const QSize size(ui::twipsToPixels(surface.width()), ui::twipsToPixels(surface.height()));
    switch (m_form->placement()) {
    case ui::WindowPlacement::FullScreen:
    case ui::WindowPlacement::Desktop:
        w->setFixedSize(display.size());
        w->move(display.topLeft());
        break;
    case ui::WindowPlacement::CenterScreen:
        w->setFixedSize(size);
        w->move(display.x() + (display.width() - size.width()) / 2,
                display.y() + (display.height() - size.height()) / 2);
        break;
    case ui::WindowPlacement::Manual:
        w->setFixedSize(size);
        w->move(ui::twipsToPixels(surface.left()), ui::twipsToPixels(surface.top()));
        break;
    }
    if (wasVisible && !w->isVisible())
        applyVisibility();
}

void FormView::applyVisibility()
{
    const bool show = m_form->isVisible() && !m_form->isUnloaded();
    if (!isBuilt()) {
        if (!show)
            return;
        build();
    }
    QWidget* w = m_window;
    if (show == w->isVisible())
        return;
    if (!show) {
        w->hide();
        return;
    }
    if (m_form->isModal() != (w->windowModality() == Qt::ApplicationModal))
        w->setWindowModality(m_form->isModal() ? Qt::ApplicationModal : Qt::NonModal);
    switch (m_form->placement()) {
    case ui::WindowPlacement::FullScreen:
        w->showFullScreen();
        break;
    case ui::WindowPlacement::Desktop:
        // Full-screen state would lift it above the programs started from it.
        markAsDesktop(*w);
        w->show();
        break;
    default:
        w->show();
    }
    // A form that is shown comes to the front and takes the keyboard, as it does classically.
    w->raise();
    w->activateWindow();
}

} // namespace ui::qt
