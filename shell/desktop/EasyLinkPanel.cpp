#include "shell/desktop/EasyLinkPanel.h"

#include "shell/desktop/EntryPoint.h"
#include "shell/desktop/Looks.h"
#include "shell/desktop/Screen.h"
#include "shell/desktop/WindowPanel.h"

namespace desktop {

namespace {

ui::ControlSpec entry(const char* name, ui::Twips top, const char* caption)
{
    return ui::label(name, {120, top, 2055, 375}, caption).look(looks::kButton).transparent();
}

using A = EntryAction;

const std::vector<PopupEntry> kEntries = {
    {entry("elink7", 480, "screen sav"), OnBoth, {A::StartSaver, ""}},
    {entry("elink8", 1080, "Explorer"), OnBoth, {A::StartExplorer, ""}},
    {entry("elink3", 1560, "Win softs"), OnBoth, {A::OpenPanel, "Picture6"}},
    {entry("elink6", 2040, "launcher"), OnBoth, {A::OpenPanel, "Picture5"}},
    {entry("elink2", 2520, "mi control"), OnBoth, {A::OpenPanel, "Picture7"}},
    {entry("elink5", 3000, "shutdown"), OnOne, {A::OpenPanel, "Picture2"}},
    {entry("elink9", 3120, "shutdown").font("ＭＳ Ｐゴシック", 14.25, true), OnTwo,
     {A::ShutdownOnScreenOne, ""}},
};

// The separators; Screen 2 has a second one above its "shutdown" entry.
struct Rule {
    ui::ControlSpec line;
    OnScreens screens;
};

const std::vector<Rule> kRules = {
    {ui::line("elinkRule1", {120, 960, 2160, 960}, 2), OnBoth},
    {ui::line("elinkRule2", {120, 3000, 2160, 3000}, 2), OnTwo},
};

} // namespace

EasyLinkPanel::EasyLinkPanel(Screen& screen, WindowPanel& frame)
    : m_frame(frame), m_box(frame.frame())
{
    for (const Rule& rule : kRules)
        if (existsOn(rule.screens, screen.id()))
            ui::buildControl(screen.form(), m_box, rule.line);
    addPopupEntries(screen, m_box, kEntries);
}

void EasyLinkPanel::showAt(platform::PixelPoint mouse)
{
    m_box.move(ui::pixelsToTwips(mouse.x), ui::pixelsToTwips(mouse.y));
    m_box.show();
    const ui::Size size = m_frame.openSize();
    m_box.resize(size.width, size.height);
}

} // namespace desktop
