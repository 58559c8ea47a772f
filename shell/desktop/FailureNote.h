// The small note a screen shows when something a person asked for did not happen (a settings
// file that was not written, a program that would not start): a white box with a grey title,
// the message and an "OK", in the middle of the screen above everything else. It is not modal:
// the rest of the screen keeps working while it shows. "OK" or its close picture hides it; a
// second failure replaces the message of the first.
#pragma once

#include <string>

namespace ui {
class Control;
class Form;
} // namespace ui

namespace desktop {

class FailureNote {
public:
    explicit FailureNote(ui::Form& form);
    FailureNote(const FailureNote&) = delete;
    FailureNote& operator=(const FailureNote&) = delete;

    void show(const std::string& message);
    void hide();
    bool isShowing() const;
    std::string message() const;

private:
    ui::Form& m_form;
    ui::Control& m_box;
};

} // namespace desktop
