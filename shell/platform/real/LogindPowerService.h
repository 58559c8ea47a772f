// Shuts the computer down or restarts it through logind on the system bus: CanPowerOff or
// CanReboot first, then PowerOff(true) or Reboot(true), sent without waiting (with true,
// polkit may ask the person, and the answer comes only then). Where logind does not answer,
// the fallback command ("systemctl poweroff" / "systemctl reboot") is started, not waited on.
// The bus, the service name and the fallback program are injectable, so that tests talk to a
// fake and this machine never really goes down. The system bus is joined at the first request,
// not at start: most days the shell is never asked to shut down.
#pragma once

#include "shell/platform/HostServices.h"

#include <QDBusConnection>
#include <QString>

#include <optional>

namespace platform {

class LogindPowerService final : public PowerService {
public:
    struct Setup {
        std::optional<QDBusConnection> bus;  // none: the system bus
        QString service = QStringLiteral("org.freedesktop.login1");
        QString fallbackProgram = QStringLiteral("systemctl");
        int timeoutMs = 3000;
    };

    LogindPowerService() : LogindPowerService(Setup{}) {}
    explicit LogindPowerService(Setup setup) : m_setup(std::move(setup)) {}

    // flags: powerflags::shutdown or powerflags::reboot. True when the request was handed on.
    bool exitWindows(int flags) override;

private:
    Setup m_setup;
};

} // namespace platform
