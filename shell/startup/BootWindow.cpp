#include "shell/startup/BootWindow.h"

#include "shell/startup/PointerPicture.h"
#include "ui/ControlTable.h"

namespace startup {

namespace {

const ui::Look kCaptionLook{ui::Font{"ＭＳ Ｐゴシック", 11.25, true}, {}, {}, true, {},
                            ui::Alignment::Right, {}};

std::vector<ui::ControlSpec> controlTable()
{
    using ui::Alignment;
    std::vector<ui::ControlSpec> table = {
        ui::image("Image1", {240, 240, 4350, 1410}).picture("logo", 290, 94).stretched(),
        ui::label("Label2", {8400, 240, 1815, 375}, "Version 1.2")
            .font("ＭＳ Ｐゴシック", 15.75, true).align(Alignment::Center).transparent(),
        ui::label("Label4", {5520, 3120, 4815, 255},
                  "このソフトは Windows 98/Me\u3000で動作します。")
            .look(kCaptionLook),
        ui::label("Label5", {4320, 3480, 6015, 255},
                  "このソフトは1024*768,16bppの環境でないと動作しません")
            .look(kCaptionLook),
        ui::label("Label1", {120, 3960, 10215, 255},
                  "Mirel — a desktop of your own, made with care by its developers")
            .look(kCaptionLook).align(Alignment::Center),
        // The frame: 3 pixels wide along each edge, and a thin separator above the credit line.
        ui::line("Line1", {0, 0, 10440, 0}, 3),
        ui::line("Line2", {0, 0, 0, 4320}, 3),
        ui::line("Line4", {10440, 0, 10440, 4320}, 3),
        ui::line("Line5", {0, 4320, 10440, 4320}, 3),
        ui::line("Line3", {240, 3840, 10200, 3840}, 1),
    };
    for (int i = 1; i <= 6; ++i)
        table.push_back(ui::textBox("Text" + std::to_string(i), {120, 3720, 495, 270},
                                    "Text" + std::to_string(i))
                            .hidden());
    table.push_back(ui::timer("Timer1", BootWindow::kStartDelayMs));
    return table;
}

} // namespace

BootWindow::BootWindow(platform::Services& services)
    : m_services(services), m_form(services.app, "startup")
{
    build();
}

void BootWindow::show()
{
    m_form.show();
    load();
}

void BootWindow::build()
{
    m_form.setStyle(ui::WindowStyle::Borderless);
    m_form.setPlacement(ui::WindowPlacement::CenterScreen);
    m_form.setShowInTaskbar(false);
    m_form.setClientSize({10455, 4335});
    m_form.surface().setBackColor(ui::colors::white);
    ui::buildControls(m_form, m_form.surface(), controlTable());
    m_form.get("Timer1").onTimer = [this] {
        if (m_onStart)
            m_onStart();
    };
}

void BootWindow::load()
{
    if (ui::Picture pointer = loadPointerPicture(m_services))
        m_form.surface().setMouseIcon(pointer);
}

} // namespace startup
