// The screen saver: one white, borderless window over the whole display with a title, a
// counter that climbs by one every 50 ms and a clock that shows the time every second. A mouse
// press on the window itself ends the program; keys, moves and presses on the labels do not.
// It reads and writes nothing. The counter's value lives only in its label's text.
#pragma once

#include "ui/Clock.h"
#include "ui/Form.h"

#include <functional>
#include <string>

namespace ui {
class Application;
}

namespace saver {

class ScreenSaver {
public:
    // endProgram leaves the program at once; it is called from the press handler.
    ScreenSaver(ui::Application& app, std::function<void()> endProgram);

    ui::Form& form() { return m_form; }
    void show() { m_form.show(); }

    // The counter's next text: the decimal number in `text`, plus one.
    static std::string nextCount(const std::string& text);
    // "HH:MM:SS", as the taskbar clock shows it.
    static std::string clockText(const ui::LocalTime& time);

private:
    void bindHandlers();
    void showTime();
    void countUp();

    ui::Form m_form;
    std::function<void()> m_endProgram;
};

} // namespace saver
