// Screen 1's messenger: a message left in one run comes back whole in the next, "消す" only
// empties the box, and a message that cannot be kept is reported with the old file left alone.
#include "settings/Settings.h"
#include "tests/startup/StartupTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using startuptest::readBytes;
using startuptest::StartedShell;
using startuptest::writeBytes;

// Starts a shell whose message file holds `bytes` and returns Screen 1's box and panel state.
struct NextStart {
    std::string box;
    bool panelVisible;
};

NextStart startWithMessageFile(const std::string& bytes)
{
    StartedShell next;
    writeBytes(next.fake.path("\\sys\\mes.misys"), bytes);
    next.startAndWait();
    return {next.one().get("mesb").text(), next.one().get("Picture11").isVisible()};
}

TEST(Messenger, AMessageWithLineBreaksCommasAndQuotesIsShownWholeAtTheNextStart)
{
    StartedShell s;
    s.startAndWait();
    ui::Control& box = s.one().get("mesb");
    const std::string message = "first line, with a comma\r\nsays \"hello\"\r\n\"\"";
    ASSERT_TRUE(box.type(message));
    ASSERT_TRUE(s.one().get("mesw").click());
    EXPECT_EQ(box.text(), message) << "the box keeps its text";
    const std::string stored = readBytes(s.fake.path("\\sys\\mes.misys"));

    const NextStart next = startWithMessageFile(stored);
    EXPECT_TRUE(next.panelVisible);
    EXPECT_EQ(next.box, message);

    // "消す" empties the box only; leaving the empty box stores an empty message.
    ASSERT_TRUE(s.one().get("mtcls").click());
    EXPECT_EQ(box.text(), "");
    EXPECT_EQ(readBytes(s.fake.path("\\sys\\mes.misys")), stored);
    ASSERT_TRUE(s.one().get("mesw").click());
    EXPECT_EQ(readBytes(s.fake.path("\\sys\\mes.misys")), "\"\",1\r\n");
}

TEST(Messenger, AMessageThatCannotBeKeptIsReportedAndTheOldFileStays)
{
    struct Case {
        const char* what;
        std::string message;
        bool fileIsFolder;
        const char* reason;
    };
    const Case cases[] = {
        {"no CP932 code", "smile 😀", false, "U+1F600"},
        {"too long for a settings file", std::string(70000, 'a'), false, "a settings file may hold"},
        {"file cannot be written", "hello", true, "is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartedShell s;
        s.startAndWait();
        const std::string file = s.fake.path("\\sys\\mes.misys");
        const std::string oldBytes = "\"old message\",1\r\n";
        if (c.fileIsFolder) {
            std::filesystem::remove(file);
            std::filesystem::create_directory(file);
        } else {
            writeBytes(file, oldBytes);
        }
        // Set as the program would: the box itself takes no more than the file can hold.
        s.one().get("mesb").setText(c.message);
        s.fake.failures.take();
        ASSERT_TRUE(s.one().get("mesw").click());
        const std::vector<std::string> reported = s.fake.failures.take();
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_NE(reported[0].find("the message was not left"), std::string::npos) << reported[0];
        EXPECT_NE(reported[0].find(c.reason), std::string::npos) << reported[0];
        if (c.fileIsFolder)
            EXPECT_TRUE(std::filesystem::is_directory(file));
        else
            EXPECT_EQ(readBytes(file), oldBytes);
        EXPECT_EQ(s.one().get("mesb").text(), c.message);
    }
}

TEST(Messenger, OnlyScreenOneHasOne)
{
    StartedShell s;
    s.startAndWait();
    for (const char* name : {"Picture11", "mesb", "mesw", "mtcls", "mscls"})
        EXPECT_EQ(s.two().find(name), nullptr) << name;
    ASSERT_TRUE(s.one().get("mscls").click());
    EXPECT_FALSE(s.one().get("Picture11").isVisible());
}

} // namespace
