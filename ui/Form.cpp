#include "ui/Form.h"

#include "ui/Application.h"

#include <algorithm>
#include <stdexcept>

namespace ui {

Form::Form(Application& app, std::string name) : m_app(app)
{
    m_surface = std::make_unique<Control>(*this, nullptr, ControlKind::Surface, std::move(name));
    m_surface->setVisible(false);
    registerControl(*m_surface);
    m_app.formCreated(*this);
}

Form::~Form()
{
    m_app.formDestroyed(*this);
    m_unloaded = true; // no notifications while the controls go
    m_observers.clear();
}

Clock& Form::clock() const { return m_app.clock(); }

Control& Form::add(ControlKind kind, std::string name, Control* parent)
{
    return (parent ? *parent : *m_surface).addChild(kind, std::move(name));
}

Control* Form::find(const std::string& name) const
{
    auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : it->second;
}

Control& Form::get(const std::string& name) const
{
    if (Control* c = find(name))
        return *c;
    throw std::out_of_range("form " + this->name() + " has no control " + name);
}

std::vector<Control*> Form::allControls() const
{
    std::vector<Control*> out;
    std::vector<Control*> stack{m_surface.get()};
    while (!stack.empty()) {
        Control* c = stack.back();
        stack.pop_back();
        out.push_back(c);
        const auto& kids = c->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            stack.push_back(it->get());
    }
    return out;
}

void Form::setCaption(std::string caption)
{
    m_caption = std::move(caption);
    notifyFormChanged();
}

void Form::setStyle(WindowStyle style)
{
    m_style = style;
    notifyFormChanged();
}

void Form::setPlacement(WindowPlacement placement)
{
    m_placement = placement;
    notifyFormChanged();
}

void Form::setShowInTaskbar(bool show)
{
    m_showInTaskbar = show;
    notifyFormChanged();
}

void Form::setReservedEdge(const Control* bar)
{
    m_reservedEdge = bar;
    notifyFormChanged();
}

void Form::uncover(Control& control)
{
    if (m_placement != WindowPlacement::Desktop || !isVisible())
        return;
    for (FormObserver* o : m_observers)
        o->uncoverRequested(control);
}

void Form::showPrograms()
{
    if (m_placement != WindowPlacement::Desktop || !isVisible())
        return;
    for (FormObserver* o : m_observers)
        o->programsRequested(*this);
}

void Form::setModal(bool modal)
{
    m_modal = modal;
    notifyFormChanged();
}

void Form::show()
{
    if (m_unloaded)
        return;
    if (!m_surface->isVisible())
        m_shownOrder = m_app.nextShowOrder();
    m_surface->setVisible(true);
}

bool Form::blocksInputTo(const Form& other) const
{
    return &other != this && m_modal && isVisible() && m_shownOrder > other.m_shownOrder;
}

void Form::hide() { m_surface->setVisible(false); }

void Form::unload()
{
    if (m_unloaded)
        return;
    hide();
    m_unloaded = true;
    for (Control* c : allControls())
        if (c->kind() == ControlKind::Timer)
            c->setInterval(0);
    notifyFormChanged();
    if (onUnload)
        onUnload();
}

void Form::setFocus(Control& control)
{
    m_focused = &control;
    for (FormObserver* o : m_observers)
        o->focusRequested(control);
}

int Form::previewKey(int keyCode, int shift)
{
    if (!onKeyPreview || m_unloaded || !isVisible())
        return keyCode;
    for (const Form* other : m_app.forms())
        if (other->blocksInputTo(*this))
            return keyCode;
    KeyEvent e{keyCode, shift};
    onKeyPreview(e);
    return e.keyCode;
}

void Form::beginMoveLoop(Control& control)
{
    if (WindowHost* host = m_app.windowHost())
        host->beginMoveLoop(control);
}

void Form::addObserver(FormObserver* observer) { m_observers.push_back(observer); }

void Form::removeObserver(FormObserver* observer)
{
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer),
                      m_observers.end());
}

void Form::registerControl(Control& control)
{
    if (!m_byName.emplace(control.name(), &control).second)
        throw std::logic_error("form " + name() + " already has a control " + control.name());
}

void Form::notifyAdded(Control& control)
{
    for (FormObserver* o : m_observers)
        o->controlAdded(control);
}

void Form::notifyChanged(Control& control, Property property)
{
    for (FormObserver* o : m_observers)
        o->controlChanged(control, property);
}

void Form::notifyFormChanged()
{
    for (FormObserver* o : m_observers)
        o->formChanged(*this);
}

} // namespace ui
