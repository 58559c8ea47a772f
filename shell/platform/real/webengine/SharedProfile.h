// The one web profile every view of the shell shares: cookies, local storage and the HTTP
// cache kept on disk under the person's XDG data and cache folders, so that a login survives
// a restart, and downloads saved to the person's download folder.
#pragma once

class QWebEngineProfile;

namespace platform::webengine {

QWebEngineProfile& sharedProfile();

} // namespace platform::webengine
