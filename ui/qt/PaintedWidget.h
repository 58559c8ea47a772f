// The widget of the controls the program draws itself: a form's surface, containers, labels,
// images, lines, shapes and the web view's place. It paints only from the control's state;
// input reaches the control through its ControlView.
#pragma once

#include <QFontMetrics>
#include <QString>
#include <QWidget>

namespace ui {
class Control;
}

namespace ui::qt {

// The text a label draws in `width` pixels: its caption, ended in "…" where it does not fit
// and the label asks for that.
QString labelText(const ui::Control& control, const QFontMetrics& metrics, int width);

class PaintedWidget final : public QWidget {
public:
    PaintedWidget(const ui::Control& control, QWidget* parent);

    // The control is going away: paint nothing more from it.
    void detach() { m_control = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintBox(QPainter& p) const;
    void paintLabel(QPainter& p) const;
    void paintImage(QPainter& p) const;
    void paintLine(QPainter& p) const;
    void paintBorder(QPainter& p) const;

    const ui::Control* m_control;
};

} // namespace ui::qt
