// Every real host service, owned in one place, handed to the shell's parts as Services.
// Needs a QApplication (the dialogs are widgets) and a renderer (the web views lie in its
// widgets) that outlive it.
#pragma once

#include "shell/platform/DetachedProgramStarter.h"
#include "shell/platform/DetachedSoundPlayer.h"
#include "shell/platform/EngineWebViews.h"
#include "shell/platform/LoadedPrinter.h"
#include "shell/platform/LogindPowerService.h"
#include "shell/platform/PosixHostNames.h"
#include "shell/platform/QtDialogService.h"
#include "shell/platform/QtPictureService.h"
#include "shell/platform/QtScreenServices.h"
#include "shell/platform/Services.h"
#include "shell/platform/StandardErrorSink.h"
#include "ui/HostFileSystem.h"

namespace platform {

class RealServices {
public:
    RealServices(ui::Application& app, ui::qt::Renderer& renderer, std::string programFolder);
    RealServices(const RealServices&) = delete;
    RealServices& operator=(const RealServices&) = delete;

    Services& services() { return m_services; }

private:
    LoadedPrinter m_printer;
    QtDialogService m_dialogs{m_printer};
    QtPictureService m_pictures;
    DetachedProgramStarter m_programs;
    DetachedSoundPlayer m_sound;
    LogindPowerService m_power;
    PosixHostNames m_names;
    QtCursorService m_cursor;
    QtDisplayService m_display;
    ImmediateProgramEnd m_end;
    ui::HostFileSystem m_files;
    EngineWebViews m_webViews;
    StandardErrorSink m_failures;
    Services m_services;
};

} // namespace platform
