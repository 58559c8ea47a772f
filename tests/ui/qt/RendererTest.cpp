// The renderer on Qt's offscreen platform: forms become windows, controls become widgets at
// their twips ÷ 15, model changes show at once, and real mouse and key events reach the
// controls' handlers in the classic order.
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/VirtualClock.h"
#include "ui/qt/PaintedWidget.h"
#include "ui/qt/Pictures.h"
#include "ui/qt/Renderer.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using ui::ControlKind;

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override { form = makeForm("main"); }

    void TearDown() override
    {
        forms.clear();
        form = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ui::Form* makeHiddenForm(const std::string& name)
    {
        forms.push_back(std::make_unique<ui::Form>(app, name));
        ui::Form* f = forms.back().get();
        f->setClientSize({15360, 11520});
        return f;
    }
    ui::Form* makeForm(const std::string& name)
    {
        ui::Form* f = makeHiddenForm(name);
        f->show();
        return f;
    }

    QWidget* windowOf(const ui::Form& f) const { return renderer.windowFor(f); }
    QWindow* handle(const ui::Form& f) const { return windowOf(f)->windowHandle(); }
    QWidget* widget(const ui::Control& c) const { return renderer.widgetFor(c); }
    // A point inside a control, in its window's coordinates.
    QPoint at(const ui::Control& c, int x = 3, int y = 3) const
    {
        return widget(c)->mapTo(windowOf(c.form()), QPoint(x, y));
    }

    // Records the events a control's handlers see, in order.
    void record(ui::Control& c)
    {
        const std::string n = c.name();
        c.onMouseDown = [this, n](const ui::MouseEvent& e) {
            log.push_back(n + " down " + std::to_string(e.button) + " " + std::to_string(e.x)
                          + "," + std::to_string(e.y));
        };
        c.onMouseUp = [this, n](const ui::MouseEvent& e) {
            log.push_back(n + " up " + std::to_string(e.button));
        };
        c.onClick = [this, n] { log.push_back(n + " click"); };
        c.onDoubleClick = [this, n] { log.push_back(n + " dblclick"); };
    }

    ui::VirtualClock clock;
    ui::Application app{clock};
    ui::qt::Renderer renderer{app};
    std::vector<std::unique_ptr<ui::Form>> forms;
    ui::Form* form = nullptr;
    std::vector<std::string> log;
};

TEST_F(RendererTest, ControlsSitAtTheirTwipsAndModelChangesShowAtOnce)
{
    ui::Control& panel = form->add(ControlKind::Container, "Picture4");
    panel.setRect({1500, 3000, 4500, 3000});
    ui::Control& label = form->add(ControlKind::Label, "mlabel3", &panel);
    label.setRect({150, 300, 1500, 375});
    ui::Control& box = form->add(ControlKind::TextBox, "Text1", &panel);
    box.setRect({0, 750, 3000, 300});
    ui::Control& line = form->add(ControlKind::Line, "Line1", &panel);
    line.setLineEnds({600, 1800, 3000, 1800});
    line.setLineWidthPixels(2);

    EXPECT_EQ(widget(panel)->geometry(), QRect(100, 200, 300, 200));
    EXPECT_EQ(widget(label)->geometry(), QRect(10, 20, 100, 25));
    EXPECT_EQ(widget(label)->parentWidget(), widget(panel));
    EXPECT_TRUE(widget(line)->geometry().contains(QRect(40, 120, 160, 1)));

    label.setRect({-30, 15, 1500, 375});
    EXPECT_EQ(widget(label)->geometry(), QRect(-2, 1, 100, 25));
    label.hide();
    EXPECT_FALSE(widget(label)->isVisible());
    label.show();

    box.setText("hello");
    EXPECT_EQ(static_cast<QLineEdit*>(widget(box))->text(), QStringLiteral("hello"));
    box.setMultiLine(true);
    box.setText("one\r\ntwo");
    auto* plain = qobject_cast<QPlainTextEdit*>(widget(box));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->toPlainText(), QStringLiteral("one\ntwo"));
    EXPECT_EQ(plain->geometry(), QRect(0, 50, 200, 20));

    // The look is drawn from the model: a red label, then a transparent one over the white panel.
    label.setBackColor(ui::Color::rgb(0xFF0000));
    EXPECT_EQ(windowOf(*form)->grab().toImage().pixelColor(at(label, 50, 12)), QColor(Qt::red));
    label.setTransparent(true);
    EXPECT_EQ(windowOf(*form)->grab().toImage().pixelColor(at(label, 50, 12)), QColor(Qt::white));
}

