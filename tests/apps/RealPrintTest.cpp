// The notepad prints through the real printer service (the print module the shell loads at its
// first print) to a PDF, and the PDF read back with pdftotext holds the text: Japanese and
// English, and every word of a line longer than the page is wide.
#include "shell/desktop/Screen.h"
#include "shell/platform/real/LoadedPrinter.h"
#include "shell/startup/ScreenParts.h"
#include "tests/support/FakeServices.h"

#include <QPrinterInfo>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

using desktop::ScreenId;

std::string pdfText(const std::string& pdf)
{
    const std::string command = "pdftotext -enc UTF-8 '" + pdf + "' -";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string text;
    char buffer[4096];
    while (pipe && fgets(buffer, sizeof buffer, pipe.get()))
        text += buffer;
    return text;
}

class RealPrint : public ::testing::Test, public desktop::ScreenPeers {
protected:
    fakes::FakeServices fake;
    fakes::TempFolder pdfFolder;
    platform::LoadedPrinter printer{MIRELPRINT_PATH, pdfFolder.path()};
    platform::Services services{fake.app,    fake.programFolder(), fake.dialogs, printer,
                                fake.pictures, fake.programs,      fake.sound,   fake.power,
                                fake.names,  fake.cursor,          fake.display, fake.end,
                                fake.files,  fake.webViews,         fake.failures};
    std::unique_ptr<desktop::Screen> m_one;

    desktop::Screen& screen(ScreenId) override
    {
        if (!m_one)
            m_one = std::make_unique<desktop::Screen>(ScreenId::One, services, *this, startup::screenParts());
        return *m_one;
    }
};

TEST_F(RealPrint, TheNotepadsTextComesBackFromThePdf)
{
    if (!QPrinterInfo::defaultPrinterName().isEmpty())
        GTEST_SKIP() << "a printer is set up on this machine; the document would go to it";
    desktop::Screen& one = screen(ScreenId::One);
    one.form().show();
    ASSERT_TRUE(one.control("glink1").click());

    std::string longLine;
    for (int i = 1; i <= 60; ++i)
        longLine += "word" + std::to_string(i) + " ";
    ASSERT_TRUE(one.control("Text1").type("日本語のテキスト\r\nEnglish text\r\n" + longLine + "end"));
    fake.dialogs.chooseFont({"ＭＳ Ｐゴシック", 12, true, false}, 0xFF0000);
    ASSERT_TRUE(one.control("fontt").click());
    fake.dialogs.accept();
    ASSERT_TRUE(one.control("printt").click());
    EXPECT_EQ(fake.failures.take(), std::vector<std::string>{}) << "nothing was reported";

    std::vector<std::string> pdfs;
    for (const auto& entry : std::filesystem::directory_iterator(pdfFolder.path()))
        pdfs.push_back(entry.path().string());
    ASSERT_EQ(pdfs.size(), 1u);
    const std::string text = pdfText(pdfs[0]);
    EXPECT_NE(text.find("日本語のテキスト"), std::string::npos) << text;
    EXPECT_NE(text.find("English text"), std::string::npos) << text;
    for (const char* word : {"word1 ", "word30", "word60", "end"})
        EXPECT_NE(text.find(word), std::string::npos) << word << " is missing from\n" << text;
}

} // namespace
