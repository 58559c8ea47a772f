#include "ui/qt/ControlView.h"

#include "ui/Form.h"
#include "ui/KeyboardFocus.h"
#include "ui/qt/Accessibility.h"
#include "ui/qt/FileListViews.h"
#include "ui/qt/FocusFrame.h"
#include "ui/qt/Fonts.h"
#include "ui/qt/FormKeys.h"
#include "ui/qt/Input.h"
#include "ui/qt/PaintedWidget.h"
#include "ui/qt/Pictures.h"
#include "ui/qt/Renderer.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace ui::qt {

namespace {

using ui::ControlKind;

QColor toQColor(ui::Color c) { return QColor(c.r, c.g, c.b); }

// Sets a flag for the length of a scope (the model is being copied into the widget).
class FlagScope {
public:
    explicit FlagScope(bool& flag) : m_flag(flag), m_old(flag) { m_flag = true; }
    ~FlagScope() { m_flag = m_old; }

private:
    bool& m_flag;
    bool m_old;
};

} // namespace

ControlView::ControlView(Renderer& renderer, ui::Control& control, QWidget* surfaceWindow)
    : m_renderer(renderer), m_control(&control)
{
    if (!surfaceWindow)
        return;
    m_type = WidgetType::Painted;
    m_widget = surfaceWindow;
    m_made = true;
    watch(surfaceWindow);
    describeWidget(*surfaceWindow, *this);
    syncAll();
}

void ControlView::make(QWidget* parentWidget)
{
    if (m_made || !m_control)
        return;
    m_made = true;
    createWidget(parentWidget);
    if (m_widget)
        syncAll();
}

ControlView::~ControlView()
{
    if (m_widget)
        m_widget->removeEventFilter(this);
}

void ControlView::detach()
{
    keepTypedText();
    m_control = nullptr;
    if (auto* painted = dynamic_cast<PaintedWidget*>(m_widget.data()))
        painted->detach();
}

ControlView::WidgetType ControlView::wantedType() const
{
    switch (m_control->kind()) {
    case ControlKind::Timer: return WidgetType::None;
    case ControlKind::TextBox:
        return m_control->isMultiLine() ? WidgetType::PlainText : WidgetType::LineEdit;
    case ControlKind::Button: return WidgetType::PushButton;
    case ControlKind::HScrollBar:
    case ControlKind::VScrollBar: return WidgetType::ScrollBar;
    case ControlKind::DriveList: return WidgetType::Combo;
    case ControlKind::FolderList:
    case ControlKind::FileList:
    case ControlKind::ListBox: return WidgetType::List;
    case ControlKind::WebView:
        return m_renderer.hasWidgetFactory(ControlKind::WebView) ? WidgetType::Custom
                                                                  : WidgetType::Painted;
    default: return WidgetType::Painted;
    }
}

void ControlView::createWidget(QWidget* parentWidget)
{
    m_type = wantedType();
    QWidget* w = nullptr;
    switch (m_type) {
    case WidgetType::None: return;
    case WidgetType::Custom:
        w = m_renderer.makeCustomWidget(*m_control, parentWidget);
        if (w)
            break;
        m_type = WidgetType::Painted;
        [[fallthrough]];
    case WidgetType::Painted: w = new PaintedWidget(*m_control, parentWidget); break;
    case WidgetType::LineEdit: w = new QLineEdit(parentWidget); break;
    case WidgetType::PlainText: w = new QPlainTextEdit(parentWidget); break;
    case WidgetType::PushButton: w = new QPushButton(parentWidget); break;
    case WidgetType::ScrollBar: {
        auto* bar = new QScrollBar(m_control->kind() == ControlKind::HScrollBar ? Qt::Horizontal
                                                                                 : Qt::Vertical,
                                   parentWidget);
        // The value follows the thumb when it is let go, not while it is dragged.
        bar->setTracking(false);
        w = bar;
        break;
    }
    case WidgetType::List: {
        auto* list = new QListWidget(parentWidget);
        if (m_control->kind() == ControlKind::FolderList)
            list->setItemDelegate(new IndentDelegate(list));
        w = list;
        break;
    }
    case WidgetType::Combo:
        w = new DropDownCombo(parentWidget, [this] {
            if (m_control)
                m_control->dropDown();
        });
        break;
    }
    w->setObjectName(QString::fromStdString(m_control->name()));
    if (m_control->kind() == ControlKind::Line)
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_widget = w;
    w->setProperty(kControlWidgetProperty, true);
    watch(w);
    describeWidget(*w, *this);
    connectSignals();
}