TEST_F(RendererTest, AHiddenFormGetsItsWidgetsWhenFirstShownWithAllItsChangesSoFar)
{
    ui::Form& second = *makeHiddenForm("second");
    ui::Control& lower = second.add(ControlKind::Container, "Picture4");
    lower.setRect({1500, 1500, 3000, 3000});
    ui::Control& box = second.add(ControlKind::TextBox, "Text1", &lower);
    EXPECT_EQ(windowOf(second), nullptr);
    EXPECT_EQ(widget(box), nullptr);

    // Changes, a control added, a new stacking and a focus request while nothing shows it.
    second.setCaption("Second");
    box.setRect({150, 150, 1500, 300});
    box.setText("kept");
    ui::Control& upper = second.add(ControlKind::Container, "Picture5");
    upper.setRect({3000, 3000, 3000, 3000});
    second.surface().stackTopToBottom({"Picture4", "Picture5"});
    upper.hide();
    second.setFocus(box);
    EXPECT_EQ(windowOf(second), nullptr);

    second.show();
    QWidget* window = windowOf(second);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Second"));
    EXPECT_EQ(window->size(), QSize(1024, 768));
    EXPECT_EQ(widget(box)->geometry(), QRect(10, 10, 100, 20));
    EXPECT_EQ(static_cast<QLineEdit*>(widget(box))->text(), QStringLiteral("kept"));
    EXPECT_EQ(widget(upper), nullptr) << "a hidden control has no widget until it shows";
    upper.show();
    ASSERT_NE(widget(upper), nullptr);
    EXPECT_TRUE(widget(upper)->isVisible());
    // Made last, it still goes under the sibling stacked above it.
    EXPECT_EQ(window->childAt(250, 250), widget(lower));
    EXPECT_EQ(window->focusWidget(), widget(box));

    // Built once: hidden and shown again, it is the same window, still in step.
    second.hide();
    EXPECT_FALSE(window->isVisible());
    box.setText("again");
    second.show();
    EXPECT_EQ(windowOf(second), window);
    EXPECT_EQ(static_cast<QLineEdit*>(widget(box))->text(), QStringLiteral("again"));
}

