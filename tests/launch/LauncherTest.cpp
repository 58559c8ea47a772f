// The launcher panel and its settings page on both screens, on fake services: what each slot
// button hands to the program starter, what a registration writes, and what the next start
// makes of it.
#include "settings/Settings.h"
#include "shell/desktop/FailureNote.h"
#include "tests/desktop/DesktopFixture.h"
#include "tests/startup/StartupTestSupport.h"

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>

namespace desktop::testing {
namespace {

using startuptest::readBytes;
using startuptest::writeBytes;

const ScreenId kBothScreens[] = {ScreenId::One, ScreenId::Two};

class LauncherTest : public Desktop {
protected:
    void openLauncher(ScreenId id)
    {
        screen(id).form().show();
        ASSERT_TRUE(at(id, "menubt").click());
        ASSERT_TRUE(at(id, "link2").click());
        ASSERT_TRUE(at(id, "Picture5").isShowing());
    }
    void openLauncherSettings(ScreenId id)
    {
        screen(id).form().show();
        ASSERT_TRUE(at(id, "menubt").click());
        ASSERT_TRUE(at(id, "link5").click());
        ASSERT_TRUE(at(id, "milink3").click());
        ASSERT_TRUE(at(id, "lant").isShowing());
    }
    std::string slotFile(int n) { return fake.path("\\sys\\sys" + std::to_string(n) + ".misys"); }
};

TEST_F(LauncherTest, SlotButtonStartsItsPathStoreAndHidesThePanel)
{
    // The path store's text goes to the starter unchanged: spaces, quotes, arguments.
    const std::string paths[] = {
        "/usr/bin/prog",
        "/opt/my tools/run me --flag \"two words\"",
        "\"/opt/my tools/run me\" c:\\dir\\file.txt",
    };
    for (ScreenId id : kBothScreens) {
        for (int n = 1; n <= 6; ++n) {
            const std::string path = paths[n % 3];
            at(id, "pat" + std::to_string(n)).setText(path);
            at(id, "Text" + std::to_string(12 + n)).setText("/somewhere/else");  // never used
            openLauncher(id);
            ASSERT_TRUE(at(id, "laun" + std::to_string(n)).click());
            EXPECT_EQ(fake.programs.started().back(), path) << screenName(id) << " slot " << n;
            EXPECT_FALSE(at(id, "Picture5").isVisible());
            EXPECT_TRUE(at(id, "chk4").isEnabled()) << "only the close box disables the entry";
        }
    }
    EXPECT_EQ(fake.programs.started().size(), 12u);
}

TEST_F(LauncherTest, FailedStartKeepsThePanelOpenAndSaysWhy)
{
    openLauncher(ScreenId::One);

    // A slot never registered: nothing is started, and the report says the slot is empty.
    at(ScreenId::One, "pat2").setText("no path");
    at(ScreenId::One, "laun2").click();
    const std::vector<std::string> reported = fake.failures.take();
    EXPECT_TRUE(fake.programs.started().empty());
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("soft 2"), std::string::npos) << reported[0];
    EXPECT_NE(reported[0].find("no program is registered"), std::string::npos) << reported[0];
    EXPECT_TRUE(at(ScreenId::One, "Picture5").isVisible());
    ASSERT_NE(one().failureNote(), nullptr);
    EXPECT_TRUE(one().failureNote()->isShowing());
    EXPECT_EQ(one().failureNote()->message(), reported[0]);

