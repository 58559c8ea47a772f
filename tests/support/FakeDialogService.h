// A dialog service that answers from a queue of scripted answers and records every dialog it
// was asked to show, with the settings it was shown with. An unscripted show answers as a
// person who cancels, and is counted so that a test can tell.
#pragma once

#include "shell/platform/Dialogs.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace fakes {

struct ShownDialog {
    platform::DialogKind kind;
    platform::DialogSettings settings;
    const ui::Form* owner;
};

class FakeDialogService final : public platform::DialogService {
public:
    // Scripts the next answer: the person picks this path (open or save).
    void choosePath(std::string path);
    // The person picks this font and colour.
    void chooseFont(ui::Font font, std::uint32_t color = 0);
    // The person presses OK (print set-up).
    void accept();
    void cancel();
    void answer(platform::DialogAnswer answer) { m_script.push_back(std::move(answer)); }

    platform::DialogAnswer show(platform::DialogKind kind, const platform::DialogSettings& settings,
                                ui::Form& owner) override;

    const std::vector<ShownDialog>& shown() const { return m_shown; }
    const ShownDialog& lastShown() const { return m_shown.back(); }
    std::size_t pendingAnswers() const { return m_script.size(); }
    int unscriptedShows() const { return m_unscripted; }

private:
    std::deque<platform::DialogAnswer> m_script;
    std::vector<ShownDialog> m_shown;
    int m_unscripted = 0;
};

} // namespace fakes