TEST_F(RendererTest, ContainerPictureIsDrawnAtItsOwnSizeFromTheTopLeft)
{
    ui::Control& panel = form->add(ControlKind::Container, "Picture1");
    panel.setRect({0, 0, 1500, 1500});
    panel.setBackColor(ui::Color::rgb(0x00FF00));
    QImage blue(20, 10, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ui::qt::registerBuiltinPicture("testBlue", [blue] { return blue; });
    panel.setPicture(ui::BuiltinPicture::make("testBlue", 20, 10));

    const QImage shot = widget(panel)->grab().toImage();
    EXPECT_EQ(shot.pixelColor(19, 9), QColor(Qt::blue));
    EXPECT_EQ(shot.pixelColor(25, 5), QColor(Qt::green)) << "not stretched";
    EXPECT_EQ(shot.pixelColor(5, 15), QColor(Qt::green));
}

TEST_F(RendererTest, RealPressesReachHandlersWithClassicButtonsAndTwips)
{
    ui::Control& label = form->add(ControlKind::Label, "glink1");
    label.setRect({1500, 1500, 1500, 375});
    record(label);

    QTest::mouseClick(handle(*form), Qt::LeftButton, {}, at(label, 4, 6));
    QTest::mouseClick(handle(*form), Qt::RightButton, {}, at(label, 4, 6));
    QTest::mouseClick(handle(*form), Qt::MiddleButton, {}, at(label, 4, 6));
    const std::vector<std::string> expected = {
        "glink1 down 1 60,90", "glink1 up 1", "glink1 click",
        "glink1 down 2 60,90", "glink1 up 2",
        "glink1 down 4 60,90", "glink1 up 4",
    };
    EXPECT_EQ(log, expected);

    // Released away from the control: no Click.
    log.clear();
    QTest::mousePress(handle(*form), Qt::LeftButton, {}, at(label));
    QTest::mouseRelease(handle(*form), Qt::LeftButton, {}, at(label, 300, 100));
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(log.back(), "glink1 up 1");
}

TEST_F(RendererTest, DoubleClickGivesClickThenDblClickOnTheSecondPress)
{
    ui::Control& title = form->add(ControlKind::Label, "mlabel3");
    title.setRect({1500, 1500, 1500, 375});
    record(title);

    QTest::mouseDClick(handle(*form), Qt::LeftButton, {}, at(title));
    const std::vector<std::string> expected = {
        "mlabel3 down 1 45,45", "mlabel3 up 1", "mlabel3 click", "mlabel3 dblclick", "mlabel3 up 1",
    };
    EXPECT_EQ(log, expected);
}

TEST_F(RendererTest, PressesOnTheBareSurfaceReachTheSurface)
{
    ui::Control& panel = form->add(ControlKind::Container, "Picture2");
    panel.setRect({1500, 1500, 3000, 3000});
    ui::Control& chk = form->add(ControlKind::Label, "chk1", &panel);
    chk.setRect({0, 0, 1500, 375});
    chk.setEnabled(false);
    record(form->surface());
    record(panel);
    record(chk);

    QTest::mousePress(handle(*form), Qt::RightButton, {}, QPoint(500, 400));
    QTest::mouseRelease(handle(*form), Qt::RightButton, {}, QPoint(500, 400));
    QTest::mousePress(handle(*form), Qt::LeftButton, {}, at(panel, 50, 50));
    QTest::mouseRelease(handle(*form), Qt::LeftButton, {}, at(panel, 50, 50));
    // A disabled control lets the press through to its container.
    QTest::mousePress(handle(*form), Qt::LeftButton, {}, at(chk, 5, 5));
    const std::vector<std::string> expected = {
        "main down 2 7500,6000", "main up 2",
        "Picture2 down 1 750,750", "Picture2 up 1", "Picture2 click",
        "Picture2 down 1 75,75",
    };
    EXPECT_EQ(log, expected);
    QTest::mouseRelease(handle(*form), Qt::LeftButton, {}, at(chk, 5, 5));
}

TEST_F(RendererTest, TitleDragMovesItsPanelThroughTheMoveLoop)
{
    ui::Control& panel = form->add(ControlKind::Container, "Picture5");
    panel.setRect({3000, 3000, 2700, 1500});
    ui::Control& title = form->add(ControlKind::Label, "mlabel4", &panel);
    title.setRect({0, 0, 2295, 375});
    int titleClicks = 0;
    title.onClick = [&] { ++titleClicks; };
    title.onMouseMove = [&](const ui::MouseEvent& e) {
        if (e.button == ui::buttons::left)
            form->beginMoveLoop(panel);
    };
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(1);

    const QPoint start = at(title, 10, 10);
    QTest::mouseMove(handle(*form), start);  // no button: no loop
    EXPECT_FALSE(renderer.isMoving());
    QTest::mousePress(handle(*form), Qt::LeftButton, {}, start);
    // One large first step: the panel follows it in full, from the press point on.
    QTest::mouseMove(handle(*form), start + QPoint(100, 60));
    EXPECT_TRUE(renderer.isMoving());
    EXPECT_EQ(widget(panel)->pos(), QPoint(200 + 100, 200 + 60));
    QTest::mouseMove(handle(*form), start + QPoint(30, 20));
    // The event loop runs on while the panel is held: the timer ticks and the loop goes on.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }));
    EXPECT_TRUE(renderer.isMoving());
    QTest::mouseMove(handle(*form), start + QPoint(31, 21));
    QTest::mouseRelease(handle(*form), Qt::LeftButton, {}, start + QPoint(31, 21));

    EXPECT_FALSE(renderer.isMoving());
    EXPECT_EQ(panel.left(), 3000 + 31 * 15);
    EXPECT_EQ(panel.top(), 3000 + 21 * 15);
    EXPECT_EQ(widget(panel)->pos(), QPoint(200 + 31, 200 + 21));
    EXPECT_EQ(titleClicks, 0);

    // Moves after the release no longer drag.
    QTest::mouseMove(handle(*form), start + QPoint(60, 60));
    EXPECT_EQ(panel.left(), 3000 + 31 * 15);

    // The mouse is held inside the screen: the panel may go partly out, never wholly.
    const QPoint grip = at(title, 10, 10);
    QTest::mousePress(handle(*form), Qt::LeftButton, {}, grip);
    QTest::mouseMove(handle(*form), grip + QPoint(1, 1));
    ASSERT_TRUE(renderer.isMoving());
    QMouseEvent far(QEvent::MouseMove, QPointF(5000, 5000), QPointF(5000, 5000), Qt::NoButton,
                    Qt::LeftButton, {});
    QCoreApplication::sendEvent(widget(title), &far);
    QTest::mouseRelease(handle(*form), Qt::LeftButton, {}, QPoint(1023, 767));
    // The grip, 10 px into the title, stays under the pointer at the screen's last pixel.
    EXPECT_EQ(widget(panel)->x() + 10, 1023);
    EXPECT_EQ(widget(panel)->y() + 10, 767);
}

TEST_F(RendererTest, StackingFollowsTheOrderOfChildren)
{
    ui::Control& lower = form->add(ControlKind::Container, "Picture4");
    lower.setRect({1500, 1500, 3000, 3000});
    ui::Control& upper = form->add(ControlKind::Container, "Picture5");
    upper.setRect({3000, 3000, 3000, 3000});
    record(lower);
    record(upper);
    const QPoint overlap(250, 250);

    EXPECT_EQ(windowOf(*form)->childAt(overlap), widget(upper));
    form->surface().stackTopToBottom({"Picture4", "Picture5"});
    EXPECT_EQ(windowOf(*form)->childAt(overlap), widget(lower));
    QTest::mouseClick(handle(*form), Qt::LeftButton, {}, overlap);
    EXPECT_EQ(log.back(), "Picture4 click");
}

// A shown form's hidden controls cost no widgets; each one made later reads all the control
// holds by then and takes its control's place among the widgets already there.
TEST_F(RendererTest, HiddenControlsGetWidgetsWhenTheyShowInTheirPlaceInTheStack)
{
    ui::Control& panel = form->add(ControlKind::Container, "Picture4");
    panel.setRect({0, 0, 9000, 9000});
    panel.hide();
    // Three overlapping boxes, each 1500 twips right and down of the one below it.
    std::vector<ui::Control*> boxes;
    for (const char* name : {"Picture5", "Picture6", "Picture7"}) {
        const int offset = static_cast<int>(boxes.size()) * 1500;
        boxes.push_back(&form->add(ControlKind::Container, name, &panel));
        boxes.back()->setRect({offset, offset, 3000, 3000});
    }
    ui::Control& middle = *boxes[1];
    middle.hide();
    ui::Control& box = form->add(ControlKind::TextBox, "Text1", &middle);
    box.setRect({150, 150, 1500, 300});
    box.setText("set while hidden");
    form->setFocus(box);
    // The panel got its widget when it was added, shown; what it holds since it was hidden has none.
    for (const ui::Control* c : {boxes[0], boxes[1], boxes[2], &box})
        EXPECT_EQ(widget(*c), nullptr) << c->name();

    panel.show();
    ASSERT_NE(widget(panel), nullptr);
    EXPECT_NE(widget(*boxes[0]), nullptr);
    EXPECT_NE(widget(*boxes[2]), nullptr);
    EXPECT_EQ(widget(middle), nullptr);
    EXPECT_EQ(widget(box), nullptr);

    middle.show();
    ASSERT_NE(widget(box), nullptr);
    QWidget* window = windowOf(*form);
    EXPECT_EQ(window->childAt(150, 150), widget(middle)) << "above the box below it";
    EXPECT_EQ(window->childAt(250, 250), widget(*boxes[2])) << "below the box above it";
    EXPECT_EQ(static_cast<QLineEdit*>(widget(box))->text(), QStringLiteral("set while hidden"));
    EXPECT_EQ(widget(box)->geometry(), QRect(10, 10, 100, 20));
    EXPECT_EQ(window->focusWidget(), widget(box));

    // Hidden again, it keeps its widget.
    middle.hide();
    EXPECT_FALSE(widget(middle)->isVisible());
}

TEST_F(RendererTest, TypingUpdatesTheModelAndKeyHandlersCanSwallowOrReplace)
{
    ui::Control& box = form->add(ControlKind::TextBox, "int1");
    box.setRect({1500, 1500, 3000, 300});
    int changes = 0;
    box.onChange = [&] { ++changes; };
    std::vector<int> keyDowns;
    box.onKeyDown = [&](ui::KeyEvent& e) {
        keyDowns.push_back(e.keyCode);
        if (e.keyCode == ui::keys::escape)
            e.keyCode = 0;
    };
    box.onKeyPress = [&](ui::KeyPressEvent& e) {
        if (e.character == 'q')
            e.character = 0;
        else if (e.character == 'x')
            e.character = 'y';
    };
    form->setFocus(box);
    QWidget* edit = widget(box);

    QTest::keyClicks(edit, "aqx");
    EXPECT_EQ(box.text(), "ay");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(keyDowns, (std::vector<int>{'A', 'Q', 'X'}));

    // A Change handler that rewrites the text: the box shows the rewrite, without a loop.
    box.onChange = [&] {
        ++changes;
        std::string t = box.text();
        for (char& c : t)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        box.setText(t);
    };
    QTest::keyClick(edit, Qt::Key_B);
    EXPECT_EQ(box.text(), "AYB");
    EXPECT_EQ(static_cast<QLineEdit*>(edit)->text(), QStringLiteral("AYB"));

    box.setLocked(true);
    QTest::keyClick(edit, Qt::Key_C);
    EXPECT_EQ(box.text(), "AYB");
}

TEST_F(RendererTest, MultiLineTypingKeepsCrLfAndFormKeysReachTheSurface)
{
    ui::Control& box = form->add(ControlKind::TextBox, "Text1");
    box.setMultiLine(true);
    box.setScrollBars(ui::ScrollBars::Vertical);
    box.setRect({1500, 1500, 3000, 3000});
    form->setFocus(box);
    QTest::keyClicks(widget(box), "a");
    QTest::keyClick(widget(box), Qt::Key_Return);
    QTest::keyClicks(widget(box), "b");
    EXPECT_EQ(box.text(), "a\r\nb");

    // A multi-line box keeps to its maximum length as a line box does.
    box.setMaxLength(6);
    QTest::keyClicks(widget(box), "cdef");
    EXPECT_EQ(box.text(), "a\r\nbcd");
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(widget(box))->toPlainText(), QStringLiteral("a\nbcd"));
    ui::Control& line = form->add(ControlKind::TextBox, "Text2");
    line.setRect({4500, 1500, 3000, 300});
    line.setMaxLength(3);
    form->setFocus(line);
    QTest::keyClicks(widget(line), "wxyz");
    EXPECT_EQ(line.text(), "wxy");
    EXPECT_EQ(qobject_cast<QLineEdit*>(widget(line))->text(), QStringLiteral("wxy"));

    // A window with nothing to type into hands its keys to the form's surface.
    ui::Form* game = makeForm("game");
    std::vector<int> keys;
    game->surface().onKeyDown = [&](ui::KeyEvent& e) { keys.push_back(e.keyCode); };
    QTest::keyClick(windowOf(*game), Qt::Key_Right);
    QTest::keyClick(windowOf(*game), Qt::Key_Left);
    EXPECT_EQ(keys, (std::vector<int>{39, 37}));
}

