#include "tools/formdump/FormDump.h"

#include <algorithm>
#include <cstdlib>

namespace formdump {

namespace {

std::string escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\\': out += "\\\\"; break;
        default: out += c;
        }
    }
    return out;
}

// A line has no box of its own: its row gives the box between its two ends.
ui::Rect boxOf(const ui::Control& c)
{
    if (c.kind() != ui::ControlKind::Line)
        return c.rect();
    const ui::LineEnds e = c.lineEnds();
    return {std::min(e.x1, e.x2), std::min(e.y1, e.y2), std::abs(e.x2 - e.x1),
            std::abs(e.y2 - e.y1)};
}

// The box's place on the form: its container's place plus its own.
ui::Point placeOnForm(const ui::Control& c, const ui::Rect& box)
{
    const ui::Point origin = c.parent() ? c.parent()->originOnForm() : ui::Point{};
    return {origin.x + box.left, origin.y + box.top};
}

const std::string& textOf(const ui::Form& form, const ui::Control& c)
{
    if (&c == &form.surface())
        return form.caption();
    return c.kind() == ui::ControlKind::TextBox ? c.text() : c.caption();
}

} // namespace

void dump(std::ostream& out, const ui::Form& form, const std::string& program)
{
    const std::string formName = program.empty() ? form.name() : program + ":" + form.name();
    for (const ui::Control* c : form.allControls()) {
        const ui::Rect r = boxOf(*c);
        const ui::Point onForm = placeOnForm(*c, r);
        out << formName << '\t' << c->name() << '\t' << ui::kindName(c->kind()) << '\t'
            << r.left << '\t' << r.top << '\t' << r.width << '\t' << r.height << '\t'
            << (c->isVisible() ? 1 : 0) << '\t' << escaped(textOf(form, *c)) << '\t'
            << (c->isShowing() ? 1 : 0) << '\t' << (c->reactsToClick() ? 1 : 0) << '\t'
            << escaped(c->accessibleName()) << '\t' << onForm.x << '\t' << onForm.y << '\n';
    }
}

} // namespace formdump
