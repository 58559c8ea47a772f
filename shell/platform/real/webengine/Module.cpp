// The web engine module's one entry point (see shell/platform/real/WebEngineModule.h).
#include "shell/platform/real/WebEngineModule.h"
#include "shell/platform/real/webengine/EngineWebView.h"

extern "C" __attribute__((visibility("default"))) platform::WebView* mirelMakeWebView(QWidget* host)
{
    return new platform::webengine::EngineWebView(host);
}
