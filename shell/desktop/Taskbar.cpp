/*
 * Builds a screen's taskbar from control tables onto the screen's form, then binds its clicks and
 * its timer, and ties each quick button to the panel it opens. The fold keeps no state of its own:
 * toggleFold reads it from the width of `Picture1`, and the fold picture in `Image1` is copied
 * from one of the two hidden arrow holders. The screen switch reaches the other screen through the
 * screen's peers, and the menu, the quick buttons and the switch each uncover what they show,
 * since programs' windows may cover the desktop.
 */
#include "shell/desktop/Taskbar.h"

#include "shell/desktop/EntryPoint.h"
#include "shell/desktop/Looks.h"
#include "shell/desktop/Screen.h"
#include "shell/desktop/WindowPanel.h"

#include <cstdio>

namespace desktop {

namespace {

// toggleFold treats only this exact width as unfolded; any other width counts as folded and is
// unfolded on the next toggle.
constexpr ui::Twips kUnfoldedWidth = 15375;
constexpr ui::Twips kFoldedWidth = 2775;
// The arrow pictures are 20 by 20 pixels, shown in 300 by 300 twip image boxes.
constexpr int kArrowPixels = 20;

const ui::Font kClockFont{"Times New Roman", 18, true};
const ui::Font kSwitchFont{"ＭＳ Ｐゴシック", 11.25, true};

ui::ControlSpec clockLabel(const char* name, ui::Rect rect)
{
    return ui::label(name, rect).transparent().align(ui::Alignment::Center).font(
        kClockFont.name, kClockFont.points, kClockFont.bold);
}

ui::ControlSpec quickButton(const char* name, ui::Rect rect, const char* caption)
{
    // The spec names `Picture1` as its parent, so the quick buttons lie in the taskbar even though
    // build passes the form's surface.
    return ui::label(name, rect, caption).look(looks::kButton).in("Picture1");
}

ui::ControlSpec rule(const char* name, ui::Twips x)
{
    // A vertical separator from 120 to 960 twips down, at `x`, with a width of 2.
    return ui::line(name, {x, 120, x, 960}, 2).in("Picture1");
}

// The quick buttons and the panels they open.
struct QuickButton {
    ui::ControlSpec label;
    const char* panel;
};

// The buttons form two rows, at tops 120 and 600, in columns at 2880, 4920 and 6960; `glink5`
// stands alone in the third column.
const std::vector<QuickButton> kQuickButtons = {
    {quickButton("glink1", {2880, 120, 1935, 375}, "mi-note").tip("mi-noteを起動します。"),
     "Picture4"},
    {quickButton("glink2", {2880, 600, 1935, 375}, "mi-browser").tip("mi-browserを起動します。"),
     "Picture8"},
    {quickButton("glink3", {4920, 120, 1935, 375}, "HTMLeditor"), "Picture10"},
    {quickButton("glink4", {4920, 600, 1935, 375}, "pic viewer"), "Picture12"},
    {quickButton("glink5", {6960, 120, 1935, 375}, "sound test"), "Picture13"},
};

std::vector<ui::ControlSpec> taskbarTable(const ScreenTraits& traits)
{
    const ui::Color showing = ui::colors::titleGrey;
    const ui::Color other = ui::colors::white;
    // The switch box for the screen this taskbar is on is title grey and the other one is white.
    const bool one = traits.id == ScreenId::One;
    return {
        ui::container("Picture1", {0, 10440, kUnfoldedWidth, 1190})
            .back(ui::colors::titleGrey)
            .bordered(),
        ui::container("smalmber", {120, 0, 375, 1095}).back(ui::colors::white).in("Picture1").named("fold"),
        ui::image("Image1", {0, 360, 300, 300}).in("smalmber").named("fold"),
        clockLabel("Label1", {600, 120, 2055, 375}).in("Picture1"),
        clockLabel("Label2", {480, 600, 2295, 375}).in("Picture1"),
        rule("Line1", 2760),
        rule("Line4", 10920),
        ui::container("scrmanjer", {11040, 120, 1755, 855}).back(ui::colors::white).in("Picture1"),
        ui::label("scrnm", {0, 0, 1695, 255}, traits.switchCaption)
            .transparent()
            .align(ui::Alignment::Center)
            .font(kSwitchFont.name, kSwitchFont.points, kSwitchFont.bold)
            .in("scrmanjer"),
        ui::container("scr1", {120, 240, 735, 495})
            .back(one ? showing : other)
            .bordered()
            .tip(traits.screenOneBoxTip)
            .in("scrmanjer"),
        ui::container("scr2", {840, 240, 735, 495})
            .back(one ? other : showing)
            .bordered()
            .tip(traits.screenTwoBoxTip)
            .in("scrmanjer"),
        rule("Line2", 12960),
        ui::label("menubt", {13080, 360, 2175, 375}, "Menu")
            .look(looks::kButton)
            .tip("menuバーを表示します。")
            .in("Picture1"),
        ui::timer("Timer1", 1000).in("Picture1"),
    };
}

// The holders of the fold's arrows lie on the screen itself and never show.
std::vector<ui::ControlSpec> arrowHolders(const ScreenTraits& traits)
{
    const ui::Point right = traits.rightArrowPlace;
    const ui::Point left = traits.leftArrowPlace;
    return {
        ui::image("Image2", {right.x, right.y, 300, 300})
            .picture("arrowRight", kArrowPixels, kArrowPixels)
            .hidden(),
        ui::image("Image3", {left.x, left.y, 300, 300})
            .picture("arrowLeft", kArrowPixels, kArrowPixels)
            .hidden(),
    };
}

// Writes into a fixed 32-byte buffer, so any text longer than 31 characters is cut off; the clock
// patterns yield 8 and 10 characters for in-range values.
template <typename... Args>
std::string format(const char* pattern, Args... args)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, pattern, args...);
    return buf;
}

} // namespace

