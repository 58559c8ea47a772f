// What assistive technology finds of a form, asked through Qt's accessibility interfaces as a
// screen reader's bridge asks: a control with a Click handler is a named push button whose press
// is a click, labels read as labels, text boxes take the name of the label that stands for them,
// hidden controls are not there. Also the form's own keys, which come before the focus's.
#include "ui/Application.h"
#include "ui/ControlTable.h"
#include "ui/Form.h"
#include "ui/VirtualClock.h"
#include "ui/qt/Renderer.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using ui::ControlKind;

class AccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<ui::Form>(app, "main");
        form->setClientSize({15360, 11520});
        form->surface().setAccessibleName("Screen 1");
        ui::Control& panel = ui::buildControl(*form, form->surface(),
                                              ui::container("Picture5", {300, 300, 6000, 4500}).named("launcher"));
        ui::buildControls(*form, panel,
                          {
                              ui::label("go", {120, 480, 1500, 375}, "soft 1"),
                              ui::label("caption", {120, 960, 1500, 255}, "path"),
                              ui::image("cls", {5600, 0, 375, 375}).named("閉じる launcher"),
                              ui::textBox("box", {120, 1320, 3000, 270}),
                              ui::container("page", {120, 2000, 3000, 1500}),
                          });
        ui::buildControl(*form, form->get("page"), ui::label("inner", {0, 0, 1500, 375}, "inner"));
        ui::labelBoxes(*form, {{"box", "caption"}});
        form->get("go").onClick = [this] { ++clicks; };
        form->get("cls").onClick = [this] { ++clicks; };
        form->get("inner").onClick = [this] { ++clicks; };
        form->show();
    }

    void TearDown() override
    {
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QAccessibleInterface* face(const ui::Control& c) const
    {
        QWidget* w = renderer.widgetFor(c);
        return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    }
    static QString name(QAccessibleInterface* i) { return i->text(QAccessible::Name); }
    static bool pressable(QAccessibleInterface* i)
    {
        return i->actionInterface()
            && i->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction());
    }
    static void press(QAccessibleInterface* i)
    {
        i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    // The names of an interface's children, in order.
    static QStringList childNames(QAccessibleInterface* i)
    {
        QStringList names;
        for (int k = 0; k < i->childCount(); ++k)
            names << name(i->child(k));
        return names;
    }

    ui::VirtualClock clock;
    ui::Application app{clock};
    ui::qt::Renderer renderer{app};
    std::unique_ptr<ui::Form> form;
    int clicks = 0;
};

