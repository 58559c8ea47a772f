/*
 * Adds the messenger's two caption labels to the Picture11 panel and makes them act as buttons.
 * One writes the text of the mesb box, with the show-at-start flag, into the message file in the
 * program folder. The other only empties the box.
 */
#include "shell/apps/messenger/MessengerPanel.h"

#include "settings/Settings.h"
#include "shell/platform/Services.h"
#include "ui/ControlTable.h"
#include "ui/Form.h"

namespace apps {

namespace {

// The person who leaves a message wants to see it at the next start.
constexpr int kShowAtStart = 1;

std::vector<ui::ControlSpec> messengerControls()
{
    return {
        ui::label("mesw", {120, 2040, 2775, 255}, "メッセージを書き残す")
            .transparent()
            .bordered()
            .align(ui::Alignment::Center),
        ui::label("mtcls", {3000, 2040, 855, 255}, "消す").transparent().bordered().align(ui::Alignment::Center),
    };
}

} // namespace

MessengerPanel::MessengerPanel(desktop::PanelHost& screen) : m_screen(screen)
{
    // Building must come first: the handlers below look up mesw and mtcls by name.
    ui::buildControls(screen.form(), screen.control("Picture11"), messengerControls());
    screen.control("mesw").onClick = [this] { leaveMessage(); };
    screen.control("mtcls").onClick = [this] { clearBox(); };
}

void MessengerPanel::leaveMessage()
{
    const base::Status written = settings::writeMessage(m_screen.services().programFolder,
                                                        m_screen.control("mesb").text(), kShowAtStart);
    // The error's own text follows a prefix saying the message was not left.
    if (!written)
        m_screen.reportFailure("the message was not left: " + written.error().message);
}

void MessengerPanel::clearBox() { m_screen.control("mesb").setText({}); }

} // namespace apps
