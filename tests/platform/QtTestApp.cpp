// One QApplication for the whole test program, on the offscreen platform: the services use
// Qt's plugins, event loops and D-Bus, which want an application object.
#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class QtApp final : public ::testing::Environment {
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        m_app = std::make_unique<QApplication>(m_argc, m_argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    int m_argc = 1;
    char m_name[16] = "platform_tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_app;
};

[[maybe_unused]] auto* const registered = ::testing::AddGlobalTestEnvironment(new QtApp);

} // namespace
