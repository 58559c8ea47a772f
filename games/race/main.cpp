// The race: one window; a double click on its grey bar ends the program.
#include "games/race/RaceWindow.h"
#include "games/race/qt/RacePictures.h"
#include "ui/qt/Runtime.h"

int main(int argc, char** argv)
{
    ui::qt::Runtime runtime(argc, argv);
    race::registerPictures();
    race::RaceWindow window(runtime.application(), [] { ui::qt::Runtime::quitNow(); });
    window.show();
    return runtime.exec();
}
