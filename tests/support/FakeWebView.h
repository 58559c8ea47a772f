// Web views on the virtual clock. Each load takes loadMs of clock time: until then the view is
// busy and still shows the page before it; then it shows the new page, with the title and the
// address the page table gives (an address the table lacks shows as itself, without a title).
// Back and forward move in the view's history and load the same way.
//
//     fake.webViews.addPage("example.com", "Example", "http://example.com/");
//     ... press Enter in int1 ...
//     fake.webViews.view("WebBrowser1").navigated()   // {"example.com"}
#pragma once

#include "shell/platform/WebView.h"
#include "ui/Clock.h"
#include "ui/Control.h"
#include "ui/Form.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fakes {

struct FakePage {
    std::string title;
    std::string address;
};

class FakeWebView final : public platform::WebView {
public:
    FakeWebView(const ui::Clock& clock, const std::map<std::string, FakePage>& pages, int loadMs)
        : m_clock(clock), m_pages(pages), m_loadMs(loadMs)
    {
    }

    void navigate(const std::string& address) override
    {
        m_navigated.push_back(address);
        m_previous = shown();
        if (m_index + 1 < m_history.size())
            m_history.resize(m_index + 1);
        m_history.push_back(pageFor(address));
        m_index = m_history.size() - 1;
        startLoad();
    }
    base::Status goBack() override
    {
        if (m_history.empty() || m_index == 0)
            return base::Error{"no earlier page"};
        m_previous = shown();
        --m_index;
        startLoad();
        return {};
    }
    base::Status goForward() override
    {
        if (m_index + 1 >= m_history.size())
            return base::Error{"no later page"};
        m_previous = shown();
        ++m_index;
        startLoad();
        return {};
    }
    void reload() override
    {
        ++m_reloads;
        if (m_history.empty())
            return;
        m_previous = shown();
        startLoad();
    }
    // A stopped load ends where it is: the new page shows, no longer busy.
    void stop() override
    {
        ++m_stops;
        m_loadEndMs = std::min(m_loadEndMs, m_clock.elapsedMs());
    }
    bool isBusy() const override { return m_clock.elapsedMs() < m_loadEndMs; }
    std::string title() const override { return shown() ? shown()->title : std::string(); }
    std::string address() const override { return shown() ? shown()->address : std::string(); }

    int reloads() const { return m_reloads; }
    int stops() const { return m_stops; }
    // Every address handed to navigate(), in order.
    const std::vector<std::string>& navigated() const { return m_navigated; }

private:
    FakePage pageFor(const std::string& address) const
    {
        auto it = m_pages.find(address);
        return it != m_pages.end() ? it->second : FakePage{"", address};
    }
    // The page shown until now (m_previous) stays on show while the load runs.
    void startLoad()
    {
        m_loadEndMs = m_clock.elapsedMs() + m_loadMs;
    }
    std::optional<FakePage> shownNow() const
    {
        if (m_history.empty())
            return std::nullopt;
        return m_history[m_index];
    }
    // While a load runs, the page before it stays on show.
    const std::optional<FakePage> shown() const { return isBusy() ? m_previous : shownNow(); }

    const ui::Clock& m_clock;
    const std::map<std::string, FakePage>& m_pages;
    int m_loadMs;
    std::vector<FakePage> m_history;
    std::size_t m_index = 0;
    std::optional<FakePage> m_previous;
    std::int64_t m_loadEndMs = 0;
    std::vector<std::string> m_navigated;
    int m_reloads = 0;
    int m_stops = 0;
};

class FakeWebViews final : public platform::WebViewService {
public:
    explicit FakeWebViews(const ui::Clock& clock) : m_clock(clock) {}

    base::Result<std::unique_ptr<platform::WebView>> create(ui::Control& control) override
    {
        m_created.push_back(control.name() + "@" + control.form().name());
        if (m_failure)
            return base::Error{*m_failure};
        auto view = std::make_unique<FakeWebView>(m_clock, m_pages, m_loadMs);
        m_views[&control] = view.get();
        return std::unique_ptr<platform::WebView>(std::move(view));
    }

    void addPage(const std::string& typed, std::string title, std::string address)
    {
        m_pages[typed] = {std::move(title), std::move(address)};
    }
    void setLoadMs(int ms) { m_loadMs = ms; }
    // Every later create() fails with this message (the engine is missing).
    void setFailure(std::optional<std::string> message) { m_failure = std::move(message); }

    // "WebBrowser1@main" for each view made, in order.
    const std::vector<std::string>& created() const { return m_created; }
    // The view made for this control; null when none has been made.
    FakeWebView* viewFor(const ui::Control& control) const
    {
        auto it = m_views.find(&control);
        return it != m_views.end() ? it->second : nullptr;
    }

private:
    const ui::Clock& m_clock;
    std::map<std::string, FakePage> m_pages;
    int m_loadMs = 1200;
    std::optional<std::string> m_failure;
    std::vector<std::string> m_created;
    std::map<const ui::Control*, FakeWebView*> m_views;
};

} // namespace fakes
