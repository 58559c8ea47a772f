// One control of a form: its name, kind, place, look and state, held as plain data, and the
// handlers that its events reach. A control never draws; the renderer watches the form and
// shows each control, and turns real input into the calls under "Events" below. Tests make the
// same calls by control name.
#pragma once

#include "ui/Events.h"
#include "ui/Geometry.h"
#include "ui/Look.h"
#include "ui/Picture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class Form;

enum class ControlKind {
    Surface,    // a form's own surface: the background of the window
    Container,  // a picture box that holds other controls (window panels, pages, the taskbar)
    Label,
    TextBox,
    Button,     // a push button
    Image,      // a picture without children, optionally stretched
    Line,
    Shape,      // a filled rectangle
    Timer,
    HScrollBar,
    VScrollBar,
    DriveList,
    FolderList,
    FileList,
    ListBox,
    WebView,
};

const char* kindName(ControlKind kind);

// What changed, so that the renderer updates only that.
enum class Property {
    Geometry, Visible, Enabled, Caption, Text, Picture, Font, Colors, Border, Alignment,
    ToolTip, MousePointer, Style, LineEnds, Scroll, Items, Stacking, Selection
};

struct LineEnds {
    Twips x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

class Control {
public:
    Control(Form& form, Control* parent, ControlKind kind, std::string name);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    ~Control();

    // --- identity and tree -------------------------------------------------------------
    const std::string& name() const { return m_name; }
    ControlKind kind() const { return m_kind; }
    Form& form() const { return m_form; }
    Control* parent() const { return m_parent; }
    // Children in stacking order, bottom first: a later child lies above an earlier one.
    const std::vector<std::unique_ptr<Control>>& children() const { return m_children; }
    Control& addChild(ControlKind kind, std::string name);
    // Reorders the named children so that they lie top to bottom as listed, above any child
    // the list leaves out.
    void stackTopToBottom(const std::vector<std::string>& names);

    // --- place ----------------------------------------------------------------------------
    Rect rect() const { return m_rect; }
    Twips left() const { return m_rect.left; }
    Twips top() const { return m_rect.top; }
    Twips width() const { return m_rect.width; }
    Twips height() const { return m_rect.height; }
    void setRect(Rect rect);
    void move(Twips left, Twips top) { setRect({left, top, m_rect.width, m_rect.height}); }
    void resize(Twips width, Twips height) { setRect({m_rect.left, m_rect.top, width, height}); }
    void setLeft(Twips v) { move(v, m_rect.top); }
    void setTop(Twips v) { move(m_rect.left, v); }
    void setWidth(Twips v) { resize(v, m_rect.height); }
    void setHeight(Twips v) { resize(m_rect.width, v); }
    // The place relative to the form's surface.
    Point originOnForm() const;

    // --- state ----------------------------------------------------------------------------
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    // Visible with every container above it visible, so a person could see it.
    bool isShowing() const;
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    const std::string& caption() const { return m_caption; }
    void setCaption(std::string caption);
    // A text box's text. Setting a different text raises Change, as typing does.
    const std::string& text() const;
    void setText(std::string text);
    const std::string& toolTip() const { return m_toolTip; }
    void setToolTip(std::string tip);

