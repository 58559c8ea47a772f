#include "shell/launch/LauncherPanel.h"

#include "settings/Settings.h"
#include "ui/ControlTable.h"
#include "ui/Form.h"

namespace launch {

namespace {

// A slot that was never registered holds this path; it names no program, so it is reported as
// such instead of being handed to the starter, which would look for a program called "no".
const std::string kUnregisteredPath = settings::SlotRecord{}.path;

std::vector<ui::ControlSpec> captionControls()
{
    std::vector<ui::ControlSpec> rows;
    for (int k = 0; k < settings::slotCount; ++k)
        rows.push_back(ui::label(ui::indexedName("softlb", k), {120, 480 + 720 * k, 735, 255},
                                 "soft " + std::to_string(k + 1))
                           .transparent()
                           .font("ＭＳ Ｐゴシック", 11.25, true));
    return rows;
}

} // namespace

LauncherPanel::LauncherPanel(desktop::PanelHost& screen) : m_screen(screen)
{
    ui::buildControls(screen.form(), screen.control("Picture5"), captionControls());
    for (int n = 1; n <= settings::slotCount; ++n)
        bindSlot(n);
}

void LauncherPanel::bindSlot(int n)
{
    ui::Control& button = m_screen.control("laun" + std::to_string(n));
    button.onClick = [this, n] { startSlot(n); };
    // The caption is the name the person registered, of any length.
    button.setEndsInEllipsis(true);
}

bool LauncherPanel::startSlot(int n)
{
    const std::string slot = "soft " + std::to_string(n);
    const std::string path = m_screen.control("pat" + std::to_string(n)).text();
    if (path == kUnregisteredPath) {
        m_screen.reportFailure(slot + ": no program is registered (its path is \"" + path + "\")");
        return false;
    }
    if (!m_screen.startProgram(path, slot))
        return false;
    m_screen.control("Picture5").hide();
    return true;
}

} // namespace launch
