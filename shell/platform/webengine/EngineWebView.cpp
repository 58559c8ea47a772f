#include "shell/platform/webengine/EngineWebView.h"

#include "shell/platform/webengine/AddressReading.h"
#include "shell/platform/webengine/SharedProfile.h"

#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace platform::webengine {

EngineWebView::EngineWebView(QWidget* host)
{
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new QWebEngineView(host);
    layout->addWidget(m_view);

    auto* page = new QWebEnginePage(&sharedProfile(), m_view);
    page->setProperty(kViewProperty, QVariant::fromValue(static_cast<void*>(this)));
    m_view->setPage(page);
    // A link or script that asks for a new window loads in this view: the panel is the one
    // window the browser has.
    connect(page, &QWebEnginePage::newWindowRequested, this,
            [page](QWebEngineNewWindowRequest& request) { page->load(request.requestedUrl()); });
    connect(page, &QWebEnginePage::loadStarted, this, [this] { m_busy = true; });
    connect(page, &QWebEnginePage::loadFinished, this, [this] { m_busy = false; });
}

EngineWebView::~EngineWebView()
{
    if (m_view)
        delete m_view.data();
}

void EngineWebView::navigate(const std::string& address)
{
    if (m_view)
        m_view->load(urlForAddress(address));
}

base::Status EngineWebView::goBack()
{
    if (!m_view || !m_view->history()->canGoBack())
        return base::Error{"there is no earlier page"};
    m_view->back();
    return {};
}

base::Status EngineWebView::goForward()
{
    if (!m_view || !m_view->history()->canGoForward())
        return base::Error{"there is no later page"};
    m_view->forward();
    return {};
}

std::string EngineWebView::title() const
{
    return m_view ? m_view->title().toStdString() : std::string();
}

std::string EngineWebView::address() const
{
    return m_view ? m_view->url().toString().toStdString() : std::string();
}

void EngineWebView::reportFailure(const std::string& message)
{
    if (onFailure)
        onFailure(message);
}

EngineWebView* EngineWebView::of(const QWebEnginePage* page)
{
    if (!page)
        return nullptr;
    return static_cast<EngineWebView*>(page->property(kViewProperty).value<void*>());
}

} // namespace platform::webengine
