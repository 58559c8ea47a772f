/*
 * Builds the host-programs panel's buttons from a fixed table. Each button is wired to hide the
 * menu and this panel, then hand its Windows path and caption to the screen's program starter.
 */
#include "shell/launch/HostProgramsPanel.h"

#include "shell/desktop/Looks.h"
#include "ui/ControlTable.h"
#include "ui/Form.h"

namespace launch {

namespace {

// Top to bottom. The paths are handed over exactly as written, letter case included; "MS paint"
// has no drive letter.
struct HostButton {
    const char* name;
    const char* caption;
    const char* path;
};

// Each name is the control name its button is found by in the constructor.
const HostButton kButtons[] = {
    {"ie", "Internet Explorer", R"(c:\Program Files\Internet Explorer\Iexplore.exe)"},
    {"cdplay", "CD Player", R"(c:\windows\cdplayer.exe)"},
    {"calc", "calc", R"(c:\windows\calc.exe)"},
    {"meda", "Media PLAYER", R"(c:\windows\mplayer.exe)"},
    {"fpe", "Frontpage Express", R"(c:\Program Files\FrontPage Express\bin\Fpxpress.exe)"},
    {"mspat", "MS paint", R"(\windows\pbrush.exe)"},
    {"mdos", "command.com", R"(c:\command.com)"},
    {"wordp", "Word pad", R"(c:\windows\write.exe)"},
    {"netm", "NetMeeting", R"(c:\Program Files\NetMeeting\conf.exe)"},
};

std::vector<ui::ControlSpec> buttonControls()
{
    ui::Look look = desktop::looks::kButton;
    look.transparent = true;
    std::vector<ui::ControlSpec> rows;
    int k = 0;
    for (const HostButton& b : kButtons)
        rows.push_back(ui::label(b.name, {120, 480 + 480 * k++, 3135, 375}, b.caption).look(look));
    return rows;
}

} // namespace

HostProgramsPanel::HostProgramsPanel(desktop::PanelHost& screen) : m_screen(screen)
{
    ui::buildControls(screen.form(), screen.control("Picture6"), buttonControls());
    for (const HostButton& b : kButtons) {
        // b refers into kButtons, a static array, so the reference stays valid for as long as the
        // handler exists.
        m_screen.control(b.name).onClick = [this, &b] { startFromButton(b.path, b.caption); };
    }
}

void HostProgramsPanel::startFromButton(const std::string& path, const std::string& caption)
{
    // Both panels hide before the start is tried, so they stay hidden even when it fails.
    m_screen.control("menuber").hide();
    m_screen.control("Picture6").hide();
    m_screen.startProgram(path, caption);
}

} // namespace launch