TEST_F(AccessibilityTest, EachControlSpeaksForItselfFromTheModel)
{
    struct Case {
        const char* control;
        QAccessible::Role role;
        const char* name;
        bool press;
    };
    const Case cases[] = {
        {"main", QAccessible::Window, "Screen 1", false},
        {"Picture5", QAccessible::Pane, "launcher", false},
        {"go", QAccessible::Button, "soft 1", true},
        {"caption", QAccessible::StaticText, "path", false},
        {"cls", QAccessible::Button, "閉じる launcher", true},
        // A native text box keeps its own role and takes the caption that stands for it.
        {"box", QAccessible::EditableText, "path", false},
        {"inner", QAccessible::Button, "inner", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        QAccessibleInterface* i = face(form->get(c.control));
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(i->role(), c.role);
        EXPECT_EQ(name(i).toStdString(), c.name);
        EXPECT_EQ(pressable(i), c.press);
    }
    // A label's name follows its caption.
    form->get("go").setCaption("soft 2");
    EXPECT_EQ(name(face(form->get("go"))), "soft 2");
}

TEST_F(AccessibilityTest, PressIsTheClickAndDoesNothingWhereAPersonCouldNotClick)
{
    QAccessibleInterface* go = face(form->get("go"));
    press(go);
    press(face(form->get("cls")));
    EXPECT_EQ(clicks, 2);

    form->get("page").setEnabled(false);
    QAccessibleInterface* inner = face(form->get("inner"));
    press(inner);
    EXPECT_EQ(clicks, 2);
    form->get("page").setEnabled(true);
    press(inner);
    EXPECT_EQ(clicks, 3);

    form->get("go").setEnabled(false);
    EXPECT_TRUE(go->state().disabled);
    press(go);
    EXPECT_EQ(clicks, 3);
    form->get("go").setEnabled(true);

    // A modal box shown later keeps the form from the person, and so from the press.
    ui::Form box(app, "box");
    box.setModal(true);
    box.show();
    press(go);
    EXPECT_EQ(clicks, 3);
    box.hide();
    press(go);
    EXPECT_EQ(clicks, 4);
}

TEST_F(AccessibilityTest, AHiddenControlIsNotThereAndComesBackWhenItShows)
{
    QAccessibleInterface* panel = face(form->get("Picture5"));
    EXPECT_EQ(childNames(panel), (QStringList{"soft 1", "path", "閉じる launcher", "path", ""}));
    form->get("page").hide();
    form->get("cls").hide();
    EXPECT_EQ(childNames(panel), (QStringList{"soft 1", "path", "path"}));
    form->get("cls").show();
    EXPECT_EQ(childNames(panel), (QStringList{"soft 1", "path", "閉じる launcher", "path"}));
    EXPECT_EQ(panel->indexOfChild(face(form->get("box"))), 3);

    // A panel never shown has no widget at all; once shown it is there.
    ui::Control& later = ui::buildControl(*form, form->surface(), ui::container("Picture2", {0, 0, 900, 900}).hidden());
    QAccessibleInterface* window = face(form->surface());
    EXPECT_FALSE(childNames(window).contains("Picture2"));
    later.setAccessibleName("shutdown");
    later.show();
    EXPECT_TRUE(childNames(window).contains("shutdown"));
}

TEST_F(AccessibilityTest, TheFormsKeysComeFirstWhereverTheFocusIs)
{
    std::vector<int> preview;
    std::vector<int> boxKeys;
    form->onKeyPreview = [&](ui::KeyEvent& e) {
        preview.push_back(e.keyCode);
        if (e.keyCode == 121 || e.keyCode == 93)
            e.keyCode = 0;
    };
    form->get("box").onKeyDown = [&](ui::KeyEvent& e) { boxKeys.push_back(e.keyCode); };
    auto* edit = qobject_cast<QLineEdit*>(renderer.widgetFor(form->get("box")));
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F10);
    QTest::keyClick(edit, Qt::Key_Menu);
    QTest::keyClick(edit, Qt::Key_A);
    EXPECT_EQ(preview, (std::vector<int>{121, 93, 65}));
    EXPECT_EQ(boxKeys, (std::vector<int>{65}));
    EXPECT_EQ(edit->text(), "a");
    EXPECT_EQ(form->get("box").text(), "a");
}

// A widget that another widget holds inside it (the web engine's page) has the focus: the
// form's keys still come first, and the rest still reach that widget.
TEST_F(AccessibilityTest, TheFormsKeysComeFirstInsideAWidgetOfItsOwnButEscapeStaysThere)
{
    QLineEdit* inner = nullptr;
    renderer.setWidgetFactory(ControlKind::WebView, [&](ui::Control&, QWidget* parent) {
        auto* page = new QWidget(parent);
        inner = new QLineEdit(page);
        return page;
    });
    ui::buildControl(*form, form->surface(), ui::control(ControlKind::WebView, "view", {0, 6000, 3000, 3000}));
    ASSERT_NE(inner, nullptr);
    std::vector<int> preview;
    form->onKeyPreview = [&](ui::KeyEvent& e) {
        preview.push_back(e.keyCode);
        if (e.keyCode == ui::keys::escape)
            e.keyCode = 0;
    };
    renderer.windowFor(*form)->activateWindow();
    inner->setFocus();
    QTest::keyClick(inner, Qt::Key_F10);
    QTest::keyClick(inner, Qt::Key_Escape);
    QTest::keyClick(inner, Qt::Key_X);
    // Escape has a use of its own inside (a page stops loading, its box is answered).
    EXPECT_EQ(preview, (std::vector<int>{121, 'X'}));
    EXPECT_EQ(inner->text(), "x");
}

} // namespace

