// The window of a full-screen or desktop form on a display larger than the stage: it covers the
// whole display in the colour of the form's surface, which sits in its middle at the stage's
// size, so the margins look like part of the screen; the mouse there acts on the surface's
// nearest edge (a click anywhere ends the screen saver), and keys that reach the window while
// no control has the focus go to the surface, as they do where the surface is the window.
#pragma once

#include <QWidget>

namespace ui {
class Control;
}

namespace ui::qt {

// The property that marks the frame, for the accessibility factory, which is asked of objects
// that carry no type information and so never casts an unmarked one.
inline constexpr char kStageProperty[] = "mirelStage";

class StageFrame final : public QWidget {
public:
    explicit StageFrame(const ui::Control& surface);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Closing the window is closing the form: the surface decides.
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override { toSurface(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { toSurface(event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { toSurface(event); }
    void mouseMoveEvent(QMouseEvent* event) override { toSurface(event); }

private:
    QWidget* surfaceWidget() const;
    void toSurface(QMouseEvent* event);

    const ui::Control* m_surface;
    bool m_forwardingKey = false;  // a key the surface left comes back to its parent, this
};

} // namespace ui::qt
