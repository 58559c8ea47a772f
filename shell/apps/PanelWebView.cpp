/*
 * Keeps one web view for a panel, made on first need, and passes each browsing call to it; while
 * no view exists, each call answers as an empty view would. ensureMade creates the view on the
 * screen's named control through the platform's web-view service. Both a failed creation and any
 * note the view raises later go to the screen's failure report.
 */
#include "shell/apps/PanelWebView.h"

#include "shell/desktop/PanelHost.h"
#include "shell/platform/Services.h"
#include "shell/platform/WebAddress.h"
#include "ui/Form.h"

namespace apps {

PanelWebView::PanelWebView(desktop::PanelHost& screen, std::string controlName)
    : m_screen(screen), m_controlName(std::move(controlName))
{
}

PanelWebView::~PanelWebView() = default;

void PanelWebView::ensureMade()
{
    // Once the view is made it is kept, so later openings of the panel do nothing here.
    if (m_view)
        return;
    auto made = m_screen.services().webViews.create(m_screen.control(m_controlName));
    if (!made) {
        m_screen.reportFailure(made.error().message);
        return;
    }
    m_view = std::move(made).value();
    // The handler captures this; the view belongs to this object and goes with it.
    m_view->onNote = [this](const std::string& message) { m_screen.reportFailure(message); };
}

bool PanelWebView::refuseWithNote(const std::string& address)
{
    const std::optional<std::string> refusal = platform::refusedAddress(address);
    if (refusal)
        m_screen.reportFailure(*refusal);
    return refusal.has_value();
}

bool PanelWebView::navigate(const std::string& address)
{
    // The refusal check comes before the view check, so a refused address is reported even with no
    // view, while an unmade view still answers true.
    if (refuseWithNote(address))
        return false;
    if (m_view)
        m_view->navigate(address);
    return true;
}

base::Status PanelWebView::goBack()
{
    return m_view ? m_view->goBack() : base::Error{"there is no earlier page"};
}

base::Status PanelWebView::goForward()
{
    return m_view ? m_view->goForward() : base::Error{"there is no later page"};
}

void PanelWebView::reload()
{
    if (m_view)
        m_view->reload();
}

void PanelWebView::stop()
{
    if (m_view)
        m_view->stop();
}

bool PanelWebView::isBusy() const { return m_view && m_view->isBusy(); }

std::string PanelWebView::title() const { return m_view ? m_view->title() : std::string(); }

std::string PanelWebView::address() const { return m_view ? m_view->address() : std::string(); }

} // namespace apps
