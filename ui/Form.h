// A form: one top-level window held as data. It owns its surface (the window's own background,
// which takes MouseDown like any control) and every control on it, finds them by name, and
// tells its observers (the renderer) what changed. Forms live in an Application, which hands
// them the clock for their timers and the host for the window move loop.
#pragma once

#include "ui/Clock.h"
#include "ui/Control.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace ui {

class Application;

enum class WindowStyle {
    Borderless,   // no border, no title bar
    FixedSingle,  // title bar and a fixed border, no minimise or maximise button
};

// FullScreen covers the display. Desktop covers it too, as the desktop itself: a window
// manager keeps it beneath every other window, undecorated and out of its task list and pager.
enum class WindowPlacement { Manual, CenterScreen, FullScreen, Desktop };

class FormObserver {
public:
    virtual ~FormObserver() = default;
    virtual void controlAdded(Control&) {}
    virtual void controlChanged(Control&, Property) {}
    virtual void formChanged(Form&) {}
    virtual void focusRequested(Control&) {}
    virtual void uncoverRequested(Control&) {}
    virtual void programsRequested(Form&) {}
};

class Form {
public:
    Form(Application& app, std::string name);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    ~Form();

    const std::string& name() const { return m_surface->name(); }
    Application& application() const { return m_app; }
    Clock& clock() const;

    // The window's own surface: size, background colour and picture, pointer, MouseDown.
    Control& surface() { return *m_surface; }
    const Control& surface() const { return *m_surface; }

    // Adds a control to a container of this form (the surface when parent is null).
    Control& add(ControlKind kind, std::string name, Control* parent = nullptr);

    Control* find(const std::string& name) const;
    // Like find, but a missing name is a programming error: throws std::out_of_range naming it.
    Control& get(const std::string& name) const;
    // Every control in the form, parents before children, each container bottom to top.
    std::vector<Control*> allControls() const;

    // --- the window ---------------------------------------------------------------------
    const std::string& caption() const { return m_caption; }
    void setCaption(std::string caption);
    WindowStyle style() const { return m_style; }
    void setStyle(WindowStyle style);
    WindowPlacement placement() const { return m_placement; }
    void setPlacement(WindowPlacement placement);
    bool showInTaskbar() const { return m_showInTaskbar; }
    void setShowInTaskbar(bool show);
    // A bar of this desktop form along the top or bottom edge of the display (the taskbar):
    // other programs' windows are kept off that edge, also when maximised. Null for none.
    const Control* reservedEdge() const { return m_reservedEdge; }
    void setReservedEdge(const Control* bar);
    // Asks that a control of this desktop form, shown just now, be seen: where programs'
    // windows cover it, the window manager is asked to show the desktop, which puts the
    // programs away until the person goes back to one of them or starts another. The renderer
    // judges whether anything covers it; nothing happens for a form of another placement.
    void uncover(Control& control);
    // The person went on from this desktop form to a program (one just started): programs'
    // windows the window manager put away to show the desktop come back, the new one above
    // them. A window manager that shows the desktop would otherwise keep the new program's
    // window hidden too, unless it takes the focus.
    void showPrograms();
    // Client size in twips.
    Size clientSize() const { return {m_surface->width(), m_surface->height()}; }
    void setClientSize(Size size) { m_surface->resize(size.width, size.height); }

    bool isVisible() const { return m_surface->isVisible(); }
    void show();
    void hide();
    // Closes the window for good: hides it and stops its timers. The form object stays until
    // its owner drops it, but never shows again.
    void unload();
    bool isUnloaded() const { return m_unloaded; }
    // Runs once when the form unloads, whichever way: its own code, or the close box of its
    // title bar (the renderer unloads the form then). Not run when the form object goes.
    std::function<void()> onUnload;

    // Modal forms (a message box) block input to the other forms while they show, except to
    // forms shown after them: a modal game window can still show its own modal message box.
    bool isModal() const { return m_modal; }
    void setModal(bool modal);
    // Whether this form, while showing modally, keeps input from `other`.
    bool blocksInputTo(const Form& other) const;

    // Keyboard focus: setFocus asks the renderer to move it; the renderer reports where it
    // went (noteFocus, null when no control of the form has it), and focusedControl() says so.
    void setFocus(Control& control);
    Control* focusedControl() const { return m_focused; }
    void noteFocus(Control* control) { m_focused = control; }

    // The form's own keys, which work wherever the focus is: the renderer hands every key
    // pressed in the window here before the focused control has it. A handler that sets the
    // key to 0 swallows it.
    std::function<void(KeyEvent&)> onKeyPreview;
    // Returns the key after the handler, 0 when it was swallowed. A form a person could not
    // reach (hidden, unloaded, or behind a modal box) runs nothing and passes the key on.
    int previewKey(int keyCode, int shift = 0);

    // The host's window move loop (a title drag): the control follows the mouse until the
    // button is released, clipped by its container. Given the form's surface, the whole window
    // follows the mouse (a borderless window dragged by a bar of its own). Returns at once.
    void beginMoveLoop(Control& control);

    void addObserver(FormObserver* observer);
    void removeObserver(FormObserver* observer);

private:
    friend class Control;
    void registerControl(Control& control);
    void notifyAdded(Control& control);
    void notifyChanged(Control& control, Property property);
    void notifyFormChanged();

    Application& m_app;
    std::unique_ptr<Control> m_surface;
    std::unordered_map<std::string, Control*> m_byName;
    std::vector<FormObserver*> m_observers;

    std::string m_caption;
    WindowStyle m_style = WindowStyle::Borderless;
    WindowPlacement m_placement = WindowPlacement::Manual;
    bool m_showInTaskbar = true;
    const Control* m_reservedEdge = nullptr;
    bool m_unloaded = false;
    bool m_modal = false;
    unsigned long m_shownOrder = 0; // when it last became visible, in the application's count
    Control* m_focused = nullptr;
};

} // namespace ui
