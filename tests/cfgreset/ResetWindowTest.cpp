#include "cfgreset/ResetWindow.h"
#include "cfgreset/SettingsFolder.h"

#include "tests/support/TempFolder.h"
#include "ui/Application.h"
#include "ui/VirtualClock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The twelve files and the bytes a reset leaves in each.
const std::pair<const char*, const char*> kInitialFiles[] = {
    {"mes.misys", "\"\",1\r\n"},
    {"sys1.misys", "\" no\",\"no path\"\r\n"},
    {"sys2.misys", "\"no\",\"no path\"\r\n"},
    {"sys3.misys", "\"no\",\"no path\"\r\n"},
    {"sys4.misys", "\"no\",\"no path\"\r\n"},
    {"sys5.misys", "\"no\",\"no path\"\r\n"},
    {"sys6.misys", "\"no\",\"no path\"\r\n"},
    {"sysbgf1.misys", "\"0\",\"no path\"\r\n"},
    {"sysbgf2.misys", "\"0\",\"no path\"\r\n"},
    {"sysbgab1.misys", "\"0\",\"no path\"\r\n"},
    {"sysbgab2.misys", "\"0\",\"no path\"\r\n"},
    {"sysbgp.misys", "\"0\",\"no path\"\r\n"},
};

const std::string kUserSlot = "\"editor\",\"/usr/bin/editor --new-window, twice\"\r\n";

std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

class ResetWindowTest : public ::testing::Test {
protected:
    ui::VirtualClock clock;
    ui::Application app{clock};
    fakes::TempFolder folder;
    int ends = 0;
    cfgreset::ResetWindow window{app, folder.path(), [this] { ++ends; }};

    void SetUp() override { window.show(); }
    bool press() { return window.form().get("Command1").click(); }
};

TEST_F(ResetWindowTest, WritesTheTwelveInitialLinesCreatingMissingFilesAndReplacingOthersWhole)
{
    // Some files exist with longer contents, the others are missing.
    writeBytes(folder.file("sys2.misys"), kUserSlot);
    writeBytes(folder.file("mes.misys"), "\"a message\r\nof two lines\",0\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 2)
        << "nothing is written before the press";

    ASSERT_TRUE(press());
    for (const auto& [name, bytes] : kInitialFiles)
        EXPECT_EQ(readBytes(folder.file(name)), bytes) << name;
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 12) << "no stray files";
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(window.failureBox(), nullptr);
}

TEST_F(ResetWindowTest, AFileThatCannotBeWrittenStopsTheResetAndSaysSo)
{
    for (const char* name : {"sys3.misys", "sys4.misys", "sysbgp.misys"})
        writeBytes(folder.file(name), kUserSlot);
    // As root, permission bits do not stop a write; a folder in the file's place does.
    fs::remove(folder.file("sys3.misys"));
    fs::create_directory(folder.file("sys3.misys"));

    ASSERT_TRUE(press());
    EXPECT_EQ(ends, 0) << "the tool does not end over a failed file";
    for (const char* done : {"mes.misys", "sys1.misys", "sys2.misys"})
        EXPECT_TRUE(fs::is_regular_file(folder.file(done))) << done << " comes before sys3";
    EXPECT_EQ(readBytes(folder.file("sys4.misys")), kUserSlot) << "later files stay as they were";
    EXPECT_EQ(readBytes(folder.file("sysbgp.misys")), kUserSlot);
    EXPECT_FALSE(fs::exists(folder.file("sys5.misys")));

    ui::Form* box = window.failureBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    const std::string report = box->get("Text1").text();
    EXPECT_NE(report.find("mes.misys, sys1.misys, sys2.misys"), std::string::npos) << report;
    EXPECT_NE(report.find("初期化できなかったファイル: sys3.misys"), std::string::npos) << report;
    EXPECT_NE(report.find("sys4.misys, sys5.misys"), std::string::npos) << report;
    EXPECT_FALSE(press()) << "the box is in front until it is closed";

    ASSERT_TRUE(box->get("OK").click());
    fs::remove(folder.file("sys3.misys"));
    ASSERT_TRUE(press());
    EXPECT_EQ(readBytes(folder.file("sys3.misys")), "\"no\",\"no path\"\r\n");
    EXPECT_EQ(readBytes(folder.file("sysbgp.misys")), "\"0\",\"no path\"\r\n");
    EXPECT_EQ(ends, 1);
}

