/*
 * Builds the hidden grey menu container at the screen's menuRect and fills it with the rows of
 * kEntries meant for that screen. entryPoint looks up what an entry runs by its label name.
 */
#include "shell/desktop/MenuPanel.h"

#include "shell/desktop/EntryPoint.h"
#include "shell/desktop/Looks.h"
#include "shell/desktop/Screen.h"

#include <stdexcept>

namespace desktop {

namespace {

ui::ControlSpec entry(const char* name, ui::Twips top, const char* caption)
{
    return ui::label(name, {120, top, 1935, 375}, caption).look(looks::kButton);
}

using A = EntryAction;

// Entries step 480 twips; link7 and link6 share the top 2040 because each appears on a different
// screen.
const std::vector<PopupEntry> kEntries = {
    {entry("link1", 120, "Explorer"), OnBoth, {A::StartExplorer, ""}},
    {entry("link2", 600, "launcher"), OnBoth, {A::OpenPanel, "Picture5"}},
    {entry("link4", 1080, "Win softs"), OnBoth, {A::OpenPanel, "Picture6"}},
    {entry("link5", 1560, "mi control"), OnBoth, {A::OpenPanel, "Picture7"}},
    {entry("link7", 2040, "info"), OnOne, {A::OpenPanel, "Picture3"}},
    {entry("link8", 2520, "shutdown"), OnOne, {A::OpenPanel, "Picture2"}},
    {entry("link6", 2040, "shutdown"), OnTwo, {A::ShutdownOnScreenOne, ""}},
};

ui::Control& addBox(Screen& screen)
{
    const ui::Rect rect = screenTraits(screen.id()).menuRect;
    return ui::buildControl(
        screen.form(), screen.form().surface(),
        ui::container("menuber", rect).back(ui::colors::titleGrey).bordered().hidden());
}

} // namespace

const EntryPoint& MenuPanel::entryPoint(const std::string& labelName)
{
    // A linear search in which the first row with that label name wins.
    for (const PopupEntry& entry : kEntries)
        if (entry.label.name == labelName)
            return entry.point;
    throw std::out_of_range("the menu has no entry " + labelName);
}

// m_box is built first, so the entries already have their container.
MenuPanel::MenuPanel(Screen& screen) : m_box(addBox(screen))
{
    addPopupEntries(screen, m_box, kEntries);
}

} // namespace desktop
