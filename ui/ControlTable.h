// Control tables: a part declares its controls as rows of data (name, kind, place, caption,
// look) near the top of its file and builds them in one call, so the file reads like the
// table it implements.
//
//     const std::vector<ui::ControlSpec> kControls = {
//         ui::label("mlabel4", {0, 0, 2295, 375}, "launcher").look(kTitleLook),
//         ui::image("clslaunc", {2280, 0, 375, 375}).picture("close", 25, 25),
//     };
//     ui::buildControls(form, panel, kControls);
#pragma once

#include "ui/Control.h"

#include <optional>
#include <string>
#include <vector>

namespace ui {

class Form;

// A bundle of look settings that several rows share (a title label, a button label).
struct Look {
    std::optional<Font> font;
    std::optional<Color> foreColor;
    std::optional<Color> backColor;
    std::optional<bool> transparent;
    std::optional<Border> border;
    std::optional<Alignment> alignment;
    std::optional<bool> wordWrap;
};

struct ControlSpec {
    ControlKind kind = ControlKind::Label;
    std::string name;
    Rect rect;
    std::string caption;  // a label's caption, a text box's text, a button's caption
    std::string parent;   // the container's name; empty: the container given to buildControls
    Look style;
    std::string toolTip;
    bool visible = true;
    bool enabled = true;
    std::string builtinPicture;  // name of a picture built into the program
    int pictureWidth = 0;
    int pictureHeight = 0;
    bool stretch = false;
    LineEnds ends;
    int lineWidth = 1;
    int interval = 0;
    bool isMultiLine = false;
    ScrollBars scrollBars = ScrollBars::None;
    bool locked = false;
    int lengthLimit = 0;
    std::string accessibleName;  // where neither caption nor tooltip names the control

    ControlSpec in(std::string container) const;
    ControlSpec look(const Look& l) const;
    ControlSpec font(const std::string& name, double points, bool bold = false) const;
    ControlSpec fore(Color c) const;
    ControlSpec back(Color c) const;
    ControlSpec transparent() const;
    ControlSpec bordered() const;
    ControlSpec align(Alignment a) const;
    ControlSpec wrap() const;
    ControlSpec tip(std::string text) const;
    ControlSpec hidden() const;
    ControlSpec disabled() const;
    ControlSpec picture(std::string builtinName, int widthPixels, int heightPixels) const;
    ControlSpec stretched() const;
    ControlSpec multiLine(ScrollBars bars) const;
    ControlSpec readOnly() const;
    ControlSpec maxLength(int characters) const;
    ControlSpec named(std::string accessibleName) const;
};

ControlSpec label(std::string name, Rect rect, std::string caption = {});
ControlSpec textBox(std::string name, Rect rect, std::string text = {});
ControlSpec button(std::string name, Rect rect, std::string caption);
ControlSpec container(std::string name, Rect rect);
ControlSpec image(std::string name, Rect rect);
ControlSpec shape(std::string name, Rect rect, Color fill);
ControlSpec line(std::string name, LineEnds ends, int widthPixels = 1);
ControlSpec timer(std::string name, int intervalMs, bool enabled = true);
ControlSpec control(ControlKind kind, std::string name, Rect rect);

// Adds each row to the form, inside `parent` (or the row's own named container), in order:
// later rows lie above earlier ones unless the part restacks them.
void buildControls(Form& form, Control& parent, const std::vector<ControlSpec>& table);
Control& buildControl(Form& form, Control& parent, const ControlSpec& spec);

// A text box and the label whose caption names it: rows of a part's table of text boxes.
struct BoxLabel {
    std::string box;
    std::string label;
};
// Names each box by its label's caption (Control::setLabel).
void labelBoxes(const Form& form, const std::vector<BoxLabel>& table);

// Applies the settings a Look names, leaving the others as they are.
void applyLook(Control& control, const Look& look);

} // namespace ui
