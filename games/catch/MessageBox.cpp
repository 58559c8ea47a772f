/*
 * Builds the modal box from a two-control table and sends every way of closing it through the
 * form's unload, whose handler is the one place the dismiss callback runs. A click on OK, Return
 * or Escape, and the title bar's close box all end in that unload.
 */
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
    ui::Control& ok = m_form.get("OK");
    ok.onClick = [this] { m_form.unload(); };
    ok.onKeyDown = [this](ui::KeyEvent& e) { keyDown(e); };
    // Both OK and the surface take the keys, so Return or Escape closes the box whether the focus
    // is on the button or on the form.
    m_form.surface().onKeyDown = [this](ui::KeyEvent& e) { keyDown(e); };
    // The box's close box unloads it too: every way out is the one answer, OK.
    m_form.onUnload = [this] {
        if (m_onDismissed)
            m_onDismissed();
    };
}

void MessageBox::show()
{
    m_form.show();
    m_form.setFocus(m_form.get("OK"));
}

void MessageBox::keyDown(ui::KeyEvent& e)
{
    if (e.keyCode != ui::keys::enter && e.keyCode != ui::keys::escape)
        return;
    // The key code is zeroed before unloading, so any handler that sees this event afterwards
    // finds no key.
    e.keyCode = 0;
    m_form.unload();
}

} // namespace catchgame
