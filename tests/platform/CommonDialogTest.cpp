// The common dialog's memory between uses, the fixed-buffer name rule and host paths: the
// service-independent parts of the platform layer, driven through the fakes.
#include "shell/platform/Dialogs.h"
#include "shell/platform/Services.h"
#include "tests/support/FakeServices.h"
#include "ui/Form.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

TEST(CommonDialog, KeepsSettingsAndResultsBetweenUses)
{
    fakes::FakeServices fake;
    ui::Form owner(fake.app, "main");
    platform::CommonDialog dialog(fake.dialogs, owner);

    dialog.settings().initDir = "/prog/url";
    dialog.settings().filter = "miurl(*.miurl)|*.miurl|";
    fake.dialogs.choosePath("/prog/url/home.miurl");
    ASSERT_TRUE(dialog.showOpen());
    EXPECT_EQ(dialog.settings().fileName, "/prog/url/home.miurl");
    EXPECT_EQ(dialog.settings().fileTitle, "home.miurl");

    // A later caller sets only its filter: the start folder stays, and a cancel keeps the
    // earlier result.
    fake.dialogs.cancel();
    EXPECT_EQ(dialog.chooseFile(platform::DialogKind::Save, "htm(*.htm)|*.htm|all(*.*)|*.*|"), std::nullopt);
    EXPECT_EQ(dialog.settings().fileName, "/prog/url/home.miurl");

    ASSERT_EQ(fake.dialogs.shown().size(), 2u);
    const fakes::ShownDialog& second = fake.dialogs.lastShown();
    EXPECT_EQ(second.kind, platform::DialogKind::Save);
    EXPECT_EQ(second.settings.initDir, "/prog/url");
    EXPECT_EQ(second.settings.filter, "htm(*.htm)|*.htm|all(*.*)|*.*|");
    EXPECT_EQ(second.owner, &owner);
}

TEST(CommonDialog, FontChoiceStoresFontAndColourOnly)
{
    fakes::FakeServices fake;
    ui::Form owner(fake.app, "main");
    platform::CommonDialog dialog(fake.dialogs, owner);
    dialog.settings().fileName = "/kept.txt";

    fake.dialogs.chooseFont({"OCR A Extended", 14.25, true, false}, 0xFF0000);
    ASSERT_TRUE(dialog.showFont());
    EXPECT_EQ(dialog.settings().font.name, "OCR A Extended");
    EXPECT_TRUE(dialog.settings().font.bold);
    EXPECT_EQ(dialog.settings().color, 0xFF0000u);
    EXPECT_EQ(dialog.settings().fileName, "/kept.txt");

    // Nothing scripted: the person cancels, and the test can see it was unscripted.
    EXPECT_FALSE(dialog.showPrinter());
    EXPECT_EQ(fake.dialogs.unscriptedShows(), 1);
}

TEST(NameForBuffer, NameAndItsNulMustFit)
{
    struct Case {
        std::string name;
        std::size_t buffer;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"MIRELPC", 16, "MIRELPC"},
        {"ABCDEFGHIJKLMNO", 16, "ABCDEFGHIJKLMNO"},  // 15 + NUL: fits exactly
        {"ABCDEFGHIJKLMNOP", 16, std::nullopt},      // 16 + NUL: one too many
        {"", 16, ""},
        {"", 0, std::nullopt},
        {std::string("ab\0cd", 5), 3, "ab"},  // up to the first NUL
        {std::string(127, 'u'), 128, std::string(127, 'u')},
        {std::string(128, 'u'), 128, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::nameForBuffer(c.name, c.buffer), c.expected)
            << "name of " << c.name.size() << " bytes, buffer " << c.buffer;
}

TEST(FakeServices, ProgramFolderLivesWithTheBundle)
{
    std::string folder;
    {
        fakes::FakeServices fake;
        folder = fake.programFolder();
        EXPECT_EQ(fake.services().programFolder, folder);
        EXPECT_TRUE(std::filesystem::is_directory(folder + "/sys"));
        EXPECT_EQ(fake.path("\\usr\\start.wav"), folder + "/usr/start.wav");
        EXPECT_EQ(&fake.services().app, &fake.app);
        EXPECT_EQ(fake.app.windowHost(), &fake.windowHost);
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
}

} // namespace