void ControlView::watch(QWidget* w)
{
    w->installEventFilter(this);
    w->setMouseTracking(true);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
        area->viewport()->installEventFilter(this);
        area->viewport()->setMouseTracking(true);
    }
}

void ControlView::connectSignals()
{
    QWidget* w = m_widget;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        connect(edit, &QLineEdit::textEdited, this,
                [this](const QString& text) { userTyped(modelText(text, false)); });
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        connect(plain, &QPlainTextEdit::textChanged, this, [this, plain] {
            if (!m_syncing)
                userTypedInto(plain);
        });
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        connect(button, &QPushButton::clicked, this, [this] {
            if (m_control)
                m_control->click();
        });
    } else if (auto* bar = qobject_cast<QScrollBar*>(w)) {
        connect(bar, &QScrollBar::valueChanged, this, [this](int value) {
            if (m_syncing || !m_control)
                return;
            m_control->setValue(value);
            if (m_control)
                syncScroll();
        });
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        connect(list, &QListWidget::currentRowChanged, this, [this](int row) { userSelected(row); });
        // A press and release on an entry is a Click, also on the entry already chosen (a file
        // list shows the same file again).
        connect(list, &QListWidget::itemClicked, this, [this] {
            if (m_control && (m_control->kind() == ControlKind::FileList
                              || m_control->kind() == ControlKind::ListBox))
                m_control->click();
        });
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        connect(combo, qOverload<int>(&QComboBox::activated), this,
                [this](int row) { userSelected(row); });
    }
}

void ControlView::userTyped(const std::string& text)
{
    if (m_syncing || !m_control)
        return;
    if (!m_control->type(text)) {
        if (m_control)
            syncText();  // refused (locked): show the model's text again
        return;
    }
    // A multi-line box has no length limit of its own: the model cut the text (perhaps back to
    // what it held, which changes nothing there), and the widget shows what it kept with the
    // cursor at the end, where the typing stopped.
    if (m_control && m_control->text() != text) {
        syncText();
        if (auto* plain = qobject_cast<QPlainTextEdit*>(m_widget.data()))
            plain->moveCursor(QTextCursor::End);
    }
}

// A key in a box of megabytes must not copy the whole text: the model fetches it from the
// widget only when something reads it (a Change handler, a save). A box with a maximum length
// takes the text at once, to cut it.
void ControlView::userTypedInto(QPlainTextEdit* plain)
{
    if (m_syncing || !m_control)
        return;
    if (m_control->maxLength() > 0) {
        userTyped(modelText(plain->toPlainText(), true));
        return;
    }
    const QPointer<QPlainTextEdit> box(plain);
    const bool typed = m_control->typeLater(
        [box] { return box ? modelText(box->toPlainText(), true) : std::string(); });
    if (!typed && m_control)
        syncText();  // refused (locked): show the model's text again
}

// The widget is about to go: the model takes the text typed into it that nothing has read.
void ControlView::keepTypedText()
{
    if (m_control && m_control->hasTypedTextUnread())
        m_control->text();
}

void ControlView::userSelected(int row)
{
    if (m_syncing || !m_control)
        return;
    FlagScope selecting(m_selecting);
    m_control->setListIndex(row);
    // A file list and a list box report a selection moved by the keyboard as a Click; one made
    // with the mouse is a Click when the button comes up over the entry (itemClicked).
    const ControlKind kind = m_control ? m_control->kind() : ControlKind::Timer;
    if ((kind == ControlKind::FileList || kind == ControlKind::ListBox) && !m_clickArmed)
        m_control->click();
}

// --- model to widget -----------------------------------------------------------------------

void ControlView::syncAll()
{
    for (ui::Property p :
         {ui::Property::Geometry, ui::Property::Visible, ui::Property::Enabled,
          ui::Property::Caption, ui::Property::Text, ui::Property::Font, ui::Property::Colors,
          ui::Property::Border, ui::Property::Alignment, ui::Property::ToolTip,
          ui::Property::MousePointer, ui::Property::Scroll, ui::Property::Items})
        sync(p);
    syncStyle();
}