// A multi-line box hands its typing over without copying the text each key: a Change handler
// still reads each key's text, a handler that rewrites the text is shown, and text nothing has
// read yet survives the widget being replaced or the form going.
TEST_F(RendererTest, MultiLineChangeSeesEachKeysTextAndUnreadTypingIsKept)
{
    ui::Control& box = form->add(ControlKind::TextBox, "Text1");
    box.setMultiLine(true);
    box.setRect({1500, 1500, 3000, 3000});
    std::vector<std::string> seen;
    box.onChange = [&] { seen.push_back(box.text()); };
    form->setFocus(box);
    QWidget* edit = widget(box);
    QTest::keyClicks(edit, "ab");
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, "c");
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "ab", "ab\r\n", "ab\r\nc"}));

    int changes = 0;
    box.onChange = [&] { ++changes; };
    QTest::keyClicks(edit, "de");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(box.text(), "ab\r\ncde");

    box.onChange = [&] {
        std::string t = box.text();
        for (char& c : t)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        box.setText(t);
    };
    QTest::keyClicks(edit, "f");
    EXPECT_EQ(box.text(), "AB\r\nCDEF");
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(edit)->toPlainText(), QStringLiteral("AB\nCDEF"));

    box.onChange = nullptr;
    box.setLocked(true);
    QTest::keyClicks(edit, "g");
    EXPECT_EQ(box.text(), "AB\r\nCDEF");
    box.setLocked(false);

    qobject_cast<QPlainTextEdit*>(edit)->moveCursor(QTextCursor::End);
    QTest::keyClicks(edit, "h");
    box.setMultiLine(false);  // a new widget in the old one's place
    EXPECT_EQ(box.text(), "AB\r\nCDEFh");
    box.setMultiLine(true);
    form->setFocus(box);
    qobject_cast<QPlainTextEdit*>(widget(box))->moveCursor(QTextCursor::End);
    QTest::keyClicks(widget(box), "i");
    form->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(box.text(), "AB\r\nCDEFhi");
}

