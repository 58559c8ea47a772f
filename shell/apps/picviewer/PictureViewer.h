// The contents of the picture viewer panel `Picture12`: the drive, folder and file lists, the
// view `picviw` that clips the picture `picimg` and is scrolled by two bars, the name of the
// file shown, zoom in and out, and saving the picture. Each screen makes one, with that
// screen's layout; the two share nothing. The panel's frame (title, close picture, open and
// roll-up rules) is the screen's.
//
// A file that cannot be shown leaves the view empty with its name and the reason in `picmsg`.
// Zooming is drawn by the renderer scaling the picture on paint; the picture keeps its own
// pixels, so a zoomed picture costs no memory and saves at its natural size.
#pragma once

#include "shell/desktop/PanelHost.h"
#include "ui/DriveList.h"
#include "ui/FileList.h"
#include "ui/FolderList.h"

namespace apps {

class PictureViewer : public desktop::HostedPart {
public:
    explicit PictureViewer(desktop::PanelHost& screen);

    // The file list's choice: loads the file and shows it at its natural size from its top-left
    // corner (an icon file's largest image that fits the view); the scroll bars keep their
    // positions inside the new ranges.
    void showChosenFile();
    // Multiplies the shown size by `factor`, height then width, snapped to whole pixels. A
    // step that would go past kMaxZoom times the natural size, or below one pixel, is refused.
    void zoom(double factor);
    // Asks for a file name and writes the picture there at its natural size: a bitmap of what
    // the view shows (transparent pixels on white), or an icon for a picture that came from an
    // icon or cursor file.
    void save();

    static constexpr double kZoomIn = 1.5;
    static constexpr double kZoomOut = 0.5;
    static constexpr int kMaxZoom = 16;

private:
    void bindHandlers();
    void driveChanged();
    void showFailure(const std::string& name, const std::string& reason);

    desktop::PanelHost& m_screen;
    ui::Control& m_view;
    ui::Control& m_image;
    ui::Control& m_message;
    ui::Control& m_hbar;
    ui::Control& m_vbar;
    ui::DriveList m_drives;
    ui::FolderList m_folders;
    ui::FileList m_files;
};

} // namespace apps
