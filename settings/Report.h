// Where the settings code tells a person about a settings file it could not use: one line per
// problem, on standard error unless a test or a program has put its own sink in place.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

using ReportSink = std::function<void(std::string_view line)>;

// Puts sink in place and returns the one it replaces; an empty sink means standard error.
ReportSink setReportSink(ReportSink sink);

// Hands one line (no line end) to the current sink.
void report(std::string_view line);

// Collects the lines reported while it lives; restores the previous sink when it ends.
class ReportCapture {
public:
    ReportCapture() : m_previous(setReportSink([this](std::string_view line) { m_lines.emplace_back(line); })) {}
    ~ReportCapture() { setReportSink(std::move(m_previous)); }
    ReportCapture(const ReportCapture&) = delete;
    ReportCapture& operator=(const ReportCapture&) = delete;

    const std::vector<std::string>& lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
    ReportSink m_previous;
};

} // namespace settings
