#include "shell/desktop/WallpaperPage.h"

#include "settings/Settings.h"
#include "shell/desktop/SettingsLooks.h"
#include "ui/ControlTable.h"
#include "ui/Form.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

namespace desktop {

namespace {

using settings::Wallpaper;

// Pictures only: what browsing offers first; "all" lets any file through.
const char* const kBrowseFilter = "bmp(*.bmp)|*.bmp|jpg(*.jpg)|*.jpg|jpeg(*.jpeg)|*.jpeg|all(*.*)|*.*|";

struct WallpaperRow {
    const char* caption;
    int captionTop;
    int boxTop;
    const char* clearName;
    const char* clearCaption;  // two of them hold an ideographic space
    ui::Rect clearRect;
    Wallpaper file;
    const char* subject;  // the confirmation's "<subject> を登録しました" / "を消去しました"
};

const WallpaperRow kRows[] = {
    {"Screen 1 壁紙", 120, 480, "clsc1", "Screen 1 初期化", {5280, 120, 1815, 255}, Wallpaper::ScreenOne, "Screen 1"},
    {"Screen 2 壁紙", 960, 1320, "clsc2", "Screen 2\u3000初期化", {5280, 960, 1815, 255}, Wallpaper::ScreenTwo,
     "Screen 2"},
    {"Screen 1 アクティブウィンドウ壁紙", 1920, 2280, "clabg1", "A screen 1 初期化", {5160, 1920, 1935, 255},
     Wallpaper::ScreenOneWindows, "Active Screen 1"},
    {"Screen 2 アクティブウィンドウ壁紙", 2760, 3120, "clabg2", "A screen 2 初期化", {5160, 2760, 1935, 255},
     Wallpaper::ScreenTwoWindows, "Active Screen 2"},
    {"タスクバー 壁紙", 3840, 4200, "clpb", "p-ber\u3000初期化", {5160, 3840, 1935, 255}, Wallpaper::Taskbar, "P-ber"},
};

constexpr int kRowCount = static_cast<int>(std::size(kRows));

std::string rowBox(int n) { return "Text" + std::to_string(n + 1); }

struct ConfirmBox {
    ui::Rect box;
    ui::Rect message;
    double messagePoints;
    const char* okName;
    ui::Rect ok;
};

const ConfirmBox kConfirmOne{{1680, 1800, 4215, 1455}, {0, 240, 4215, 375}, 12, "kabok", {1200, 840, 1935, 375}};
const ConfirmBox kConfirmTwo{{1440, 1680, 4455, 1815}, {0, 240, 4455, 375}, 14.25, "kabokl", {1320, 1200, 1935, 375}};

std::vector<ui::ControlSpec> pageControls(ScreenId id)
{
    ui::Look browse = looks::buttonLabel();
    browse.backColor = ui::colors::titleGrey;

    std::vector<ui::ControlSpec> rows;
    for (int n = 1; n <= kRowCount; ++n) {
        const WallpaperRow& r = kRows[n - 1];
        const std::string digit = std::to_string(n);
        rows.push_back(ui::label(ui::indexedName("rabel", n - 1), {120, r.captionTop, 4935, 255}, r.caption)
                           .look(looks::pageCaption()));
        rows.push_back(ui::textBox(rowBox(n), {120, r.boxTop, 5535, 270}).maxLength(settings::maxLoneTextLength));
        rows.push_back(ui::label("psan" + digit, {5760, r.boxTop, 615, 255}, "参照").look(browse));
        rows.push_back(ui::label("ptou" + digit, {6480, r.boxTop, 615, 255}, "登録").look(looks::buttonLabel()));
        rows.push_back(ui::label(r.clearName, r.clearRect, r.clearCaption).look(looks::buttonLabel()));
    }
    rows.push_back(ui::line("kabemRule1", {120, 1800, 6960, 1800}));
    rows.push_back(ui::line("kabemRule2", {120, 3600, 6960, 3600}));
    rows.push_back(ui::label(ui::indexedName("chui", 1), {looks::perScreen(id, 0, 240), 4920, 6975, 255},
                             "設定した絵はMirelを再起動後に表示されます。")
                       .look(looks::pageCaption())
                       .align(ui::Alignment::Center));

    // Built last so that it lies above the path boxes it overlaps.
    const ConfirmBox& c = id == ScreenId::One ? kConfirmOne : kConfirmTwo;
    ui::Look ok = browse;
    rows.push_back(ui::container("kke", c.box).back(ui::colors::white).bordered().hidden());
    rows.push_back(ui::label("kkr", c.message)
                       .in("kke")
                       .transparent()
                       .align(ui::Alignment::Center)
                       .font(looks::kPGothic, c.messagePoints, true));
    rows.push_back(ui::label(c.okName, c.ok, "OK").in("kke").look(ok));
    return rows;
}

} // namespace

std::string WallpaperPage::pathBox(Wallpaper file)
{
    // Every wallpaper file has its row.
    const auto row = std::find_if(std::begin(kRows), std::end(kRows), [file](const WallpaperRow& r) { return r.file == file; });
    return rowBox(static_cast<int>(row - std::begin(kRows)) + 1);
}

WallpaperPage::WallpaperPage(Screen& screen, platform::Services& services) : m_screen(screen), m_services(services)
{
    ui::buildControls(screen.form(), screen.control("kabem"), pageControls(screen.id()));
    // Each path box is read by the caption above it.
    for (int n = 1; n <= kRowCount; ++n)
        ui::labelBoxes(screen.form(), {{rowBox(n), ui::indexedName("rabel", n - 1)}});
    for (int n = 1; n <= kRowCount; ++n)
        bindRow(n);
    const ConfirmBox& c = screen.id() == ScreenId::One ? kConfirmOne : kConfirmTwo;
    m_screen.control(c.okName).onClick = [this] { m_screen.control("kke").hide(); };
}

void WallpaperPage::bindRow(int n)
{
    const std::string digit = std::to_string(n);
    m_screen.control("psan" + digit).onClick = [this, n] { browse(n); };
    m_screen.control("ptou" + digit).onClick = [this, n] { registerPicture(n); };
    m_screen.control(kRows[n - 1].clearName).onClick = [this, n] { clear(n); };
}

void WallpaperPage::browse(int n)
{
    const std::optional<std::string> chosen =
        m_screen.commonDialog().chooseFile(platform::DialogKind::Open, kBrowseFilter);
    if (chosen)
        m_screen.control(rowBox(n)).setText(*chosen);
}

bool WallpaperPage::registerPicture(int n)
{
    return write(n, {true, m_screen.control(rowBox(n)).text()}, "を登録しました", "registered");
}

bool WallpaperPage::clear(int n) { return write(n, settings::WallpaperRecord{}, "を消去しました", "cleared"); }

bool WallpaperPage::write(int n, const settings::WallpaperRecord& record, const char* message, const char* done)
{
    const WallpaperRow& row = kRows[n - 1];
    const base::Status written = settings::writeWallpaper(m_services.programFolder, row.file, record);
    if (!written) {
        m_screen.reportFailure(std::string("the ") + row.subject + " wallpaper was not " + done + ": "
                               + written.error().message);
        return false;
    }
    m_screen.control("kkr").setCaption(std::string(row.subject) + " " + message);
    m_screen.control("kke").show();
    return true;
}

} // namespace desktop
