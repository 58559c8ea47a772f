#include "tools/mirelsession/IdleWatch.h"

#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

namespace session {

namespace {

struct Disconnect {
    void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};

bool isRunning(pid_t pid) { return pid > 0 && ::kill(pid, 0) == 0; }

pid_t startSaver(const std::string& saver)
{
    std::string name = saver;
    char* const arguments[] = {name.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t child = 0;
    const int error = ::posix_spawn(&child, saver.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        std::fprintf(stderr, "mirelsession: cannot start the screen saver %s: %s\n", saver.c_str(), std::strerror(error));
        return 0;
    }
    return child;
}

} // namespace

base::Status watchIdle(const std::string& saver)
{
    // Ended savers go without being waited for.
    std::signal(SIGCHLD, SIG_IGN);
    int screenNumber = 0;
    std::unique_ptr<xcb_connection_t, Disconnect> connection(xcb_connect(nullptr, &screenNumber));
    xcb_connection_t* x = connection.get();
    if (xcb_connection_has_error(x))
        return base::Error{"cannot reach the display"};
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(x, &xcb_screensaver_id);
    if (!extension || !extension->present)
        return base::Error{"the display has no screen-saver extension"};
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;

    // An invisible window of our own stands for the server's blanking; the saver program shows.
    xcb_screensaver_set_attributes(x, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, 0,
                                   XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_screensaver_select_input(x, root, XCB_SCREENSAVER_EVENT_NOTIFY_MASK);
    xcb_flush(x);

    pid_t shown = 0;
    while (xcb_generic_event_t* event = xcb_wait_for_event(x)) {
        const bool notify = (event->response_type & 0x7f) == extension->first_event + XCB_SCREENSAVER_NOTIFY;
        if (notify) {
            const auto* n = reinterpret_cast<xcb_screensaver_notify_event_t*>(event);
            if (n->state == XCB_SCREENSAVER_STATE_ON && !isRunning(shown))
                shown = startSaver(saver);
        }
        std::free(event);
    }
    return {};
}

} // namespace session
