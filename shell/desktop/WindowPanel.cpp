#include "shell/desktop/WindowPanel.h"

#include "shell/desktop/Looks.h"
#include "ui/ControlTable.h"
#include "ui/Form.h"

namespace desktop {

namespace {

constexpr ui::Twips kTitleHeight = 375;
constexpr ui::Twips kCloseSize = 375;
constexpr int kClosePicturePixels = 25;

ui::Control& addFrame(ui::Form& form, const PanelSpec& spec, ui::Size size)
{
    const ui::Rect rect{spec.firstPlace.x, spec.firstPlace.y, size.width, size.height};
    ui::ControlSpec box = ui::container(spec.name, rect).back(ui::colors::white).bordered();
    return ui::buildControl(form, form.surface(), spec.visibleAtStart ? box : box.hidden());
}

} // namespace

WindowPanel::WindowPanel(ui::Form& form, ScreenId screen, const PanelSpec& spec)
    : m_form(form), m_spec(spec), m_openSize(spec.openSizeOn(screen)),
      m_frame(addFrame(form, spec, m_openSize))
{
    build();
    bindHandlers();
}

void WindowPanel::build()
{
    // A screen reader calls the panel by its title, and its close picture after the panel.
    std::string title = m_spec.title;
    title.erase(title.find_last_not_of(' ') + 1);
    m_frame.setAccessibleName(title);
    std::vector<ui::ControlSpec> table{
        ui::label(m_spec.titleName, {0, 0, m_spec.titleWidth, kTitleHeight}, m_spec.title)
            .look(looks::kTitle),
    };
    if (!m_spec.closeName.empty())
        table.push_back(ui::image(m_spec.closeName, {m_spec.closeLeft(), 0, kCloseSize, kCloseSize})
                            .picture("close", kClosePicturePixels, kClosePicturePixels)
                            .named("閉じる " + title));
    ui::buildControls(m_form, m_frame, table);
}

void WindowPanel::bindHandlers()
{
    ui::Control& title = m_form.get(m_spec.titleName);
    title.onMouseMove = [this](const ui::MouseEvent& e) { dragTitle(e); };
    if (m_spec.rollUp == RollUp::DoubleClick)
        title.onDoubleClick = [this] { toggleRollUp(); };
    else if (m_spec.rollUp == RollUp::Click)
        title.onClick = [this] { toggleRollUp(); };
    if (!m_spec.closeName.empty())
        m_form.get(m_spec.closeName).onClick = [this] {
            close();
            if (onClosed)
                onClosed();
        };
}

void WindowPanel::open()
{
    setStateEntryEnabled(true);
    m_frame.resize(m_openSize.width, m_openSize.height);
    m_frame.show();
    if (onOpened)
        onOpened();
}

void WindowPanel::close()
{
    m_frame.hide();
    setStateEntryEnabled(false);
}

void WindowPanel::toggleRollUp()
{
    if (m_spec.restoreHeight == 0)
        return;
    m_frame.setHeight(m_frame.height() == m_spec.restoreHeight ? kRolledUpHeight
                                                              : m_spec.restoreHeight);
}

void WindowPanel::dragTitle(const ui::MouseEvent& e)
{
    if (e.button == ui::buttons::left)
        m_form.beginMoveLoop(m_frame);
}

void WindowPanel::setStateEntryEnabled(bool enabled)
{
    if (m_spec.stateEntry.empty())
        return;
    // The entry lies on the settings panel's user-info page, which is built after the frames.
    if (ui::Control* entry = m_form.find(m_spec.stateEntry))
        entry->setEnabled(enabled);
}

} // namespace desktop