namespace {

// The keyboard: Tab walks a panel, Return clicks a drawn button, the focus frame shows only
// once a key is used and moves nothing, a multi-line box keeps Tab and lets Ctrl+Tab out.
class KeyboardTest : public AccessibilityTest {
protected:
    QWidget* frameOn(const ui::Control& c) const
    {
        return renderer.widgetFor(c)->findChild<QWidget*>(QStringLiteral("focusFrame"),
                                                          Qt::FindDirectChildrenOnly);
    }
    bool framed(const ui::Control& c) const
    {
        QWidget* frame = frameOn(c);
        return frame && frame->isVisible();
    }
};

TEST_F(KeyboardTest, TabReturnAndTheFrameThatOnlyKeysShow)
{
    QWidget* window = renderer.windowFor(*form);
    window->activateWindow();
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(900, 700));  // a person with a mouse
    ui::Control& go = form->get("go");
    form->setFocus(go);
    QWidget* goWidget = renderer.widgetFor(go);
    ASSERT_TRUE(goWidget->hasFocus());
    EXPECT_FALSE(framed(go)) << "no key pressed yet";
    const QRect place = goWidget->geometry();

    // The panel's table: go, cls, box, inner.
    QTest::keyClick(goWidget, Qt::Key_Tab);
    EXPECT_EQ(form->focusedControl(), &form->get("cls"));
    EXPECT_TRUE(framed(form->get("cls")));
    EXPECT_EQ(frameOn(form->get("cls"))->geometry(), renderer.widgetFor(form->get("cls"))->rect());
    QTest::keyClick(renderer.widgetFor(form->get("cls")), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(form->focusedControl(), &go);
    EXPECT_TRUE(framed(go));
    EXPECT_EQ(goWidget->geometry(), place);

    QTest::keyClick(goWidget, Qt::Key_Return);
    QTest::keyClick(goWidget, Qt::Key_Space);
    EXPECT_EQ(clicks, 2);

    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(900, 700));
    EXPECT_FALSE(framed(go));
    EXPECT_EQ(form->focusedControl(), &go) << "the focus stays; only its frame goes";
}

TEST_F(KeyboardTest, AMultiLineBoxTypesTabAndCtrlTabLeavesIt)
{
    ui::Control& box = form->get("box");
    box.setMultiLine(true);
    QWidget* window = renderer.windowFor(*form);
    window->activateWindow();
    form->setFocus(box);
    QWidget* edit = renderer.widgetFor(box);
    ASSERT_TRUE(edit->hasFocus());
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(box.text(), "\t");
    EXPECT_EQ(form->focusedControl(), &box);
    QTest::keyClick(edit, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(form->focusedControl(), &form->get("inner"));
    EXPECT_EQ(box.text(), "\t");
}

TEST_F(KeyboardTest, ControlsOnTheFormItselfShareOneTabOrder)
{
    ui::buildControls(*form, form->surface(),
                      {ui::textBox("first", {300, 6000, 3000, 270}), ui::textBox("second", {300, 6600, 3000, 270})});
    form->get("Picture5").hide();  // the form then holds just the two boxes, round the ends
    renderer.windowFor(*form)->activateWindow();
    form->setFocus(form->get("first"));
    QTest::keyClick(renderer.widgetFor(form->get("first")), Qt::Key_Tab);
    EXPECT_EQ(form->focusedControl(), &form->get("second"));
    QTest::keyClick(renderer.widgetFor(form->get("second")), Qt::Key_Tab);
    EXPECT_EQ(form->focusedControl(), &form->get("first"));
    QTest::keyClick(renderer.widgetFor(form->get("first")), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(form->focusedControl(), &form->get("second"));
}

} // namespace
