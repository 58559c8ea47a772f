/*
 * Builds the selectors, heading and four page containers of a screen's settings panel into
 * `Picture7`, all from the kPageRules table, then creates the four page objects, binds each
 * selector to showPage and shows a starting page. showPage walks the same table, so the heading
 * and the containers' visibility always change together. The frame controls are built first
 * because bindSelectors and showPage look them up by name on the screen.
 */
#include "shell/desktop/SettingsPanel.h"

#include "shell/desktop/LauncherSettingsPage.h"
#include "shell/desktop/OtherSettingsPage.h"
#include "shell/desktop/SettingsLooks.h"
#include "shell/desktop/UserInfoPage.h"
#include "shell/desktop/WallpaperPage.h"
#include "ui/ControlTable.h"
#include "ui/Form.h"

namespace desktop {

namespace {

using Page = SettingsPanel::Page;

// Each selector, the page it brings into view and the heading it sets. The launcher selector
// reads "ランチャ-設定" with an ASCII hyphen, its heading "ランチャー設定" with the long-vowel mark.
struct PageRule {
    Page page;
    const char* selector;
    const char* selectorCaption;
    const char* container;
    const char* heading;
    const char* selectorFont;
};

// The table's order is also the selectors' order from top to bottom and the order the containers
// are built in.
const PageRule kPageRules[] = {
    {Page::Wallpaper, "milink1", "壁紙設定", "kabem", "壁紙設定", looks::kPGothic},
    {Page::UserInfo, "milink2", "ユーザー情報", "userj", "ユーザー情報", looks::kPGothic},
    {Page::Launcher, "milink3", "ランチャ-設定", "lant", "ランチャー設定", looks::kPGothic},
    {Page::Other, "milink5", "その他", "sonota", "その他", looks::kGothic},
};

// All four containers share this one rectangle; showPage keeps at most one of them visible.
constexpr ui::Rect kPageArea{2280, 840, 7215, 5535};

std::vector<ui::ControlSpec> frameControls()
{
    ui::Look selector = looks::buttonLabel();
    selector.transparent = true;

    std::vector<ui::ControlSpec> rows;
    // Each selector lies 600 twips below the one before, so the four lie at tops 600, 1200, 1800
    // and 2400.
    int top = 600;
    for (const PageRule& rule : kPageRules) {
        // The one `selector` look is reused for every row, so its font is set afresh each time;
        // the Other row uses the non-proportional Gothic.
        selector.font = looks::font(rule.selectorFont, 14.25);
        rows.push_back(ui::label(rule.selector, {120, top, 1935, 375}, rule.selectorCaption).look(selector));
        top += 600;
    }
    rows.push_back(ui::line("Line5", {2160, 480, 2160, 6480}));
    rows.push_back(ui::label("connam", {2280, 480, 7215, 375}).look(looks::greyHeading()));
    for (const PageRule& rule : kPageRules)
        rows.push_back(ui::container(rule.container, kPageArea).back(ui::colors::white).hidden());
    return rows;
}

} // namespace

SettingsPanel::SettingsPanel(Screen& screen, platform::Services& services) : m_screen(screen)
{
    ui::Form& form = screen.form();
    ui::buildControls(form, form.get("Picture7"), frameControls());
    m_wallpaper = std::make_unique<WallpaperPage>(screen, services);
    m_userInfo = std::make_unique<UserInfoPage>(form, screen.id());
    m_launcher = std::make_unique<LauncherSettingsPage>(screen, services);
    m_other = std::make_unique<OtherSettingsPage>(screen, services);
    bindSelectors();
    // Screen 1 opens on the launcher page and Screen 2 on the wallpaper page.
    showPage(screen.id() == ScreenId::One ? Page::Launcher : Page::Wallpaper);
}

SettingsPanel::~SettingsPanel() = default;

void SettingsPanel::bindSelectors()
{
    for (const PageRule& rule : kPageRules) {
        // The page is copied out so the lambda captures a value rather than the loop's reference.
        const Page page = rule.page;
        m_screen.control(rule.selector).onClick = [this, page] { showPage(page); };
    }
}

void SettingsPanel::showPage(Page page)
{
    for (const PageRule& rule : kPageRules) {
        // Only the matching rule sets the heading; a page matching no rule would leave the heading
        // as it was and hide all four containers.
        if (rule.page == page)
            m_screen.control("connam").setCaption(rule.heading);
        m_screen.control(rule.container).setVisible(rule.page == page);
    }
}

} // namespace desktop
