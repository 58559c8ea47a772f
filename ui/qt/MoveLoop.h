// The window move loop of a title drag: the control follows the mouse, measured from where the
// left button went down, until the button is released; the move that started the loop counts
// in full, so the grip stays under the pointer from the first step. The mouse is held inside the control's container,
// so the control may be left partly outside it but never lost. It runs as an event filter on
// the application, not as a loop of its own, so timers and other events go on meanwhile; the
// presses, moves and the release it uses reach no control.
#pragma once

#include "ui/Geometry.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

namespace ui {
class Control;
}

namespace ui::qt {

class MoveLoop final : public QObject {
public:
    ~MoveLoop() override;

    // container: the widget the control lies in (none for a window, which may go anywhere);
    // pressGlobal: where the left button went down; mouseGlobal: where the mouse is now.
    void start(ui::Control& control, QWidget* container, QPoint pressGlobal, QPoint mouseGlobal);
    void stop();
    bool isRunning() const { return m_control != nullptr; }
    ui::Control* control() const { return m_control; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPoint clamped(QPoint global) const;
    void follow(QPoint mouseGlobal);

    ui::Control* m_control = nullptr;
    QPointer<QWidget> m_container;
    QPoint m_startMouse;
    ui::Point m_startPlace;
};

} // namespace ui::qt
