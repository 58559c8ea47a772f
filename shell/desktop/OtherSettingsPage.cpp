/*
 * Builds the other-settings page inside `sonota` from two control lists, the option buttons and
 * the tool links, then binds their clicks. The logo and taskbar buttons change only this screen's
 * controls. The messenger buttons write through settings::writeMessage, and a failed write is
 * reported on the screen. Each tool link hands its path to the screen's program starter.
 */
#include "shell/desktop/OtherSettingsPage.h"

#include "settings/Settings.h"
#include "shell/desktop/SettingsLooks.h"
#include "ui/ControlTable.h"
#include "ui/Form.h"

namespace desktop {

namespace {

// The tool links and the host programs they start; the paths are passed exactly as written
// and the program starter maps them onto this host.
struct ToolLink {
    const char* name;
    const char* caption;
    const char* path;
    ui::Rect placeOne;  // Screen 1
    ui::Rect placeTwo;  // Screen 2
};

// Both screens build every row; perScreen picks placeOne or placeTwo, so clink3 lies at (240,
// 3600) on Screen 1 and at (120, 3000) on Screen 2.
const ToolLink kToolLinks[] = {
    {"clink1", "コントロールパネルを開く", R"(c:\windows\control.exe)", {240, 2640, 6735, 375}, {120, 2520, 6735, 375}},
    {"clink2", "スキャンディスク", R"(c:\windows\Scandskw.exe)", {240, 3120, 3495, 375}, {3720, 3000, 3135, 375}},
    {"clink3", "デフラグ", R"(c:\windows\defrag.exe)", {240, 3600, 3495, 375}, {120, 3000, 3495, 375}},
    {"clink4", "ディスククリーン", R"(c:\windows\Cleanmgr.exe)", {240, 4080, 3495, 375}, {120, 3480, 3495, 375}},
    {"clink5", "Dr.watson", R"(c:\windows\drwatson.exe)", {240, 4560, 3495, 375}, {120, 3960, 3495, 375}},
    {"clink7", "レジストリエディタ", R"(c:\windows\regedit.exe)", {240, 5040, 3495, 375}, {120, 4440, 3495, 375}},
    {"clink8", "Telnet", R"(c:\windows\telnet.exe)", {3840, 5040, 3135, 375}, {120, 4920, 3495, 375}},
    {"clink9", "ファイルマネージャー", R"(c:\windows\winfile.exe)", {3840, 3120, 3135, 375}, {3720, 3480, 3135, 375}},
    {"clink10", "Tuneup", R"(c:\windows\tuneup.exe)", {3840, 3600, 3135, 375}, {3720, 3960, 3135, 375}},
    {"clink11", "ダイヤラ", R"(c:\windows\dialer.exe)", {3840, 4080, 3135, 375}, {3720, 4440, 3135, 375}},
    {"clink12", "Win popup", R"(c:\windows\winpopup.exe)", {3840, 4560, 3135, 375}, {3720, 4920, 3135, 375}},
};

// Where the taskbar option puts the taskbar and the menu panel (left, top). Neither changes
// size; the menu panel is only moved, not shown.
constexpr ui::Point kTaskbarTop{0, 0};
constexpr ui::Point kTaskbarBottom{0, 10440};
// The menu's left edge is 13080 in every position; only its top changes.
constexpr ui::Point kMenuUnderTopTaskbar{13080, 1170};
// Both bottom positions leave the menu's lower edge at 10455: 7440 + 3015 on Screen 1 and 7920 +
// 2535 on Screen 2.
constexpr ui::Point kMenuOverBottomTaskbarOne{13080, 7440};  // Screen 1's menu is 3015 high
constexpr ui::Point kMenuOverBottomTaskbarTwo{13080, 7920};  // Screen 2's is 2535 high

std::vector<ui::ControlSpec> optionControls(ScreenId id)
{
    // chosen and plain differ only in background: the first button of each option pair is grey,
    // and the second has the button face.
    ui::Look chosen = looks::buttonLabel();
    chosen.backColor = ui::colors::titleGrey;
    // The other buttons keep the face colour of a label, which on Screen 2 is set explicitly to
    // the same grey; no button ever shows which choice is in force.
    ui::Look plain = looks::buttonLabel();
    plain.backColor = ui::colors::buttonFace;

    // The messenger buttons swap order between screens. On Screen 1 `nkido` (1680) lies above
    // `kido` (2040); on Screen 2 `kido` (1560) lies above `nkido` (1920).
    const ui::Rect kidoPlace = looks::perScreen(id, ui::Rect{5760, 2040, 1215, 255}, ui::Rect{5280, 1560, 1575, 255});
    const ui::Rect nkidoPlace = looks::perScreen(id, ui::Rect{5760, 1680, 1215, 255}, ui::Rect{5280, 1920, 1575, 255});

    return {
        ui::label("logoCaption", {240, 240, 4935, 255}, "ロゴ表示").look(looks::pageCaption()),
        ui::label("logon", {5280, 240, 735, 255}, "on").look(chosen),
        ui::label("logoff", {6120, 240, 735, 255}, "off").look(plain),
        ui::label("taskbarCaption", {240, 960, 4935, 255}, "タスクバー移動").look(looks::pageCaption()),
        ui::label("tasku", {5280, 960, 735, 255}, "上").look(chosen),
        ui::label("tasks", {6120, 960, 735, 255}, "下").look(plain),
        ui::label("messengerCaption", {240, 1800, 4935, 255}, "Mirel起動時にmessengerを").look(looks::pageCaption()),
        ui::label("kido", kidoPlace, "起動する").look(chosen),
        ui::label("nkido", nkidoPlace, "起動しない").look(plain),
    };
}

std::vector<ui::ControlSpec> toolLinkControls(ScreenId id)
{
    ui::Look link = looks::buttonLabel();
    link.font = looks::font(looks::kPGothic, 14.25);
    link.transparent = true;

    // Screen 1 and Screen 2 get differently named and placed rules above the links.
    std::vector<ui::ControlSpec> rows = {
        id == ScreenId::One ? ui::line("Line12", {240, 2520, 6960, 2520}) : ui::line("Line11", {120, 2400, 6960, 2400}),
    };
    for (const ToolLink& t : kToolLinks) {
        ui::ControlSpec row = ui::label(t.name, looks::perScreen(id, t.placeOne, t.placeTwo), t.caption).look(link);
        // Compares addresses to find the first row, the control panel link, which alone gets a
        // grey background.
        rows.push_back(&t == &kToolLinks[0] ? row.back(ui::colors::titleGrey) : row);
    }
    return rows;
}

} // namespace

OtherSettingsPage::OtherSettingsPage(Screen& screen, platform::Services& services)
    : m_screen(screen), m_services(services)
{
    ui::Control& page = screen.control("sonota");
    // Options are built before tool links, and both are built before binding, which finds the
    // controls by name.
    ui::buildControls(screen.form(), page, optionControls(screen.id()));
    ui::buildControls(screen.form(), page, toolLinkControls(screen.id()));
    bindOptions();
    bindToolLinks();
}

void OtherSettingsPage::bindOptions()
{
    m_screen.control("logon").onClick = [this] { setLogoVisible(true); };
    m_screen.control("logoff").onClick = [this] { setLogoVisible(false); };
    m_screen.control("tasku").onClick = [this] { moveTaskbar(TaskbarEdge::Top); };
    m_screen.control("tasks").onClick = [this] { moveTaskbar(TaskbarEdge::Bottom); };
    m_screen.control("kido").onClick = [this] { setMessengerAtStart(true); };
    m_screen.control("nkido").onClick = [this] { setMessengerAtStart(false); };
}

void OtherSettingsPage::bindToolLinks()
{
    for (const ToolLink& t : kToolLinks) {
        // The path is copied into the handler, so each link starts its own row's program.
        const std::string path = t.path;
        m_screen.control(t.name).onClick = [this, path] { m_screen.startProgram(path); };
    }
}

void OtherSettingsPage::setLogoVisible(bool visible) { m_screen.control("logo").setVisible(visible); }

void OtherSettingsPage::moveTaskbar(TaskbarEdge edge)
{
    const bool top = edge == TaskbarEdge::Top;
    const ui::Point bar = top ? kTaskbarTop : kTaskbarBottom;
    // A bottom taskbar moves the menu to (13080, 7440) on Screen 1 and to (13080, 7920) on Screen
    // 2; a top taskbar gives (13080, 1170) on both.
    const ui::Point menu = top ? kMenuUnderTopTaskbar
                               : looks::perScreen(m_screen.id(), kMenuOverBottomTaskbarOne, kMenuOverBottomTaskbarTwo);
    // Neither control changes size or visibility here.
    m_screen.control("Picture1").move(bar.x, bar.y);
    m_screen.control("menuber").move(menu.x, menu.y);
}

void OtherSettingsPage::setMessengerAtStart(bool show)
{
    const base::Status written = settings::writeMessage(m_services.programFolder, "", show ? 1 : 0);
    // The failure is reported on the screen, with this prefix ahead of the cause.
    if (!written)
        m_screen.reportFailure("the messenger start-up choice was not saved: " + written.error().message);
}

} // namespace desktop
