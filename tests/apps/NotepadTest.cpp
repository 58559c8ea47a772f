// The notepad of either screen with the dialog answered by a script, a fake printer and real
// files in a scratch folder.
#include "shell/apps/notepad/NotepadPanel.h"

#include "tests/desktop/DesktopFixture.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace desktop::testing {
namespace {

const char* const kFilter =
    "txt(*.txt)|*.txt|miurl(*.miurl)|*.miurl|c(*.c)|*.c|as(*.as)|*.as|htm(*.htm)|*.htm|all(*.*)|*.*|";

void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Notepad : public Desktop {
protected:
    fakes::TempFolder files;

    ui::Control& text(ScreenId id = ScreenId::One) { return at(id, "Text1"); }
    ui::Control& path(ScreenId id = ScreenId::One) { return at(id, "ntpath"); }

    void open(ScreenId id, const std::string& file)
    {
        fake.dialogs.choosePath(file);
        ASSERT_TRUE(at(id, "opnt").click());
    }
    void save(ScreenId id, const std::string& file)
    {
        fake.dialogs.choosePath(file);
        ASSERT_TRUE(at(id, "savt").click());
    }
    void SetUp() override
    {
        clickOnBothScreens("glink1");
    }
};

TEST_F(Notepad, ThreeCrLfLinesRoundTripAndTheDialogIsTheScreensOwn)
{
    for (ScreenId id : {ScreenId::One, ScreenId::Two}) {
        SCOPED_TRACE(screenName(id));
        const std::string file = files.file("abc.txt");
        writeBytes(file, "a\r\nb\r\nc\r\n");
        open(id, file);
        EXPECT_EQ(text(id).text(), "a\r\nb\r\nc");
        EXPECT_EQ(path(id).caption(), file);
        const fakes::ShownDialog& shown = fake.dialogs.lastShown();
        EXPECT_EQ(shown.kind, platform::DialogKind::Open);
        EXPECT_EQ(shown.settings.filter, kFilter);
        EXPECT_EQ(shown.owner, &screen(id).form());

        const std::string copy = files.file("copy.txt");
        save(id, copy);
        EXPECT_EQ(fake.dialogs.lastShown().kind, platform::DialogKind::Save);
        EXPECT_EQ(fake.dialogs.lastShown().settings.filter, kFilter);
        EXPECT_EQ(readBytes(copy), "a\r\nb\r\nc\r\n");
        EXPECT_EQ(path(id).caption(), file) << "saving never changes the path label";
    }
}

TEST_F(Notepad, OpeningShowsTheLinesAndOnlyAFileWithBytesChangesThePath)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::string shown;
        bool pathChanges;
    };
    const Case cases[] = {
        {"LF line ends stay in one line", "a\nb\nc\n", "a\nb\nc\n", true},
        {"lone CR ends a line", "a\rb", "a\r\nb", true},
        {"a lone line end", "\r\n", "", true},
        {"empty file", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        text().setText("before");
        path().setCaption("/old/path.txt");
        const std::string file = files.file("case.txt");
        writeBytes(file, c.bytes);
        open(ScreenId::One, file);
        EXPECT_EQ(text().text(), c.shown);
        EXPECT_EQ(path().caption(), c.pathChanges ? file : "/old/path.txt");
    }
}

TEST_F(Notepad, AFileThatCannotBeOpenedIsReportedAndChangesNothing)
{
    const std::string unreadable = files.file("binary.bin");
    writeBytes(unreadable, "ok\xFF\xFF");
    for (const std::string& file : {unreadable, files.file("missing.txt")}) {
        SCOPED_TRACE(file);
        text().setText("kept");
        path().setCaption("/kept.txt");
        open(ScreenId::One, file);
        const std::vector<std::string> reported = fake.failures.take();
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_NE(reported[0].find("cannot open " + file), std::string::npos) << reported[0];
        EXPECT_EQ(text().text(), "kept");
        EXPECT_EQ(path().caption(), "/kept.txt");
    }
}

