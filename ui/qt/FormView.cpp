#include "ui/qt/FormView.h"

#include "ui/qt/ControlView.h"
#include "ui/qt/DesktopWindow.h"
#include "ui/qt/DisplayScale.h"
#include "ui/qt/PaintedWidget.h"
#include "ui/qt/StageFrame.h"

#include <QApplication>

#include <algorithm>

namespace ui::qt {

namespace {

// Shown once its form shows: it and every container up to the form's surface are visible.
bool showsOnItsForm(const ui::Control& control)
{
    for (const ui::Control* c = &control; c && c->kind() != ui::ControlKind::Surface; c = c->parent())
        if (!c->isVisible())
            return false;
    return true;
}

bool coversScreen(const ui::Form& form)
{
    return form.placement() == ui::WindowPlacement::FullScreen || form.placement() == ui::WindowPlacement::Desktop;
}

} // namespace

FormView::FormView(Renderer& renderer, ui::Form& form) : m_renderer(renderer), m_form(&form)
{
    m_form->addObserver(this);
    applyVisibility();
}

void FormView::build()
{
    ui::Form& form = *m_form;
    // A screen-covering form on a display larger than the stage sits in the middle of a frame.
    if (coversScreen(form) && stageArea() != shownScreenArea())
        m_frame = new StageFrame(form.surface());
    m_window = new PaintedWidget(form.surface(), m_frame);
    m_window->setObjectName(QString::fromStdString(form.name()));
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_views[&form.surface()] = std::make_unique<ControlView>(m_renderer, form.surface(), m_window);
    for (ui::Control* c : form.allControls())
        if (c != &form.surface())
            addView(*c);
    // Made in stacking order, bottom first, each widget lands on top of those before it.
    for (const auto& child : form.surface().children())
        makeWidgets(*child, false);
    applyWindow();
}

FormView::~FormView()
{
    if (m_form)
        m_form->removeObserver(this);
    // The window owns every control's widget; the views only watch them, and let go of their
    // controls first (text typed into a widget and not read yet goes to its control).
    for (auto& [control, view] : m_views)
        view->detach();
    delete topLevel();
    m_views.clear();
}

QWidget* FormView::window() const { return m_window; }

QWidget* FormView::topLevel() const
{
    if (m_frame)
        return m_frame;
    return m_window;
}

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
    if (QWidget* w = topLevel())
        w->hide();
}

void FormView::addView(ui::Control& control)
{
    m_views[&control] = std::make_unique<ControlView>(m_renderer, control);
}

QWidget* FormView::containerWidget(const ui::Control& control) const
{
    const ControlView* parentView = control.parent() ? viewOf(*control.parent()) : nullptr;
    if (!parentView)
        return m_window;
    if (parentView->widget())
        return parentView->widget();
    // A control inside a control that never has a widget shows on the form; inside a hidden
    // container it waits for the container.
    return parentView->isMade() ? m_window.data() : nullptr;
}

// Makes the widgets of a control that shows and of everything shown inside it that has none
// yet. place: put each new widget in its control's place among its siblings' widgets; not
// needed inside a container whose widget is new too, since its children's widgets are then
// made bottom first and each lands on top of those before it.
void FormView::makeWidgets(ui::Control& control, bool place)
{
    ControlView* view = viewOf(control);
    if (!view || !control.isVisible())
        return;
    bool fresh = false;
    if (!view->isMade()) {
        QWidget* parent = containerWidget(control);
        if (!parent)
            return;
        view->make(parent);
        fresh = true;
        if (place)
            placeAmongSiblings(control);
        if (m_pendingFocus == &control && view->widget()) {
            m_pendingFocus = nullptr;
            view->widget()->setFocus(Qt::OtherFocusReason);
        }
    }
    for (const auto& child : control.children())
        makeWidgets(*child, !fresh);
}

// A new widget is on top of its siblings: it goes down under the widget of the first sibling
// stacked above its control.
void FormView::placeAmongSiblings(const ui::Control& control)
{
    QWidget* w = viewOf(control)->widget();
    if (!w || !control.parent())
        return;
    const auto& siblings = control.parent()->children();
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&](const auto& c) { return c.get() == &control; });
    if (it == siblings.end())
        return;
    for (++it; it != siblings.end(); ++it)
        if (const ControlView* above = viewOf(**it);
            above && above->widget() && above->widget()->parentWidget() == w->parentWidget()) {
            w->stackUnder(above->widget());
            return;
        }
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
    if (showsOnItsForm(control))
        makeWidgets(control, true);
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
    ControlView* v = viewOf(control);
    if (property == ui::Property::Visible && control.isVisible() && &control != &m_form->surface()
        && showsOnItsForm(control))
        makeWidgets(control, true);  // it, or controls inside it, may show for the first time
    if (v && v->isMade())
        v->sync(property);  // a widget made later reads the whole control then
    if (&control == m_form->reservedEdge() && (property == ui::Property::Geometry || property == ui::Property::Visible))
        applyReservedEdge();
    if (&control == &m_form->surface()) {
        if (m_frame && property == ui::Property::Colors)
            m_frame->update();  // the margins are in the surface's colour
        if (property == ui::Property::Visible)
            applyVisibility();
        else if (property == ui::Property::Geometry)
            applyWindow();
    }
}