TEST(ResetOutcome, AFolderThatCannotExistFailsOnTheFirstFileAndTouchesNothingElse)
{
    fakes::TempFolder parent;
    writeBytes(parent.file("plain"), "x");
    const cfgreset::ResetOutcome outcome = cfgreset::resetSettingsFiles(parent.file("plain") + "/sys");
    ASSERT_FALSE(outcome.ok());
    EXPECT_TRUE(outcome.reset.empty());
    EXPECT_EQ(outcome.failed, settings::SettingsFile::Mes);
    EXPECT_FALSE(outcome.failure.empty());
    EXPECT_EQ(outcome.untouched.size(), 11u);
}

} // namespace

namespace {

TEST(SettingsFolder, TheToolResetsTheFolderThatHoldsItUnlessItIsTheSharedInstallsTool)
{
    fakes::TempFolder tmp;
    const std::string shared = tmp.file("usr-lib-mirel");
    fs::create_directories(shared + "/sys");
    writeBytes(shared + "/shared-install", "");
    writeBytes(shared + "/sys/sys1.misys", "\"no\",\"no path\"\r\n");
    fs::create_directories(tmp.file("own/sys"));
    fs::create_directories(tmp.file("copied here"));
    writeBytes(tmp.file("a file"), "x");

    struct Case {
        std::string toolFolder;
        std::string xdgDataHome;
        std::string folder;  // "" when the tool refuses
    };
    const Case cases[] = {
        {tmp.file("copied here"), tmp.file("data"), tmp.file("copied here")},
        {tmp.file("own/sys"), tmp.file("data"), tmp.file("own/sys")},
        // A folder named sys in a folder that is no install at all is still the tool's own.
        {tmp.file("copied here/sys"), tmp.file("data"), tmp.file("copied here/sys")},
        {shared + "/sys", tmp.file("data"), tmp.file("data/mirel/sys")},
        // The person's folder cannot be laid out (a file stands where a folder must be).
        {shared + "/sys", tmp.file("a file"), ""},
    };
    for (const Case& c : cases) {
        const base::Result<std::string> folder =
            cfgreset::settingsFolderFor(c.toolFolder, c.xdgDataHome.c_str(), "/nonexistent-home");
        if (c.folder.empty()) {
            ASSERT_FALSE(folder.ok()) << c.toolFolder << " gave " << folder.value();
            EXPECT_NE(folder.error().message.find(tmp.file("a file/mirel")), std::string::npos) << folder.error().message;
            continue;
        }
        ASSERT_TRUE(folder.ok()) << c.toolFolder << ": " << folder.error().message;
        EXPECT_EQ(folder.value(), c.folder) << c.toolFolder;
    }
    EXPECT_EQ(readBytes(tmp.file("data/mirel/sys/sys1.misys")), "\"no\",\"no path\"\r\n") << "laid out first";
}

TEST(SettingsFolder, ARefusalIsShownInAWindowThatEndsTheTool)
{
    ui::VirtualClock clock;
    ui::Application app{clock};
    int ends = 0;
    const std::unique_ptr<ui::Form> box = cfgreset::showRefusal(app, "cannot lay out your program folder /x", [&] { ++ends; });
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->caption(), "設定ファイル初期化");
    EXPECT_NE(box->get("Text1").text().find("cannot lay out your program folder /x"), std::string::npos);
    EXPECT_EQ(ends, 0);
    ASSERT_TRUE(box->get("OK").click());
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(box->isVisible());
}

} // namespace
