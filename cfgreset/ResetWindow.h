// The reset tool's window (form `Form1`): two lines of explanation and one button that resets
// every settings file of the folder the tool lives in, then ends the program. When a file
// cannot be written the program does not end: a box tells which files were reset, which one
// failed and why, and which were left as they were; the button can then be pressed again.
#pragma once

#include "cfgreset/SettingsReset.h"
#include "ui/Form.h"

#include <functional>
#include <memory>
#include <string>

namespace cfgreset {

class ResetWindow {
public:
    // folder: where the settings files are; endProgram leaves the program at once.
    ResetWindow(ui::Application& app, std::string folder, std::function<void()> endProgram);

    ui::Form& form() { return m_form; }
    void show() { m_form.show(); }
    // The box that reports a failed reset, once there has been one.
    ui::Form* failureBox() { return m_failureBox.get(); }

private:
    void resetAll();
    void showFailure(const ResetOutcome& outcome);

    ui::Form m_form;
    std::string m_folder;
    std::function<void()> m_endProgram;
    std::unique_ptr<ui::Form> m_failureBox;
};

// When the tool cannot tell which settings files to reset: a window that says so and why,
// shown at once; closing it ends the program. Keep the form while the program runs.
std::unique_ptr<ui::Form> showRefusal(ui::Application& app, const std::string& reason,
                                      const std::function<void()>& endProgram);

} // namespace cfgreset
