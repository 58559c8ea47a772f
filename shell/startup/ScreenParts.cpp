#include "shell/startup/ScreenParts.h"

#include "shell/apps/browser/BrowserPanel.h"
#include "shell/apps/htmleditor/HtmlEditorPanel.h"
#include "shell/apps/messenger/MessengerPanel.h"
#include "shell/apps/notepad/NotepadPanel.h"
#include "shell/apps/picviewer/PictureViewer.h"
#include "shell/apps/soundtester/SoundTesterPanel.h"
#include "shell/launch/HostProgramsPanel.h"
#include "shell/launch/LauncherPanel.h"

namespace startup {

namespace {

using desktop::makePart;

// The window panel each part fills, in the order the parts are made. Which screens have a part
// is the panel table's word: the messenger's panel is Screen 1's only.
const std::vector<desktop::PartSpec> kParts = {
    {"Picture5", makePart<launch::LauncherPanel>},
    {"Picture6", makePart<launch::HostProgramsPanel>},
    {"Picture4", makePart<apps::NotepadPanel>},
    {"Picture13", makePart<apps::SoundTesterPanel>},
    {"Picture11", makePart<apps::MessengerPanel>},
    {"Picture12", makePart<apps::PictureViewer>},
    {"Picture8", makePart<apps::BrowserPanel>},
    {"Picture10", makePart<apps::HtmlEditorPanel>},
};

} // namespace

const std::vector<desktop::PartSpec>& screenParts() { return kParts; }

} // namespace startup
