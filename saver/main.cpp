// The screen saver: covers the display until a mouse button is pressed on it.
#include "saver/ScreenSaver.h"
#include "ui/qt/Runtime.h"

int main(int argc, char** argv)
{
    ui::qt::Runtime runtime(argc, argv);
    saver::ScreenSaver saver(runtime.application(), [] { ui::qt::Runtime::quitNow(); });
    saver.show();
    return runtime.exec();
}
