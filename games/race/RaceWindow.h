// The race window (form `main`): a borderless window that draws its own frame, title and
// track, with the two racers, the "start" and "GO!!" buttons, the clock and the result. The
// grey bar on the right drags the window and ends the program on a double click. Clicks and
// ticks go to Race; this class only shows its state.
#pragma once

#include "games/race/Race.h"
#include "ui/Form.h"

#include <functional>

namespace race {

class RaceWindow {
public:
    // endProgram leaves the program at once; the bar's double click calls it.
    RaceWindow(ui::Application& app, std::function<void()> endProgram);

    ui::Form& form() { return m_form; }
    const Race& race() const { return m_race; }
    void show() { m_form.show(); }

private:
    void bindHandlers();
    void startRace();
    void stepPlayer();
    void tickClock();
    void tickOpponent();
    void checkFinish();
    void dragByBar(const ui::MouseEvent& e);

    ui::Form m_form;
    Race m_race;
    std::function<void()> m_endProgram;
};

} // namespace race
