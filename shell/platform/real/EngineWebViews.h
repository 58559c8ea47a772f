// The real web view service. The first view loads the web engine module (mirel-web.so, beside
// the program) with dlopen and keeps it for the rest of the run; every view is laid into the
// widget the renderer shows for its WebView control. The shell itself never links the engine:
// loading it costs a Qt program some 140 ms and 60 MiB before its first window shows, which
// only a person who opens the browser or the editor's preview should pay.
#pragma once

#include "shell/platform/real/WebEngineModule.h"
#include "shell/platform/WebView.h"

#include <string>

namespace ui::qt {
class Renderer;
}

namespace platform {

class EngineWebViews final : public WebViewService {
public:
    // `modulePath`: where the module lies; empty: beside the running program.
    explicit EngineWebViews(ui::qt::Renderer& renderer, std::string modulePath = {});

    base::Result<std::unique_ptr<WebView>> create(ui::Control& control) override;

private:
    base::Status loadModule();

    ui::qt::Renderer& m_renderer;
    std::string m_modulePath;
    MakeWebViewFunction m_make = nullptr;
};

} // namespace platform
