// A web view on the web engine: a QWebEngineView laid into the host widget of a WebView
// control, with the busy flag, title and address the panels read. Lives in the web engine
// module only.
#pragma once

#include "shell/platform/WebView.h"

#include <QObject>
#include <QElapsedTimer>
#include <QPointer>
#include <QUrl>

class QWebEnginePage;
class QWebEngineView;
class QWidget;

namespace platform::webengine {

class EngineWebView final : public QObject, public WebView {
public:
    explicit EngineWebView(QWidget* host);
    ~EngineWebView() override;

    void navigate(const std::string& address) override;
    base::Status goBack() override;
    base::Status goForward() override;
    void reload() override;
    void stop() override;
    bool isBusy() const override { return m_busy; }
    std::string title() const override;
    std::string address() const override;

    // A note for the person about something this view's page did or asked for (a download).
    void reportNote(const std::string& message);
    // True for the data: or file: address last given to navigate(), which opens only as a page.
    bool isPageOnly(const QUrl& url) const;
    // True when the person asked for this download: a click or a key in the view just before,
    // or the download is the address last given to navigate(). Each counts for one download.
    bool takePersonsRequest(const QUrl& download);
    QWidget* widget() const;
    // The view a page belongs to; null for a page of no view of ours.
    static EngineWebView* of(const QWebEnginePage* page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr const char* kViewProperty = "mirelWebView";

    QPointer<QWebEngineView> m_view;
    QUrl m_pageOnly;
    QElapsedTimer m_personsRequest;
    QUrl m_navigated;
    bool m_busy = false;
};

} // namespace platform::webengine
