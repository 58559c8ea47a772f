// The contract between the shell and its web engine module (mirel-web.so), which is the only
// part of the program that links the web engine. The shell loads the module the first time a
// web view is made and calls the one function it exports.
#pragma once

#include "shell/platform/WebView.h"

class QWidget;

namespace platform {

// File name of the module, beside the shell program.
inline constexpr const char* kWebEngineModuleName = "mirel-web.so";
// The exported function: makes a view filling `host` (and following its size); the caller
// owns the view. Never null.
inline constexpr const char* kMakeWebViewSymbol = "mirelMakeWebView";
using MakeWebViewFunction = WebView* (*)(QWidget* host);

} // namespace platform
