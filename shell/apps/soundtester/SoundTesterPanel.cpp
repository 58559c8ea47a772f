#include "shell/apps/soundtester/SoundTesterPanel.h"

#include "shell/desktop/Screen.h"
#include "shell/desktop/SettingsLooks.h"
#include "ui/ControlTable.h"

namespace apps {

namespace {

const char* const kFilter = "wav(*.wav)|*.wav|all(*.*)|*.*|";

std::vector<ui::ControlSpec> soundTesterControls()
{
    ui::Look button = desktop::looks::buttonLabel();
    button.transparent = true;
    button.font = desktop::looks::font(desktop::looks::kPGothic, 14.25);
    return {
        ui::textBox("sndpt", {240, 600, 5535, 285}),
        ui::label("sndsan", {4440, 960, 1335, 375}, "参照").look(button),
        ui::label("sndwav", {240, 1560, 1335, 375}, "再生").look(button),
    };
}

} // namespace

SoundTesterPanel::SoundTesterPanel(desktop::Screen& screen) : m_screen(screen)
{
    ui::buildControls(screen.form(), screen.control("Picture13"), soundTesterControls());
    ui::labelBoxes(screen.form(), {{"sndpt", "mlabel12"}});
    screen.control("sndsan").onClick = [this] { browse(); };
    screen.control("sndwav").onClick = [this] { play(); };
}

void SoundTesterPanel::browse()
{
    platform::CommonDialog& dialog = m_screen.commonDialog();
    dialog.settings().filter = kFilter;
    if (dialog.showOpen())
        m_screen.control("sndpt").setText(dialog.settings().fileName);
}

void SoundTesterPanel::play()
{
    // Whether anything was heard is not asked: a bad file is silence, never a message.
    (void)m_screen.services().sound.play(m_screen.control("sndpt").text(),
                                         platform::soundflags::async | platform::soundflags::noDefault);
}

} // namespace apps
