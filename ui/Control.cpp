/*
 * Implements the control tree and each control's state as plain data. Most setters return early
 * when the new value equals the old one; otherwise they store it and report one Property to the
 * owning form through changed(), and some then run onChange. The event methods ask reachable()
 * first, which looks up the parent chain and across the application's forms, and only then run a
 * handler. A timer control holds one clock timer: setEnabled and setInterval restart it through
 * updateTimer(), and the destructor stops it.
 */
#include "ui/Control.h"

#include "ui/Application.h"
#include "ui/Form.h"

#include <algorithm>
#include <stdexcept>

namespace ui {

const char* kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Surface: return "form";
    case ControlKind::Container: return "container";
    case ControlKind::Label: return "label";
    case ControlKind::TextBox: return "textbox";
    case ControlKind::Button: return "button";
    case ControlKind::Image: return "image";
    case ControlKind::Line: return "line";
    case ControlKind::Shape: return "shape";
    case ControlKind::Timer: return "timer";
    case ControlKind::HScrollBar: return "hscrollbar";
    case ControlKind::VScrollBar: return "vscrollbar";
    case ControlKind::DriveList: return "drivelist";
    case ControlKind::FolderList: return "folderlist";
    case ControlKind::FileList: return "filelist";
    case ControlKind::ListBox: return "listbox";
    case ControlKind::WebView: return "webview";
    }
    return "?";
}

std::string indexedName(const std::string& base, int index)
{
    return base + "(" + std::to_string(index) + ")";
}

Control::Control(Form& form, Control* parent, ControlKind kind, std::string name)
    : m_form(form), m_parent(parent), m_kind(kind), m_name(std::move(name))
{
    // Labels start opaque, and images and lines start transparent. Every other kind keeps the
    // default, opaque.
    if (kind == ControlKind::Label || kind == ControlKind::Image || kind == ControlKind::Line)
        m_transparent = kind != ControlKind::Label;
}

Control::~Control()
{
    // The tick lambda captures this, so the clock timer is stopped before the control goes away.
    if (m_timerId)
        m_form.clock().stopTimer(m_timerId);
}

Control& Control::addChild(ControlKind kind, std::string name)
{
    // Only a form's own root is a Surface, so a child may never be one.
    if (kind == ControlKind::Surface)
        throw std::logic_error("a form has one surface: " + name);
    auto child = std::make_unique<Control>(m_form, this, kind, std::move(name));
    Control& ref = *child;
    // The child is registered with the form first, and watchers are told only once it sits in
    // m_children, so an observer walking children() finds it.
    m_form.registerControl(ref);
    m_children.push_back(std::move(child));
    m_form.notifyAdded(ref);
    return ref;
}

void Control::stackTopToBottom(const std::vector<std::string>& names)
{
    // Each match is moved out, which leaves a null slot behind. The null test in find_if skips
    // those slots, so a name listed twice is not found the second time and throws. Example:
    // children [A,B,C,D] and names {C,A} give listed [A,C] and children [B,D], then [B,D,A,C],
    // with C on top.
    std::vector<std::unique_ptr<Control>> listed;
    // Walk the list bottom-up so that the first name ends last, on top.
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        auto found = std::find_if(m_children.begin(), m_children.end(),
                                  [&](const auto& c) { return c && c->name() == *it; });
        if (found == m_children.end())
            throw std::out_of_range("no control " + *it + " in " + m_name);
        listed.push_back(std::move(*found));
    }
    // Drops the emptied slots. The unlisted children keep their old order at the bottom, and the
    // listed ones are appended above them.
    m_children.erase(std::remove(m_children.begin(), m_children.end(), nullptr), m_children.end());
    for (auto& c : listed)
        m_children.push_back(std::move(c));
    changed(Property::Stacking);
}

void Control::setRect(Rect rect)
{
    // An equal rect sends no Geometry report. move, resize and the single-edge setters all end up
    // here.
    if (rect == m_rect)
        return;
    m_rect = rect;
    changed(Property::Geometry);
}

