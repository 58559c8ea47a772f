// One of the two screens: a full-screen form with the taskbar, the menu and Easy link pop-ups
// and every window panel, built from one code path with a small table of the differences
// between Screen 1 and Screen 2 (ScreenTraits). The screen owns its parts; each part adds its
// controls to the form and finds the others by name. The applications and launch panels come
// as rows of a table handed to the constructor and see the screen only as their PanelHost.
#pragma once

#include "shell/desktop/EntryPoint.h"
#include "shell/desktop/PanelHost.h"
#include "shell/desktop/ScreenTraits.h"
#include "shell/platform/Dialogs.h"
#include "shell/platform/Services.h"
#include "ui/Form.h"

#include <memory>
#include <string>
#include <vector>

namespace desktop {

class Screen;
class WindowPanel;
class Taskbar;
class MenuPanel;
class EasyLinkPanel;
class InfoPanel;
class SettingsPanel;
class ShutdownPanel;
class FailureNote;

// How a screen reaches the other one (the screen switch, Screen 2's "shutdown" entries).
// Asking for a screen creates it if it does not exist yet.
class ScreenPeers {
public:
    virtual ~ScreenPeers() = default;
    virtual Screen& screen(ScreenId id) = 0;
};

class Screen final : public PanelHost {
public:
    // Builds the desktop's own parts, then each of `parts` whose panel this screen has, in the
    // table's order.
    Screen(ScreenId id, platform::Services& services, ScreenPeers& peers,
           const std::vector<PartSpec>& parts);
    ~Screen();

    ScreenId id() const override { return m_id; }
    ui::Form& form() override { return *m_form; }
    ui::Control& control(const std::string& name) override { return m_form->get(name); }
    platform::Services& services() override { return m_services; }
    ScreenPeers& peers() { return m_peers; }
    platform::CommonDialog& commonDialog() override { return *m_dialog; }

    // The window panel named `name` ("Picture2" … "Picture13"); null when this screen has none.
    WindowPanel* findPanel(const std::string& name);
    // Like findPanel, but a panel this screen lacks is a programming error (std::out_of_range).
    WindowPanel& panel(const std::string& name) override;

    // Runs a menu entry, an Easy link entry or a quick button; `popup` is the pop-up list that
    // holds the entry (null for the taskbar).
    void activate(const EntryPoint& point, ui::Control* popup);
    // Runs the menu entry labelled `labelName` as its click does, whether the menu shows or not
    // (a key stands for the entry).
    void runMenuEntry(const std::string& labelName);
    // Hides the menu panel and the Easy link panel.
    void hidePopups();
    // A press on the bare screen, with the button that went down.
    void backgroundPressed(const ui::MouseEvent& e);
    // Starts a program; programs' windows put away to show the desktop come back with it
    // (ui::Form::showPrograms). A failure is reported (reportFailure) and changes nothing else,
    // also when the program ends at once with a failure of its own. The starter's reasons name
    // the program (or the role: "no web browser is installed"); `what` names the thing the
    // person clicked ("soft 3") at the front of that report.
    bool startProgram(const std::string& commandLine, const std::string& what = {}) override;
    // Tells the person that something they asked for did not happen (a settings write refused,
    // a program that would not start): one short message on this screen, and the same message
    // to the services' failure sink (standard error in the program). This is the one way every
    // part of the shell reports such a failure.
    void reportFailure(const std::string& message) override;
    // The note reportFailure shows; null until the first failure builds it.
    FailureNote* failureNote() { return m_failureNote.get(); }

private:
    void buildSurface();
    void buildPanels();
    void openShutdownOnScreenOne();

    ScreenId m_id;
    platform::Services& m_services;
    ScreenPeers& m_peers;
    std::unique_ptr<ui::Form> m_form;
    std::unique_ptr<FailureNote> m_failureNote;
    std::unique_ptr<platform::CommonDialog> m_dialog;
    std::vector<std::unique_ptr<WindowPanel>> m_panels;
    std::unique_ptr<Taskbar> m_taskbar;
    std::unique_ptr<MenuPanel> m_menu;
    std::unique_ptr<EasyLinkPanel> m_easyLink;
    std::unique_ptr<InfoPanel> m_info;
    std::unique_ptr<SettingsPanel> m_settings;
    std::unique_ptr<ShutdownPanel> m_shutdown;
    std::vector<std::unique_ptr<HostedPart>> m_parts;  // the applications and launch panels
};

} // namespace desktop