TEST_F(Notepad, CancellingAnyDialogChangesNothing)
{
    const char* const buttons[] = {"opnt", "savt", "printt", "fontt"};
    text().setText("kept");
    path().setCaption("/kept.txt");
    const ui::Font font = text().font();
    for (const char* button : buttons) {
        SCOPED_TRACE(button);
        fake.dialogs.cancel();
        ASSERT_TRUE(one().control(button).click());
        EXPECT_EQ(text().text(), "kept");
        EXPECT_EQ(path().caption(), "/kept.txt");
        EXPECT_EQ(text().font(), font);
        EXPECT_EQ(text().foreColor(), ui::colors::black);
    }
    EXPECT_TRUE(std::filesystem::is_empty(files.path())) << "nothing was saved";
    EXPECT_TRUE(fake.printer.lines().empty());
    EXPECT_EQ(fake.printer.documentsEnded(), 0);
}

TEST_F(Notepad, NewShowsNewTextWhichASaveKeepsAndSavesAsUtf8)
{
    const std::string cp932 = files.file("old.txt");
    writeBytes(cp932, "\x83\x5C\r\n");
    open(ScreenId::One, cp932);
    ASSERT_EQ(text().text(), "ソ");

    ASSERT_TRUE(one().control("nw").click());
    EXPECT_EQ(text().text(), "");
    EXPECT_EQ(path().caption(), "new text");

    ASSERT_TRUE(text().type("ソ 😀"));
    const std::string fresh = files.file("fresh.txt");
    save(ScreenId::One, fresh);
    EXPECT_EQ(path().caption(), "new text");
    EXPECT_EQ(readBytes(fresh), "ソ 😀\r\n");
}

TEST_F(Notepad, ACp932TextGoesBackAsCp932AndAnUnencodableCharacterStopsTheSave)
{
    const std::string file = files.file("sjis.txt");
    const std::string oldBytes = "\x83\x5C\x95\x5C\r\nline\r\n";
    writeBytes(file, oldBytes);
    open(ScreenId::One, file);
    ASSERT_EQ(text().text(), "ソ表\r\nline");
    save(ScreenId::One, file);
    EXPECT_EQ(readBytes(file), oldBytes) << "unchanged text is saved back byte for byte";

    ASSERT_TRUE(text().type("ソ表\r\nline 😀"));
    save(ScreenId::One, file);
    const std::vector<std::string> reported = fake.failures.take();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("cannot save " + file), std::string::npos) << reported[0];
    EXPECT_NE(reported[0].find("U+1F600"), std::string::npos) << reported[0];
    EXPECT_EQ(readBytes(file), oldBytes);
    EXPECT_EQ(text().text(), "ソ表\r\nline 😀") << "the text stays to be saved elsewhere";
}

// A file opened and saved unchanged is written back byte for byte, whatever its line ends.
TEST_F(Notepad, AnUnchangedFileSavesByteForByte)
{
    const std::string cases[] = {
        "a\nb\nc\n", "a\r\nb\r\nc\r\n", "a\r\nb\nc\n", "a\rb\r\nc\r\n", "a\nb", "\x83\x5C\n\x95\x5C\n",
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(::testing::PrintToString(bytes));
        const std::string file = files.file("mine.txt");
        writeBytes(file, bytes);
        open(ScreenId::One, file);
        const std::string copy = files.file("copy.txt");
        save(ScreenId::One, copy);
        EXPECT_EQ(readBytes(copy), bytes);
    }
}

// The text box hands every line break back as CR LF once the person types; a file whose
// breaks were lone LFs still gets LFs, and a new text gets CR LF, one after its last line too.
TEST_F(Notepad, AnLfFileEditedByOneCharacterKeepsItsLineEndsAndNewTextGetsCrLf)
{
    const std::string file = files.file("unix.txt");
    writeBytes(file, "one\ntwo\nthree\n");
    open(ScreenId::One, file);
    ASSERT_EQ(text().text(), "one\ntwo\nthree\n");
    ASSERT_TRUE(text().type("one\r\ntwo!\r\nthree\r\n"));
    save(ScreenId::One, file);
    EXPECT_EQ(readBytes(file), "one\ntwo!\nthree\n");

    ASSERT_TRUE(one().control("nw").click());
    ASSERT_TRUE(text().type("new\r\ntext"));
    const std::string fresh = files.file("fresh.txt");
    save(ScreenId::One, fresh);
    EXPECT_EQ(readBytes(fresh), "new\r\ntext\r\n");
}