    // A program that is not there: the starter's reason, with the slot and the path.
    at(ScreenId::One, "pat4").setText("/gone/away.exe");
    fake.programs.setFailure("\"/gone/away.exe\" does not exist");
    at(ScreenId::One, "laun4").click();
    EXPECT_EQ(fake.failures.take(), std::vector<std::string>{"soft 4: \"/gone/away.exe\" does not exist"});
    EXPECT_NE(one().failureNote()->message().find("/gone/away.exe"), std::string::npos);
    EXPECT_TRUE(at(ScreenId::One, "Picture5").isVisible());
    EXPECT_TRUE(at(ScreenId::One, "chk4").isEnabled());
}

// A program that starts and gives up at once is told like one that did not start, on the
// screen it was started from, with the slot named once at the front.
TEST_F(LauncherTest, AProgramThatEndsAtOnceIsReportedOnItsScreen)
{
    for (ScreenId id : kBothScreens) {
        at(id, "pat3").setText("/usr/bin/gives-up");
        openLauncher(id);
        ASSERT_TRUE(at(id, "laun3").click());
        EXPECT_FALSE(at(id, "Picture5").isVisible()) << "it did start";
        EXPECT_EQ(screen(id).failureNote(), nullptr);
    }
    ASSERT_TRUE(fake.programs.endEarly(1, "\"/usr/bin/gives-up\" ended at once with exit status 1: no display"));
    EXPECT_EQ(fake.failures.take(),
              std::vector<std::string>{"soft 3: \"/usr/bin/gives-up\" ended at once with exit status 1: no display"});
    ASSERT_NE(two().failureNote(), nullptr);
    EXPECT_TRUE(two().failureNote()->isShowing());
    EXPECT_EQ(one().failureNote(), nullptr) << "only the screen it came from tells it";
}

TEST_F(LauncherTest, PanelCaptionsAndFrame)
{
    for (ScreenId id : kBothScreens) {
        for (int k = 0; k < 6; ++k) {
            const ui::Control& caption = at(id, ui::indexedName("softlb", k));
            EXPECT_EQ(caption.caption(), "soft " + std::to_string(k + 1));
            EXPECT_EQ(caption.rect(), (ui::Rect{120, 480 + 720 * k, 735, 255}));
            EXPECT_EQ(caption.parent()->name(), "Picture5");
        }
        openLauncher(id);
        at(id, "mlabel4").doubleClick();
        EXPECT_EQ(at(id, "Picture5").height(), 420);
        at(id, "mlabel4").doubleClick();
        EXPECT_EQ(at(id, "Picture5").height(), 4815);
        at(id, "clslaunc").click();
        EXPECT_FALSE(at(id, "Picture5").isVisible());
        EXPECT_FALSE(at(id, "chk4").isEnabled());
    }
}

TEST_F(LauncherTest, RegisterWritesTheBoxesAndConfirms)
{
    for (ScreenId id : kBothScreens) {
        openLauncherSettings(id);
        // Untouched boxes are written as they stand.
        ASSERT_TRUE(at(id, "rtou1").click());
        const settings::SlotRecord untouched = settings::readSlot(fake.programFolder(), 1);
        EXPECT_EQ(untouched.name, "ソフト名");
        EXPECT_EQ(untouched.path, "ソフトまでのパスを入力してください。");
        EXPECT_TRUE(at(id, "kka").isShowing());
        EXPECT_EQ(at(id, "sfl").caption(), "soft 1 を登録しました。");

        // A second registration only changes the message; the box never closed in between.
        at(id, "Text11").type("editor, \"new\"");
        at(id, "Text17").type("/opt/my tools/edit --new");
        ASSERT_TRUE(at(id, "rtou5").click());
        EXPECT_EQ(at(id, "sfl").caption(), "soft 5 を登録しました。");
        EXPECT_TRUE(at(id, "kka").isShowing());
        EXPECT_EQ(readBytes(slotFile(5)), "\"editor, \"\"new\"\"\",\"/opt/my tools/edit --new\"\r\n");

        // Registration changes neither the launcher nor its path store.
        EXPECT_EQ(at(id, "laun5").caption(), "no");
        EXPECT_EQ(at(id, "pat5").text(), "");

        ASSERT_TRUE(at(id, "rok").click());
        EXPECT_FALSE(at(id, "kka").isVisible());
    }
}

// Registering a desktop entry with an empty name box names the slot after the entry, in
// Japanese where the entry has a Japanese name; a name the person typed is kept.
TEST_F(LauncherTest, RegisteringADesktopEntryFillsAnEmptyNameBoxWithItsName)
{
    const std::string d = fake.programFolder();
    writeBytes(d + "/both.desktop", "[Desktop Entry]\nName=Text Editor\nName[de]=Texteditor\nName[ja]=テキストエディタ\nExec=ed\n");
    writeBytes(d + "/region.desktop", "[Desktop Entry]\nName=Web\nName[ja_JP]=ウェブ\nName[ja]=web\nExec=w\n");
    writeBytes(d + "/plain.desktop", "[Desktop Entry]\nName=Calculator\nExec=calc\n");
    writeBytes(d + "/my app.desktop", "[Desktop Entry]\nName=My App\nExec=app\n");
    writeBytes(d + "/other group.desktop", "[Desktop Action x]\nName=Not This\n");
    ASSERT_EQ(::mkfifo((d + "/pipe.desktop").c_str(), 0644), 0);
    struct Case {
        std::string name;  // typed into the name box
        std::string path;
        std::string registered;
    };
    const Case cases[] = {
        {"", d + "/both.desktop", "テキストエディタ"},
        {"", d + "/region.desktop", "ウェブ"},
        {"", d + "/plain.desktop", "Calculator"},
        {"  ", d + "/plain.desktop", "Calculator"},
        {"", "\"" + d + "/my app.desktop\" %u", "My App"},
        {"", d + "/my app.desktop --new", "My App"},
        {"mine", d + "/both.desktop", "mine"},
        {"", d + "/other group.desktop", ""},
        {"", d + "/pipe.desktop", ""},
        {"", d + "/missing.desktop", ""},
        {"", "/usr/bin/prog", ""},
    };
    openLauncherSettings(ScreenId::One);
    for (const Case& c : cases) {
        at(ScreenId::One, "Text9").setText(c.name);
        at(ScreenId::One, "Text15").setText(c.path);
        ASSERT_TRUE(at(ScreenId::One, "rtou3").click()) << c.path;
        EXPECT_EQ(settings::readSlot(fake.programFolder(), 3).name, c.registered) << c.path;
        EXPECT_EQ(at(ScreenId::One, "Text9").text(), c.registered.empty() ? c.name : c.registered) << c.path;
        EXPECT_EQ(settings::readSlot(fake.programFolder(), 3).path, c.path);
    }
}

TEST_F(LauncherTest, FailedRegistrationKeepsTheOldFileAndShowsNoConfirmation)
{
    openLauncherSettings(ScreenId::One);
    writeBytes(slotFile(3), "\"old\",\"/usr/bin/old\"\r\n");
    at(ScreenId::One, "Text9").type("smile 😀");  // CP932 has no code for it

    EXPECT_TRUE(at(ScreenId::One, "rtou3").click());
    const std::vector<std::string> reported = fake.failures.take();
    EXPECT_FALSE(at(ScreenId::One, "kka").isVisible());
    EXPECT_EQ(readBytes(slotFile(3)), "\"old\",\"/usr/bin/old\"\r\n");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("soft 3 was not registered"), std::string::npos) << reported[0];
    ASSERT_NE(one().failureNote(), nullptr);
    EXPECT_TRUE(one().failureNote()->isShowing());
    EXPECT_NE(one().failureNote()->message().find("soft 3 was not registered"), std::string::npos);
}

