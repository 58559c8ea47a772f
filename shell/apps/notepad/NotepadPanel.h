// The notepad inside the window panel `Picture4` of either screen: a text box `Text1` with the
// path label `ntpath` above it and the buttons "new", "open", "save", "print" and "font" below.
// Each screen has its own; the two never share text, font or path. Dialogs go through the
// screen's common dialog, printing through the printer service, files through the document
// module (which keeps the encoding and line ends a file came in). The panel's frame, title and close box
// belong to the screen.
//
// Cancelling a dialog ends its operation with nothing changed and nothing said. A failure a
// person should know about (a file that could not be opened, saved or printed) is reported on
// the screen, and what the notepad shows stays as it was.
#pragma once

#include "shell/desktop/PanelHost.h"
#include "shell/documents/TextDocument.h"
#include "shell/platform/Dialogs.h"

#include <optional>
#include <string>

namespace apps {

class NotepadPanel : public desktop::HostedPart {
public:
    explicit NotepadPanel(desktop::PanelHost& screen);
    NotepadPanel(const NotepadPanel&) = delete;
    NotepadPanel& operator=(const NotepadPanel&) = delete;

    // Empties the text and shows "new text" as the path; nothing is asked or saved.
    void newText();
    // Asks for a file and shows its text; an empty file leaves the path label as it was.
    void openFile();
    // Asks for a name and writes the text there in the encoding and with the line ends the
    // text came in (a new text: UTF-8, CR LF, and one CR LF after it). The path label does not
    // change.
    void saveFile();
    // Asks for a printer and prints the text in the text box's font, without its colour.
    void print();
    // Offers the text box's font with black preselected and applies the chosen name, size,
    // bold, italic and colour; underline and strike-out are not applied.
    void chooseFont();

    // How the next save writes: as the last opened file came in, or as a new text after "new"
    // or at start.
    const documents::Format& format() const { return m_format; }

private:
    void build();
    void bindHandlers();
    // Shows the open or save dialog with the notepad's filter; the chosen path, or nothing on
    // a cancel.
    std::optional<std::string> askForFile(platform::DialogKind kind);

    desktop::PanelHost& m_screen;
    documents::Format m_format;
};

} // namespace apps
