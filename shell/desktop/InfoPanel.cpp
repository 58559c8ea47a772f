/*
 * Fills the existing `Picture3` control with the logo, a rule and the centred credit line; the
 * panel object keeps no state of its own.
 */
#include "shell/desktop/InfoPanel.h"

#include "ui/ControlTable.h"
#include "ui/Form.h"

namespace desktop {

namespace {

const std::vector<ui::ControlSpec> kContents = {
    ui::image("logoif", {720, 480, 4350, 1410}).picture("logo", 290, 94).stretched(),
    ui::line("infoRule", {240, 1920, 5400, 1920}),
    ui::label("Label3", {0, 2040, 5655, 255}, "Mirel - a desktop of your own, made with care")
        .transparent()
        .align(ui::Alignment::Center)
        .font("ＭＳ Ｐゴシック", 12, true),
};

} // namespace

InfoPanel::InfoPanel(ui::Form& form)
{
    // `Picture3` must already be on the form, because the contents are built into it by name.
    ui::buildControls(form, form.get("Picture3"), kContents);
}

} // namespace desktop
