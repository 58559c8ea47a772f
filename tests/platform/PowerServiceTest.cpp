// Power requests against a fake logind on a private bus of our own, and the fallback command
// replaced by a script: nothing here can reach this machine's real logind or systemctl.
#include "shell/platform/real/LogindPowerService.h"
#include "tests/support/TempFolder.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QMutex>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <sys/stat.h>

namespace {

const QString fakeService = QStringLiteral("org.mirel.test.FakeLogin");

// Answers CanPowerOff/CanReboot with a set answer and records every call with its arguments.
class FakeLogind final : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        {
            QMutexLocker lock(&m_mutex);
            QString call = message.member();
            for (const QVariant& a : message.arguments())
                call += QLatin1Char(' ') + a.toString();
            m_calls << call;
        }
        if (message.member().startsWith(QLatin1String("Can")))
            connection.send(message.createReply(m_answer));
        else
            connection.send(message.createReply());
        return true;
    }
    void setAnswer(const QString& answer) { m_answer = answer; }
    QStringList calls()
    {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }

private:
    QMutex m_mutex;
    QStringList m_calls;
    QString m_answer = QStringLiteral("yes");
};

class PowerServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address=1")});
        ASSERT_TRUE(m_daemon.waitForStarted(5000)) << "dbus-daemon is needed for this test";
        ASSERT_TRUE(m_daemon.waitForReadyRead(5000));
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();

        m_thread.start();
        m_logind.moveToThread(&m_thread);
        QDBusConnection server = QDBusConnection::connectToBus(m_address, QStringLiteral("server"));
        ASSERT_TRUE(server.isConnected());
        ASSERT_TRUE(server.registerService(fakeService));
        ASSERT_TRUE(server.registerVirtualObject(QStringLiteral("/org/freedesktop/login1"), &m_logind));

        const std::string script = m_tmp.file("systemctl");
        std::ofstream(script) << "#!/bin/sh\necho \"$@\" > \"" << m_tmp.file("fallback") << ".tmp\" && mv \""
                              << m_tmp.file("fallback") << ".tmp\" \"" << m_tmp.file("fallback") << "\"\n";
        ::chmod(script.c_str(), 0755);
    }
    void TearDown() override
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("server"));
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        m_thread.quit();
        m_thread.wait();
        m_daemon.kill();
        m_daemon.waitForFinished();
    }

    platform::LogindPowerService service(const QString& name)
    {
        platform::LogindPowerService::Setup setup;
        setup.bus = QDBusConnection::connectToBus(m_address, QStringLiteral("client"));
        setup.service = name;
        setup.fallbackProgram = QString::fromStdString(m_tmp.file("systemctl"));
        return platform::LogindPowerService(setup);
    }
    std::string fallbackRun()
    {
        const std::string path = m_tmp.file("fallback");
        for (int i = 0; i < 300 && !std::filesystem::exists(path); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    QStringList callsWhenAtLeast(int count)
    {
        for (int i = 0; i < 300 && m_logind.calls().size() < count; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return m_logind.calls();
    }

    fakes::TempFolder m_tmp;
    QProcess m_daemon;
    QString m_address;
    QThread m_thread;
    FakeLogind m_logind;
};

TEST_F(PowerServiceTest, AsksLogindThenRequestsInteractively)
{
    struct Case {
        int flags;
        QStringList calls;
    };
    const Case cases[] = {
        {platform::powerflags::shutdown, {"CanPowerOff", "PowerOff true"}},
        {platform::powerflags::reboot, {"CanReboot", "Reboot true"}},
    };
    for (const Case& c : cases) {
        FakeLogind& logind = m_logind;
        const int before = static_cast<int>(logind.calls().size());
        EXPECT_TRUE(service(fakeService).exitWindows(c.flags));
        EXPECT_EQ(callsWhenAtLeast(before + 2).mid(before), c.calls);
    }
    EXPECT_FALSE(std::filesystem::exists(m_tmp.file("fallback")));
}

TEST_F(PowerServiceTest, RefusalByLogindIsFalseWithoutFallback)
{
    m_logind.setAnswer(QStringLiteral("na"));
    EXPECT_FALSE(service(fakeService).exitWindows(platform::powerflags::shutdown));
    EXPECT_EQ(m_logind.calls(), QStringList{"CanPowerOff"});
    EXPECT_FALSE(service(fakeService).exitWindows(0));  // neither flag: nothing is asked
    EXPECT_EQ(m_logind.calls().size(), 1);
    EXPECT_FALSE(std::filesystem::exists(m_tmp.file("fallback")));
}

TEST_F(PowerServiceTest, NoLogindFallsBackToTheCommand)
{
    EXPECT_TRUE(service(QStringLiteral("org.mirel.test.Nobody")).exitWindows(platform::powerflags::reboot));
    EXPECT_EQ(fallbackRun(), "reboot\n");
    EXPECT_TRUE(m_logind.calls().isEmpty());

    // No bus at all and no fallback program: false, no crash.
    platform::LogindPowerService::Setup none;
    none.bus = QDBusConnection(QStringLiteral("never-connected"));
    none.fallbackProgram = QString::fromStdString(m_tmp.file("no-such-program"));
    EXPECT_FALSE(platform::LogindPowerService(none).exitWindows(platform::powerflags::shutdown));
}

} // namespace
