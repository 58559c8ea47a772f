#include "shell/desktop/EntryPoint.h"

#include "shell/desktop/Screen.h"

namespace desktop {

void addPopupEntries(Screen& screen, ui::Control& popup, const std::vector<PopupEntry>& entries)
{
    for (const PopupEntry& entry : entries) {
        if (!existsOn(entry.screens, screen.id()))
            continue;
        ui::Control& label = ui::buildControl(screen.form(), popup, entry.label);
        const EntryPoint point = entry.point;
        label.onClick = [&screen, &popup, point] { screen.activate(point, &popup); };
    }
}

} // namespace desktop
