// The browser panel on the virtual clock and the fake web view: the steps of opening, Enter,
// back, next and home, which of the two timers writes the status and the address last, and
// address files through the scripted dialog.
#include "DesktopFixture.h"
#include "shell/desktop/FailureNote.h"
#include "tests/base/TempFolder.h"

#include <filesystem>

namespace desktop::testing {
namespace {

const char* const kConnecting = "サーバーにつないでいます。";
const char* const kLoading = "サーバーにアクセスしています。";

class Browser : public Desktop {
protected:
    void SetUp() override
    {
        fake.webViews.setLoadMs(1200);
        fake.webViews.addPage(startPage(), "mi-browser start", startPage());
        fake.webViews.addPage(homePage(), "mi-browser home", homePage());
        fake.webViews.addPage("example.com", "Example", "http://example.com/");
        fake.webViews.addPage("b.example", "Page B", "http://b.example/");
    }

    std::string startPage() const { return "file://" + fake.programFolder() + "/web/start.htm"; }
    std::string homePage() const { return "file://" + fake.programFolder() + "/web/home.htm"; }

    ui::Control& c(const char* name, ScreenId id = ScreenId::One) { return at(id, name); }
    fakes::FakeWebView* view(ScreenId id = ScreenId::One)
    {
        return fake.webViews.viewFor(c("WebBrowser1", id));
    }
    void open(ScreenId id = ScreenId::One)
    {
        screen(id).form().show();
        ASSERT_TRUE(c("glink2", id).click());
    }
    void enter(const std::string& address, ScreenId id = ScreenId::One)
    {
        ASSERT_TRUE(c("int1", id).type(address));
        EXPECT_EQ(c("int1", id).keyPress(13), 0u) << "Enter is swallowed";
    }
    // Opens the browser and lets the start page finish loading and the watcher stop.
    void openAndSettle(ScreenId id = ScreenId::One)
    {
        open(id);
        fake.clock.advance(2000);
        ASSERT_FALSE(c("Timer3", id).isEnabled());
    }
    std::pair<std::string, std::string> shown(ScreenId id = ScreenId::One)
    {
        return {c("nowl", id).caption(), c("pri", id).text()};
    }
};

TEST_F(Browser, AtLoadNoViewExistsTheWatcherHasNoIntervalAndTheRefresherClearsTheStatus)
{
    one();
    two();
    EXPECT_TRUE(fake.webViews.created().empty()) << "the engine waits for the first opening";
    EXPECT_TRUE(c("Timer3").isEnabled());
    EXPECT_EQ(c("Timer3").interval(), 0);
    EXPECT_EQ(c("nowl").caption(), kConnecting);

    fake.clock.advance(999);
    EXPECT_EQ(c("nowl").caption(), kConnecting);
    fake.clock.advance(1);
    EXPECT_EQ(shown(), std::make_pair(std::string(), std::string()));
    // The watcher, enabled but without an interval, never fires; the refresher runs on.
    c("pri").setText("typed");
    fake.clock.advance(10000);
    EXPECT_EQ(shown(), std::make_pair(std::string(), std::string()));
    EXPECT_TRUE(c("Timer4").isEnabled());
}

TEST_F(Browser, OpeningMakesTheViewOnceAndLoadsTheStartPageEveryTime)
{
    one();
    open();
    EXPECT_EQ(fake.webViews.created(), std::vector<std::string>{"WebBrowser1@main"});
    EXPECT_TRUE(c("Picture8").isVisible());
    EXPECT_TRUE(c("chk6").isEnabled());
    EXPECT_EQ(c("Picture8").height(), 10335);
    EXPECT_EQ(c("Timer3").interval(), 500);
    EXPECT_TRUE(c("Timer3").isEnabled());
    EXPECT_EQ(c("pri").text(), startPage());
    EXPECT_EQ(view()->navigated(), std::vector<std::string>{startPage()});

    fake.clock.advance(2000);
    enter("example.com");
    fake.clock.advance(2000);
    ASSERT_TRUE(c("mlabel7").click());  // rolls up; the next opening unrolls and starts over
    EXPECT_EQ(c("Picture8").height(), 420);
    ASSERT_TRUE(c("clsmibw").click());
    EXPECT_FALSE(c("Picture8").isVisible());
    EXPECT_FALSE(c("chk6").isEnabled());
    // Closed, the refresher keeps the status current.
    fake.clock.advance(1000);
    EXPECT_EQ(shown(), std::make_pair(std::string("Example"), std::string("http://example.com/")));

    open();
    EXPECT_EQ(c("Picture8").height(), 10335);
    EXPECT_EQ(c("pri").text(), startPage());
    EXPECT_EQ(view()->navigated(),
              (std::vector<std::string>{startPage(), "example.com", startPage()}));
    EXPECT_EQ(fake.webViews.created().size(), 1u);
}

// Open at 100 ms: the watcher ticks at 600, 1100, 1600 …, the refresher at 1000, 2000 …; the
// page takes 1200 ms, so it is there from 1300 on.
TEST_F(Browser, WhicheverTimerTicksLastDecidesStatusAndAddress)
{
    one();
    fake.clock.advance(100);
    open();
    struct Step {
        int atMs;
        std::string nowl;
        std::string pri;
        bool watching;
    };
    const std::vector<Step> steps = {
        {599, kConnecting, startPage(), true},
        {600, kLoading, startPage(), true},               // watcher: still loading
        {1000, "", "", true},                             // refresher: nothing shown yet
        {1100, kLoading, "", true},                       // watcher writes the status only
        {1600, "mi-browser start", startPage(), false},   // watcher: done, stops itself
        {2100, "mi-browser start", startPage(), false},   // no more watcher ticks
    };
    for (const Step& s : steps) {
        fake.clock.advance(s.atMs - fake.clock.elapsedMs());
        SCOPED_TRACE(s.atMs);
        EXPECT_EQ(shown(), std::make_pair(s.nowl, s.pri));
        EXPECT_EQ(c("Timer3").isEnabled(), s.watching);
    }
}

TEST_F(Browser, EnterGoesToTheTextAsTypedAndRestartsTheRefresher)
{
    one();
    openAndSettle();  // at 2000 ms, right after a refresher tick
    fake.clock.advance(700);
    enter("example.com");
    EXPECT_EQ(c("int1").text(), "");
    EXPECT_EQ(c("pri").text(), "example.com");
    EXPECT_EQ(view()->navigated().back(), "example.com");
    EXPECT_TRUE(c("Timer3").isEnabled());
    EXPECT_TRUE(c("Timer4").isEnabled());

    // The refresher's old beat (3000) is gone: it next writes 1000 ms after Enter, and then
    // shows the page still on show while the new one loads; the watcher has the last word.
    fake.clock.advance(300);
    EXPECT_EQ(c("pri").text(), "example.com");
    fake.clock.advance(600);
    EXPECT_EQ(shown(), std::make_pair(std::string(kLoading), std::string("example.com")));
    fake.clock.advance(100);
    EXPECT_EQ(shown(), std::make_pair(std::string("mi-browser start"), startPage()));
    fake.clock.advance(500);
    EXPECT_EQ(shown(), std::make_pair(std::string("Example"), std::string("http://example.com/")));
    EXPECT_FALSE(c("Timer3").isEnabled());
}

TEST_F(Browser, EnterHandsOverOddAddressesAndOtherKeysJustType)
{
    one();
    openAndSettle();
    EXPECT_EQ(c("int1").keyPress(U'a'), U'a');
    EXPECT_EQ(c("int1").keyPress(10), 10u);
    EXPECT_EQ(view()->navigated().size(), 1u);

    for (const std::string& address : {std::string("a\r\nb"), std::string("  x "), std::string("localhost"),
                                       std::string("example.com/a b"), std::string("/home/u/a b.htm")}) {
        enter(address);
        EXPECT_EQ(view()->navigated().back(), address);
        EXPECT_EQ(c("pri").text(), address);
    }
    EXPECT_EQ(screen(ScreenId::One).failureNote(), nullptr) << "no note for an address";
}

// An empty box does nothing at all; a script address or words that are no address are refused
// with a note, the typed text stays for mending and nothing else moves.
TEST_F(Browser, EnterOnAnEmptyBoxDoesNothingAndTextThatIsNoAddressIsRefusedWithANote)
{
    one();
    openAndSettle();
    const struct {
        std::string typed;
        const char* note;  // a part of the note; null: no note
    } cases[] = {
        {"", nullptr},
        {"   ", nullptr},
        {"javascript:alert(1)", "javascript:"},
        {" JavaScript:document.body.remove()", "javascript:"},
        {"java\r\nscript:alert(1)", "javascript:"},
        {"rust book", "is not an address"},
        {"ラスト\xE3\x80\x80本", "is not an address"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed);
        c("int1").setText("");
        ASSERT_TRUE(c("int1").type(k.typed));
        EXPECT_EQ(c("int1").keyPress(13), 0u) << "Enter is swallowed";
        EXPECT_EQ(view()->navigated().size(), 1u);
        EXPECT_EQ(c("int1").text(), k.typed);
        EXPECT_EQ(c("pri").text(), startPage());
        EXPECT_FALSE(c("Timer3").isEnabled());
        FailureNote* note = screen(ScreenId::One).failureNote();
        if (k.note) {
            ASSERT_NE(note, nullptr);
            EXPECT_TRUE(note->isShowing());
            EXPECT_NE(note->message().find(k.note), std::string::npos) << note->message();
            note->hide();
        } else {
            EXPECT_TRUE(note == nullptr || !note->isShowing());
        }
    }
}

TEST_F(Browser, TypingIntoTheAddressDisplayLastsUnderASecond)
{
    one();
    openAndSettle();
    ASSERT_TRUE(c("pri").type("http://typed.example/"));
    fake.clock.advance(1000);
    EXPECT_EQ(c("pri").text(), startPage());
    EXPECT_EQ(view()->navigated().size(), 1u) << "only int1 navigates";
}

TEST_F(Browser, BackAndNextMoveInTheHistoryAndNothingToGoToIsNoError)
{
    one();
    openAndSettle();
    ASSERT_TRUE(c("bck").click());  // nothing earlier
    EXPECT_TRUE(c("Timer3").isEnabled());
    fake.clock.advance(500);
    EXPECT_FALSE(c("Timer3").isEnabled()) << "the watcher stops at its first tick";
    EXPECT_EQ(shown(), std::make_pair(std::string("mi-browser start"), startPage()));

    enter("example.com");
    fake.clock.advance(2000);
    enter("b.example");
    fake.clock.advance(2000);
    ASSERT_TRUE(c("bck").click());
    fake.clock.advance(1500);
    EXPECT_EQ(shown(), std::make_pair(std::string("Example"), std::string("http://example.com/")));
    ASSERT_TRUE(c("nxt").click());
    fake.clock.advance(1500);
    EXPECT_EQ(shown(), std::make_pair(std::string("Page B"), std::string("http://b.example/")));
    ASSERT_TRUE(c("nxt").click());  // nothing later
    fake.clock.advance(500);
    EXPECT_EQ(shown(), std::make_pair(std::string("Page B"), std::string("http://b.example/")));
}

// The browser's keys in the address box: each acts on the view, starts the watcher and is
// swallowed; the same keys without their Alt or Ctrl, and other keys, pass to the box.
TEST_F(Browser, TheAddressBoxTakesTheBrowsersKeys)
{
    one();
    openAndSettle();
    enter("example.com");
    fake.clock.advance(2000);
    enter("b.example");
    fake.clock.advance(2000);

    EXPECT_EQ(c("int1").keyDown(ui::keys::left, ui::shiftkeys::alt), 0);
    EXPECT_TRUE(c("Timer3").isEnabled());
    fake.clock.advance(2000);
    EXPECT_EQ(shown(), std::make_pair(std::string("Example"), std::string("http://example.com/")));
    EXPECT_EQ(c("int1").keyDown(ui::keys::right, ui::shiftkeys::alt), 0);
    fake.clock.advance(2000);
    EXPECT_EQ(shown(), std::make_pair(std::string("Page B"), std::string("http://b.example/")));

    EXPECT_EQ(c("int1").keyDown(116), 0);                        // F5
    EXPECT_EQ(c("int1").keyDown('R', ui::shiftkeys::ctrl), 0);
    EXPECT_EQ(view()->reloads(), 2);
    EXPECT_TRUE(view()->isBusy());
    EXPECT_EQ(c("int1").keyDown(ui::keys::escape), 0);
    EXPECT_EQ(view()->stops(), 1);
    EXPECT_FALSE(view()->isBusy());

    EXPECT_EQ(c("int1").keyDown(ui::keys::left), ui::keys::left);
    EXPECT_EQ(c("int1").keyDown('R'), 'R');
    EXPECT_EQ(c("int1").keyDown(ui::keys::right, ui::shiftkeys::shift), ui::keys::right);
    EXPECT_EQ(view()->reloads(), 2);
    EXPECT_EQ(view()->navigated().size(), 3u);
}

TEST_F(Browser, HomeGoesToTheHomePageWithoutStartingTheWatcher)
{
    one();
    openAndSettle();
    ASSERT_TRUE(c("hmu").click());
    EXPECT_EQ(c("pri").text(), homePage());
    EXPECT_EQ(view()->navigated().back(), homePage());
    EXPECT_FALSE(c("Timer3").isEnabled());
    fake.clock.advance(2000);
    EXPECT_EQ(shown(), std::make_pair(std::string("mi-browser home"), homePage()));
}

TEST_F(Browser, EachScreenHasItsOwnViewHistoryAndTimers)
{
    one();
    two();
    open(ScreenId::One);
    fake.clock.advance(2000);
    enter("example.com", ScreenId::One);
    EXPECT_EQ(view(ScreenId::Two), nullptr);
    EXPECT_EQ(c("Timer3", ScreenId::Two).interval(), 0);

    open(ScreenId::Two);
    fake.clock.advance(2000);
    EXPECT_EQ(shown(ScreenId::One),
              std::make_pair(std::string("Example"), std::string("http://example.com/")));
    EXPECT_EQ(shown(ScreenId::Two), std::make_pair(std::string("mi-browser start"), startPage()));
    EXPECT_EQ(view(ScreenId::Two)->navigated(), std::vector<std::string>{startPage()});
}

TEST_F(Browser, AMissingEngineLeavesThePanelWorkingAndIsTriedAgainAtTheNextOpening)
{
    one();
    fake.webViews.setFailure("the web engine could not be loaded");
    open();
    EXPECT_TRUE(c("Picture8").isVisible());
    EXPECT_EQ(c("pri").text(), startPage());
    enter("example.com");
    ASSERT_TRUE(c("bck").click());
    ASSERT_TRUE(c("hmu").click());
    fake.clock.advance(2000);
    EXPECT_EQ(shown(), std::make_pair(std::string(), std::string()));

    fake.webViews.setFailure(std::nullopt);
    open();
    EXPECT_EQ(fake.webViews.created().size(), 2u);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->navigated(), std::vector<std::string>{startPage()});
}

TEST_F(Browser, AddressFilesKeepTheAddressShownAndGiveItBackAsTyped)
{
    one();
    openAndSettle();
    const std::string file = fake.path("\\url\\start.miurl");
    fake.dialogs.choosePath(file);
    ASSERT_TRUE(c("bsav").click());
    const fakes::ShownDialog& saved = fake.dialogs.lastShown();
    EXPECT_EQ(saved.kind, platform::DialogKind::Save);
    EXPECT_EQ(saved.settings.filter, "miurl(*.miurl)|*.miurl|");
    EXPECT_EQ(saved.settings.initDir, fake.path("\\url"));
    EXPECT_EQ(readBytes(file), startPage() + "\r\n");

    enter("example.com");
    fake.clock.advance(2000);
    fake.dialogs.choosePath(file);
    ASSERT_TRUE(c("bopn").click());
    const fakes::ShownDialog& opened = fake.dialogs.lastShown();
    EXPECT_EQ(opened.kind, platform::DialogKind::Open);
    EXPECT_EQ(opened.settings.filter, "miurl(*.miurl)|*.miurl|all(*.*)|*.*|");
    EXPECT_EQ(opened.settings.initDir, fake.path("\\url"));
    EXPECT_EQ(c("pri").text(), startPage());
    EXPECT_EQ(view()->navigated().back(), startPage());
    EXPECT_FALSE(c("Timer3").isEnabled()) << "opening a file does not start the watcher";
}

TEST_F(Browser, AnAddressFileGivesItsFirstLine)
{
    one();
    openAndSettle();
    const struct {
        const char* bytes;
        const char* address;
    } cases[] = {
        {"http://a.example/\r\nsecond\r\n", "http://a.example/"},
        {"http://a.example/\rsecond", "http://a.example/"},
        {"http://a.example/\nsecond\n", "http://a.example/"},
        {"http://b.example/", "http://b.example/"},
        {"", ""},
    };
    const std::string file = fake.path("\\url\\two.miurl");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        writeBytes(file, c.bytes);
        fake.dialogs.choosePath(file);
        ASSERT_TRUE(this->c("bopn").click());
        EXPECT_EQ(this->c("pri").text(), c.address);
        EXPECT_EQ(view()->navigated().back(), c.address);
    }
}

