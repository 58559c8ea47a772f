// The catching game: the start window, from which each click on the title picture starts a game.
#include "games/catch/StartWindow.h"
#include "games/catch/qt/CatchPictures.h"
#include "ui/qt/Runtime.h"

int main(int argc, char** argv)
{
    ui::qt::Runtime runtime(argc, argv);
    catchgame::registerPictures();
    catchgame::StartWindow start(runtime.application());
    start.show();
    return runtime.exec();
}
