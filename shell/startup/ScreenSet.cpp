#include "shell/startup/ScreenSet.h"

#include "shell/startup/PointerPicture.h"
#include "shell/startup/ScreenParts.h"

namespace startup {

namespace {

// The classic name calls fill a fixed buffer; a name that does not fit with its NUL fails.
constexpr std::size_t kComputerNameBuffer = 16;
constexpr std::size_t kUserNameBuffer = 128;

void showHostNames(ui::Form& form, platform::HostNames& names)
{
    ui::Control& user = form.get("usrj1");
    ui::Control& computer = form.get("usrj2");
    const auto computerName = names.computerName(kComputerNameBuffer);
    if (!computerName) {
        computer.setCaption(kNotRegistered);
        return; // the user name is not asked for; its label stays empty
    }
    computer.setCaption(*computerName);
    const auto userName = names.userName(kUserNameBuffer);
    user.setCaption(userName ? *userName : kNotRegistered);
}

} // namespace

std::unique_ptr<desktop::Screen>& ScreenSet::slot(desktop::ScreenId id)
{
    return id == desktop::ScreenId::One ? m_one : m_two;
}

desktop::Screen& ScreenSet::screen(desktop::ScreenId id)
{
    std::unique_ptr<desktop::Screen>& s = slot(id);
    if (!s) {
        s = std::make_unique<desktop::Screen>(id, m_services, *this, screenParts());
        runLoadStep(*s, m_services);
    }
    return *s;
}

void runLoadStep(desktop::Screen& screen, platform::Services& services)
{
    ui::Form& form = screen.form();
    form.surface().setMousePointer(ui::MousePointer::Custom);
    if (ui::Picture pointer = loadPointerPicture(services))
        form.surface().setMouseIcon(pointer);
    if (screen.id() == desktop::ScreenId::One)
        form.get("Picture11").resize(4020, 2415);
    showHostNames(form, services.names);
}

} // namespace startup