// An address file handed to the person never runs script in the page on show.
TEST_F(Browser, AJavascriptAddressFileChangesNothingButANote)
{
    one();
    openAndSettle();
    const std::string file = fake.path("\\url\\script.miurl");
    for (const char* bytes : {"javascript:alert(document.cookie)\r\n", "  JAVASCRIPT:x\r\nhttp://a.example/\r\n"}) {
        SCOPED_TRACE(bytes);
        writeBytes(file, bytes);
        fake.dialogs.choosePath(file);
        ASSERT_TRUE(c("bopn").click());
        EXPECT_EQ(c("pri").text(), startPage());
        EXPECT_EQ(view()->navigated().size(), 1u);
        ASSERT_NE(screen(ScreenId::One).failureNote(), nullptr);
        EXPECT_NE(screen(ScreenId::One).failureNote()->message().find("javascript:"), std::string::npos);
    }
}

// A name without an extension gets ".miurl", which the open dialog's filter lists; a name with
// one, whatever it is, is kept.
TEST_F(Browser, SavingUnderANameWithoutAnExtensionAddsTheAddressFilesOwn)
{
    one();
    openAndSettle();
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {
        {"\\url\\mine", "\\url\\mine.miurl"},
        {"\\url\\mine.miurl", "\\url\\mine.miurl"},
        {"\\url\\page.txt", "\\url\\page.txt"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.chosen);
        std::filesystem::remove(fake.path(k.written));
        fake.dialogs.choosePath(fake.path(k.chosen));
        ASSERT_TRUE(c("bsav").click());
        EXPECT_EQ(readBytes(fake.path(k.written)), startPage() + "\r\n");
    }
    EXPECT_FALSE(std::filesystem::exists(fake.path("\\url\\mine")));
}

TEST_F(Browser, ACancelledOrFailedAddressFileChangesNothingAndAFailureIsReported)
{
    one();
    openAndSettle();
    const std::size_t navigations = view()->navigated().size();
    fake.dialogs.cancel();
    ASSERT_TRUE(c("bopn").click());
    fake.dialogs.cancel();
    ASSERT_TRUE(c("bsav").click());
    EXPECT_EQ(c("pri").text(), startPage());

    fake.dialogs.choosePath(fake.path("\\url\\missing.miurl"));
    fake.failures.take();
    ASSERT_TRUE(c("bopn").click());
    std::vector<std::string> reported = fake.failures.take();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("missing.miurl"), std::string::npos);

    const std::string folder = fake.path("\\url\\kept.miurl");  // a folder, not a file
    std::filesystem::create_directory(folder);
    fake.dialogs.choosePath(folder);
    ASSERT_TRUE(c("bsav").click());
    reported = fake.failures.take();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("kept.miurl"), std::string::npos);
    EXPECT_EQ(c("pri").text(), startPage());
    EXPECT_EQ(view()->navigated().size(), navigations);
}

} // namespace
} // namespace desktop::testing
