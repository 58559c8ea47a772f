// What a page opened from a file may reach. The engine gives every local page one origin, so
// that by default its script can read any file the person can (an XMLHttpRequest, fetch, or a
// frame, picture or style sheet of that file read back), and the engine's own switch for that
// also keeps a local page from its own pictures and styles. So the rules are ours, kept on
// every request a local page makes:
//
// - script fetches no file at all (XMLHttpRequest, fetch);
// - pictures, styles, scripts, fonts, media and frames load from the page's own folder and
//   the folders below it, and not from hidden files or folders there (".ssh", ".profile"),
//   the real place of a link counting;
// - nothing reaches the network apart from the person going to another page (a link, an
//   address), which leaves the local page behind.
#pragma once

#include <QWebEngineUrlRequestInterceptor>

class QWebEngineProfile;

namespace platform::webengine {

class LocalPagePolicy final : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

    // Sets the profile's pages up by these rules.
    static void applyTo(QWebEngineProfile& profile);
};

} // namespace platform::webengine