TEST_F(LauncherTest, BrowseFillsNameAndPathAndCancelKeepsThem)
{
    for (ScreenId id : kBothScreens) {
        openLauncherSettings(id);
        fake.dialogs.choosePath("/usr/share/applications/my editor.desktop");
        ASSERT_TRUE(at(id, "rsan2").click());
        EXPECT_EQ(fake.dialogs.lastShown().kind, platform::DialogKind::Open);
        EXPECT_EQ(fake.dialogs.lastShown().settings.filter, "exe(*.exe)|*.exe|all(*.*)|*.*|");
        EXPECT_EQ(at(id, "Text8").text(), "my editor.desktop");
        EXPECT_EQ(at(id, "Text14").text(), "/usr/share/applications/my editor.desktop");

        fake.dialogs.cancel();
        ASSERT_TRUE(at(id, "rsan2").click());
        EXPECT_EQ(at(id, "Text8").text(), "my editor.desktop");
        EXPECT_EQ(at(id, "Text14").text(), "/usr/share/applications/my editor.desktop");
    }
}

// The whole road: register on a running shell, click before restarting (the old path starts),
// then start a new shell over the same files (the new name and path are on both screens).
TEST(LauncherRoad, RegistrationReachesBothLaunchersAtTheNextStart)
{
    startuptest::StartedShell first;
    startuptest::writeBytes(first.fake.path("\\sys\\sys3.misys"), "\"old\",\"/usr/bin/old prog\"\r\n");
    first.startAndWait();
    ui::Form& one = first.one();
    ASSERT_TRUE(one.get("menubt").click());
    ASSERT_TRUE(one.get("link5").click());  // the settings panel opens on the launcher page
    one.get("Text9").type("my, \"odd\" name");
    one.get("Text15").type("\"/opt/my app/run\" --x, y");
    ASSERT_TRUE(one.get("rtou3").click());
    EXPECT_EQ(one.get("sfl").caption(), "soft 3 を登録しました。");
    ASSERT_TRUE(one.get("menubt").click());
    ASSERT_TRUE(one.get("link2").click());
    ASSERT_TRUE(one.get("laun3").click());
    ASSERT_FALSE(first.fake.programs.started().empty());
    EXPECT_EQ(first.fake.programs.started().back(), "/usr/bin/old prog");

    startuptest::StartedShell next;
    startuptest::writeBytes(next.fake.path("\\sys\\sys3.misys"),
                            startuptest::readBytes(first.fake.path("\\sys\\sys3.misys")));
    next.startAndWait();
    for (ui::Form* form : {&next.one(), &next.two()}) {
        EXPECT_EQ(form->get("laun3").caption(), "my, \"odd\" name");
        EXPECT_EQ(form->get("pat3").text(), "\"/opt/my app/run\" --x, y");
        EXPECT_EQ(form->get("Text9").text(), "my, \"odd\" name");
        EXPECT_EQ(form->get("Text15").text(), "\"/opt/my app/run\" --x, y");
    }
}

} // namespace
} // namespace desktop::testing
