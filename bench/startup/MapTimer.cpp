// Starts a program on the X display and measures it from outside:
//   - the time from its start to the map of its first top-level window, taken from the X
//     server's MapNotify event (no polling);
//   - its proportional memory (PSS, from /proc/PID/smaps_rollup) once a window of a given name
//     has been mapped and a settling time has passed.
// Then it ends the program. Prints one line: "map_ms=12.3 pss_kib=45678 private_kib=5678".
// PSS falls when other programs share the same libraries; the private figure does not.
//
// usage: map_timer [--name WINDOW] [--settle MS] [--timeout S] -- PROGRAM [ARGS...]
#include "bench/support/ProcessMemory.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

int fail(const std::string& message)
{
    std::fprintf(stderr, "map_timer: %s\n", message.c_str());
    return 1;
}

std::string windowName(xcb_connection_t* x, xcb_window_t window)
{
    const auto atom = [x](const char* name) {
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t value = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        std::free(reply);
        return value;
    };
    for (xcb_atom_t property : {atom("_NET_WM_NAME"), static_cast<xcb_atom_t>(XCB_ATOM_WM_NAME)}) {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            x, xcb_get_property(x, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
        std::string name;
        if (reply && xcb_get_property_value_length(reply) > 0)
            name.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                        static_cast<std::size_t>(xcb_get_property_value_length(reply)));
        std::free(reply);
        if (!name.empty())
            return name;
    }
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    std::string wantedName;
    int settleMs = 1000;
    int timeoutS = 30;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (!std::strcmp(argv[i], "--name") && i + 1 < argc)
            wantedName = argv[++i];
        else if (!std::strcmp(argv[i], "--settle") && i + 1 < argc)
            settleMs = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--timeout") && i + 1 < argc)
            timeoutS = std::atoi(argv[++i]);
        else
            return fail(std::string("unknown argument ") + argv[i]);
    }
    if (i + 1 >= argc)
        return fail("usage: map_timer [--name WINDOW] [--settle MS] [--timeout S] -- PROGRAM [ARGS...]");
    char** program = argv + i + 1;

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x))
        return fail("cannot open the display");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so that the mask is in place before the program starts.
    if (xcb_generic_error_t* error = xcb_request_check(x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask))) {
        std::free(error);
        return fail("cannot watch the root window");
    }

    const Clock::time_point started = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program[0], nullptr, nullptr, program, environ) != 0)
        return fail(std::string("cannot start ") + program[0]);

    double mapMs = -1;
    bool named = wantedName.empty();
    const Clock::time_point deadline = started + std::chrono::seconds(timeoutS);
    pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
    while (mapMs < 0 || !named) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return fail(std::string(program[0]) + " ended before its window was mapped");
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return fail("no window mapped in time");
        }
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (mapMs < 0)
                    mapMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
                if (!named && windowName(x, map->window) == wantedName)
                    named = true;
            }
            std::free(event);
        }
        poll(&fd, 1, 50);
    }

    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const bench::ProcessMemory memory = bench::processMemory(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(x);
    if (memory.pssKib < 0)
        return fail("cannot read the program's memory");
    std::printf("map_ms=%.1f pss_kib=%ld private_kib=%ld\n", mapMs, memory.pssKib, memory.privateKib);
    return 0;
}
