// The menu panel `menuber`: the pop-up list that the taskbar's "Menu" button shows. It has no
// title and no close picture; choosing an entry or pressing the screen background hides it.
#pragma once

namespace ui {
class Control;
}

namespace desktop {

class Screen;

class MenuPanel {
public:
    explicit MenuPanel(Screen& screen);

    ui::Control& box() const { return m_box; }

private:
    ui::Control& m_box;
};

} // namespace desktop
