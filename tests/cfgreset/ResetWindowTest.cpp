#include "cfgreset/ResetWindow.h"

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
