/*
 * Adds the store controls that the start-up fills. These are six launcher slot buttons with their
 * hidden path boxes in `Picture5` on every screen. On Screen 1 only, a message box also goes in
 * `Picture11`, linked to the messenger's title label.
 */
#include "shell/desktop/PanelStores.h"

#include "settings/Settings.h"
#include "ui/ControlTable.h"
#include "ui/Form.h"

#include <string>

namespace desktop {

namespace {

constexpr int kSlots = 6;

// Slot n (1…6): its button and, beyond the panel's right edge and never shown, its path store.
std::vector<ui::ControlSpec> slotControls(int n)
{
    // Slot 1's row is at 720 and slot 6's at 4320, the same steps the launcher settings page uses.
    const ui::Twips row = 720 + 720 * (n - 1);
    const std::string digit = std::to_string(n);
    return {
        ui::label("laun" + digit, {120, row, 2415, 375}, "no")
            .back(ui::colors::titleGrey)
            .bordered()
            .align(ui::Alignment::Center)
            .font("ＭＳ Ｐゴシック", 14.25, true),
        ui::textBox("pat" + digit, {7560, row, 1815, 270}).hidden(),
    };
}

const ui::ControlSpec kMessageBox = ui::textBox("mesb", {120, 480, 3735, 1455})
                                        .multiLine(ui::ScrollBars::Vertical)
                                        .maxLength(settings::maxLoneTextLength)
                                        .font("ＭＳ Ｐゴシック", 12, true);

} // namespace

void addPanelStores(ui::Form& form, ScreenId id)
{
    ui::Control& launcher = form.get("Picture5");
    for (int n = 1; n <= kSlots; ++n)
        ui::buildControls(form, launcher, slotControls(n));
    if (id == ScreenId::One) {
        ui::buildControl(form, form.get("Picture11"), kMessageBox);
        // Links the box to `mlabel10`, the messenger panel's title.
        ui::labelBoxes(form, {{"mesb", "mlabel10"}});
    }
}

} // namespace desktop
