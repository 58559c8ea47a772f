// The font dialog's colour list, which Qt's own font dialog lacks.
#include "shell/platform/real/FontColourDialog.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

TEST(FontColourDialog, OffersTheColourOnlyWithEffectsAndPreselectsTheGivenOne)
{
    struct Case {
        std::uint32_t opened;
        bool showColour;
        int items;
        const char* shown;
    };
    const Case cases[] = {
        {0x000000, true, 16, "Black"},
        {0xFF0000, true, 16, "Red"},
        {0x123456, true, 17, "Custom"},
        {0x123456, false, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened);
        platform::FontColourDialog dialog(QFont(QStringLiteral("IPAPGothic"), 12), c.opened, c.showColour);
        auto* list = dialog.findChild<QComboBox*>(QStringLiteral("fontColour"));
        EXPECT_EQ(dialog.selectedColour(), c.opened);
        if (!c.showColour) {
            EXPECT_EQ(list, nullptr);
            continue;
        }
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->count(), c.items);
        EXPECT_EQ(list->currentText(), QString::fromLatin1(c.shown));
        list->setCurrentIndex(list->findText(QStringLiteral("Navy")));
        EXPECT_EQ(dialog.selectedColour(), 0x000080u);
    }
}

} // namespace
