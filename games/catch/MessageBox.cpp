#include "games/catch/MessageBox.h"

#include "ui/ControlTable.h"

namespace catchgame {

namespace {

const ui::Size kClientSize{3120, 1320};

std::vector<ui::ControlSpec> controls(const std::string& message)
{
    return {
        ui::label("Label1", {240, 240, 2640, 255}, message).align(ui::Alignment::Center),
        ui::button("OK", {1080, 720, 960, 375}, "OK"),
    };
}

} // namespace

MessageBox::MessageBox(ui::Application& app, std::string title, std::string message,
                       std::function<void()> onDismissed)
    : m_form(app, "msgbox"), m_onDismissed(std::move(onDismissed))
{
    m_form.setCaption(std::move(title));
    m_form.setStyle(ui::WindowStyle::FixedSingle);
    m_form.setPlacement(ui::WindowPlacement::CenterScreen);
    m_form.setShowInTaskbar(false);
    m_form.setModal(true);
    m_form.setClientSize(kClientSize);
    ui::buildControls(m_form, m_form.surface(), controls(message));
    m_form.get("OK").onClick = [this] { dismiss(); };
}

void MessageBox::dismiss()
{
    m_form.unload();
    if (m_onDismissed)
        m_onDismissed();
}

} // namespace catchgame
