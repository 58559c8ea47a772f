#include "games/catch/StartWindow.h"

#include "games/catch/Pictures.h"
#include "ui/ControlTable.h"

namespace catchgame {

namespace {

const ui::Size kClientSize{2310, 2130};

const std::vector<ui::ControlSpec> kControls = {
    ui::label("Label1", {240, 120, 1815, 255}, "TinyplayL.1").font("Lucida Console", 14.25, true),
    ui::label("Label2", {1440, 480, 735, 255}, "VOL.1").font("Lucida Console", 9.75, true),
    ui::image("Image1", {360, 1080, 1650, 510}).picture(pictures::title, 110, 34),
    ui::label("Label3", {240, 1800, 1935, 255}, "Mirel games"),
};

} // namespace

StartWindow::StartWindow(ui::Application& app) : m_form(app, "start")
{
    m_form.setCaption("Tinyplay VOL.1");
    m_form.setStyle(ui::WindowStyle::FixedSingle);
    m_form.setPlacement(ui::WindowPlacement::CenterScreen);
    m_form.setClientSize(kClientSize);
    m_form.surface().setBackColor(ui::colors::white);
    ui::buildControls(m_form, m_form.surface(), kControls);
    m_form.get("Image1").onClick = [this] { startGame(); };
}

void StartWindow::startGame()
{
    // The previous game's window is closed by now (a modal window blocks this click while it
    // shows), so it can go.
    m_game = std::make_unique<GameWindow>(m_form.application());
    m_game->show();
}

} // namespace catchgame