void FormView::formChanged(ui::Form&)
{
    if (isBuilt() && !m_form->isUnloaded())
        applyWindow();
    applyVisibility();
    applyReservedEdge();
}

void FormView::focusRequested(ui::Control& control)
{
    ControlView* v = isBuilt() ? viewOf(control) : nullptr;
    if (!v || !v->isMade()) {
        m_pendingFocus = &control;
        return;
    }
    m_pendingFocus = nullptr;
    if (v->widget())
        v->widget()->setFocus(Qt::OtherFocusReason);
}

void FormView::applyWindow()
{
    QWidget* w = topLevel();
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

    // Places count from the stage, which is the display itself unless the display is larger;
    // on several monitors, the one the desktop is shown on. (A window not placed yet stands
    // wherever Qt first put it, perhaps on another monitor: its own screen says nothing.)
    const QRect display = shownScreenArea();
    const QRect stage = stageArea();
    const ui::Control& surface = m_form->surface();
    const QSize size(ui::twipsToPixels(surface.width()), ui::twipsToPixels(surface.height()));
    switch (m_form->placement()) {
    case ui::WindowPlacement::FullScreen:
    case ui::WindowPlacement::Desktop:
        w->setFixedSize(display.size());
        w->move(display.topLeft());
        if (m_frame)
            m_window->setGeometry(QRect(stage.topLeft() - display.topLeft(), stage.size()));
        break;
    case ui::WindowPlacement::CenterScreen:
        w->setFixedSize(size);
        w->move(stage.x() + (stage.width() - size.width()) / 2,
                stage.y() + (stage.height() - size.height()) / 2);
        break;
    case ui::WindowPlacement::Manual:
        w->setFixedSize(size);
        w->move(stage.x() + ui::twipsToPixels(surface.left()), stage.y() + ui::twipsToPixels(surface.top()));
        break;
    }
    if (wasVisible && !w->isVisible())
        applyVisibility();
}

// An unloaded form never shows again: its window and widgets go, once the event that unloaded
// it (perhaps a click on one of them) is over. A window kept hidden would keep its backing store.
void FormView::releaseWidgets()
{
    for (auto& [control, view] : m_views) {
        view->detach();
        view.release()->deleteLater();
    }
    m_views.clear();
    m_pendingFocus = nullptr;
    if (QWidget* w = topLevel()) {
        w->hide();
        w->deleteLater();
        m_window = nullptr;
        m_frame = nullptr;
    }
}

void FormView::applyVisibility()
{
    if (m_form->isUnloaded()) {
        if (isBuilt())
            releaseWidgets();
        return;
    }
    const bool show = m_form->isVisible();
    if (!isBuilt()) {
        if (!show)
            return;
        build();
    }
    QWidget* w = topLevel();
    if (show == w->isVisible())
        return;
    if (!show) {
        const bool hadKeyboard = w->isActiveWindow();
        w->hide();
        // Without a window manager nothing else would give the keyboard to the window left
        // (Screen 1 after Screen 2 hides): the top visible window of the program takes it.
        if (hadKeyboard)
            if (QWidget* next = QApplication::topLevelAt(w->geometry().center()); next && next != w)
                next->activateWindow();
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
        applyReservedEdge();
        w->show();
        break;
    default:
        w->show();
    }
    // A form that is shown comes to the front and takes the keyboard, as it does classically.
    w->raise();
    w->activateWindow();
}

// Where a control's widget lies in the top-level window; empty while it does not show.
QRect FormView::placeInWindow(const ui::Control& control) const
{
    const ControlView* v = viewOf(control);
    QWidget* widget = &control == &m_form->surface() ? m_window.data() : v && v->isMade() ? v->widget() : nullptr;
    if (!widget || !showsOnItsForm(control))
        return {};
    return QRect(widget->mapTo(topLevel(), QPoint(0, 0)), widget->size());
}

// The reserved bar's widget as it is placed in the window; nothing while it is hidden.
void FormView::applyReservedEdge()
{
    const ui::Control* bar = m_form->reservedEdge();
    if (!bar || !isBuilt() || !m_window)
        return;
    reserveEdge(*topLevel(), placeInWindow(*bar), placeInWindow(m_form->surface()));
}

void FormView::uncoverRequested(ui::Control& control)
{
    if (!isBuilt() || !m_window || !topLevel()->isVisible())
        return;
    if (const QRect area = placeInWindow(control); !area.isEmpty())
        showDesktopIfCovered(*topLevel(), area);
}

void FormView::programsRequested(ui::Form&)
{
    if (isBuilt() && m_window && topLevel()->isVisible())
        stopShowingDesktop();
}

} // namespace ui::qt
