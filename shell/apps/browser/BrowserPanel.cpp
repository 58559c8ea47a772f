#include "shell/apps/browser/BrowserPanel.h"

#include "shell/apps/DocumentFiles.h"
#include "shell/desktop/Looks.h"
#include "shell/desktop/WindowPanel.h"
#include "shell/documents/TextDocument.h"
#include "shell/platform/Services.h"
#include "shell/platform/WebAddress.h"
#include "ui/ControlTable.h"
#include "ui/Form.h"

namespace apps {

namespace {

constexpr int kEnterKey = 13;
constexpr int kF5 = 116;
constexpr int kWatchIntervalMs = 500;

const char* const kStartPageSuffix = "\\web\\start.htm";
const char* const kHomePageSuffix = "\\web\\home.htm";
const char* const kAddressFolder = "\\url";
const char* const kOpenFilter = "miurl(*.miurl)|*.miurl|all(*.*)|*.*|";
const char* const kSaveFilter = "miurl(*.miurl)|*.miurl|";
const char* const kAddressExtension = ".miurl";
const char* const kConnecting = "サーバーにつないでいます。";
const char* const kLoading = "サーバーにアクセスしています。";

ui::ControlSpec button(const char* name, ui::Twips left, const char* caption)
{
    return ui::label(name, {left, 9840, 1575, 375}, caption).look(desktop::looks::kButton);
}

const std::vector<ui::ControlSpec> kControls = {
    ui::textBox("int1", {120, 480, 6375, 285}),
    ui::label("Label8", {6600, 480, 615, 255}, "now : "),
    ui::textBox("pri", {7320, 480, 6975, 285}),
    ui::control(ui::ControlKind::WebView, "WebBrowser1", {120, 840, 14175, 8895}),
    button("bck", 120, "back"),
    button("nxt", 1800, "next"),
    button("bopn", 3480, "open"),
    button("bsav", 5160, "save"),
    button("hmu", 6840, "home"),
    ui::label("nowl", {8520, 9840, 5775, 375}, kConnecting).bordered().align(ui::Alignment::Center),
    // The load watcher gets its interval at the first opening; until then it never fires.
    ui::timer("Timer3", 0),
    ui::timer("Timer4", 1000),
};

// The address a file holds: its first line (a file written by hand may hold more).
std::string firstLine(const std::string& text) { return text.substr(0, text.find_first_of("\r\n")); }

// A name saved without an extension gets the address files' own, which the open dialog lists.
std::string withAddressExtension(const std::string& path)
{
    const std::size_t name = path.find_last_of('/') + 1;
    return path.find('.', name) == std::string::npos ? path + kAddressExtension : path;
}

} // namespace

BrowserPanel::BrowserPanel(desktop::PanelHost& screen)
    : m_screen(screen), m_view(screen, "WebBrowser1")
{
    build();
    bindHandlers();
}

BrowserPanel::~BrowserPanel() = default;

std::string BrowserPanel::startPageAddress() const
{
    return platform::fileAddress(m_screen.services().path(kStartPageSuffix));
}

std::string BrowserPanel::homePageAddress() const
{
    return platform::fileAddress(m_screen.services().path(kHomePageSuffix));
}

ui::Control& BrowserPanel::control(const char* name) const { return m_screen.control(name); }

void BrowserPanel::build()
{
    ui::buildControls(m_screen.form(), m_screen.panel("Picture8").frame(), kControls);
    // The address box has no caption of its own: it is read by the browser's title.
    ui::labelBoxes(m_screen.form(), {{"int1", "mlabel7"}, {"pri", "Label8"}});
}

void BrowserPanel::bindHandlers()
{
    m_screen.panel("Picture8").onOpened = [this] { showStartPage(); };
    control("int1").onKeyPress = [this](ui::KeyPressEvent& e) { enterAddress(e); };
    control("int1").onKeyDown = [this](ui::KeyEvent& e) { addressKeyDown(e); };
    control("bck").onClick = [this] { goBack(); };
    control("nxt").onClick = [this] { goForward(); };
    control("hmu").onClick = [this] { goHome(); };
    control("bopn").onClick = [this] { openAddressFile(); };
    control("bsav").onClick = [this] { saveAddressFile(); };
    control("Timer3").onTimer = [this] { watchLoad(); };
    control("Timer4").onTimer = [this] { showLocation(); };
}

// Every opening, also of a panel that was only closed or rolled up, starts at the start page.
void BrowserPanel::showStartPage()
{
    m_view.ensureMade();
    control("Timer3").setInterval(kWatchIntervalMs);
    control("pri").setText(startPageAddress());
    m_view.navigate(control("pri").text());
    control("Timer3").setEnabled(true);
}

// Enter goes to the typed text as it stands; every other key types as usual. The refresher
// pauses meanwhile, so that its next write comes a full second after the request. Enter on an
// empty box does nothing, and on a text the view will not go to it says why and keeps the
// text for mending.
void BrowserPanel::enterAddress(ui::KeyPressEvent& e)
{
    if (e.character != kEnterKey)
        return;
    e.character = 0;
    const std::string typed = control("int1").text();
    if (platform::isBlankAddress(typed) || m_view.refuseWithNote(typed))
        return;
    control("Timer4").setEnabled(false);
    control("pri").setText(control("int1").text());
    m_view.navigate(control("pri").text());
    control("Timer3").setEnabled(true);
    control("int1").setText("");
    control("Timer4").setEnabled(true);
}

// Nothing to go back or forward to is no error: the watcher then just shows the page again.
void BrowserPanel::goBack()
{
    (void)m_view.goBack();
    control("Timer3").setEnabled(true);
}

void BrowserPanel::goForward()
{
    (void)m_view.goForward();
    control("Timer3").setEnabled(true);
}

// The browser's keys work in the address box as they do in the page: Alt+Left and Alt+Right
// back and next, F5 and Ctrl+R load again, Escape stops a load. Each is swallowed.
void BrowserPanel::addressKeyDown(ui::KeyEvent& e)
{
    using Act = void (*)(BrowserPanel&);
    static const struct {
        int keyCode;
        int shift;
        Act act;
    } keys[] = {
        {ui::keys::left, ui::shiftkeys::alt, [](BrowserPanel& p) { p.goBack(); }},
        {ui::keys::right, ui::shiftkeys::alt, [](BrowserPanel& p) { p.goForward(); }},
        {kF5, 0, [](BrowserPanel& p) { p.reload(); }},
        {'R', ui::shiftkeys::ctrl, [](BrowserPanel& p) { p.reload(); }},
        {ui::keys::escape, 0, [](BrowserPanel& p) { p.stop(); }},
    };
    for (const auto& key : keys) {
        if (key.keyCode == e.keyCode && key.shift == e.shift) {
            e.keyCode = 0;
            key.act(*this);
            return;
        }
    }
}

void BrowserPanel::reload()
{
    m_view.reload();
    control("Timer3").setEnabled(true);
}

void BrowserPanel::stop()
{
    m_view.stop();
    control("Timer3").setEnabled(true);
}

void BrowserPanel::goHome()
{
    control("pri").setText(homePageAddress());
    m_view.navigate(control("pri").text());
}

// An address file holds one address, on its first line; a file of several lines gives its first.
// An address the view will not go to (a javascript: one) changes nothing but a note. The
// watcher is not started.
void BrowserPanel::openAddressFile()
{
    const std::optional<std::string> chosen = chooseAddressFile(platform::DialogKind::Open, kOpenFilter);
    if (!chosen)
        return;
    const auto document = readDocumentOrReport(m_screen, *chosen);
    if (!document)
        return;
    const std::string address = firstLine(document->text);
    if (m_view.refuseWithNote(address))
        return;
    control("pri").setText(address);
    m_view.navigate(control("pri").text());
}

// Keeps what `pri` shows, which the timers hold at the address of the page on show.
void BrowserPanel::saveAddressFile()
{
    const std::optional<std::string> chosen = chooseAddressFile(platform::DialogKind::Save, kSaveFilter);
    if (!chosen)
        return;
    saveDocumentOrReport(m_screen, withAddressExtension(*chosen), control("pri").text(), documents::Format{});
}

// The address files' dialog starts in the program folder's url folder; the screen's dialog
// keeps that start folder for the dialogs of the other panels after it.
std::optional<std::string> BrowserPanel::chooseAddressFile(platform::DialogKind kind, const char* filter)
{
    platform::CommonDialog& dialog = m_screen.commonDialog();
    dialog.settings().initDir = m_screen.services().path(kAddressFolder);
    return dialog.chooseFile(kind, filter);
}

void BrowserPanel::watchLoad()
{
    if (m_view.isBusy()) {
        control("nowl").setCaption(kLoading);
        return;
    }
    control("Timer3").setEnabled(false);
    showLocation();
}

void BrowserPanel::showLocation()
{
    control("nowl").setCaption(m_view.title());
    control("pri").setText(m_view.address());
}

} // namespace apps
