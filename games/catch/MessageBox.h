// A small modal box with a one-line message and an "OK" button, centred on the display. The
// box closes when OK is clicked and then calls its dismiss handler.
#pragma once

#include "ui/Form.h"

#include <functional>
#include <string>

namespace catchgame {

class MessageBox {
public:
    MessageBox(ui::Application& app, std::string title, std::string message,
               std::function<void()> onDismissed);

    ui::Form& form() { return m_form; }
    void show() { m_form.show(); }

private:
    void dismiss();

    ui::Form m_form;
    std::function<void()> m_onDismissed;
};

} // namespace catchgame
