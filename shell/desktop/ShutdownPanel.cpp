#include "shell/desktop/ShutdownPanel.h"

#include "shell/desktop/Looks.h"
#include "ui/ControlTable.h"
#include "ui/Form.h"

namespace desktop {

namespace {

std::vector<ui::ControlSpec> choiceControls()
{
    ui::Look choice = looks::kButton;
    choice.transparent = true;
    return {
        ui::label("Label14", {120, 600, 3855, 375}, "shutdown Mirel").look(choice),
        ui::label("Label15", {120, 1080, 3855, 375}, "Reboot Mirel").look(choice),
        ui::label("Label16", {120, 1560, 3855, 375}, "shutdown Windows").look(choice),
        ui::label("Label17", {120, 2040, 3855, 375}, "Reboot Windows").look(choice),
    };
}

} // namespace

ShutdownPanel::ShutdownPanel(Screen& screen, platform::Services& services)
    : m_screen(screen), m_services(services)
{
    ui::buildControls(screen.form(), screen.control("Picture2"), choiceControls());
    bindChoices();
}

void ShutdownPanel::bindChoices()
{
    ui::Form& form = m_screen.form();
    form.get("Label14").onClick = [this] { endShell(); };
    form.get("Label15").onClick = [this] { restartShell(); };
    form.get("Label16").onClick = [this] { requestPower(platform::powerflags::shutdown); };
    form.get("Label17").onClick = [this] { requestPower(platform::powerflags::reboot); };
}

void ShutdownPanel::endShell()
{
    // A missing or unplayable sound is silence; the shell ends either way.
    (void)m_services.sound.play(m_services.path("\\usr\\exit.wav"),
                                platform::soundflags::async | platform::soundflags::noDefault);
    m_services.end.endNow();
}

void ShutdownPanel::restartShell()
{
    // Quoted, so that a program folder with spaces in its path still names one program.
    const std::string restartProgram = "\"" + m_services.path("\\mireboot.exe") + "\"";
    if (m_screen.startProgram(restartProgram))
        m_services.end.endNow();
}

void ShutdownPanel::requestPower(int flags)
{
    // Whether the host took the request does not matter here: if it did, it closes the shell
    // like any program; if it refused, the shell stays as it was.
    (void)m_services.power.exitWindows(flags);
}

} // namespace desktop
