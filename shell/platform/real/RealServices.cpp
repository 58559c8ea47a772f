#include "shell/platform/real/RealServices.h"

#include "ui/Application.h"

namespace platform {

RealServices::RealServices(ui::Application& app, ui::qt::Renderer& renderer,
                           std::string programFolder)
    : m_programs(app.clock()), m_webViews(renderer),
      m_services{app,       std::move(programFolder), m_dialogs, m_printer, m_pictures,
                 m_programs, m_sound, m_power, m_names, m_cursor, m_display, m_end, m_files,
                 m_webViews, m_failures}
{
}

} // namespace platform
