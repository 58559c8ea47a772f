// The catching game's start window (form `start`): the title, and the title picture that starts
// a game. Each click loads a fresh game window, shown modally over this one; when that window
// closes (game over or its close box) this window takes the input back, and the next click
// starts a new game.
#pragma once

#include "games/catch/GameWindow.h"
#include "ui/Form.h"

#include <memory>

namespace catchgame {

class StartWindow {
public:
    explicit StartWindow(ui::Application& app);

    ui::Form& form() { return m_form; }
    void show() { m_form.show(); }
    // The game window of the latest game, or null before the first.
    GameWindow* game() { return m_game.get(); }

private:
    void startGame();

    ui::Form m_form;
    std::unique_ptr<GameWindow> m_game;
};

} // namespace catchgame
