// The looks the desktop's parts share: window-panel titles and the labels used as buttons.
#pragma once

#include "ui/ControlTable.h"

namespace desktop::looks {

inline const ui::Font kOcrFont{"OCR A Extended", 14.25, true};

// A window panel's title: grey, single border, centred.
inline const ui::Look kTitle{kOcrFont, std::nullopt, ui::colors::titleGrey, false,
                             ui::Border::Single, ui::Alignment::Center, std::nullopt};

// A label used as a button: white, single border, centred.
inline const ui::Look kButton{kOcrFont, std::nullopt, ui::colors::white, false,
                              ui::Border::Single, ui::Alignment::Center, std::nullopt};

} // namespace desktop::looks
