#include "shell/desktop/FailureNote.h"

#include "shell/desktop/Looks.h"
#include "shell/desktop/SettingsLooks.h"
#include "ui/ControlTable.h"
#include "ui/Form.h"

namespace desktop {

namespace {

// 464 × 144 pixels in the middle of the 1024 × 768 screen.
constexpr ui::Rect kBox{4200, 4680, 6960, 2160};

const ui::ControlSpec kNoteBox = ui::container("failnote", kBox).back(ui::colors::white).bordered().hidden();

std::vector<ui::ControlSpec> noteContents()
{
    ui::Look text = looks::pageCaption();
    text.transparent = false;
    text.backColor = ui::colors::white;
    text.font = looks::font(looks::kPGothic, 10.5, false);
    return {
        ui::label("failtitle", {0, 0, 6585, 375}, "Mirel").look(looks::kTitle),
        ui::image("clsfail", {6570, 0, 375, 375}).picture("close", 25, 25),
        // A locked text box wraps a long path anywhere and lets the person copy it.
        ui::textBox("failtext", {120, 480, 6690, 1080}).multiLine(ui::ScrollBars::Vertical).readOnly().look(text),
        ui::label("failok", {2880, 1665, 1215, 375}, "OK").look(looks::kButton),
    };
}

} // namespace

FailureNote::FailureNote(ui::Form& form) : m_form(form), m_box(ui::buildControl(form, form.surface(), kNoteBox))
{
    ui::buildControls(form, m_box, noteContents());
    ui::labelBoxes(form, {{"failtext", "failtitle"}});
    form.get("failok").onClick = [this] { hide(); };
    form.get("clsfail").onClick = [this] { hide(); };
}

void FailureNote::show(const std::string& message)
{
    m_form.get("failtext").setText(message);
    // Parts may add controls to the screen after it is built; the note lies above them all.
    m_form.surface().stackTopToBottom({m_box.name()});
    m_box.show();
}

void FailureNote::hide() { m_box.hide(); }

bool FailureNote::isShowing() const { return m_box.isShowing(); }

std::string FailureNote::message() const { return m_form.get("failtext").text(); }

} // namespace desktop
