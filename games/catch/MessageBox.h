// A small modal box with a one-line message and an "OK" button, centred on the display. The
// box closes when OK is clicked, and so does every other way out a person has: Return or
// Escape, or the close box of its title bar. Each way calls the dismiss handler once.
#pragma once

#include "ui/Events.h"
#include "ui/Form.h"

#include <functional>
#include <string>

namespace catchgame {

class MessageBox {
public:
    MessageBox(ui::Application& app, std::string title, std::string message,
               std::function<void()> onDismissed);

    ui::Form& form() { return m_form; }
    // Shows the box with the focus on OK.
    void show();

private:
    void keyDown(ui::KeyEvent& e);

    ui::Form m_form;
    std::function<void()> m_onDismissed;
};

} // namespace catchgame
