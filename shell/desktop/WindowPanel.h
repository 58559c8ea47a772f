// The frame every window panel shares: the panel box, its title label and close picture, and
// the rules for opening, closing, rolling up and dragging. The contents of a panel belong to
// its own part, which adds them to frame() by name.
#pragma once

#include "shell/desktop/PanelTable.h"
#include "ui/Events.h"

#include <functional>

namespace ui {
class Control;
class Form;
} // namespace ui

namespace desktop {

class WindowPanel {
public:
    WindowPanel(ui::Form& form, ScreenId screen, const PanelSpec& spec);
    WindowPanel(const WindowPanel&) = delete;
    WindowPanel& operator=(const WindowPanel&) = delete;

    const PanelSpec& spec() const { return m_spec; }
    ui::Control& frame() const { return m_frame; }
    // The size the panel opens at on its screen.
    ui::Size openSize() const { return m_openSize; }

    // Enables the window-state entry, sets the open size and shows the panel. Never moves it.
    void open();
    // Hides the panel and disables its window-state entry; place, size and contents stay.
    void close();
    // Switches between the restore height and the rolled-up height; any other height (a panel
    // just opened at a size of its own) goes to the restore height.
    void toggleRollUp();
    // A mouse move over the title with the left button alone held hands the panel to the
    // window move loop.
    void dragTitle(const ui::MouseEvent& e);

    // Runs after open(), for a part whose opening does more than the common rule.
    std::function<void()> onOpened;
    // Runs after the close picture has closed the panel.
    std::function<void()> onClosed;

private:
    void build();
    void bindHandlers();
    void setStateEntryEnabled(bool enabled);

    ui::Form& m_form;
    const PanelSpec& m_spec;
    ui::Size m_openSize;
    ui::Control& m_frame;
};

} // namespace desktop
