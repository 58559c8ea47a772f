// What an application or a launch panel sees of the screen it lives on: the screen's form and
// its controls by name, the host's services, the screen's common dialog, the frames of the
// window panels, starting a program and telling the person of a failure. The screen implements
// it; the parts know nothing else of the desktop, and the screen knows them only as rows of a
// table handed to it by whoever assembles the screens (PartSpec).
#pragma once

#include "shell/desktop/ScreenTraits.h"

#include <memory>
#include <string>

namespace platform {
class CommonDialog;
struct Services;
} // namespace platform

namespace ui {
class Control;
class Form;
} // namespace ui

namespace desktop {

class WindowPanel;

class PanelHost {
public:
    virtual ScreenId id() const = 0;
    virtual ui::Form& form() = 0;
    virtual ui::Control& control(const std::string& name) = 0;
    virtual platform::Services& services() = 0;
    // `CommonDialog1`: the screen's one dialog object, shared by its panels. It keeps every
    // setting between uses, so a panel sets only what it needs before showing it.
    virtual platform::CommonDialog& commonDialog() = 0;
    // The window panel named `name` ("Picture2" … "Picture13"); a panel this screen lacks is
    // a programming error (std::out_of_range).
    virtual WindowPanel& panel(const std::string& name) = 0;
    // Starts a program; a failure is reported (reportFailure) with `what` ("soft 3") at the
    // front, and changes nothing else. True when the program started.
    virtual bool startProgram(const std::string& commandLine, const std::string& what) = 0;
    // Tells the person that something they asked for did not happen: one short message on
    // this screen, and the same message to the services' failure sink.
    virtual void reportFailure(const std::string& message) = 0;

protected:
    ~PanelHost() = default;
};

// An application or launch panel as the screen that holds it sees it: something it keeps for
// its own life and destroys with itself.
class HostedPart {
public:
    virtual ~HostedPart() = default;
};

// One part a screen is assembled with: the window panel the part fills, so that it is made on
// the screens whose panel table has that panel, and how it is made.
struct PartSpec {
    const char* panel;
    std::unique_ptr<HostedPart> (*make)(PanelHost& host);
};

// The `make` of a part whose constructor takes the host.
template <class Part>
std::unique_ptr<HostedPart> makePart(PanelHost& host)
{
    return std::make_unique<Part>(host);
}

} // namespace desktop
