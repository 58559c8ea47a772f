// The font names the system's forms use, mapped onto fonts a Debian host has (see
// docs/fonts.md). Sizes are points at 96 dots per inch, turned into pixel sizes so that a
// 1024 × 768 layout fits as designed whatever the display reports.
#pragma once

#include "ui/Look.h"

#include <QFont>
#include <QString>

namespace ui::qt {

// The host family for a form's font name; names without a mapping pass through.
QString hostFamily(const std::string& name, bool bold);

// Points at 96 dpi, rounded to whole pixels (9 pt → 12 px, 14.25 pt → 19 px).
int pointsToPixels(double points);

QFont toQFont(const ui::Font& font);

} // namespace ui::qt