// Adds up the offsets of this control and of each container above it, but not the surface's own.
// Example: a control at (100,50) inside a container at (300,200) gives (400,250).
Point Control::originOnForm() const
{
    Point p;
    for (const Control* c = this; c && c->kind() != ControlKind::Surface; c = c->parent()) {
        p.x += c->left();
        p.y += c->top();
    }
    return p;
}

void Control::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    changed(Property::Visible);
}

bool Control::isShowing() const
{
    // The walk goes all the way to the root, so a hidden surface hides everything on it.
    for (const Control* c = this; c; c = c->parent())
        if (!c->isVisible())
            return false;
    return true;
}

void Control::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    changed(Property::Enabled);
    // For a timer control, enabling starts the clock timer and disabling stops it. For other kinds
    // updateTimer does nothing.
    updateTimer();
}

void Control::setCaption(std::string caption)
{
    if (caption == m_caption)
        return;
    m_caption = std::move(caption);
    changed(Property::Caption);
}

const std::string& Control::text() const
{
    // The fetch left by typeLater runs at most once. The member is cleared before the call, so a
    // nested text() inside fetch returns the old text instead of fetching again. The explicit
    // nullptr is needed because a moved-from std::function is not guaranteed to be empty, and
    // hasTypedTextUnread reads it.
    if (m_pendingText) {
        const auto fetch = std::move(m_pendingText);
        m_pendingText = nullptr;
        m_text = fetch();
    }
    return m_text;
}

void Control::setText(std::string text)
{
    // Comparing through text() resolves a pending fetch first. Without this, an unread typed text
    // could later overwrite the text set here.
    if (text == this->text())
        return;
    m_text = std::move(text);
    changed(Property::Text);
    if (onChange)
        onChange();
}

void Control::setToolTip(std::string tip)
{
    if (tip == m_toolTip)
        return;
    m_toolTip = std::move(tip);
    changed(Property::ToolTip);
}

void Control::setPicture(Picture picture)
{
    if (picture == m_picture)
        return;
    m_picture = std::move(picture);
    changed(Property::Picture);
}

void Control::setStretch(bool stretch)
{
    if (stretch == m_stretch)
        return;
    m_stretch = stretch;
    // Stretch, word wrap, ellipsis and the mouse icon share a Property with related setters, so
    // the renderer redraws that whole group.
    changed(Property::Picture);
}

void Control::setFont(Font font)
{
    if (font == m_font)
        return;
    m_font = std::move(font);
    changed(Property::Font);
}

void Control::setForeColor(Color color)
{
    if (color == m_foreColor)
        return;
    m_foreColor = color;
    changed(Property::Colors);
}

void Control::setBackColor(Color color)
{
    if (color == m_backColor)
        return;
    m_backColor = color;
    changed(Property::Colors);
}

void Control::setTransparent(bool transparent)
{
    if (transparent == m_transparent)
        return;
    m_transparent = transparent;
    changed(Property::Colors);
}

void Control::setBorder(Border border)
{
    if (border == m_border)
        return;
    m_border = border;
    changed(Property::Border);
}

void Control::setAlignment(Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    changed(Property::Alignment);
}

void Control::setWordWrap(bool wrap)
{
    if (wrap == m_wordWrap)
        return;
    m_wordWrap = wrap;
    changed(Property::Alignment);
}

void Control::setEndsInEllipsis(bool ellipsis)
{
    if (ellipsis == m_endsInEllipsis)
        return;
    m_endsInEllipsis = ellipsis;
    changed(Property::Alignment);
}

void Control::setMousePointer(MousePointer pointer)
{
    if (pointer == m_mousePointer)
        return;
    m_mousePointer = pointer;
    changed(Property::MousePointer);
}

void Control::setMouseIcon(Picture icon)
{
    if (icon == m_mouseIcon)
        return;
    m_mouseIcon = std::move(icon);
    changed(Property::MousePointer);
}

