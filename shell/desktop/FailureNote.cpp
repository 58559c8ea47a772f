#include "shell/desktop/FailureNote.h"

#include "shell/desktop/Looks.h"
#include "shell/desktop/SettingsLooks.h"
#include "ui/ControlTable.h"
#include "ui/Form.h"

#include <algorithm>

namespace desktop {

namespace {

// 464 × 144 pixels, in the middle of the 1024 × 768 screen unless something is in the way.
constexpr ui::Rect kBox{4200, 4680, 6960, 2160};

// Where the note may lie, in the order it is preferred: the middle, then the corners and edges
// above the taskbar (whose top is at 10440), each 120 twips clear of the screen's edges.
constexpr ui::Point kPlaces[] = {
    {4200, 4680}, {120, 120}, {8280, 120}, {120, 8160}, {8280, 8160},
    {4200, 120},  {4200, 8160}, {120, 4680}, {8280, 4680},
};

long long overlap(const ui::Rect& a, const ui::Rect& b)
{
    const long long width = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
    const long long height = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
    return width > 0 && height > 0 ? width * height : 0;
}

// The place that covers least of what is on the screen; the first such place in the order.
ui::Point placeClearOf(const std::vector<ui::Rect>& taken)
{
    ui::Point best = kPlaces[0];
    long long least = -1;
    for (const ui::Point& p : kPlaces) {
        long long covered = 0;
        for (const ui::Rect& r : taken)
            covered += overlap({p.x, p.y, kBox.width, kBox.height}, r);
        if (least < 0 || covered < least) {
            least = covered;
            best = p;
        }
    }
    return best;
}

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

void FailureNote::show(const std::string& message, const std::vector<ui::Rect>& taken)
{
    m_form.get("failtext").setText(message);
    const ui::Point place = placeClearOf(taken);
    m_box.move(place.x, place.y);
    // Parts may add controls to the screen after it is built; the note lies above them all.
    m_form.surface().stackTopToBottom({m_box.name()});
    m_box.show();
}

void FailureNote::hide() { m_box.hide(); }

bool FailureNote::isShowing() const { return m_box.isShowing(); }

std::string FailureNote::message() const { return m_form.get("failtext").text(); }

} // namespace desktop
