// One tab-separated line per control of a form: form (see below), name, kind, left, top, width, height,
// visible (1/0, the control's own flag), and the caption (or, for a text box, the text) with
// tabs and line breaks written as \t, \r and \n. The form's own row (kind "form") carries the
// window's caption; a line's row gives the box its two ends span. Then three columns for
// assistive technology: showing (1/0: it and every container above it visible), click (1/0: a
// Click handler is bound) and the name a screen reader gives it, escaped as the caption.
// Last, the left and top of the box on the form (its containers' places added), so that a
// script finds where on the screen to click a control it knows by name.
#pragma once

#include "ui/Form.h"

#include <ostream>

namespace formdump {

// Forms of the other programs are named with the program first ("tinyplay1:main"), since
// their form names repeat the shell's.
void dump(std::ostream& out, const ui::Form& form, const std::string& program = {});

} // namespace formdump