    // --- look -----------------------------------------------------------------------------
    const Picture& picture() const { return m_picture; }
    void setPicture(Picture picture);
    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch);
    const Font& font() const { return m_font; }
    void setFont(Font font);
    Color foreColor() const { return m_foreColor; }
    void setForeColor(Color color);
    Color backColor() const { return m_backColor; }
    void setBackColor(Color color);
    bool isTransparent() const { return m_transparent; }
    void setTransparent(bool transparent);
    Border border() const { return m_border; }
    void setBorder(Border border);
    Alignment alignment() const { return m_alignment; }
    void setAlignment(Alignment alignment);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wrap);
    // A caption of one line too wide for the label ends in "…" instead of being cut at the
    // label's edges (for labels used as buttons whose captions a person chose).
    bool endsInEllipsis() const { return m_endsInEllipsis; }
    void setEndsInEllipsis(bool ellipsis);
    MousePointer mousePointer() const { return m_mousePointer; }
    const Picture& mouseIcon() const { return m_mouseIcon; }
    void setMousePointer(MousePointer pointer);
    void setMouseIcon(Picture icon);

    // Text boxes.
    bool isMultiLine() const { return m_multiLine; }
    void setMultiLine(bool multiLine);
    ScrollBars scrollBars() const { return m_scrollBars; }
    void setScrollBars(ScrollBars bars);
    bool isLocked() const { return m_locked; }
    void setLocked(bool locked);
    // The most characters a person can type or paste into the box (0: no limit); a line
    // break of a multi-line box counts as two. Text the program sets is not cut.
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length);

    // Lines.
    LineEnds lineEnds() const { return m_line; }
    void setLineEnds(LineEnds ends);
    int lineWidthPixels() const { return m_lineWidth; }
    void setLineWidthPixels(int width);

    // Timers: tick every interval while enabled (see Form for the clock).
    int interval() const { return m_interval; }
    void setInterval(int ms);

    // Scroll bars: Change is raised when the value changes.
    int value() const { return m_value; }
    void setValue(int value);
    int minimum() const { return m_min; }
    int maximum() const { return m_max; }
    void setRange(int minimum, int maximum);
    int smallChange() const { return m_smallChange; }
    int largeChange() const { return m_largeChange; }
    void setSteps(int smallChange, int largeChange);

    // Lists (drive, folder, file lists and list boxes): items, the selected index (-1: none)
    // and, for folder and file lists, the folder shown. A new index raises Change in a drive
    // list and a list box; a new path raises it in a folder or file list (ui/FolderList.h).
    const std::vector<std::string>& items() const { return m_items; }
    void setItems(std::vector<std::string> items);
    // New items with the entry `selected` marked, raising no Change: the same choice, shown
    // again in a list read anew.
    void setItems(std::vector<std::string> items, int selected);
    int listIndex() const { return m_listIndex; }
    void setListIndex(int index);
    const std::string& path() const { return m_path; }
    void setPath(std::string path);

    // --- for assistive technology and the keyboard --------------------------------------
    // Whether a click does anything: a Click handler is bound. The renderer offers such a
    // control to assistive technology as a push button and lets the keyboard reach it.
    bool reactsToClick() const { return static_cast<bool>(onClick); }
    // The name a screen reader speaks: the one set here, else the caption of the label that
    // stands for the control (setLabel), else its own caption, else its tooltip.
    std::string accessibleName() const;
    void setAccessibleName(std::string name) { m_accessibleName = std::move(name); }
    // The label whose caption names this control (the caption beside a text box). The label
    // belongs to the same form, so it lives as long as this control.
    const Control* label() const { return m_label; }
    void setLabel(const Control& label) { m_label = &label; }

    // --- handlers ---------------------------------------------------------------------------
    std::function<void()> onClick;
    std::function<void()> onDoubleClick;
    std::function<void(const MouseEvent&)> onMouseDown;
    std::function<void(const MouseEvent&)> onMouseMove;
    std::function<void(const MouseEvent&)> onMouseUp;
    std::function<void(KeyEvent&)> onKeyDown;
    std::function<void(KeyPressEvent&)> onKeyPress;
    std::function<void()> onChange;
    std::function<void()> onTimer;
    // A drop-down list is about to show its entries.
    std::function<void()> onDropDown;

    // --- events: what a person does, as the renderer or a test reports it ------------------
    // Each returns false, and runs nothing, when a person could not reach the control: it or
    // a container above it is hidden or disabled.
    bool click();
    bool doubleClick();
    bool mouseDown(const MouseEvent& e);
    bool mouseMove(const MouseEvent& e);
    bool mouseUp(const MouseEvent& e);
    bool dropDown();
    // Returns the key after the handlers: 0 when a handler swallowed it.
    int keyDown(int keyCode, int shift = 0);
    char32_t keyPress(char32_t character);
    // Replaces the text as typing does (Change follows); refused on a locked or hidden box. A
    // text longer than the box's maximum length is cut to it, as a paste that does not fit.
    bool type(std::string text);
    // As type(), for a box whose text lives in a widget: Change follows at once, and the new
    // text is fetched only when something reads text(). The renderer hands typing over this
    // way, so a key in a text of megabytes costs no copy of it unless a handler looks. The
    // owner of fetch calls text() before fetch stops working. A box with a maximum length
    // fetches at once, to cut the text.
    bool typeLater(std::function<std::string()> fetch);
    // Text handed over by typeLater() that nothing has read yet.
    bool hasTypedTextUnread() const { return static_cast<bool>(m_pendingText); }
    // Runs the timer's handler once; the clock calls this.
    void fireTimer();

private:
    void changed(Property p);
    bool reachable() const;
    void updateTimer();

    Form& m_form;
    Control* m_parent;
    ControlKind m_kind;
    std::string m_name;
    std::vector<std::unique_ptr<Control>> m_children;

    Rect m_rect;
    bool m_visible = true;
    bool m_enabled = true;
    std::string m_caption;
    mutable std::string m_text;
    mutable std::function<std::string()> m_pendingText;  // the typed text, fetched when read
    std::string m_toolTip;

    Picture m_picture;
    bool m_stretch = false;
    Font m_font;
    Color m_foreColor = colors::black;
    Color m_backColor = colors::white;
    bool m_transparent = false;
    Border m_border = Border::None;
    Alignment m_alignment = Alignment::Left;
    bool m_wordWrap = false;
    bool m_endsInEllipsis = false;
    MousePointer m_mousePointer = MousePointer::Default;
    Picture m_mouseIcon;

    bool m_multiLine = false;
    ScrollBars m_scrollBars = ScrollBars::None;
    bool m_locked = false;
    int m_maxLength = 0;

    LineEnds m_line;
    int m_lineWidth = 1;

    int m_interval = 0;
    std::uint64_t m_timerId = 0;

    int m_value = 0;
    int m_min = 0;
    int m_max = 32767;
    int m_smallChange = 1;
    int m_largeChange = 1;

    std::vector<std::string> m_items;
    int m_listIndex = -1;
    std::string m_path;

    std::string m_accessibleName;
    const Control* m_label = nullptr;
};

// "rlabel1" and 3 make "rlabel1(3)", the name of one member of a control array.
std::string indexedName(const std::string& base, int index);

} // namespace ui