TEST_F(RendererTest, ListsAndScrollBarsReportTheUsersChoice)
{
    ui::Control& files = form->add(ControlKind::FileList, "File1");
    files.setRect({1500, 1500, 3000, 3000});
    files.setItems({"a.bmp", "b.jpg", "c.gif"});
    int clicks = 0;
    files.onClick = [&] { ++clicks; };
    auto* list = qobject_cast<QListWidget*>(widget(files));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 3);

    const QRect second = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(files.listIndex(), 1);
    EXPECT_EQ(clicks, 1);
    // The entry already chosen, clicked again, is another Click (the same file shown again);
    // a selection moved with the keyboard is one too.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(clicks, 2);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(files.listIndex(), 2);
    EXPECT_EQ(clicks, 3);
    files.setListIndex(0);  // the program's own choice is shown, and is no Click
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(clicks, 3);

    // A list box whose handler refills it from the user's selection.
    ui::Control& box = form->add(ControlKind::ListBox, "List1");
    box.setRect({6000, 1500, 3000, 3000});
    box.setItems({"/", "home", "tmp"});
    box.onChange = [&] {
        if (box.listIndex() == 1)
            box.setItems({"/", "home", "user", "other"});
    };
    auto* boxList = qobject_cast<QListWidget*>(widget(box));
    QTest::mouseClick(boxList->viewport(), Qt::LeftButton, {},
                      boxList->visualItemRect(boxList->item(1)).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return boxList->count() == 4; }, 1000));
    EXPECT_EQ(boxList->currentRow(), -1);

    // A range that runs below zero, as a picture smaller than its view gives.
    ui::Control& scroll = form->add(ControlKind::HScrollBar, "HScroll1");
    scroll.setRect({1500, 6000, 3000, 255});
    scroll.setRange(0, -900);
    scroll.setValue(-300);
    auto* bar = qobject_cast<QScrollBar*>(widget(scroll));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->minimum(), -900);
    EXPECT_EQ(bar->maximum(), 0);
    EXPECT_TRUE(bar->invertedAppearance());
    EXPECT_EQ(bar->value(), -300);
    int changes = 0;
    scroll.onChange = [&] { ++changes; };
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(scroll.value(), bar->value());
    EXPECT_NE(scroll.value(), -300);
    EXPECT_EQ(changes, 1);
}

