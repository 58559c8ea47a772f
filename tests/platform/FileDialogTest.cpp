// The real file dialog driven by keys as a person answers it: a name typed into its name box and
// confirmed with Return.
#include "shell/platform/real/LoadedPrinter.h"
#include "shell/platform/real/QtDialogService.h"
#include "tests/support/FakeServices.h"
#include "tests/support/TempFolder.h"
#include "ui/Form.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>

namespace {

// What was open as a popup at the moment the watched window was hidden.
class PopupAtHide final : public QObject {
public:
    bool hidden = false;
    bool popupOpen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && watched->isWidgetType()) {
            hidden = true;
            popupOpen = QApplication::activePopupWidget() != nullptr;
        }
        return false;
    }
};

// Return on a name the completer lists under the name box (the file exists) confirms the dialog
// with the list open. The list must be gone by the time the dialog is: a popup holds the pointer,
// and one left open takes the person's next click, which then never reaches the program.
TEST(FileDialog, ReturnOnACompletedNameLeavesNoPopupToTakeTheNextClick)
{
    fakes::TempFolder tmp;
    const std::string path = tmp.file("note.txt");
    std::ofstream(path) << "text\r\n";
    fakes::FakeServices fake;
    ui::Form owner(fake.app, "main");
    platform::LoadedPrinter printer(tmp.file("missing.so"));
    platform::QtDialogService dialogs(printer);
    platform::DialogSettings settings;
    settings.filter = "txt(*.txt)|*.txt|";

    PopupAtHide watch;
    bool listed = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name) {
            ADD_FAILURE() << "no file dialog with a name box";
            if (dialog)
                dialog->close();
            return;
        }
        dialog->installEventFilter(&watch);
        // The name box completes only while it has the keyboard.
        if (!QTest::qWaitForWindowActive(dialog))
            ADD_FAILURE() << "the dialog never became active";
        QTest::keyClicks(name, QString::fromStdString(path));
        // The folder's names come from a background thread; the list opens once they have.
        listed = QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 10000);
        // Keys go to the open popup, as the keyboard is grabbed by it.
        QWidget* keys = QApplication::activePopupWidget();
        QTest::keyClick(keys ? keys : name, Qt::Key_Return);
        if (dialog->isVisible())
            dialog->close();
    });
    const platform::DialogAnswer answer = dialogs.show(platform::DialogKind::Open, settings, owner);

    EXPECT_TRUE(listed) << "the completer never listed the name";
    EXPECT_TRUE(answer.accepted);
    EXPECT_EQ(answer.fileName, path);
    EXPECT_TRUE(watch.hidden);
    EXPECT_FALSE(watch.popupOpen) << "a popup was still open when the dialog went";
}

} // namespace
