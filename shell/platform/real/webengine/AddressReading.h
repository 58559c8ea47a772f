// How a web view reads an address the person typed: the way a browser's address bar does, so
// "example.com" becomes http://example.com and "/home/u/a.htm" a file. A text that is no
// address at all (empty, or with a line break inside, which an address file of two lines
// gives) is handed over unchanged, so that the engine shows its own error page for it.
#pragma once

#include <QUrl>

#include <string>

namespace platform::webengine {

QUrl urlForAddress(const std::string& address);

} // namespace platform::webengine
