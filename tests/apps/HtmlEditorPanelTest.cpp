// The HTML editor of either screen with the dialog answered by a script, real files in a
// scratch folder and the fake web view for the preview.
#include "DesktopFixture.h"
#include "tests/base/TempFolder.h"
#include "shell/platform/WebAddress.h"
#include "tests/support/TempFolder.h"

#include <filesystem>

namespace desktop::testing {
namespace {

const char* const kFilter = "htm(*.htm)|*.htm|all(*.*)|*.*|";

class HtmlEditor : public Desktop {
protected:
    fakes::TempFolder files;

    ui::Control& c(const char* name, ScreenId id = ScreenId::One) { return at(id, name); }
    fakes::FakeWebView* preview(ScreenId id = ScreenId::One)
    {
        return fake.webViews.viewFor(c("WebBrowser2", id));
    }
    void open(const std::string& file, ScreenId id = ScreenId::One)
    {
        fake.dialogs.choosePath(file);
        ASSERT_TRUE(c("eopn", id).click());
    }
    void save(const std::string& file, ScreenId id = ScreenId::One)
    {
        fake.dialogs.choosePath(file);
        ASSERT_TRUE(c("esav", id).click());
    }
    void SetUp() override
    {
        for (ScreenId id : {ScreenId::One, ScreenId::Two}) {
            screen(id).form().show();
            ASSERT_TRUE(c("glink3", id).click());
        }
    }
};

TEST_F(HtmlEditor, ThePreviewIsMadeAtTheFirstOpeningAndContentsSurviveClosing)
{
    EXPECT_EQ(fake.webViews.created(),
              (std::vector<std::string>{"WebBrowser2@main", "WebBrowser2@main2"}));
    EXPECT_TRUE(preview()->navigated().empty()) << "blank until something is previewed";
    ASSERT_TRUE(c("hted").type("<p>kept</p>"));
    ASSERT_TRUE(c("clhte").click());
    EXPECT_FALSE(c("Picture10").isVisible());
    EXPECT_FALSE(c("chk8").isEnabled());
    ASSERT_TRUE(c("glink3").click());
    EXPECT_EQ(c("hted").text(), "<p>kept</p>");
    EXPECT_EQ(fake.webViews.created().size(), 2u);
}

TEST_F(HtmlEditor, OpenSetsThePathThenTheTextThenPreviewsTheFile)
{
    const std::string file = files.file("page.htm");
    writeBytes(file, "<html>\r\n<title>t</title>\r\n</html>\r\n");
    open(file);
    EXPECT_EQ(fake.dialogs.lastShown().kind, platform::DialogKind::Open);
    EXPECT_EQ(fake.dialogs.lastShown().settings.filter, kFilter);
    EXPECT_EQ(c("epath").text(), file);
    EXPECT_EQ(c("hted").text(), "<html>\r\n<title>t</title>\r\n</html>");
    EXPECT_EQ(preview()->navigated(), std::vector<std::string>{platform::fileAddress(file)});

    const std::string empty = files.file("empty.htm");
    writeBytes(empty, "");
    open(empty);
    EXPECT_EQ(c("epath").text(), empty) << "an empty file still sets the path";
    EXPECT_EQ(c("hted").text(), "");
    EXPECT_EQ(preview()->navigated().back(), platform::fileAddress(empty));
}

TEST_F(HtmlEditor, PreviewShowsTheFileAsStoredAndSavingUnderANewNameKeepsThePath)
{
    const std::string file = files.file("a.htm");
    writeBytes(file, "old\r\n");
    open(file);
    ASSERT_TRUE(c("hted").type("new"));
    ASSERT_TRUE(c("eprev").click());
    EXPECT_EQ(preview()->navigated().back(), platform::fileAddress(file));
    EXPECT_EQ(readBytes(file), "old\r\n") << "unsaved edits stay out of the file";

    const std::string other = files.file("b.htm");
    save(other);
    EXPECT_EQ(fake.dialogs.lastShown().kind, platform::DialogKind::Save);
    EXPECT_EQ(fake.dialogs.lastShown().settings.filter, kFilter);
    EXPECT_EQ(readBytes(other), "new\r\n");
    EXPECT_EQ(c("epath").text(), file);
    ASSERT_TRUE(c("eprev").click());
    EXPECT_EQ(preview()->navigated().back(), platform::fileAddress(file));

    save(file);
    EXPECT_EQ(readBytes(file), "new\r\n");
    EXPECT_EQ(preview()->navigated().size(), 3u) << "saving does not preview";
}

// The preview's address is the file's address: every character a path may hold but an address
// reads otherwise ("#" a fragment, "%41" an escaped "A", "?" a query) is escaped.
TEST_F(HtmlEditor, ThePreviewAddressIsTheFilesAddressWithItsNameEscaped)
{
    const struct {
        std::string path;
        std::string address;
    } cases[] = {
        {"", "file://"},
        {"/home/u/a.htm", "file:///home/u/a.htm"},
        {"/home/u/c#.htm", "file:///home/u/c%23.htm"},
        {"/home/u/a%41b.htm", "file:///home/u/a%2541b.htm"},
        {"/home/u/a b?.htm", "file:///home/u/a%20b%3F.htm"},
        {"/home/u/ソフト.htm", "file:///home/u/%E3%82%BD%E3%83%95%E3%83%88.htm"},
        {"C:\\web\\index.htm", "file://C%3A%5Cweb%5Cindex.htm"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.path);
        c("epath").setText("");
        ASSERT_TRUE(c("epath").type(k.path));
        ASSERT_TRUE(c("eprev").click());
        EXPECT_EQ(preview()->navigated().back(), k.address);
    }
}

TEST_F(HtmlEditor, ACancelOrAFailedReadOrWriteChangesNothingAndFailuresAreReported)
{
    const std::string file = files.file("a.htm");
    writeBytes(file, "stored\r\n");
    open(file);
    ASSERT_TRUE(c("hted").type("edited"));

    fake.dialogs.cancel();
    ASSERT_TRUE(c("eopn").click());
    fake.dialogs.cancel();
    ASSERT_TRUE(c("esav").click());

    open(files.file("missing.htm"));
    std::vector<std::string> reported = fake.failures.take();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("missing.htm"), std::string::npos);
    const std::string folder = files.file("x.htm");  // a folder, not a file
    std::filesystem::create_directory(folder);
    save(folder);
    reported = fake.failures.take();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("x.htm"), std::string::npos);

