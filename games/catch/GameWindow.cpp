/*
 * Draws the catch game and turns timers and key presses into CatchGame calls. Timer1 steps the
 * strip, and Timer2 runs the main tick and redraws. Timer5 applies the level and the lane
 * intervals. Timer3, Timer4 and Timer6 step the middle, right and left lanes. The controls are
 * built once from tables, and each redraw only switches the visible lane images, moves the paddle
 * and rewrites the counters.
 */
#include "games/catch/GameWindow.h"

#include "games/catch/Pictures.h"
#include "ui/ControlTable.h"

#include <string>
#include <vector>

namespace catchgame {

namespace {

const ui::Size kClientSize{3105, 2385};

// Each lane's positions, position 1 first; the last one is the arrival image, which never
// shows during play because an arrived object goes back to position 1 before it is drawn.
struct Position {
    const char* name;
    int left;
    int top;
};

// This array is indexed by Lane's value, so its rows must follow the enum order Middle, Right,
// Left. The rows hold 7, 7 and 5 images, which matches arrivalStep.
const std::vector<Position> kLanePositions[] = {
    {{"obj1", 120, 120}, {"obj11", 480, 120}, {"obj12", 840, 120}, {"obj13", 840, 600},
     {"obj14", 840, 960}, {"obj15", 840, 1320}, {"obj16", 840, 1560}},      // middle
    {{"obj2", 1920, 600}, {"obj21", 1680, 600}, {"obj22", 1440, 600}, {"obj23", 1440, 840},
     {"obj24", 1440, 1080}, {"obj25", 1440, 1320}, {"obj26", 1440, 1560}},  // right
    {{"obj3", 120, 720}, {"obj31", 360, 720}, {"obj32", 360, 1080}, {"obj33", 360, 1320},
     {"obj34", 360, 1560}},                                                  // left
};

const std::vector<Position>& positions(Lane lane) { return kLanePositions[static_cast<int>(lane)]; }

const std::vector<ui::ControlSpec> kLines = {
    ui::line("Line1", {0, 120, 2280, 120}, 2),
    ui::line("Line2", {0, 360, 960, 360}, 2),
    ui::line("Line3", {960, 480, 0, 480}, 2),
    ui::line("Line4", {960, 360, 960, 480}, 1),
    ui::line("Line5", {0, 1800, 240, 1800}, 2),
    ui::line("Line6", {240, 1800, 240, 2160}, 2),
    ui::line("Line7", {1920, 1800, 1920, 2160}, 2),
    ui::line("Line8", {1920, 1800, 2280, 1800}, 2),
    ui::line("Line9", {0, 2160, 2280, 2160}, 2),
    ui::line("Line10", {2400, 480, 3000, 480}, 2),
    ui::line("Line11", {1680, 840, 2280, 840}, 2),
    ui::line("Line12", {1680, 960, 2280, 960}, 2),
    ui::line("Line13", {1680, 840, 1680, 960}, 2),
    ui::line("Line14", {0, 960, 360, 960}, 2),
    ui::line("Line15", {0, 1080, 360, 1080}, 2),
    ui::line("Line16", {360, 960, 360, 1080}, 2),
    ui::line("Line17", {2280, 0, 2280, 2400}, 3),
    ui::line("Line18", {2400, 960, 3000, 960}, 2),
    ui::line("Line19", {2400, 1440, 3000, 1440}, 2),
};

const std::vector<ui::ControlSpec> kCounters = {
    ui::label("Label1", {2400, 0, 735, 255}, "SCORE"),
    ui::label("sc", {2400, 240, 615, 255}, "0").align(ui::Alignment::Right),
    ui::label("Label3", {2400, 480, 495, 255}, "MISS"),
    ui::label("miss", {2400, 720, 615, 255}, "0").align(ui::Alignment::Right),
    ui::label("Label2", {2400, 960, 615, 255}, "LEVEL"),
    ui::label("level", {2400, 1200, 615, 255}, "1").align(ui::Alignment::Right),
    ui::label("Label4", {0, 2160, 2175, 255}, "Mirel games"),
};

// Four fixed images come first, then 19 object images (7 + 7 + 5). Only position 1 of each lane is
// left visible.
std::vector<ui::ControlSpec> playfield()
{
    std::vector<ui::ControlSpec> table = {
        ui::image("hou", {360, 1920, 1485, 225}).picture(pictures::strip1, 99, 15),
        ui::image("hou1", {360, 2760, 1485, 225}).picture(pictures::strip1, 99, 15),
        ui::image("hou2", {360, 2520, 1485, 225}).picture(pictures::strip2, 99, 15),
        ui::image("bou", {CatchGame::paddleLeftAt(3), 1680, 270, 45}).picture(pictures::paddle, 18, 3),
    };
    // All the object images show the same picture, 210 × 285; only position 1 shows at first.
    for (Lane lane : kLanes)
        for (const Position& p : positions(lane)) {
            ui::ControlSpec spec = ui::image(p.name, {p.left, p.top, 210, 285}).picture(pictures::object, 14, 19);
            table.push_back(&p == &positions(lane).front() ? spec : spec.hidden());
        }
    return table;
}

// Intervals are in ms. Timer4 and Timer6 start disabled, as in LaneTimers' defaults, and the level
// check enables them.
const std::vector<ui::ControlSpec> kTimers = {
    ui::timer("Timer1", 800),
    ui::timer("Timer2", 10),
    ui::timer("Timer3", 1000),
    ui::timer("Timer4", 1200, false),
    ui::timer("Timer5", 10),
    ui::timer("Timer6", 900, false),
};

const char* laneTimer(Lane lane)
{
    switch (lane) {
    case Lane::Middle: return "Timer3";
    case Lane::Right: return "Timer4";
    case Lane::Left: return "Timer6";
    }
    return "";
}

} // namespace

GameWindow::GameWindow(ui::Application& app) : m_form(app, "main")
{
    m_form.setCaption("MainWindow");
    m_form.setStyle(ui::WindowStyle::FixedSingle);
    m_form.setPlacement(ui::WindowPlacement::CenterScreen);
    m_form.setModal(true);
    m_form.setClientSize(kClientSize);
    m_form.surface().setBackColor(ui::colors::white);
    // bindHandlers must run after every table is built, since it looks up the controls by name.
    for (const auto& table : {kLines, kCounters, playfield(), kTimers})
        ui::buildControls(m_form, m_form.surface(), table);
    bindHandlers();
}

void GameWindow::bindHandlers()
{
    // A key press is only recorded. The paddle moves on the next Timer2 tick, at most 10 ms later.
    m_form.surface().onKeyDown = [this](ui::KeyEvent& e) { m_game.pressKey(e.keyCode); };
    m_form.get("Timer1").onTimer = [this] { m_game.advanceStrip(); };
    m_form.get("Timer2").onTimer = [this] { mainTick(); };
    m_form.get("Timer5").onTimer = [this] { checkLevel(); };
    for (Lane lane : kLanes)
        m_form.get(laneTimer(lane)).onTimer = [this, lane] { m_game.advanceLane(lane); };
}

void GameWindow::mainTick()
{
    // The sixth miss is counted and shown by one tick. The next tick ends the game without
    // redrawing.
    if (m_game.mainTick() == CatchGame::Tick::GameOver) {
        endGame();
        return;
    }
    showState();
}

void GameWindow::showState()
{
    // Strip frame 1 copies hou1's picture into hou, and frame 2 copies hou2's.
    const char* frame = m_game.stripFrame() == 2 ? "hou2" : "hou1";
    m_form.get("hou").setPicture(m_form.get(frame).picture());
    m_form.get("bou").setLeft(m_game.paddleLeft());
    for (Lane lane : kLanes) {
        int step = 1;
        for (const Position& p : positions(lane))
            m_form.get(p.name).setVisible(step++ == m_game.step(lane));
    }
    m_form.get("sc").setCaption(std::to_string(m_game.score()));
    m_form.get("miss").setCaption(std::to_string(m_game.misses()));
}

void GameWindow::checkLevel()
{
    m_game.checkLevel();
    m_form.get("level").setCaption(std::to_string(m_game.level()));
    applyLaneTimers();
}

void GameWindow::applyLaneTimers()
{
    // Setting an unchanged interval or state leaves a running timer alone, so applying the
    // same row on every check does not hold the lanes back.
    const LaneTimers& t = m_game.laneTimers();
    m_form.get("Timer3").setInterval(t.middleMs);
    m_form.get("Timer4").setInterval(t.rightMs);
    m_form.get("Timer4").setEnabled(t.rightEnabled);
    m_form.get("Timer6").setInterval(t.leftMs);
    m_form.get("Timer6").setEnabled(t.leftEnabled);
}

void GameWindow::endGame()
{
    // The game stops while the box shows, so the box comes once and nothing moves behind it.
    for (const ui::ControlSpec& spec : kTimers)
        m_form.get(spec.name).setEnabled(false);
    // The box is kept in a member so it outlives this call. Its callback unloads the main form.
    m_gameOverBox = std::make_unique<MessageBox>(m_form.application(), "Tinyplay VOL.1",
                                                 "GAME OVER", [this] { m_form.unload(); });
    m_gameOverBox->show();
}

} // namespace catchgame