void Control::setMultiLine(bool multiLine)
{
    if (multiLine == m_multiLine)
        return;
    m_multiLine = multiLine;
    changed(Property::Style);
}

void Control::setScrollBars(ScrollBars bars)
{
    if (bars == m_scrollBars)
        return;
    m_scrollBars = bars;
    changed(Property::Style);
}

void Control::setLocked(bool locked)
{
    if (locked == m_locked)
        return;
    m_locked = locked;
    changed(Property::Style);
}

void Control::setMaxLength(int length)
{
    // A negative length becomes 0, which means no limit.
    length = std::max(length, 0);
    if (length == m_maxLength)
        return;
    m_maxLength = length;
    changed(Property::Style);
}

void Control::setLineEnds(LineEnds ends)
{
    m_line = ends;
    changed(Property::LineEnds);
}

void Control::setLineWidthPixels(int width)
{
    if (width == m_lineWidth)
        return;
    m_lineWidth = width;
    changed(Property::LineEnds);
}

void Control::setInterval(int ms)
{
    if (ms == m_interval)
        return;
    m_interval = ms;
    // The timer is restarted, so the first tick comes one new interval from now. An interval of 0
    // or less stops it.
    updateTimer();
}

void Control::setValue(int value)
{
    // Both bounds are ordered before the clamp, because std::clamp needs lo <= hi. A reversed
    // range still works: with range 10..0, the value 15 becomes 10.
    value = std::clamp(value, std::min(m_min, m_max), std::max(m_min, m_max));
    if (value == m_value)
        return;
    m_value = value;
    changed(Property::Scroll);
    if (onChange)
        onChange();
}

void Control::setRange(int minimum, int maximum)
{
    m_min = minimum;
    m_max = maximum;
    changed(Property::Scroll);
    // The current value is clamped again to the new range, which can raise Change. Example: value
    // 50 with setRange(0,20) becomes 20.
    setValue(m_value);
}

void Control::setSteps(int smallChange, int largeChange)
{
    m_smallChange = smallChange;
    m_largeChange = largeChange;
    changed(Property::Scroll);
}

void Control::setItems(std::vector<std::string> items) { setItems(std::move(items), -1); }

void Control::setItems(std::vector<std::string> items, int selected)
{
    m_items = std::move(items);
    // A selected index outside the items becomes -1. Only Items is reported: no Selection report
    // and no onChange.
    m_listIndex = selected >= 0 && selected < static_cast<int>(m_items.size()) ? selected : -1;
    changed(Property::Items);
}

void Control::setListIndex(int index)
{
    // Any index outside -1..size-1 means none. With 3 items, an index of 3 or -2 becomes -1.
    if (index < -1 || index >= static_cast<int>(m_items.size()))
        index = -1;
    if (index == m_listIndex)
        return;
    m_listIndex = index;
    changed(Property::Selection);
    // A folder or file list changes when its folder does; marking an entry is no Change.
    if (onChange && m_kind != ControlKind::FolderList && m_kind != ControlKind::FileList)
        onChange();
}

void Control::setPath(std::string path)
{
    if (path == m_path)
        return;
    m_path = std::move(path);
    changed(Property::Items);
    if (onChange)
        onChange();
}

bool Control::reachable() const
{
    for (const Control* c = this; c; c = c->parent())
        if (!c->isVisible() || !c->isEnabled())
            return false;
    // A control is also unreachable while any form of the application blocks input to its form,
    // and once its form is unloaded.
    for (const Form* other : m_form.application().forms())
        if (other->blocksInputTo(m_form))
            return false;
    return !m_form.isUnloaded();
}

bool Control::click()
{
    if (!reachable())
        return false;
    if (onClick)
        onClick();
    return true;
}

bool Control::doubleClick()
{
    if (!reachable())
        return false;
    if (onDoubleClick)
        onDoubleClick();
    return true;
}

