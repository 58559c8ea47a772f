/*
 * Builds scripted dialog answers and plays them back. Each scripting call appends one answer to a
 * queue, and show hands the answers out first in, first out. Every request is recorded with its
 * kind, settings and owner before the queue is consulted, so unanswered dialogs are recorded too.
 */
#include "tests/support/FakeDialogService.h"

namespace fakes {

void FakeDialogService::choosePath(std::string path)
{
    platform::DialogAnswer a;
    a.accepted = true;
    a.fileName = std::move(path);
    m_script.push_back(std::move(a));
}

void FakeDialogService::chooseFont(ui::Font font, std::uint32_t color)
{
    platform::DialogAnswer a;
    a.accepted = true;
    a.font = std::move(font);
    a.color = color;
    m_script.push_back(std::move(a));
}

void FakeDialogService::accept()
{
    platform::DialogAnswer a;
    a.accepted = true;
    m_script.push_back(std::move(a));
}

void FakeDialogService::cancel()
{
    // A default-built answer is the cancel, the same value show returns once the queue runs dry.
    m_script.push_back(platform::DialogAnswer{});
}

platform::DialogAnswer FakeDialogService::show(platform::DialogKind kind,
                                               const platform::DialogSettings& settings,
                                               ui::Form& owner)
{
    // Recorded first, so shown() also lists dialogs that got no scripted answer.
    m_shown.push_back({kind, settings, &owner});
    if (m_script.empty()) {
        ++m_unscripted;
        return {};
    }
    platform::DialogAnswer a = std::move(m_script.front());
    m_script.pop_front();
    return a;
}

} // namespace fakes
