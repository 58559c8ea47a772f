// A small program for the desktop's end-to-end test: both screens on the real renderer, clock,
// mouse position and program start, with Screen 1 showing as after the start-up. The services
// the desktop does not reach from its own controls (dialogs, printer, pictures, sound, power,
// names, web views) are the test fakes. It ends when the test ends it.
#include "tests/support/DisplayedServices.h"
#include "tests/support/FakePictureService.h"
#include "tests/support/ScreenPair.h"

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    ui::qt::Runtime runtime(argc, argv);
    fakes::FakePictureService pictures;
    fakes::DisplayedServices shown(runtime, pictures);

    fakes::ScreenPair screens(shown.services);
    screens.screen(desktop::ScreenId::One).form().show();
    screens.screen(desktop::ScreenId::Two);
    std::printf("ready\n");
    std::fflush(stdout);
    return runtime.exec();
}