Taskbar::Taskbar(Screen& screen) : m_screen(screen)
{
    build();
    bindHandlers();
    bindQuickButtons();
}

void Taskbar::build()
{
    ui::Form& form = m_screen.form();
    const ScreenTraits& traits = screenTraits(m_screen.id());
    ui::buildControls(form, form.surface(), arrowHolders(traits));
    ui::buildControls(form, form.surface(), taskbarTable(traits));
    // Programs' windows, maximised ones too, stay off the taskbar's edge of the display.
    form.setReservedEdge(&form.get("Picture1"));
    for (const QuickButton& button : kQuickButtons)
        ui::buildControl(form, form.surface(), button.label);
    // The bar starts at kUnfoldedWidth, so the fold starts with the left arrow, which is the same
    // picture toggleFold gives the unfolded state.
    form.get("Image1").setPicture(form.get("Image3").picture());
}

void Taskbar::bindHandlers()
{
    ui::Form& form = m_screen.form();
    form.get("Timer1").onTimer = [this] { tick(); };
    form.get("smalmber").onClick = [this] { toggleFold(); };
    form.get("Image1").onClick = [this] { toggleFold(); };
    form.get("menubt").onClick = [this] { showMenu(); };
    form.get("scr1").onClick = [this] { switchTo(ScreenId::One); };
    form.get("scr2").onClick = [this] { switchTo(ScreenId::Two); };
}

void Taskbar::bindQuickButtons()
{
    for (const QuickButton& button : kQuickButtons) {
        // A fresh EntryPoint for each button is copied into its handler, so each click opens its
        // own panel; a panel this screen lacks makes activate throw std::out_of_range.
        const EntryPoint point{EntryAction::OpenPanel, button.panel};
        m_screen.control(button.label.name).onClick = [this, point] {
            m_screen.activate(point, nullptr);
            // Once activate has opened the panel, its frame is uncovered, as showMenu does for the
            // menu.
            m_screen.form().uncover(m_screen.panel(point.panel).frame());
        };
    }
    // The browser's panel does the rest of `glink2` (the start page) when it opens.
}

// What the taskbar opens is a part of the desktop, which programs' windows may cover: the
// person, who reached the taskbar past them, is then shown the desktop.
void Taskbar::showMenu()
{
    ui::Control& menu = m_screen.control("menuber");
    menu.show();
    m_screen.form().uncover(menu);
}

void Taskbar::tick()
{
    const ui::LocalTime t = m_screen.form().clock().now();
    m_screen.control("Label1").setCaption(format("%02d:%02d:%02d", t.hour, t.minute, t.second));
    m_screen.control("Label2").setCaption(format("%02d-%02d-%04d", t.month, t.day, t.year));
}

void Taskbar::toggleFold()
{
    // The menu is hidden before either fold or unfold.
    m_screen.control("menuber").hide();
    ui::Control& bar = m_screen.control("Picture1");
    // With the width at 15375 the bar folds to 2775 and shows `Image2`'s arrow; at any other width
    // it returns to 15375 and shows `Image3`'s arrow.
    const bool unfolded = bar.width() == kUnfoldedWidth;
    bar.setWidth(unfolded ? kFoldedWidth : kUnfoldedWidth);
    m_screen.control("Image1").setPicture(
        m_screen.control(unfolded ? "Image2" : "Image3").picture());
}

void Taskbar::switchTo(ScreenId target)
{
    // A click on the box of the screen already in use does nothing.
    if (target == m_screen.id())
        return;
    // Asking the peers for the target creates that screen the first time it is needed.
    ui::Form& shown = m_screen.peers().screen(target).form();
    // Going to Screen 2 shows its form; going to Screen 1 hides this screen's form instead, and
    // either way the target's surface is then uncovered.
    if (target == ScreenId::Two)
        shown.show();
    else
        m_screen.form().hide();
    shown.uncover(shown.surface());
}

} // namespace desktop
