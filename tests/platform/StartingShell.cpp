// Stands in for the shell when the environment of the programs it starts is checked: makes the
// runtime as the shell's main() does, prints its environment as it now stands ("NAME=value"
// lines), then starts the command line it was given through the shell's program starter and
// ends.
//   starting_shell COMMAND_LINE
#include "shell/platform/real/DetachedProgramStarter.h"
#include "ui/qt/Runtime.h"

#include <cstdio>
#include <string>

extern char** environ;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: starting_shell COMMAND_LINE\n");
        return 2;
    }
    const std::string commandLine = argv[1];
    ui::qt::Runtime runtime(argc, argv);
    for (char** variable = environ; *variable; ++variable)
        std::printf("%s\n", *variable);
    std::fflush(stdout);
    platform::DetachedProgramStarter starter(runtime.clock());
    const base::Status started = starter.start(commandLine);
    if (!started.ok()) {
        std::fprintf(stderr, "starting_shell: %s\n", started.error().message.c_str());
        return 1;
    }
    return 0;
}
