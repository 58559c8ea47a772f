/*
 * Works out keyboard focus moves over the form's tree of controls. A control's panel is its
 * ancestor lying right on the surface, and a panel's focus chain is its reachable focus-taking
 * controls in parents-first table order. Tab steps round the chain of the focused control's panel,
 * and F6 steps round the panels that have a chain. A key-made click compares the panels showing
 * before and after to pick where the focus lands. Each move goes through Form::setFocus, and the
 * focus the form reports back decides where the next F6 starts.
 */
#include "ui/KeyboardFocus.h"

#include "ui/Form.h"

#include <algorithm>
#include <vector>

namespace ui {

namespace {

bool reachable(const Control& c)
{
    // A control is reachable only when it and every container up to the top are visible and
    // enabled, so a hidden panel drops all its controls from the chain.
    for (const Control* p = &c; p; p = p->parent())
        if (!p->isVisible() || !p->isEnabled())
            return false;
    return true;
}

// The panel or bar that holds a control: its container right on the form (null for the
// surface itself). A control that lies on the form itself has the whole form.
Control* panelOf(Control& c)
{
    Control* panel = &c;
    while (panel->parent() && panel->parent()->kind() != ControlKind::Surface)
        panel = panel->parent();
    if (!panel->parent())
        return nullptr;
    // A childless control lying right on the surface belongs to the whole form. One with children
    // is a panel of its own.
    return panel == &c && c.children().empty() ? panel->parent() : panel;
}

// The panel's controls that take the focus, in table order (parents before children).
std::vector<Control*> focusChain(Control& panel)
{
    std::vector<Control*> chain;
    std::vector<Control*> stack{&panel};
    while (!stack.empty()) {
        Control* c = stack.back();
        stack.pop_back();
        if (takesKeyboardFocus(*c))
            chain.push_back(c);
        const auto& kids = c->children();
        // Children are pushed in reverse so the first child is popped first, giving table order
        // without recursion.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            stack.push_back(it->get());
    }
    return chain;
}

// Focuses the first control of the topmost panel that has one, among `candidates` when given.
bool focusTopPanel(Form& form, const std::vector<Control*>* candidates = nullptr)
{
    const auto& panels = form.surface().children();
    // Walks the surface's children from last to first, the topmost first.
    for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
        Control* panel = it->get();
        if (candidates && std::find(candidates->begin(), candidates->end(), panel) == candidates->end())
            continue;
        if (const std::vector<Control*> chain = focusChain(*panel); !chain.empty()) {
            form.setFocus(*chain.front());
            return true;
        }
    }
    return false;
}

std::vector<Control*> shownPanels(Form& form)
{
    std::vector<Control*> shown;
    for (const auto& panel : form.surface().children())
        if (panel->isVisible())
            shown.push_back(panel.get());
    return shown;
}

} // namespace

bool takesKeyboardFocus(const Control& c)
{
    if (!reachable(c))
        return false;
    switch (c.kind()) {
    case ControlKind::TextBox:
    case ControlKind::Button:
    case ControlKind::DriveList:
    case ControlKind::FolderList:
    case ControlKind::FileList:
    case ControlKind::ListBox:
    case ControlKind::WebView: return true;
    case ControlKind::Surface: return false;
    default: return c.reactsToClick();
    }
}

bool focusFirstIn(Control& panel)
{
    const std::vector<Control*> chain = focusChain(panel);
    if (chain.empty())
        return false;
    panel.form().setFocus(*chain.front());
    return true;
}

bool moveFocusToPanel(Form& form, bool forward)
{
    std::vector<Control*> panels;
    for (const auto& panel : form.surface().children())
        if (!focusChain(*panel).empty())
            panels.push_back(panel.get());
    if (panels.empty())
        return false;
    Control* focused = form.focusedControl();
    Control* current = focused ? panelOf(*focused) : nullptr;
    const auto at = std::find(panels.begin(), panels.end(), current);
    const int count = static_cast<int>(panels.size());
    // With the focus on no panel, forward starts just before the first panel and backward at the
    // first. With 3 panels, forward lands on panel 0 and backward on (0-1+3)%3 = 2. Adding count
    // keeps the modulo non-negative.
    const int index = at == panels.end() ? (forward ? -1 : 0) : static_cast<int>(at - panels.begin());
    return focusFirstIn(*panels[static_cast<size_t>((index + (forward ? 1 : -1) + count) % count)]);
}

bool moveFocus(Control& from, bool forward)
{
    Form& form = from.form();
    Control* panel = panelOf(from);
    // From the surface itself, the focus enters the topmost panel with a control; failing that,
    // the first focusable control anywhere on the window.
    if (!panel)
        return focusTopPanel(form) || focusFirstIn(form.surface());
    const std::vector<Control*> chain = focusChain(*panel);
    if (chain.empty())
        return false;
    const int count = static_cast<int>(chain.size());
    const auto at = std::find(chain.begin(), chain.end(), &from);
    // A control not in the chain, for example one no longer reachable, steps to the first going
    // forward or the last going back.
    const int index = at == chain.end() ? (forward ? -1 : 0) : static_cast<int>(at - chain.begin());
    form.setFocus(*chain[static_cast<size_t>((index + (forward ? 1 : -1) + count) % count)]);
    return true;
}

void keyClick(Control& control)
{
    Form& form = control.form();
    // Taken before the click, so that the panels the click opened can be picked out afterwards.
    const std::vector<Control*> before = shownPanels(form);
    // A click that did nothing, or one that unloaded or hid the form, leaves the focus alone.
    if (!control.click() || form.isUnloaded() || !form.isVisible())
        return;
    std::vector<Control*> opened;
    for (Control* panel : shownPanels(form))
        if (std::find(before.begin(), before.end(), panel) == before.end())
            opened.push_back(panel);
    if (!opened.empty() && focusTopPanel(form, &opened))
        return;
    // Nothing new opened: the focus moves only when the click hid the control it came from.
    if (!control.isShowing())
        focusTopPanel(form);
}

} // namespace ui
