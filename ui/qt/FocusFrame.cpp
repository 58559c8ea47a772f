/*
 * One shared Frame, made on first use and reparented onto whichever drawn control has the focus,
 * shows only in keyboard mode. keyPressed turns that mode on and mousePressed turns it off. The
 * target is remembered on focusIn so that the first key after a mouse press can show the frame on
 * it. The QPointer globals turn null when their widget is destroyed, and the frame is deleted with
 * the control it sits on.
 */
#include "ui/qt/FocusFrame.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace ui::qt::focusframe {

namespace {

class Frame final : public QWidget {
public:
    explicit Frame(QWidget* parent) : QWidget(parent)
    {
        // Clicks pass through to the control beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("focusFrame"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QPen pen(Qt::black, 1, Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // The extra pixel on the right and bottom allows for drawRect with a one-pixel pen
        // reaching one pixel past the rectangle.
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
};

bool g_keyboard = false;
QPointer<Frame> g_frame;
QPointer<QWidget> g_target;

void showOn(QWidget& target)
{
    if (!g_frame)
        g_frame = new Frame(&target);
    else if (g_frame->parentWidget() != &target)
        g_frame->setParent(&target);
    g_frame->setGeometry(target.rect());
    g_frame->raise();
    g_frame->show();
}

void hideFrame()
{
    if (g_frame)
        g_frame->hide();
}

} // namespace

void keyPressed()
{
    // Only the first key after a mouse press acts.
    if (g_keyboard)
        return;
    g_keyboard = true;
    if (g_target && g_target->hasFocus())
        showOn(*g_target);
}

void mousePressed()
{
    g_keyboard = false;
    hideFrame();
}

void focusIn(QWidget& widget)
{
    g_target = &widget;
    if (g_keyboard)
        showOn(widget);
}

void focusOut(QWidget& widget)
{
    if (g_target == &widget)
        g_target = nullptr;
    // Hidden only if the frame sits on the widget losing the focus.
    if (g_frame && g_frame->parentWidget() == &widget)
        hideFrame();
}

bool isFrame(const QObject* object) { return object && object == g_frame.data(); }

} // namespace ui::qt::focusframe
