// The web view: a page shown inside a control of kind WebView (the browser's `WebBrowser1`, the
// HTML editor's `WebBrowser2`), with the few uses the panels rely on. Loading runs on its own;
// the panels learn how it goes by asking isBusy(), title() and address() from their timers.
//
// The real views live on the web engine, which the shell does not link: the service loads it
// the first time a view is made (docs/browser.md says why). Tests use tests/support/FakeWebView.
#pragma once

#include "base/Result.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {
class Control;
}

namespace platform {

class WebView {
public:
    virtual ~WebView() = default;

    // Starts loading `address` and returns at once. The text is read the way a browser's
    // address bar reads it, so "example.com" finds its page; anything it cannot make sense
    // of (an empty text, one with a line break inside) is handed to the engine unchanged and
    // the engine's own error page shows. An address refused by platform::refusedAddress
    // (a javascript: address) loads nothing. An address given here opens only as a page:
    // a data: or file: address that the engine would save as a download is not saved.
    virtual void navigate(const std::string& address) = 0;
    // Move in the view's own history; an error when there is nothing to go to.
    virtual base::Status goBack() = 0;
    virtual base::Status goForward() = 0;
    // Loads the page shown again; stops a load under way (the page keeps what it has).
    virtual void reload() = 0;
    virtual void stop() = 0;
    // True while a page is loading.
    virtual bool isBusy() const = 0;
    // The title and the address of the page shown; empty when none.
    virtual std::string title() const = 0;
    virtual std::string address() const = 0;

    // Called with a short note the person should read: something asked of the page did not
    // happen (a download that could not be saved, an address refused), or where a download
    // went. The panel shows it on its screen.
    std::function<void(const std::string& message)> onNote;
};

class WebViewService {
public:
    virtual ~WebViewService() = default;
    // Makes a view that shows its pages in `control`. Fails, with a message a person can read,
    // when the web engine cannot be loaded.
    virtual base::Result<std::unique_ptr<WebView>> create(ui::Control& control) = 0;
};

} // namespace platform
