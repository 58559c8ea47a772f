#include "ui/ControlTable.h"

#include "ui/Form.h"

namespace ui {

ControlSpec ControlSpec::in(std::string containerName) const
{
    ControlSpec s = *this;
    s.parent = std::move(containerName);
    return s;
}

ControlSpec ControlSpec::look(const Look& l) const
{
    ControlSpec s = *this;
    if (l.font) s.style.font = l.font;
    if (l.foreColor) s.style.foreColor = l.foreColor;
    if (l.backColor) s.style.backColor = l.backColor;
    if (l.transparent) s.style.transparent = l.transparent;
    if (l.border) s.style.border = l.border;
    if (l.alignment) s.style.alignment = l.alignment;
    if (l.wordWrap) s.style.wordWrap = l.wordWrap;
    return s;
}

ControlSpec ControlSpec::font(const std::string& name, double points, bool bold) const
{
    ControlSpec s = *this;
    Font f;
    f.name = name;
    f.points = points;
    f.bold = bold;
    s.style.font = f;
    return s;
}

ControlSpec ControlSpec::fore(Color c) const
{
    ControlSpec s = *this;
    s.style.foreColor = c;
    return s;
}

ControlSpec ControlSpec::back(Color c) const
{
    ControlSpec s = *this;
    s.style.backColor = c;
    s.style.transparent = false;
    return s;
}

ControlSpec ControlSpec::transparent() const
{
    ControlSpec s = *this;
    s.style.transparent = true;
    return s;
}

ControlSpec ControlSpec::bordered() const
{
    ControlSpec s = *this;
    s.style.border = Border::Single;
    return s;
}

ControlSpec ControlSpec::align(Alignment a) const
{
    ControlSpec s = *this;
    s.style.alignment = a;
    return s;
}

ControlSpec ControlSpec::wrap() const
{
    ControlSpec s = *this;
    s.style.wordWrap = true;
    return s;
}

ControlSpec ControlSpec::tip(std::string text) const
{
    ControlSpec s = *this;
    s.toolTip = std::move(text);
    return s;
}

ControlSpec ControlSpec::named(std::string name) const
{
    ControlSpec s = *this;
    s.accessibleName = std::move(name);
    return s;
}

ControlSpec ControlSpec::hidden() const
{
    ControlSpec s = *this;
    s.visible = false;
    return s;
}

ControlSpec ControlSpec::disabled() const
{
    ControlSpec s = *this;
    s.enabled = false;
    return s;
}

ControlSpec ControlSpec::picture(std::string builtinName, int widthPixels, int heightPixels) const
{
    ControlSpec s = *this;
    s.builtinPicture = std::move(builtinName);
    s.pictureWidth = widthPixels;
    s.pictureHeight = heightPixels;
    return s;
}

ControlSpec ControlSpec::stretched() const
{
    ControlSpec s = *this;
    s.stretch = true;
    return s;
}

ControlSpec ControlSpec::multiLine(ScrollBars bars) const
{
    ControlSpec s = *this;
    s.isMultiLine = true;
    s.scrollBars = bars;
    return s;
}

ControlSpec ControlSpec::readOnly() const
{
    ControlSpec s = *this;
    s.locked = true;
    return s;
}

ControlSpec ControlSpec::maxLength(int characters) const
{
    ControlSpec s = *this;
    s.lengthLimit = characters;
    return s;
}

ControlSpec control(ControlKind kind, std::string name, Rect rect)
{
    ControlSpec s;
    s.kind = kind;
    s.name = std::move(name);
    s.rect = rect;
    return s;
}

ControlSpec label(std::string name, Rect rect, std::string caption)
{
    ControlSpec s = control(ControlKind::Label, std::move(name), rect);
    s.caption = std::move(caption);
    return s;
}

ControlSpec textBox(std::string name, Rect rect, std::string text)
{
    ControlSpec s = control(ControlKind::TextBox, std::move(name), rect);
    s.caption = std::move(text);
    s.style.border = Border::Single;
    return s;
}

ControlSpec button(std::string name, Rect rect, std::string caption)
{
    ControlSpec s = control(ControlKind::Button, std::move(name), rect);
    s.caption = std::move(caption);
    s.style.backColor = colors::buttonFace;
    return s;
}

ControlSpec container(std::string name, Rect rect)
{
    return control(ControlKind::Container, std::move(name), rect);
}

ControlSpec image(std::string name, Rect rect) { return control(ControlKind::Image, std::move(name), rect); }

ControlSpec shape(std::string name, Rect rect, Color fill)
{
    ControlSpec s = control(ControlKind::Shape, std::move(name), rect);
    s.style.backColor = fill;
    return s;
}

ControlSpec line(std::string name, LineEnds ends, int widthPixels)
{
    ControlSpec s = control(ControlKind::Line, std::move(name), {});
    s.ends = ends;
    s.lineWidth = widthPixels;
    return s;
}

ControlSpec timer(std::string name, int intervalMs, bool enabled)
{
    ControlSpec s = control(ControlKind::Timer, std::move(name), {});
    s.interval = intervalMs;
    s.enabled = enabled;
    return s;
}

void applyLook(Control& c, const Look& look)
{
    if (look.font) c.setFont(*look.font);
    if (look.foreColor) c.setForeColor(*look.foreColor);
    if (look.backColor) c.setBackColor(*look.backColor);
    if (look.transparent) c.setTransparent(*look.transparent);
    if (look.border) c.setBorder(*look.border);
    if (look.alignment) c.setAlignment(*look.alignment);
    if (look.wordWrap) c.setWordWrap(*look.wordWrap);
}

Control& buildControl(Form& form, Control& parent, const ControlSpec& spec)
{
    Control& host = spec.parent.empty() ? parent : form.get(spec.parent);
    Control& c = host.addChild(spec.kind, spec.name);
    c.setRect(spec.rect);
    applyLook(c, spec.style);
    if (spec.kind == ControlKind::TextBox)
        c.setText(spec.caption);
    else
        c.setCaption(spec.caption);
    c.setToolTip(spec.toolTip);
    c.setAccessibleName(spec.accessibleName);
    if (!spec.builtinPicture.empty())
        c.setPicture(BuiltinPicture::make(spec.builtinPicture, spec.pictureWidth, spec.pictureHeight));
    c.setStretch(spec.stretch);
    if (spec.kind == ControlKind::Line) {
        c.setLineEnds(spec.ends);
        c.setLineWidthPixels(spec.lineWidth);
    }
    c.setMultiLine(spec.isMultiLine);
    c.setScrollBars(spec.scrollBars);
    c.setLocked(spec.locked);
    c.setMaxLength(spec.lengthLimit);
    c.setVisible(spec.visible);
    c.setEnabled(spec.enabled);
    c.setInterval(spec.interval);
    return c;
}

void labelBoxes(const Form& form, const std::vector<BoxLabel>& table)
{
    for (const BoxLabel& row : table)
        form.get(row.box).setLabel(form.get(row.label));
}

void buildControls(Form& form, Control& parent, const std::vector<ControlSpec>& table)
{
    for (const ControlSpec& spec : table)
        buildControl(form, parent, spec);
}

} // namespace ui