TEST_F(RendererTest, ADriveListReadsItsEntriesAgainBeforeTheyDropDown)
{
    ui::Control& drive = form->add(ControlKind::DriveList, "Drive1");
    drive.setRect({1500, 1500, 3000, 315});
    drive.setItems({"/"}, 0);
    drive.onDropDown = [&] { drive.setItems({"/", "/media/stick"}, 0); };
    auto* combo = qobject_cast<QComboBox*>(widget(drive));
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 1);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return combo->view()->isVisible(); }, 1000));
    combo->hidePopup();
}

TEST_F(RendererTest, FolderListIndentsItsEntriesAndEntersOnDoubleClick)
{
    ui::Control& dirs = form->add(ControlKind::FolderList, "Dir1");
    dirs.setRect({1500, 1500, 3000, 3000});
    dirs.setItems({"/", "home", "ann", "Art", "trips"});
    dirs.setPath("/home/ann");
    int changes = 0;
    dirs.onChange = [&] { ++changes; };
    dirs.onDoubleClick = [&] {
        dirs.setItems({"/", "home", "ann", "trips"});
        dirs.setPath("/home/ann/trips");
    };
    auto* list = qobject_cast<QListWidget*>(widget(dirs));
    ASSERT_NE(list, nullptr);
    std::vector<int> depths;
    for (int i = 0; i < list->count(); ++i)
        depths.push_back(list->item(i)->data(Qt::UserRole).toInt());
    EXPECT_EQ(depths, (std::vector<int>{0, 1, 2, 3, 3}));
    EXPECT_GT(list->visualItemRect(list->item(0)).height(), 0);

    // One click marks an entry; the double click enters it and the list shows the new folder.
    const QPoint trips = list->visualItemRect(list->item(4)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, trips);
    EXPECT_EQ(dirs.listIndex(), 4);
    EXPECT_EQ(changes, 0);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, trips);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->count() == 4; }, 1000));
    EXPECT_EQ(list->item(3)->text(), "trips");
    EXPECT_EQ(list->item(3)->data(Qt::UserRole).toInt(), 3);
}

