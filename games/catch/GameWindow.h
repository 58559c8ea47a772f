// The catching game's window (form `main`): the playfield with every lane position, the paddle,
// the strip and the lines on the left, the counters on the right, and the six timers that drive
// the game. Ticks go to CatchGame; this class only shows its state. On the sixth miss the
// timers stop and a modal "GAME OVER" box shows; dismissing it closes the window.
#pragma once

#include "games/catch/CatchGame.h"
#include "games/catch/MessageBox.h"
#include "ui/Form.h"

#include <memory>

namespace catchgame {

class GameWindow {
public:
    explicit GameWindow(ui::Application& app);

    ui::Form& form() { return m_form; }
    const CatchGame& game() const { return m_game; }
    // The "GAME OVER" box, once the game has ended.
    MessageBox* gameOverBox() { return m_gameOverBox.get(); }
    // Shows the window modally over the start window.
    void show() { m_form.show(); }

private:
    void bindHandlers();
    void mainTick();
    void checkLevel();
    void showState();
    void applyLaneTimers();
    void endGame();

    ui::Form m_form;
    CatchGame m_game;
    std::unique_ptr<MessageBox> m_gameOverBox;
};

} // namespace catchgame
