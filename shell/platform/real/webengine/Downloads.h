// What becomes of a download a page starts. It is saved into the person's download folder
// under the name the engine suggests (the engine adds a number when the name is taken), and
// the person is told where it went, or why it failed. A download the person did not start
// (no click or key in the view just before, no address typed), or a second one from the
// same click, is asked about first in a box over the page; a refused one writes nothing. An
// address typed or kept in an address file opens only as a page: a data: or file: address
// the engine would save instead is not saved.
#pragma once

class QWebEngineDownloadRequest;

namespace platform::webengine {

// The handler of the profile's download requests; answers before it returns, as the engine
// requires.
void handleDownload(QWebEngineDownloadRequest* download);

} // namespace platform::webengine