void ControlView::sync(ui::Property property)
{
    if (!m_control || !m_widget)
        return;
    QWidget* w = m_widget;
    const bool surface = m_control->kind() == ControlKind::Surface;
    switch (property) {
    case ui::Property::Geometry:
    case ui::Property::LineEnds:
        if (!surface)
            syncGeometry();
        break;
    case ui::Property::Visible:
        if (!surface)
            w->setVisible(m_control->isVisible());
        break;
    case ui::Property::Enabled:
        if (!isPainted())
            w->setEnabled(m_control->isEnabled());
        break;
    case ui::Property::Caption:
        if (auto* button = qobject_cast<QPushButton*>(w))
            button->setText(QString::fromStdString(m_control->caption()));
        break;
    case ui::Property::Text:
        // Text typed into the widget and not read yet is the widget's own already.
        if (!m_control->hasTypedTextUnread())
            syncText();
        break;
    case ui::Property::Font:
        if (!isPainted())
            w->setFont(toQFont(m_control->font()));
        break;
    case ui::Property::Colors: syncColors(); break;
    case ui::Property::Border:
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->setFrame(m_control->border() == ui::Border::Single);
        else if (auto* frame = qobject_cast<QFrame*>(w))
            frame->setFrameShape(m_control->border() == ui::Border::Single ? QFrame::StyledPanel
                                                                           : QFrame::NoFrame);
        break;
    case ui::Property::Alignment:
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            const ui::Alignment a = m_control->alignment();
            edit->setAlignment(a == ui::Alignment::Center  ? Qt::AlignHCenter
                               : a == ui::Alignment::Right ? Qt::AlignRight
                                                           : Qt::AlignLeft);
        }
        break;
    case ui::Property::ToolTip: w->setToolTip(QString::fromStdString(m_control->toolTip())); break;
    case ui::Property::MousePointer: syncCursor(); break;
    case ui::Property::Style: syncStyle(); break;
    case ui::Property::Scroll: syncScroll(); break;
    case ui::Property::Items:
    case ui::Property::Selection: syncItems(); break;
    case ui::Property::Picture:
    case ui::Property::Stacking: break;
    }
    if (isPainted())
        w->update();
}

void ControlView::syncGeometry()
{
    if (m_control->kind() == ControlKind::Line) {
        const ui::LineEnds e = m_control->lineEnds();
        const int pad = m_control->lineWidthPixels() / 2 + 1;
        const QPoint a(pixelsFloor(e.x1), pixelsFloor(e.y1));
        const QPoint b(pixelsFloor(e.x2), pixelsFloor(e.y2));
        const QRect box = QRect(a, b).normalized().adjusted(-pad, -pad, pad, pad);
        m_widget->setGeometry(box);
        return;
    }
    const ui::Rect r = m_control->rect();
    m_widget->setGeometry(pixelsFloor(r.left), pixelsFloor(r.top), ui::twipsToPixels(r.width),
                          ui::twipsToPixels(r.height));
}

void ControlView::syncText()
{
    FlagScope syncing(m_syncing);
    if (auto* edit = qobject_cast<QLineEdit*>(m_widget.data())) {
        const QString want = widgetText(m_control->text(), false);
        if (edit->text() != want)
            edit->setText(want);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(m_widget.data())) {
        const QString want = widgetText(m_control->text(), true);
        if (plain->toPlainText() != want)
            plain->setPlainText(want);
    }
}

void ControlView::syncColors()
{
    if (isPainted() || m_type == WidgetType::ScrollBar)
        return;
    QPalette pal = m_widget->palette();
    const QColor back = toQColor(m_control->backColor());
    const QColor fore = toQColor(m_control->foreColor());
    pal.setColor(QPalette::Base, back);
    pal.setColor(QPalette::Button, back);
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::Text, fore);
    pal.setColor(QPalette::ButtonText, fore);
    pal.setColor(QPalette::WindowText, fore);
    m_widget->setPalette(pal);
}

