// A printer that keeps what it was given: the font last set, every line printed, and the
// documents ended. endDocument can be made to fail.
#pragma once

#include "shell/platform/HostServices.h"

#include <optional>
#include <string>
#include <vector>

namespace fakes {

struct PrintedLine {
    ui::Font font;
    std::string text;
};

class FakePrinter final : public platform::Printer {
public:
    void setFont(const ui::Font& font) override { m_font = font; }
    void printLine(const std::string& text) override { m_lines.push_back({m_font, text}); }
    base::Status endDocument() override
    {
        if (m_failure)
            return base::Error{*m_failure};
        ++m_documentsEnded;
        return {};
    }

    void setFailure(std::optional<std::string> message) { m_failure = std::move(message); }

    const ui::Font& font() const { return m_font; }
    const std::vector<PrintedLine>& lines() const { return m_lines; }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const PrintedLine& line : m_lines)
            out.push_back(line.text);
        return out;
    }
    int documentsEnded() const { return m_documentsEnded; }

private:
    ui::Font m_font;
    std::vector<PrintedLine> m_lines;
    int m_documentsEnded = 0;
    std::optional<std::string> m_failure;
};

} // namespace fakes