bool Control::mouseDown(const MouseEvent& e)
{
    if (!reachable())
        return false;
    if (onMouseDown)
        onMouseDown(e);
    return true;
}

bool Control::mouseMove(const MouseEvent& e)
{
    if (!reachable())
        return false;
    if (onMouseMove)
        onMouseMove(e);
    return true;
}

bool Control::mouseUp(const MouseEvent& e)
{
    if (!reachable())
        return false;
    if (onMouseUp)
        onMouseUp(e);
    return true;
}

bool Control::dropDown()
{
    if (!reachable())
        return false;
    if (onDropDown)
        onDropDown();
    return true;
}

int Control::keyDown(int keyCode, int shift)
{
    // An unreachable control returns 0, the same as a swallowed key. Otherwise the handler may
    // rewrite e.keyCode, and the rewritten code is returned.
    if (!reachable())
        return 0;
    KeyEvent e{keyCode, shift};
    if (onKeyDown)
        onKeyDown(e);
    return e.keyCode;
}

char32_t Control::keyPress(char32_t character)
{
    if (!reachable())
        return 0;
    KeyPressEvent e{character};
    if (onKeyPress)
        onKeyPress(e);
    return e.character;
}

bool Control::type(std::string text)
{
    if (!reachable() || m_locked)
        return false;
    if (m_maxLength > 0) {
        // Count characters, not bytes: a UTF-8 continuation byte starts none.
        int characters = 0;
        // The cut falls at the first byte of the character after the limit. Example: with limit 3
        // and "héllo" (bytes h, C3, A9, l, l, o), the count reaches 3 at the first l. The second l
        // meets the test, so resize(4) leaves "hél".
        for (size_t i = 0; i < text.size(); ++i) {
            if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
                continue;
            if (characters++ == m_maxLength) {
                text.resize(i);
                break;
            }
        }
    }
    // The result is true even when the text was already the same and setText raises no Change.
    setText(std::move(text));
    return true;
}

bool Control::typeLater(std::function<std::string()> fetch)
{
    // A limit needs the text now, so type() fetches it and does its own checks.
    if (m_maxLength > 0)
        return type(fetch());
    if (!reachable() || m_locked)
        return false;
    // An earlier fetch that nothing read is replaced and never called. Change is raised without a
    // comparison, because the new text is not yet known.
    m_pendingText = std::move(fetch);
    changed(Property::Text);
    if (onChange)
        onChange();
    return true;
}

void Control::fireTimer()
{
    // Kind and Enabled are checked on each call, so a direct call on a disabled timer, or on
    // another kind, runs nothing.
    if (m_kind == ControlKind::Timer && m_enabled && onTimer)
        onTimer();
}

std::string Control::accessibleName() const
{
    if (!m_accessibleName.empty())
        return m_accessibleName;
    if (m_label && !m_label->caption().empty())
        return m_label->caption();
    // A label's caption may hold a line break; a name is read as one line.
    const std::string& text = m_caption.empty() ? m_toolTip : m_caption;
    // Only the control's own caption or tooltip passes through this loop. "\r\n" and "\n" each
    // become one space, and a lone '\r' is dropped: "Open\r\nfile" reads "Open file".
    std::string name;
    for (char c : text)
        if (c != '\r')
            name += c == '\n' ? ' ' : c;
    return name;
}

void Control::changed(Property p) { m_form.notifyChanged(*this, p); }

void Control::updateTimer()
{
    if (m_kind != ControlKind::Timer)
        return;
    if (m_timerId) {
        // The old clock timer is always stopped first, so one control never has two running. An id
        // of 0 means no timer here.
        m_form.clock().stopTimer(m_timerId);
        m_timerId = 0;
    }
    // No timer is started for a form that is unloaded.
    if (m_enabled && m_interval > 0 && !m_form.isUnloaded())
        m_timerId = m_form.clock().startTimer(m_interval, [this] { fireTimer(); });
}

} // namespace ui
