// One form shown as a top-level window: the window's frame, place and visibility follow the
// form, and a ControlView shows each of its controls, stacked as the form stacks them.
// The window is made when the form is first shown, and a control's widget when the control
// first shows: a program loads many forms and panels it shows only later or never, and their
// widgets would cost start time and memory (a hidden text box alone loads the font database).
#pragma once

#include "ui/Form.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <unordered_map>

class QRect;
class QWidget;

namespace ui::qt {

class ControlView;
class PaintedWidget;
class Renderer;
class StageFrame;

class FormView final : public QObject, public ui::FormObserver {
public:
    FormView(Renderer& renderer, ui::Form& form);
    ~FormView() override;

    ui::Form* form() const { return m_form; }
    // The form's surface: null until the form is first shown.
    QWidget* window() const;
    // The top-level window the surface shows in: the surface itself, or the frame around it of
    // a screen-covering form on a display larger than the stage (DisplayScale.h).
    QWidget* topLevel() const;
    ControlView* viewOf(const ui::Control& control) const;

    // The form is going away (perhaps inside one of its own handlers): hide the window, stop
    // reading the form; the caller deletes this view later.
    void detach();

    void controlAdded(ui::Control& control) override;
    void controlChanged(ui::Control& control, ui::Property property) override;
    void formChanged(ui::Form& form) override;
    void focusRequested(ui::Control& control) override;
    void uncoverRequested(ui::Control& control) override;
    void programsRequested(ui::Form& form) override;

private:
    bool isBuilt() const { return !m_views.empty(); }
    void build();
    void addView(ui::Control& control);
    QWidget* containerWidget(const ui::Control& control) const;
    void makeWidgets(ui::Control& control, bool place);
    void placeAmongSiblings(const ui::Control& control);
    void restack(const ui::Control& container);
    void applyWindow();
    void applyVisibility();
    void applyReservedEdge();
    QRect placeInWindow(const ui::Control& control) const;
    void releaseWidgets();

    Renderer& m_renderer;
    ui::Form* m_form;
    QPointer<StageFrame> m_frame;
    QPointer<PaintedWidget> m_window;
    std::unordered_map<const ui::Control*, std::unique_ptr<ControlView>> m_views;
    const ui::Control* m_pendingFocus = nullptr;  // asked for before its widget was made
};

} // namespace ui::qt
