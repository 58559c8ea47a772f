#include "shell/desktop/Screen.h"

#include "shell/desktop/DesktopKeys.h"
#include "shell/desktop/EasyLinkPanel.h"
#include "shell/desktop/FailureNote.h"
#include "shell/desktop/InfoPanel.h"
#include "shell/desktop/MenuPanel.h"
#include "shell/desktop/PanelStores.h"
#include "shell/desktop/SettingsPanel.h"
#include "shell/desktop/ShutdownPanel.h"
#include "shell/desktop/Taskbar.h"
#include "shell/desktop/WindowPanel.h"
#include "ui/ControlTable.h"

#include <algorithm>
#include <stdexcept>

namespace desktop {

namespace {

constexpr ui::Size kScreenSize{15360, 11520};

const char* const kExplorer = "c:\\windows\\Explorer.exe";
const char* const kSaverSuffix = "\\usr\\saver.exe";

// The product logo just above the taskbar's left end; the other-settings page shows it.
const ui::ControlSpec kLogo =
    ui::image("logo", {120, 9840, 3090, 495}).picture("logo", 290, 94).stretched().hidden();

// Where a shown panel lies, for the failure note to keep clear of, in the screen's twips: the
// whole panel, but the page of a web view in it, which a note may lie over for a while (the
// browser fills nearly the whole screen, and its address box and buttons are what the person
// needs next).
void addPanelPlaces(const ui::Control& panel, std::vector<ui::Rect>& places)
{
    const auto& children = panel.children();
    const bool holdsView = std::any_of(children.begin(), children.end(), [](const auto& child) {
        return child->isVisible() && child->kind() == ui::ControlKind::WebView;
    });
    if (!holdsView) {
        places.push_back(panel.rect());
        return;
    }
    for (const auto& child : children) {
        if (!child->isVisible() || child->kind() == ui::ControlKind::WebView)
            continue;
        const ui::Rect r = child->rect();
        places.push_back({panel.left() + r.left, panel.top() + r.top, r.width, r.height});
    }
}

} // namespace

Screen::Screen(ScreenId id, platform::Services& services, ScreenPeers& peers,
               const std::vector<PartSpec>& parts)
    : m_id(id), m_services(services), m_peers(peers),
      m_form(std::make_unique<ui::Form>(services.app, screenTraits(id).formName)),
      m_dialog(std::make_unique<platform::CommonDialog>(services.dialogs, *m_form))
{
    buildSurface();
    buildPanels();
    m_taskbar = std::make_unique<Taskbar>(*this);
    m_menu = std::make_unique<MenuPanel>(*this);
    m_form->surface().stackTopToBottom(screenTraits(id).stacking);
    m_form->onKeyPreview = [this](ui::KeyEvent& e) {
        if (pressDesktopKey(*this, e.keyCode, e.shift))
            e.keyCode = 0;
    };

    m_settings = std::make_unique<SettingsPanel>(*this, services);
    if (id == ScreenId::One)
        m_shutdown = std::make_unique<ShutdownPanel>(*this, services);
    // Each fills a panel's frame, never the screen's surface, so the stacking order above holds.
    for (const PartSpec& part : parts)
        if (findPanel(part.panel))
            m_parts.push_back(part.make(*this));
}

Screen::~Screen()
{
    // The parts go first, last made first, while the desktop they were built on still stands.
    while (!m_parts.empty())
        m_parts.pop_back();
}

void Screen::buildSurface()
{
    ui::Form& form = *m_form;
    form.setStyle(ui::WindowStyle::Borderless);
    form.setPlacement(ui::WindowPlacement::Desktop);
    form.setShowInTaskbar(false);
    form.setClientSize(kScreenSize);
    form.surface().setBackColor(ui::colors::white);
    // The caption above the screen switch is the screen's name: "Screen 1", "Screen 2".
    form.surface().setAccessibleName(screenTraits(m_id).switchCaption);
    // The pointer's picture comes from the screen's load step.
    form.surface().setMousePointer(ui::MousePointer::Custom);
    form.surface().onMouseDown = [this](const ui::MouseEvent& e) { backgroundPressed(e); };
    ui::buildControl(form, form.surface(), kLogo);
}

void Screen::buildPanels()
{
    for (const PanelSpec& spec : panelTable())
        if (existsOn(spec.screens, m_id))
            m_panels.push_back(std::make_unique<WindowPanel>(*m_form, m_id, spec));

    panel("Picture7").onClosed = [this] { control("menuber").hide(); };
    m_easyLink = std::make_unique<EasyLinkPanel>(*this, panel("Picture9"));
    if (m_id == ScreenId::One)
        m_info = std::make_unique<InfoPanel>(*m_form);
    addPanelStores(*m_form, m_id);
}

WindowPanel* Screen::findPanel(const std::string& name)
{
    for (auto& p : m_panels)
        if (p->spec().name == name)
            return p.get();
    return nullptr;
}

WindowPanel& Screen::panel(const std::string& name)
{
    if (WindowPanel* p = findPanel(name))
        return *p;
    throw std::out_of_range("screen " + m_form->name() + " has no panel " + name);
}

void Screen::activate(const EntryPoint& point, ui::Control* popup)
{
    switch (point.action) {
    case EntryAction::OpenPanel:
        panel(point.panel).open();
        if (popup)
            popup->hide();
        break;
    case EntryAction::StartExplorer:
        if (popup)
            popup->hide();
        startProgram(kExplorer);
        break;
    case EntryAction::StartSaver:
        // Quoted, so that a program folder with spaces stays one program path.
        startProgram("\"" + m_services.path(kSaverSuffix) + "\"");
        break;
    case EntryAction::ShutdownOnScreenOne:
        openShutdownOnScreenOne();
        break;
    }
}

void Screen::openShutdownOnScreenOne()
{
    // The pop-up that held the entry stays as it was, to be seen at the next switch.
    m_form->hide();
    m_peers.screen(ScreenId::One).panel("Picture2").open();
}

void Screen::runMenuEntry(const std::string& labelName)
{
    activate(MenuPanel::entryPoint(labelName), &m_menu->box());
}

void Screen::hidePopups()
{
    control("menuber").hide();
    control("Picture9").hide();
}

void Screen::backgroundPressed(const ui::MouseEvent& e)
{
    hidePopups();
    if (e.button == ui::buttons::right)
        m_easyLink->showAt(m_services.cursor.cursorPos());
}

bool Screen::startProgram(const std::string& commandLine, const std::string& what)
{
    const std::string subject = what.empty() ? std::string() : what + ": ";
    // A program that starts and gives up at once (a browser starter that finds no browser) is
    // told later, from the event loop, like a program that did not start.
    const base::Status started = m_services.programs.start(
        commandLine, [this, subject](const std::string& message) { reportFailure(subject + message); });
    if (started)
        m_form->showPrograms();  // the new program's window shows among them, on top
    else
        reportFailure(subject + started.error().message);
    return started.ok();
}

void Screen::reportFailure(const std::string& message)
{
    m_services.failures.report(message);
    // Built on first use: most runs never need it.
    if (!m_failureNote)
        m_failureNote = std::make_unique<FailureNote>(*m_form);
    // The note keeps clear of the panels on the screen, the one that failed among them.
    std::vector<ui::Rect> taken;
    for (const auto& p : m_panels)
        if (const ui::Control& c = control(p->spec().name); c.isShowing())
            addPanelPlaces(c, taken);
    if (const ui::Control& menu = control("menuber"); menu.isShowing())
        taken.push_back(menu.rect());
    m_failureNote->show(message, taken);
}

} // namespace desktop
