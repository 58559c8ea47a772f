// The keys every browser has, on a web view while it has the keyboard: Alt+Left and Alt+Right
// go back and forward, F5 and Ctrl+R load again, Ctrl+plus, Ctrl+minus and Ctrl+0 zoom in, out
// and back to 100 %, Ctrl+F opens the find row (F3 finds the next place), Escape stops a load.
#pragma once

class QWebEngineView;

namespace platform::webengine {

class FindRow;

void bindPageKeys(QWebEngineView* view, FindRow* findRow);

} // namespace platform::webengine