void ControlView::syncStyle()
{
    if (m_control->kind() == ControlKind::TextBox && wantedType() != m_type) {
        // A text box switched between one line and many: a new widget in the old one's place.
        keepTypedText();
        QPointer<QWidget> old = m_widget;
        createWidget(old->parentWidget());
        m_widget->stackUnder(old);
        old->removeEventFilter(this);
        old->hide();
        old->deleteLater();
        syncAll();
        return;
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(m_widget.data())) {
        const ui::ScrollBars bars = m_control->scrollBars();
        const bool h = bars == ui::ScrollBars::Horizontal || bars == ui::ScrollBars::Both;
        const bool v = bars == ui::ScrollBars::Vertical || bars == ui::ScrollBars::Both;
        plain->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        plain->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // Without a horizontal bar long lines wrap, as they do in a classic multi-line box.
        plain->setLineWrapMode(h ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        plain->setReadOnly(m_control->isLocked());
    } else if (auto* edit = qobject_cast<QLineEdit*>(m_widget.data())) {
        edit->setReadOnly(m_control->isLocked());
        // 32767 is the line edit's own default.
        edit->setMaxLength(m_control->maxLength() > 0 ? m_control->maxLength() : 32767);
    }
}

void ControlView::syncScroll()
{
    auto* bar = qobject_cast<QScrollBar*>(m_widget.data());
    if (!bar)
        return;
    FlagScope syncing(m_syncing);
    const int lo = m_control->minimum();
    const int hi = m_control->maximum();
    // A range that runs downwards (maximum below minimum) still has its minimum at the left or
    // top end.
    bar->setInvertedAppearance(hi < lo);
    bar->setRange(std::min(lo, hi), std::max(lo, hi));
    bar->setSingleStep(m_control->smallChange());
    bar->setPageStep(m_control->largeChange());
    bar->setValue(m_control->value());
}

void ControlView::syncItems()
{
    if (m_selecting) {
        // A handler of the user's selection changed the list (a folder list that moved to the
        // chosen folder). The list widget is still inside its selection signal, where emptying
        // it is unsafe: refill it once the signal is over.
        QTimer::singleShot(0, this, [this] {
            if (m_control)
                syncItems();
        });
        return;
    }
    FlagScope syncing(m_syncing);
    if (auto* list = qobject_cast<QListWidget*>(m_widget.data()))
        fillListWidget(*list, *m_control);
    else if (auto* combo = qobject_cast<QComboBox*>(m_widget.data()))
        fillComboBox(*combo, *m_control);
}

void ControlView::syncCursor()
{
    switch (m_control->mousePointer()) {
    case ui::MousePointer::Default: m_widget->unsetCursor(); break;
    case ui::MousePointer::Arrow: m_widget->setCursor(Qt::ArrowCursor); break;
    case ui::MousePointer::Hand: m_widget->setCursor(Qt::PointingHandCursor); break;
    case ui::MousePointer::IBeam: m_widget->setCursor(Qt::IBeamCursor); break;
    case ui::MousePointer::Custom: m_widget->setCursor(cursorOf(m_control->mouseIcon())); break;
    }
}

// --- widget input to the model -------------------------------------------------------------

bool ControlView::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_control || !m_widget)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: return mousePress(watched, static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        return mouseRelease(watched, static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonDblClick:
        return mouseDoubleClick(watched, static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove: return mouseMove(watched, static_cast<QMouseEvent*>(event));
    case QEvent::KeyPress: return keyPress(watched, static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (watched == m_widget)
            focusChanged(event->type() == QEvent::FocusIn);
        return false;
    case QEvent::Close:
        if (m_control->kind() != ControlKind::Surface || watched != m_widget)
            return false;
        // Closing the window from its title bar unloads the form; the program decides the rest.
        event->ignore();
        m_renderer.closeRequested(m_control->form());
        return true;
    default: return false;
    }
}

// Tab, Shift+Tab and Ctrl+Tab move the focus within the panel (a multi-line box types a Tab and
// lets Ctrl+Tab out); Return and Space click a label or picture that acts as a button.
bool ControlView::keyboardKey(int key, int shift)
{
    const bool ctrl = (shift & ui::shiftkeys::ctrl) != 0;
    const bool forward = (shift & ui::shiftkeys::shift) == 0;
    if (key == ui::keys::tab && (ctrl || m_type != WidgetType::PlainText))
        return ui::moveFocus(*m_control, forward);
    if ((key == ui::keys::enter || key == ui::keys::space) && isPainted() && !ctrl
        && m_control->reactsToClick()) {
        ui::keyClick(*m_control);
        return true;
    }
    return false;
}

void ControlView::focusChanged(bool in)
{
    if (isPainted() && m_control->kind() != ControlKind::Surface) {
        if (in)
            focusframe::focusIn(*m_widget);
        else
            focusframe::focusOut(*m_widget);
    }
    ui::Form& form = m_control->form();
    if (in)
        form.noteFocus(m_control);
    else if (form.focusedControl() == m_control)
        form.noteFocus(nullptr);
}

ui::MouseEvent ControlView::modelEvent(QObject* watched, QMouseEvent* e, int button) const
{
    QPoint p = e->position().toPoint();
    if (watched != m_widget)
        p = static_cast<QWidget*>(watched)->mapTo(m_widget, p);
    return {button, classicShift(e->modifiers()), ui::pixelsToTwips(p.x()),
            ui::pixelsToTwips(p.y())};
}

// Painted controls take the mouse for themselves; a press the control cannot take (it is
// disabled) goes on to its container, as it would reach the container on the classic system.
// Native widgets see every event after the control has.
bool ControlView::mousePress(QObject* watched, QMouseEvent* e)
{
    focusframe::mousePressed();
    m_renderer.noteMouse(e->globalPosition().toPoint(), e->buttons());
    const int button = classicButton(e->button());
    if (!button)
        return false;
    const bool reached = m_control->mouseDown(modelEvent(watched, e, button));
    if (!m_control)
        return true;  // the form went away in the handler
    if (!reached)
        return false;
    m_clickArmed = button == ui::buttons::left;
    return isPainted();
}

bool ControlView::mouseRelease(QObject* watched, QMouseEvent* e)
{
    m_renderer.noteMouse(e->globalPosition().toPoint(), e->buttons());
    const int button = classicButton(e->button());
    if (!button)
        return false;
    const ui::MouseEvent me = modelEvent(watched, e, button);
    const bool reached = m_control->mouseUp(me);
    if (!m_control)
        return true;
    if (!reached)
        return false;
    const bool clicks = isPainted() || m_type == WidgetType::LineEdit
        || m_type == WidgetType::PlainText || m_type == WidgetType::Custom;
    if (button == ui::buttons::left && m_clickArmed) {
        m_clickArmed = false;
        const QPoint at(ui::twipsToPixels(me.x), ui::twipsToPixels(me.y));
        if (clicks && m_widget->rect().contains(at))
            m_control->click();
        if (!m_control)
            return true;
    }
    return isPainted();
}

// The second press of a double-click raises DblClick in place of MouseDown (the first press
// and release have raised MouseDown, MouseUp and Click); its release raises MouseUp only.
bool ControlView::mouseDoubleClick(QObject* watched, QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return mousePress(watched, e);
    m_renderer.noteMouse(e->globalPosition().toPoint(), e->buttons());
    const bool reached = m_control->doubleClick();
    if (!m_control)
        return true;
    if (!reached)
        return false;
    m_clickArmed = false;
    // A folder list that moved into the entry has new entries: the press was meant for the
    // old ones, so the list widget never sees it.
    return isPainted() || m_control->kind() == ControlKind::FolderList;
}

bool ControlView::mouseMove(QObject* watched, QMouseEvent* e)
{
    m_renderer.noteMouse(e->globalPosition().toPoint(), e->buttons());
    const bool reached = m_control->mouseMove(modelEvent(watched, e, classicButtons(e->buttons())));
    if (!m_control)
        return true;
    if (!reached)
        return false;
    return isPainted();
}

bool ControlView::keyPress(QObject* watched, QKeyEvent* e)
{
    focusframe::keyPressed();
    if (m_forwarding || watched != m_widget)
        return false;
    // Keys that the focused widget passes up to its containers were that widget's keys.
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus != m_widget)
        return false;
    if (const int vk = virtualKey(e->key())) {
        // The form's own keys have been offered already (FormKeys).
        const int shift = classicShift(e->modifiers());
        const int after = m_control->keyDown(vk, shift);
        if (!m_control || after == 0)
            return true;
        if (keyboardKey(after, shift))
            return true;
        // Return presses the focused button, as a person expects of a button (Space already
        // does, by the widget's own rule).
        if (auto* button = qobject_cast<QPushButton*>(m_widget.data());
            button && after == ui::keys::enter) {
            button->click();
            return true;
        }
    }
    const QString text = e->text();
    if (text.isEmpty())
        return false;
    const char32_t typed = text.toUcs4().value(0);
    if (typed < 32 && typed != 8 && typed != 9 && typed != 13 && typed != 27)
        return false;  // Ctrl combinations are no characters
    const char32_t after = m_control->keyPress(typed);
    if (!m_control || after == 0)
        return true;
    if (after != typed) {
        // The handler replaced the character: the widget gets the new one instead.
        QKeyEvent replaced(QEvent::KeyPress, 0, e->modifiers(), QString::fromUcs4(&after, 1));
        FlagScope forwarding(m_forwarding);
        QCoreApplication::sendEvent(watched, &replaced);
        return true;
    }
    return false;
}

} // namespace ui::qt
