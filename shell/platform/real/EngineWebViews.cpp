#include "shell/platform/real/EngineWebViews.h"

#include "shell/platform/real/Modules.h"
#include "ui/Control.h"
#include "ui/qt/Renderer.h"

#include <QWidget>

namespace platform {

EngineWebViews::EngineWebViews(ui::qt::Renderer& renderer, std::string modulePath)
    : m_renderer(renderer), m_modulePath(std::move(modulePath))
{
}

base::Status EngineWebViews::loadModule()
{
    if (m_make)
        return {};
    const std::string path =
        m_modulePath.empty() ? besideShell(kWebEngineModuleName) : m_modulePath;
    base::Result<void*> entry = loadModuleEntry(path, kMakeWebViewSymbol);
    if (!entry)
        return base::Error{"the web engine could not be loaded: " + entry.error().message};
    m_make = reinterpret_cast<MakeWebViewFunction>(entry.value());
    return {};
}

base::Result<std::unique_ptr<WebView>> EngineWebViews::create(ui::Control& control)
{
    QWidget* host = m_renderer.widgetFor(control);
    if (!host)
        return base::Error{"the web view " + control.name() + " is not on the display"};
    if (base::Status loaded = loadModule(); !loaded)
        return loaded.error();
    return std::unique_ptr<WebView>(m_make(host));
}

} // namespace platform
