// The small note a screen shows when something a person asked for did not happen (a settings
// file that was not written, a program that would not start): a white box with a grey title,
// the message and an "OK", above everything else. It lies in the middle of the screen unless
// that covers what the person works with (the panel whose button failed, "Reboot Mirel" under
// it): then at the corner or edge that covers least of it. It is not modal:
// the rest of the screen keeps working while it shows. "OK" or its close picture hides it; a
// second failure replaces the message of the first.
#pragma once

#include "ui/Geometry.h"

#include <string>
#include <vector>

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

    // `taken`: what is on the screen (its panels and pop-ups), which the note keeps clear of.
    void show(const std::string& message, const std::vector<ui::Rect>& taken = {});
    void hide();
    bool isShowing() const;
    std::string message() const;

private:
    ui::Form& m_form;
    ui::Control& m_box;
};

} // namespace desktop
