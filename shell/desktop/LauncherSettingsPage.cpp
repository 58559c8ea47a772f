/*
 * Builds the launcher settings page inside `lant` and wires each slot row. The browse button fills
 * the row's two boxes from the screen's common dialog. The register button writes the slot through
 * settings::writeSlot. A successful write puts the slot in the hidden confirmation box `kka` and
 * shows it, and its OK hides it again; a failed write goes to the screen's failure report.
 * Controls are built before the label links and click bindings, which find them by name.
 */
#include "shell/desktop/LauncherSettingsPage.h"

#include "settings/Settings.h"
#include "shell/host/DesktopEntry.h"
#include "shell/desktop/SettingsLooks.h"
#include "ui/ControlTable.h"
#include "ui/Form.h"

#include <string>

namespace desktop {

// Slot 1 maps to Text7 and slot 6 to Text12; the path boxes follow at Text13 … Text18.
std::string LauncherSettingsPage::nameBox(int n) { return "Text" + std::to_string(6 + n); }
std::string LauncherSettingsPage::pathBox(int n) { return "Text" + std::to_string(12 + n); }

namespace {


// What browsing offers. On this host "exe" lists the files a person may run (see
// docs/desktop.md); "all" lists every file, desktop entries included.
const char* const kBrowseFilter = "exe(*.exe)|*.exe|all(*.*)|*.*|";

// At most `count` characters of a UTF-8 text, never half of one.
std::string firstCharacters(const std::string& text, int count)
{
    // Only lead bytes (those not of the form 10xxxxxx) are counted, so a multi-byte character
    // counts once. With count 2 and "añb" (a, two bytes for ñ, b), the check fires at the b, index
    // 3, and returns "añ".
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count-- == 0)
            return text.substr(0, i);
    return text;
}

// The confirmation box's frame, message and OK button; each screen uses its own set.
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
    for (int n = 1; n <= settings::slotCount; ++n) {
        // Rows step 720 twips, so slot 1 is at 720 and slot 6 at 4320; the slot's caption sits 240
        // above its boxes.
        const int top = 720 + 720 * (n - 1);
        const std::string digit = std::to_string(n);
        rows.push_back(ui::label(ui::indexedName("rlabel1", n), {120, top - 240, 735, 255}, "soft " + digit)
                           .look(looks::pageCaption()));
        rows.push_back(ui::textBox(LauncherSettingsPage::nameBox(n), {120, top, 1095, 270}, "ソフト名")
                           .maxLength(settings::maxSlotTextLength));
        rows.push_back(ui::textBox(LauncherSettingsPage::pathBox(n), {1320, top, 4335, 270},
                                   n == 1 ? "ソフトまでのパスを入力してください。" : "ソフトまでのパス")
                           .maxLength(settings::maxSlotTextLength));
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
    // Hidden until a register succeeds; the message and OK are placed in it with .in("kka").
    rows.push_back(ui::container("kka", c.box).back(ui::colors::white).bordered().hidden());
    rows.push_back(ui::label("sfl", c.message)
                       .in("kka")
                       .transparent()
                       .align(ui::Alignment::Center)
                       .font(looks::kPGothic, 14.25, true));
    rows.push_back(ui::label("rok", c.ok, "OK").in("kka").look(grey).font(looks::kPGothic, 15.75, true));
    return rows;
}

// A slot's name and path boxes are both read as the slot's caption, "soft n".
std::vector<ui::BoxLabel> boxLabels()
{
    std::vector<ui::BoxLabel> rows;
    for (int n = 1; n <= settings::slotCount; ++n)
        for (const std::string& box : {LauncherSettingsPage::nameBox(n), LauncherSettingsPage::pathBox(n)})
            rows.push_back({box, ui::indexedName("rlabel1", n)});
    return rows;
}

} // namespace

LauncherSettingsPage::LauncherSettingsPage(Screen& screen, platform::Services& services)
    : m_screen(screen), m_services(services)
{
    ui::buildControls(screen.form(), screen.control("lant"), pageControls(screen.id()));
    // Must follow buildControls, since the label links name boxes that exist only once built.
    ui::labelBoxes(screen.form(), boxLabels());
    for (int n = 1; n <= settings::slotCount; ++n)
        bindSlot(n);
    m_screen.control("rok").onClick = [this] { m_screen.control("kka").hide(); };
}

void LauncherSettingsPage::bindSlot(int n)
{
    const std::string digit = std::to_string(n);
    // Each handler keeps a pointer to this page and its own copy of n.
    m_screen.control("rsan" + digit).onClick = [this, n] { browse(n); };
    m_screen.control("rtou" + digit).onClick = [this, n] { registerSlot(n); };
}

void LauncherSettingsPage::fillNameFromEntry(int n)
{
    ui::Control& name = m_screen.control(nameBox(n));
    // An empty name or one of only spaces counts as empty; a name with any other character is kept
    // as typed.
    if (name.text().find_first_not_of(' ') != std::string::npos)
        return;
    const std::string entryName = host::desktopEntryName(m_screen.control(pathBox(n)).text());
    // A path that names no desktop entry leaves the box as it was; a long entry name is cut to the
    // slot's text limit, counted in characters.
    if (!entryName.empty())
        name.setText(firstCharacters(entryName, settings::maxSlotTextLength));
}

void LauncherSettingsPage::browse(int n)
{
    platform::CommonDialog& dialog = m_screen.commonDialog();
    // Only the filter is set; the shared dialog keeps every other setting from its last use.
    dialog.settings().filter = kBrowseFilter;
    if (!dialog.showOpen())
        return;
    m_screen.control(nameBox(n)).setText(dialog.settings().fileTitle);
    m_screen.control(pathBox(n)).setText(dialog.settings().fileName);
}

bool LauncherSettingsPage::registerSlot(int n)
{
    const std::string slot = "soft " + std::to_string(n);
    // Runs before the record is read, so a filled-in name is written together with the path.
    fillNameFromEntry(n);
    const settings::SlotRecord record{m_screen.control(nameBox(n)).text(), m_screen.control(pathBox(n)).text()};
    const base::Status written = settings::writeSlot(m_services.programFolder, n, record);
    // On failure the confirmation box is left as it was and false is returned.
    if (!written) {
        m_screen.reportFailure(slot + " was not registered: " + written.error().message);
        return false;
    }
    m_screen.control("sfl").setCaption(slot + " を登録しました。");
    m_screen.control("kka").show();
    return true;
}

} // namespace desktop
