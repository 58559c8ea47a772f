// Which files a page opened from a file may load: those in its own folder and the folders
// below it, and not hidden ones there (".ssh", ".profile"), by where they really lie (a link
// leading out of the folder counts as outside); never any by script (XMLHttpRequest, fetch),
// never anything of the network. What a page makes itself (data:, blob:, about:) it may
// always have. A page in the root folder gets no other file. Used by LocalPagePolicy; plain Qt
// Core, so that the rule is tested without the engine.
#pragma once

#include <QUrl>

namespace platform::webengine {

enum class Requester { Markup, Script };

bool localPageMayLoad(const QUrl& page, const QUrl& request, Requester by);

} // namespace platform::webengine
