/*
 * Builds the race window from two control tables, lines first and then the rest. Each control's
 * events are bound to a method that calls Race and then copies the changed value onto its control.
 * Timer1 (the clock) and Timer2 (the opponent) start disabled, and the start click enables them.
 * Timer3 runs from the moment the window is built and checks the finish every 10 ms. Once Race
 * reports Finished, the check stops the first two timers, hides GO!! and shows the result. It goes
 * on ticking after that and sets the same result each time.
 */
#include "games/race/RaceWindow.h"

#include "games/race/Pictures.h"
#include "ui/ControlTable.h"

#include <string>
#include <vector>

namespace race {

namespace {

const ui::Size kClientSize{6615, 3030};
const ui::Color kGrey = ui::colors::buttonFace; // RGB C0 C0 C0

// The window's own frame, then the track: its edges, the lane divider and the finish line.
const std::vector<ui::ControlSpec> kLines = {
    ui::line("Line1", {0, 0, 6840, 0}),
    ui::line("Line2", {0, 0, 0, 3720}),
    ui::line("Line3", {0, 3000, 6720, 3000}),
    ui::line("Line4", {6600, 3000, 6600, 0}),
    ui::line("Line5", {120, 600, 5880, 600}),
    ui::line("Line6", {120, 1440, 5880, 1440}),
    ui::line("Line7", {120, 2400, 5880, 2400}),
    ui::line("Line8", {5040, 600, 5040, 2400}),
};

// Both racers start at Race::kStartLeft, so their pictures agree with the model before the first
// move. The start label and the hidden result label overlap in the middle of the track.
const std::vector<ui::ControlSpec> kControls = {
    ui::label("Label1", {0, 120, 6615, 375}, " race")
        .back(ui::colors::black).fore(ui::colors::white).align(ui::Alignment::Center)
        .font("Tempus Sans ITC", 14.25, true),
    ui::label("xber", {6000, 0, 375, 3015}).back(kGrey),
    ui::image("owc", {Race::kStartLeft, 720, 810, 645}).picture(pictures::player, 54, 43),
    ui::image("tk", {Race::kStartLeft, 1560, 810, 645}).picture(pictures::opponent, 54, 43),
    ui::label("Label4", {1920, 1200, 2175, 495}, "start")
        .back(kGrey).bordered().align(ui::Alignment::Center).font("Tempus Sans ITC", 15.75, true),
    ui::label("gol", {2400, 2520, 1215, 375}, "GO!!")
        .bordered().align(ui::Alignment::Center).transparent().font("OCR A Extended", 14.25, true)
        .hidden(),
    ui::label("Label3", {3840, 2520, 1095, 375}, "time").font("OCR A Extended", 14.25, true),
    ui::label("tim", {5040, 2520, 855, 375}, "0")
        .bordered().align(ui::Alignment::Right).font("OCR A Extended", 14.25),
    ui::label("Label5", {1680, 1200, 2775, 495}, "you win!!")
        .back(kGrey).bordered().align(ui::Alignment::Center).font("OCR A Extended", 14.25, true)
        .hidden(),
    ui::timer("Timer1", 100, false),
    ui::timer("Timer2", 100, false),
    ui::timer("Timer3", 10),
};

} // namespace

RaceWindow::RaceWindow(ui::Application& app, std::function<void()> endProgram)
    : m_form(app, "main"), m_endProgram(std::move(endProgram))
{
    m_form.setCaption("Form1");
    // The window has no frame or title bar: kLines draws the frame, and the xber bar moves the
    // window.
    m_form.setStyle(ui::WindowStyle::Borderless);
    m_form.setPlacement(ui::WindowPlacement::CenterScreen);
    m_form.setShowInTaskbar(false);
    m_form.setClientSize(kClientSize);
    m_form.surface().setBackColor(ui::colors::white);
    ui::buildControls(m_form, m_form.surface(), kLines);
    ui::buildControls(m_form, m_form.surface(), kControls);
    bindHandlers();
}

void RaceWindow::bindHandlers()
{
    m_form.get("Label4").onClick = [this] { startRace(); };
    // Every press counts: the second of a quick pair arrives as a double-click.
    m_form.get("gol").onClick = [this] { stepPlayer(); };
    m_form.get("gol").onDoubleClick = [this] { stepPlayer(); };
    m_form.get("xber").onMouseMove = [this](const ui::MouseEvent& e) { dragByBar(e); };
    // The double click ends the program at once through the callback, whatever phase the race is
    // in.
    m_form.get("xber").onDoubleClick = [this] { m_endProgram(); };
    m_form.get("Timer1").onTimer = [this] { tickClock(); };
    m_form.get("Timer2").onTimer = [this] { tickOpponent(); };
    m_form.get("Timer3").onTimer = [this] { checkFinish(); };
}

void RaceWindow::startRace()
{
    m_race.start();
    // Hiding the start label prevents a second start click. Race::start would ignore one anyway,
    // since it only leaves Waiting.
    m_form.get("Label4").hide();
    m_form.get("Timer1").setEnabled(true);
    m_form.get("Timer2").setEnabled(true);
    // GO!! appears only now, so no step can be clicked before the start. Race::go would ignore one
    // in any case.
    m_form.get("gol").show();
}

void RaceWindow::stepPlayer()
{
    m_race.go();
    // The picture follows the model at 200 twips a step. From 240, the 25th step reaches 5240,
    // which is past 5160, and the next finish check ends the race.
    m_form.get("owc").setLeft(m_race.playerLeft());
}

void RaceWindow::tickClock()
{
    m_race.tickClock();
    // The label shows the raw count of tenths, so after 123 ticks it reads 123.
    m_form.get("tim").setCaption(std::to_string(m_race.tenths()));
}

void RaceWindow::tickOpponent()
{
    m_race.tickOpponent();
    // At 100 twips a tick, the opponent needs 50 ticks (240 + 5000 = 5240) to pass 5160, about 5 s
    // of Timer2.
    m_form.get("tk").setLeft(m_race.opponentLeft());
}

void RaceWindow::checkFinish()
{
    m_race.checkFinish();
    // Until Race says Finished, the check leaves the timers and controls alone.
    if (m_race.phase() != Race::Phase::Finished)
        return;
    m_form.get("Timer1").setEnabled(false);
    m_form.get("Timer2").setEnabled(false);
    m_form.get("gol").hide();
    // The caption comes from Race and replaces the table's "you win!!", so a loss reads "you
    // lose".
    m_form.get("Label5").setCaption(m_race.resultText());
    m_form.get("Label5").show();
}

// A mouse move with the left button down starts the form's move loop on the surface. That is how a
// borderless window gets dragged by its bar.
void RaceWindow::dragByBar(const ui::MouseEvent& e)
{
    // The left button alone: the window follows the mouse until it is released.
    if (e.button == ui::buttons::left)
        m_form.beginMoveLoop(m_form.surface());
}

} // namespace race
