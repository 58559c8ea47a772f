// The web engine module's one entry point (see shell/platform/WebEngineModule.h).
#include "shell/platform/WebEngineModule.h"
#include "shell/platform/webengine/EngineWebView.h"

extern "C" __attribute__((visibility("default"))) platform::WebView* mirelMakeWebView(QWidget* host)
{
    return new platform::webengine::EngineWebView(host);
}