TEST_F(Notepad, FontDialogAppliesFaceAndColourButNotTheEffectsAndPreselectsBlack)
{
    text().setForeColor(ui::Color::rgb(0x00FF00));
    ui::Font chosen{"OCR A Extended", 14.25, true, true, true, true};
    fake.dialogs.chooseFont(chosen, 0xFF0000);
    ASSERT_TRUE(one().control("fontt").click());

    const fakes::ShownDialog& shown = fake.dialogs.lastShown();
    EXPECT_EQ(shown.kind, platform::DialogKind::Font);
    EXPECT_EQ(shown.settings.flags, 259);
    EXPECT_EQ(shown.settings.color, 0u) << "black, whatever the text's colour";
    EXPECT_EQ(shown.settings.font.name, "ＭＳ Ｐゴシック");
    EXPECT_EQ(shown.settings.font.points, 9.0);

    const ui::Font font = text().font();
    EXPECT_EQ(font.name, "OCR A Extended");
    EXPECT_EQ(font.points, 14.25);
    EXPECT_TRUE(font.bold);
    EXPECT_TRUE(font.italic);
    EXPECT_FALSE(font.underline);
    EXPECT_EQ(text().foreColor(), ui::Color::rgb(0xFF0000));

    fake.dialogs.cancel();
    ASSERT_TRUE(one().control("fontt").click());
    const platform::DialogSettings& next = fake.dialogs.lastShown().settings;
    EXPECT_EQ(next.color, 0u);
    EXPECT_EQ(next.font.name, "OCR A Extended");
    EXPECT_TRUE(next.font.bold);
    EXPECT_TRUE(next.font.italic);
}

TEST_F(Notepad, PrintingSendsTheTextInTheBoxsFontWithoutColourAsOneItem)
{
    text().setText("日本語\r\nEnglish");
    text().setFont({"Times New Roman", 12, true, true, false});
    text().setForeColor(ui::Color::rgb(0xFF0000));
    one().commonDialog().settings().flags = 259;
    fake.dialogs.accept();
    ASSERT_TRUE(one().control("printt").click());

    EXPECT_EQ(fake.dialogs.lastShown().kind, platform::DialogKind::Print);
    EXPECT_EQ(fake.dialogs.lastShown().settings.flags, 0);
    ASSERT_EQ(fake.printer.lines().size(), 1u);
    EXPECT_EQ(fake.printer.lines()[0].text, "日本語\r\nEnglish");
    EXPECT_EQ(fake.printer.lines()[0].font, (ui::Font{"Times New Roman", 12, true, true, false}));
    EXPECT_EQ(fake.printer.documentsEnded(), 1);

    fake.printer.setFailure("the printer is out of paper");
    fake.dialogs.accept();
    ASSERT_TRUE(one().control("printt").click());
    const std::vector<std::string> reported = fake.failures.take();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("out of paper"), std::string::npos);
}

TEST_F(Notepad, EachScreenKeepsItsOwnTextFontAndPathAcrossClosing)
{
    const std::string file = files.file("two.txt");
    writeBytes(file, "screen two\r\n");
    text(ScreenId::One).setText("screen one");
    path(ScreenId::One).setCaption("new text");
    fake.dialogs.chooseFont({"OCR A Extended", 20, false, false}, 0x0000FF);
    ASSERT_TRUE(two().control("fontt").click());
    open(ScreenId::Two, file);

    EXPECT_EQ(text(ScreenId::One).text(), "screen one");
    EXPECT_EQ(path(ScreenId::One).caption(), "new text");
    EXPECT_EQ(text(ScreenId::One).font(), ui::Font{});
    EXPECT_EQ(text(ScreenId::One).foreColor(), ui::colors::black);
    EXPECT_EQ(one().commonDialog().settings().fileName, "") << "Screen 2's dialog is its own";

    ASSERT_TRUE(two().control("clsmint").click());
    ASSERT_TRUE(two().control("glink1").click());
    EXPECT_EQ(text(ScreenId::Two).text(), "screen two");
    EXPECT_EQ(path(ScreenId::Two).caption(), file);
    EXPECT_EQ(text(ScreenId::Two).font().points, 20);
    EXPECT_EQ(text(ScreenId::Two).foreColor(), ui::Color::rgb(0x0000FF));
}

} // namespace
} // namespace desktop::testing
