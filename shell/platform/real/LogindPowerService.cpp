#include "shell/platform/real/LogindPowerService.h"

#include <QDBusMessage>
#include <QProcess>

namespace platform {

namespace {
const QString managerPath = QStringLiteral("/org/freedesktop/login1");
const QString managerInterface = QStringLiteral("org.freedesktop.login1.Manager");
} // namespace

bool LogindPowerService::exitWindows(int flags)
{
    QString method;
    QString command;
    if (flags & powerflags::reboot) {
        method = QStringLiteral("Reboot");
        command = QStringLiteral("reboot");
    } else if (flags & powerflags::shutdown) {
        method = QStringLiteral("PowerOff");
        command = QStringLiteral("poweroff");
    } else {
        return false;
    }

    if (!m_setup.bus)
        m_setup.bus = QDBusConnection::systemBus();
    QDBusConnection& bus = *m_setup.bus;
    if (bus.isConnected()) {
        const QDBusMessage ask = QDBusMessage::createMethodCall(
            m_setup.service, managerPath, managerInterface, QStringLiteral("Can") + method);
        const QDBusMessage answer = bus.call(ask, QDBus::Block, m_setup.timeoutMs);
        if (answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty()) {
            const QString can = answer.arguments().constFirst().toString();
            if (can != QLatin1String("yes") && can != QLatin1String("challenge"))
                return false;  // logind says no: systemctl would be refused as well
            QDBusMessage request = QDBusMessage::createMethodCall(m_setup.service, managerPath,
                                                                  managerInterface, method);
            request << true;  // interactive: polkit may ask
            return bus.send(request);
        }
    }
    return QProcess::startDetached(m_setup.fallbackProgram, {command});
}

} // namespace platform
