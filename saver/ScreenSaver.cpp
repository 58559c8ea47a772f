#include "saver/ScreenSaver.h"

#include "ui/Application.h"
#include "ui/ControlTable.h"

#include <cstdint>
#include <cstdio>

namespace saver {

namespace {

const ui::Size kDesignSize{15360, 11520};

// The font names are the system's own; the renderer maps each onto a font the host has.
const std::vector<ui::ControlSpec> kControls = {
    ui::label("Label1", {120, 120, 8655, 975}, "Mirel screen saver")
        .transparent().font("OCR A Extended", 36, true),
    ui::label("Label3", {0, 5280, 15255, 1455}, "0")
        .transparent().align(ui::Alignment::Center).font("Westminster", 72, true),
    ui::label("Label2", {12480, 11040, 2760, 360})
        .transparent().bordered().align(ui::Alignment::Center).font("Tempus Sans ITC", 14.25, true),
    ui::timer("Timer1", 1000),
    ui::timer("Timer2", 50),
};

} // namespace

ScreenSaver::ScreenSaver(ui::Application& app, std::function<void()> endProgram)
    : m_form(app, "main"), m_endProgram(std::move(endProgram))
{
    m_form.setStyle(ui::WindowStyle::Borderless);
    m_form.setPlacement(ui::WindowPlacement::FullScreen);
    m_form.setShowInTaskbar(false);
    m_form.setClientSize(kDesignSize);
    m_form.surface().setBackColor(ui::colors::white);
    ui::buildControls(m_form, m_form.surface(), kControls);
    bindHandlers();
}

void ScreenSaver::bindHandlers()
{
    m_form.get("Timer1").onTimer = [this] { showTime(); };
    m_form.get("Timer2").onTimer = [this] { countUp(); };
    // Only the window's own surface ends the saver: a press on a label belongs to the label.
    m_form.surface().onMouseDown = [this](const ui::MouseEvent&) { m_endProgram(); };
}

void ScreenSaver::showTime() { m_form.get("Label2").setCaption(clockText(m_form.clock().now())); }

void ScreenSaver::countUp()
{
    ui::Control& counter = m_form.get("Label3");
    counter.setCaption(nextCount(counter.caption()));
}

std::string ScreenSaver::nextCount(const std::string& text)
{
    // Reads the leading decimal digits as a number; anything else counts as 0.
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return std::to_string(value + 1);
}

std::string ScreenSaver::clockText(const ui::LocalTime& time)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.hour, time.minute, time.second);
    return text;
}

} // namespace saver
