// A web view on the web engine: a QWebEngineView laid into the host widget of a WebView
// control, with the busy flag, title and address the panels read. Lives in the web engine
// module only.
#pragma once

#include "shell/platform/WebView.h"

#include <QObject>
#include <QPointer>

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
    bool isBusy() const override { return m_busy; }
    std::string title() const override;
    std::string address() const override;

    // A failure of something this view's page asked for (a download).
    void reportFailure(const std::string& message);
    // The view a page belongs to; null for a page of no view of ours.
    static EngineWebView* of(const QWebEnginePage* page);

private:
    static constexpr const char* kViewProperty = "mirelWebView";

    QPointer<QWebEngineView> m_view;
    bool m_busy = false;
};

} // namespace platform::webengine
