// One tab-separated line per control of a form: form, name, kind, left, top, width, height,
// visible (1/0, the control's own flag), and the caption (or, for a text box, the text) with
// tabs and line breaks written as \t, \r and \n.
#pragma once

#include "ui/Form.h"

#include <ostream>

namespace formdump {

void dump(std::ostream& out, const ui::Form& form);

} // namespace formdump
