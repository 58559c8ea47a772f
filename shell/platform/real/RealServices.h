// Every real host service, owned in one place, handed to the shell's parts as Services.
// Needs a QApplication (the dialogs are widgets) and a renderer (the web views lie in its
// widgets) that outlive it.
#pragma once

#include "shell/platform/real/DetachedProgramStarter.h"
#include "shell/platform/real/DetachedSoundPlayer.h"
#include "shell/platform/real/EngineWebViews.h"
#include "shell/platform/real/LoadedPrinter.h"
#include "shell/platform/real/LogindPowerService.h"
#include "shell/platform/real/PosixHostNames.h"
#include "shell/platform/real/QtDialogService.h"
#include "shell/platform/real/QtPictureService.h"
#include "shell/platform/real/QtScreenServices.h"
#include "shell/platform/Services.h"
#include "shell/platform/real/StandardErrorSink.h"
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
