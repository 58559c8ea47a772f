#include "shell/desktop/UserInfoPage.h"

#include "shell/desktop/SettingsLooks.h"
#include "ui/ControlTable.h"
#include "ui/Form.h"

namespace desktop {

namespace {

// One entry per window panel that has one; all start disabled.
struct StateEntry {
    const char* name;
    const char* captionOne;
    const char* captionTwo;
    int top;
};

const StateEntry kStateEntries[] = {
    {"chk1", "shutdown", "shutdown", 480},
    {"chk2", "info", "info", 960},
    {"chk3", "mi-note", "mi-note", 1440},
    {"chk4", "launcher", "launcher", 1920},
    {"chk5", "Win softs", "Win softs", 2400},
    {"chk6", "mi-browser", "mi-browser", 2880},
    {"chk8", "HTML editor", "HTML editor", 3360},
    {"chk9", "picture viewer", "pic viewer", 3840},
    {"chk10", "sound tester", "sound tester", 4320},
};

std::vector<ui::ControlSpec> pageControls(ScreenId id)
{
    const int entryWidth = looks::perScreen(id, 2295, 2415);
    ui::Look entry = looks::pageCaption();
    entry.alignment = ui::Alignment::Center;

    ui::Look name = looks::buttonLabel();
    name.transparent = true;
    name.font = looks::font(looks::kPGothic, 14.25);

    std::vector<ui::ControlSpec> rows = {
        ui::label("userjHeading", {120, 120, 2415, 255}, "ウィンドウ 起動状態").look(looks::pageCaption()),
    };
    for (const StateEntry& e : kStateEntries)
        rows.push_back(ui::label(e.name, {120, e.top, entryWidth, 375}, looks::perScreen(id, e.captionOne, e.captionTwo))
                           .look(entry)
                           .disabled());
    rows.push_back(ui::line("userjRule", {2640, 120, 2640, 5160}));
    rows.push_back(ui::label(ui::indexedName("rlabel5", 1), {2760, 120, 1335, 255}, "ユーザー名").look(looks::pageCaption()));
    rows.push_back(ui::label("usrj1", {2760, 480, 4095, 375}).look(name));
    rows.push_back(ui::label(ui::indexedName("rlabel5", 2), {2760, 960, 1815, 255}, "コンピューター名").look(looks::pageCaption()));
    rows.push_back(ui::label("usrj2", {2760, 1320, 4095, 375}).look(name));
    return rows;
}

} // namespace

UserInfoPage::UserInfoPage(ui::Form& form, ScreenId id)
{
    ui::buildControls(form, form.get("userj"), pageControls(id));
}

} // namespace desktop