TEST_F(RendererTest, ModalFormKeepsClicksFromTheFormsBehindIt)
{
    ui::Control& label = form->add(ControlKind::Label, "Image1");
    label.setRect({1500, 1500, 1500, 1500});
    record(label);
    ui::Form* box = makeForm("msgbox");
    box->hide();
    box->setModal(true);
    box->setClientSize({3000, 1500});
    box->setPlacement(ui::WindowPlacement::CenterScreen);
    box->show();
    EXPECT_EQ(windowOf(*box)->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(windowOf(*box)->geometry(), QRect(412, 334, 200, 100));

    QTest::mouseClick(handle(*form), Qt::LeftButton, {}, at(label));
    EXPECT_TRUE(log.empty());
    box->hide();
    QTest::mouseClick(handle(*form), Qt::LeftButton, {}, at(label));
    EXPECT_EQ(log.back(), "Image1 click");
}

TEST_F(RendererTest, AFormDestroyedByItsOwnHandlerLeavesNothingBehind)
{
    ui::Form* box = makeForm("msgbox");
    ui::Control& ok = box->add(ControlKind::Label, "ok");
    ok.setRect({150, 150, 1500, 375});
    QPointer<QWidget> window = windowOf(*box);
    ok.onMouseUp = [&](const ui::MouseEvent&) {
        forms.pop_back();  // the message box goes away in the middle of its own click
    };
    QTest::mouseClick(handle(*box), Qt::LeftButton, {}, at(ok));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(renderer.windowFor(*form), windowOf(*form));
}

TEST_F(RendererTest, WindowFollowsTheFormsStyleAndPlacement)
{
    QWidget* w = windowOf(*form);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);

    form->setPlacement(ui::WindowPlacement::FullScreen);
    form->setShowInTaskbar(false);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(w->windowType(), Qt::Tool);

    ui::Form* dialog = makeForm("start");
    dialog->hide();
    dialog->setStyle(ui::WindowStyle::FixedSingle);
    dialog->setCaption("start");
    dialog->setClientSize({4500, 3000});
    dialog->show();
    QWidget* d = windowOf(*dialog);
    EXPECT_FALSE(d->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(d->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(d->minimumSize(), QSize(300, 200));
    EXPECT_EQ(d->maximumSize(), QSize(300, 200));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("start"));

    dialog->unload();
    EXPECT_FALSE(d->isVisible());
}

TEST_F(RendererTest, TheCloseBoxUnloadsTheFormAndRunsItsUnloadEventOnce)
{
    ui::Form* box = makeForm("msgbox");
    box->setStyle(ui::WindowStyle::FixedSingle);
    ui::Control& text = box->add(ControlKind::TextBox, "Text1");
    int unloads = 0;
    box->onUnload = [&] { ++unloads; };
    QPointer<QWidget> w = windowOf(*box);
    ASSERT_TRUE(w->isVisible());

    w->close();  // as the close box of its title bar does
    EXPECT_TRUE(box->isUnloaded());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(unloads, 1);
    box->unload();
    EXPECT_EQ(unloads, 1) << "an unloaded form does not unload again";
    EXPECT_TRUE(form->isVisible()) << "the other form stays";

    // It never shows again: its window and widgets go once the close is over, and what the
    // program still does to it changes nothing on the display.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(windowOf(*box), nullptr);
    text.setText("after");
    box->setFocus(text);
    box->show();
    EXPECT_EQ(widget(text), nullptr);
}

TEST_F(RendererTest, DraggingTheSurfaceMovesTheWholeWindow)
{
    ui::Form* race = makeForm("race");
    race->hide();
    race->setClientSize({3000, 1500});
    race->setPlacement(ui::WindowPlacement::CenterScreen);
    race->show();
    ui::Control& bar = race->add(ControlKind::Shape, "bar");
    bar.setRect({0, 0, 3000, 300});
    bar.onMouseMove = [&](const ui::MouseEvent& e) {
        if (e.button == ui::buttons::left)
            race->beginMoveLoop(race->surface());
    };
    QWidget* w = windowOf(*race);
    const QPoint before = w->pos();
    QTest::mousePress(handle(*race), Qt::LeftButton, {}, QPoint(5, 5));
    // The first move is a large one; the window follows all of it.
    QTest::mouseMove(handle(*race), QPoint(65, 45));
    ASSERT_TRUE(renderer.isMoving());
    EXPECT_EQ(w->pos(), before + QPoint(60, 40));
    const QPointF target = w->mapToGlobal(QPointF(5, 5)) + QPointF(40, 30) - QPointF(60, 40);
    QMouseEvent moved(QEvent::MouseMove, QPointF(5, 5), target, Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(widget(bar), &moved);
    QTest::mouseRelease(handle(*race), Qt::LeftButton, {}, w->mapFromGlobal(target.toPoint()));
    EXPECT_EQ(w->pos(), before + QPoint(40, 30));
    EXPECT_EQ(race->surface().left(), ui::pixelsToTwips(before.x() + 40));
}

TEST_F(RendererTest, FixedWidthCaptionsFitTheirLabels)
{
    // The catching game's start window: its title and volume labels, as the form lays them out.
    struct Case {
        const char* caption;
        double points;
        ui::Rect rect;
    };
    const Case cases[] = {
        {"TinyplayL.1", 14.25, {240, 120, 1815, 255}},
        {"VOL.1", 9.75, {1440, 480, 735, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        ui::Control& label = form->add(ControlKind::Label, c.caption);
        label.setRect(c.rect);
        label.setFont({"Lucida Console", c.points, true});
        label.setCaption(c.caption);
        // Drawn in a larger widget, the text lies where it would in its own box; any ink past
        // the box's width or height is what the box cuts off.
        QWidget* w = widget(label);
        const QSize box = w->size();
        ASSERT_EQ(box, QSize(c.rect.width / 15, c.rect.height / 15));
        w->resize(box + QSize(40, 20));
        const QImage image = w->grab().toImage();
        int inkRight = -1;
        int inkBottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 160) {
                    inkRight = std::max(inkRight, x);
                    inkBottom = std::max(inkBottom, y);
                }
        EXPECT_GE(inkRight, box.width() / 2) << "the caption is drawn";
        EXPECT_LT(inkRight, box.width());
        EXPECT_LT(inkBottom, box.height());
    }
}

TEST_F(RendererTest, ReturnPressesTheFocusedButton)
{
    ui::Control& button = form->add(ControlKind::Button, "Command1");
    button.setRect({1500, 1500, 3000, 375});
    int clicks = 0;
    button.onClick = [&] { ++clicks; };
    form->setFocus(button);

    QTest::keyClick(widget(button), Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(widget(button), Qt::Key_Enter);
    EXPECT_EQ(clicks, 2);
    QTest::keyClick(widget(button), Qt::Key_Space);
    EXPECT_EQ(clicks, 3);

    // A KeyDown handler that swallows Return keeps the press from happening.
    button.onKeyDown = [](ui::KeyEvent& e) {
        if (e.keyCode == ui::keys::enter)
            e.keyCode = 0;
    };
    QTest::keyClick(widget(button), Qt::Key_Return);
    EXPECT_EQ(clicks, 3);
}

} // namespace

namespace {

// A caption too wide for its label ends in "…" where the label asks for that (the launcher's
// buttons); every other label keeps its caption whole, to be cut at its edges as before.
TEST(LabelText, ALongCaptionEndsInAnEllipsisOnlyWhereTheLabelAsksForIt)
{
    ui::VirtualClock clock;
    ui::Application app{clock};
    ui::Form form{app, "main"};
    ui::Control& label = form.add(ControlKind::Label, "laun1");
    const QFontMetrics metrics{QFont()};
    const QString longCaption = QStringLiteral("A program with a name far too long for its button");
    struct Case {
        bool ellipsis;
        bool wrap;
        QString caption;
        bool elided;
    };
    const Case cases[] = {
        {true, false, longCaption, true},
        {true, false, QStringLiteral("calc"), false},
        {false, false, longCaption, false},
        {true, true, longCaption, false},
        {true, false, QStringLiteral("two\r\nlines, each of them long enough to be cut"), false},
    };
    for (const Case& c : cases) {
        label.setCaption(c.caption.toStdString());
        label.setEndsInEllipsis(c.ellipsis);
        label.setWordWrap(c.wrap);
        const QString drawn = ui::qt::labelText(label, metrics, 120);
        SCOPED_TRACE(drawn.toStdString());
        if (!c.elided) {
            EXPECT_EQ(drawn, QString(c.caption).remove(QLatin1Char('\r')));
            continue;
        }
        EXPECT_TRUE(drawn.endsWith(QChar(0x2026)));
        EXPECT_TRUE(c.caption.startsWith(drawn.chopped(1)));
        EXPECT_LE(metrics.horizontalAdvance(drawn), 120);
    }
}

} // namespace