    EXPECT_EQ(c("epath").text(), file);
    EXPECT_EQ(c("hted").text(), "edited");
    EXPECT_EQ(preview()->navigated().size(), 1u);
    EXPECT_EQ(readBytes(file), "stored\r\n");
}

TEST_F(HtmlEditor, AFileIsSavedBackInItsEncodingAndWithItsLineEnds)
{
    const std::string file = files.file("sjis.htm");
    writeBytes(file, "\x83\x5c\x83\x74\x83\x67\r\n");  // "ソフト"
    open(file);
    EXPECT_EQ(c("hted").text(), "ソフト");
    save(file);
    EXPECT_EQ(readBytes(file), "\x83\x5c\x83\x74\x83\x67\r\n");

    // A page with LF line ends, edited in the box (which hands its breaks back as CR LF).
    const std::string page = files.file("page.htm");
    writeBytes(page, "<p>\n</p>\n");
    open(page);
    ASSERT_TRUE(c("hted").type("<p>\r\nhi</p>\r\n"));
    save(page);
    EXPECT_EQ(readBytes(page), "<p>\nhi</p>\n");
}

TEST_F(HtmlEditor, EachScreenHasItsOwnTextPathAndPreview)
{
    const std::string file = files.file("one.htm");
    writeBytes(file, "one\r\n");
    open(file, ScreenId::One);
    EXPECT_EQ(c("epath", ScreenId::Two).text(), "");
    EXPECT_EQ(c("hted", ScreenId::Two).text(), "");
    EXPECT_TRUE(preview(ScreenId::Two)->navigated().empty());
}

} // namespace
} // namespace desktop::testing
