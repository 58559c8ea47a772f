#include "shell/platform/real/webengine/EngineWebView.h"

#include "shell/platform/WebAddress.h"
#include "shell/platform/real/webengine/AddressReading.h"
#include "shell/platform/real/webengine/FindRow.h"
#include "shell/platform/real/webengine/PageKeys.h"
#include "shell/platform/real/webengine/SharedProfile.h"
#include "shell/platform/real/webengine/ShellPage.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace platform::webengine {

namespace {

// How long after a click, a key or an address a download still counts as the person's: a
// slow server may take a while to answer.
constexpr qint64 kPersonsRequestMs = 10000;

// A person starts something in a page with the left button, Return or the space bar; a right
// click only opens the page's menu.
bool isPersonsRequest(const QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        return static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

} // namespace

EngineWebView::EngineWebView(QWidget* host)
{
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new QWebEngineView(host);
    layout->addWidget(m_view);

    auto* page = new ShellPage(&sharedProfile(), m_view);
    page->setProperty(kViewProperty, QVariant::fromValue(static_cast<void*>(this)));
    m_view->setPage(page);
    bindPageKeys(m_view, new FindRow(m_view));
    page->onStoppedByPerson = [this, page] {
        reportNote("the page " + page->url().toString().toStdString() + " was stopped");
    };
    // A link or script that asks for a new window loads in this view: the panel is the one
    // window the browser has.
    connect(page, &QWebEnginePage::newWindowRequested, this,
            [page](QWebEngineNewWindowRequest& request) { page->load(request.requestedUrl()); });
    connect(page, &QWebEnginePage::loadStarted, this, [this] { m_busy = true; });
    // Clicks and keys reach the engine's own widget inside the view, so they are watched at
    // the application.
    qApp->installEventFilter(this);
    connect(page, &QWebEnginePage::loadFinished, this, [this] { m_busy = false; });
}

EngineWebView::~EngineWebView()
{
    if (m_view)
        delete m_view.data();
}

void EngineWebView::navigate(const std::string& address)
{
    if (!m_view)
        return;
    if (const std::optional<std::string> refusal = refusedAddress(address)) {
        reportNote(*refusal);
        return;
    }
    const QUrl url = urlForAddress(address);
    // Whatever such an address holds, it is shown, never saved as a download.
    const bool pageOnly = url.scheme() == QLatin1String("data") || url.scheme() == QLatin1String("file");
    m_pageOnly = pageOnly ? url : QUrl();
    m_navigated = url;
    m_view->load(url);
}

bool EngineWebView::isPageOnly(const QUrl& url) const { return !m_pageOnly.isEmpty() && url == m_pageOnly; }

bool EngineWebView::takePersonsRequest(const QUrl& download)
{
    // The address given is itself the download (a typed address of a file).
    if (!m_navigated.isEmpty() && download == m_navigated) {
        m_navigated.clear();
        return true;
    }
    const bool recent = m_personsRequest.isValid() && m_personsRequest.elapsed() < kPersonsRequestMs;
    m_personsRequest.invalidate();
    return recent;
}

QWidget* EngineWebView::widget() const { return m_view; }

bool EngineWebView::eventFilter(QObject* watched, QEvent* event)
{
    if (m_view && isPersonsRequest(event)) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && (widget == m_view || m_view->isAncestorOf(widget)))
            m_personsRequest.start();
    }
    return false;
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

void EngineWebView::reload()
{
    if (m_view)
        m_view->reload();
}

void EngineWebView::stop()
{
    if (m_view)
        m_view->stop();
}

std::string EngineWebView::title() const
{
    return m_view ? m_view->title().toStdString() : std::string();
}

std::string EngineWebView::address() const
{
    return m_view ? m_view->url().toString().toStdString() : std::string();
}

void EngineWebView::reportNote(const std::string& message)
{
    if (onNote)
        onNote(message);
}

EngineWebView* EngineWebView::of(const QWebEnginePage* page)
{
    if (!page)
        return nullptr;
    return static_cast<EngineWebView*>(page->property(kViewProperty).value<void*>());
}

} // namespace platform::webengine
