// The contents of Screen 1's information panel `Picture3`: the logo, a rule and the credit line.
// It has no actions beyond the common ones of its frame.
#pragma once

namespace ui {
class Form;
}

namespace desktop {

class InfoPanel {
public:
    explicit InfoPanel(ui::Form& form);
};

} // namespace desktop
