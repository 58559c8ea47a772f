#include "shell/desktop/LauncherSettingsPage.h"

#include "shell/desktop/SettingsLooks.h"
#include "ui/ControlTable.h"
#include "ui/Form.h"

#include <string>

namespace desktop {

namespace {

struct ConfirmBox {
    ui::Rect box;
    ui::Rect message;
    ui::Rect ok;
};

const ConfirmBox kConfirmOne{{1560, 1920, 3975, 1575}, {120, 240, 3735, 375}, {1080, 960, 1935, 375}};
const ConfirmBox kConfirmTwo{{1680, 1800, 3855, 1815}, {0, 240, 3855, 375}, {1200, 1200, 1695, 375}};

std::vector<ui::ControlSpec> pageControls(ScreenId id)
{
    ui::Look grey = looks::buttonLabel();
    grey.backColor = ui::colors::titleGrey;

    std::vector<ui::ControlSpec> rows = {
        ui::label(ui::indexedName("rlabel1", 0), {120, 120, 6855, 255}, "ランチャー設定(ソフト登録)")
            .look(looks::pageCaption())
            .align(ui::Alignment::Center),
        ui::line("Line9", {120, 480, 6960, 480}),
    };
    for (int n = 1; n <= 6; ++n) {
        const int top = 720 + 720 * (n - 1);
        const std::string digit = std::to_string(n);
        rows.push_back(ui::label(ui::indexedName("rlabel1", n), {120, top - 240, 735, 255}, "soft " + digit)
                           .look(looks::pageCaption()));
        rows.push_back(ui::textBox("Text" + std::to_string(6 + n), {120, top, 1095, 270}, "ソフト名"));
        rows.push_back(ui::textBox("Text" + std::to_string(12 + n), {1320, top, 4335, 270},
                                   n == 1 ? "ソフトまでのパスを入力してください。" : "ソフトまでのパス"));
        rows.push_back(ui::label("rsan" + digit, {5760, top, 615, 255}, "参照").look(grey));
        rows.push_back(ui::label("rtou" + digit, {6480, top, 615, 255}, "登録").look(looks::buttonLabel()));
    }
    rows.push_back(ui::label(ui::indexedName("chui", 0), {360, 4800, 6615, 495},
                             "登録をしたソフトはMirelを再起動後(shutdownでReboot Mirelをおす)にlauncherから起動できます。")
                       .transparent()
                       .align(ui::Alignment::Center)
                       .wrap()
                       .font(looks::kPGothic, 11.25, true));

    // Built last so that it lies above the boxes it overlaps.
    const ConfirmBox& c = id == ScreenId::One ? kConfirmOne : kConfirmTwo;
    rows.push_back(ui::container("kka", c.box).back(ui::colors::white).bordered().hidden());
    rows.push_back(ui::label("sfl", c.message)
                       .in("kka")
                       .transparent()
                       .align(ui::Alignment::Center)
                       .font(looks::kPGothic, 14.25, true));
    rows.push_back(ui::label("rok", c.ok, "OK").in("kka").look(grey).font(looks::kPGothic, 15.75, true));
    return rows;
}

} // namespace

LauncherSettingsPage::LauncherSettingsPage(ui::Form& form, ScreenId id)
{
    ui::buildControls(form, form.get("lant"), pageControls(id));
}

} // namespace desktop
