// A small program for the renderer's end-to-end test: one full-screen form with a label, a
// text box and a panel with a title that drags it. It prints each event it sees, one line at a
// time, and ends at a click on "end".
#include "ui/ControlTable.h"
#include "ui/Form.h"
#include "ui/qt/Runtime.h"

#include <cstdio>

namespace {

void say(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

const std::vector<ui::ControlSpec> kControls = {
    ui::label("hello", {1500, 1500, 3000, 450}, "Hello").font("OCR A Extended", 14.25, true).bordered(),
    ui::textBox("entry", {1500, 3000, 4500, 375}),
    ui::container("panel", {7500, 1500, 4500, 3000}).bordered(),
    ui::label("title", {0, 0, 4500, 375}, "drag me").in("panel").back(ui::colors::titleGrey).bordered(),
    ui::image("close", {4050, 0, 375, 375}).in("panel").picture("close", 25, 25),
    ui::label("end", {1500, 9000, 1500, 450}, "end").bordered(),
};

} // namespace

int main(int argc, char** argv)
{
    ui::qt::Runtime runtime(argc, argv);
    ui::Form form(runtime.application(), "main");
    form.setPlacement(ui::WindowPlacement::FullScreen);
    form.setShowInTaskbar(false);
    form.setClientSize({15360, 11520});
    ui::buildControls(form, form.surface(), kControls);

    form.get("hello").onClick = [] { say("click hello"); };
    ui::Control& entry = form.get("entry");
    entry.onChange = [&] { say("text " + entry.text()); };
    ui::Control& panel = form.get("panel");
    form.get("title").onMouseMove = [&](const ui::MouseEvent& e) {
        if (e.button == ui::buttons::left)
            form.beginMoveLoop(panel);
    };
    form.get("title").onMouseUp = [&](const ui::MouseEvent&) {};
    form.surface().onMouseDown = [&](const ui::MouseEvent& e) {
        say("surface " + std::to_string(e.button) + " " + std::to_string(e.x) + ","
            + std::to_string(e.y));
        say("panel " + std::to_string(panel.left()) + "," + std::to_string(panel.top()));
    };
    form.get("end").onClick = [] {
        say("end");
        ui::qt::Runtime::quitNow();
    };
    form.show();
    form.setFocus(entry);
    say("ready");
    return runtime.exec();
}
