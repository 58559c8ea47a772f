// The menu panel `menuber`: the pop-up list that the taskbar's "Menu" button shows. It has no
// title and no close picture; choosing an entry or pressing the screen background hides it.
#pragma once

#include <string>

namespace ui {
class Control;
}

namespace desktop {

class Screen;
struct EntryPoint;

class MenuPanel {
public:
    explicit MenuPanel(Screen& screen);

    ui::Control& box() const { return m_box; }
    // What the entry labelled `labelName` runs (std::out_of_range when the menu has none).
    static const EntryPoint& entryPoint(const std::string& labelName);

private:
    ui::Control& m_box;
};

} // namespace desktop
