#include "tools/formdump/FormDump.h"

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

} // namespace

void dump(std::ostream& out, const ui::Form& form, const std::string& program)
{
    const std::string formName = program.empty() ? form.name() : program + ":" + form.name();
    for (const ui::Control* c : form.allControls()) {
        const bool textual = c->kind() == ui::ControlKind::TextBox;
        const ui::Rect r = c->rect();
        out << formName << '\t' << c->name() << '\t' << ui::kindName(c->kind()) << '\t'
            << r.left << '\t' << r.top << '\t' << r.width << '\t' << r.height << '\t'
            << (c->isVisible() ? 1 : 0) << '\t' << escaped(textual ? c->text() : c->caption())
            << '\n';
    }
}

} // namespace formdump
