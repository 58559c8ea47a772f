// Times a web view's page from outside, as the X server shows it: a strip of the screen at the
// view's top left is read about every millisecond (xcb_get_image on the root window, so what
// is on screen, whichever program drew it) until it shows the start page: its grey title band,
// the band's one-pixel black bottom line, then the white page under it. The same test decides
// "painted" for every program measured.
//
//   paint_timer --view X,Y --click X,Y
//       Waits until the page is not on screen (a closed panel has gone), then clicks at the
//       point through XTEST and times the press to the page painted.
//   paint_timer --view X,Y [--settle MS] -- PROGRAM [ARGS...]
//       Starts the program and times its start to the page painted; after the settling time
//       prints its memory as --memory does, then ends it.
//   paint_timer --pixel X,Y=R,G,B --click X,Y
//       As --click, with "painted" meaning that the pixel at X,Y shows the colour R,G,B.
//   paint_timer --memory PID
//       The memory of a process and all its descendants (a web engine's helper processes).
//
// Prints one line of name=value pairs: "paint_ms=123.4", "rss_kib=... pss_kib=... processes=N".
#include "bench/support/ProcessMemory.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

int fail(const std::string& message)
{
    std::fprintf(stderr, "paint_timer: %s\n", message.c_str());
    return 1;
}

bool parsePoint(const char* text, int& x, int& y) { return std::sscanf(text, "%d,%d", &x, &y) == 2; }

struct Rgb {
    int r, g, b;
};

// Reads a column of the screen's pixels, whatever the depth of the screen.
class ScreenReader {
public:
    explicit ScreenReader(xcb_connection_t* x) : m_x(x)
    {
        const xcb_setup_t* setup = xcb_get_setup(x);
        m_screen = xcb_setup_roots_iterator(setup).data;
        for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
            if (f.data->depth == m_screen->root_depth)
                m_bitsPerPixel = f.data->bits_per_pixel;
        for (auto d = xcb_screen_allowed_depths_iterator(m_screen); d.rem; xcb_depth_next(&d))
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == m_screen->root_visual)
                    m_visual = *v.data;
    }

    xcb_window_t root() const { return m_screen->root; }
    bool usable() const { return (m_bitsPerPixel == 16 || m_bitsPerPixel == 32) && m_visual.red_mask; }

    std::vector<Rgb> column(int x, int y, int height) const
    {
        std::vector<Rgb> pixels;
        xcb_get_image_reply_t* reply = xcb_get_image_reply(
            m_x,
            xcb_get_image(m_x, XCB_IMAGE_FORMAT_Z_PIXMAP, m_screen->root, static_cast<int16_t>(x),
                          static_cast<int16_t>(y), 1, static_cast<uint16_t>(height), ~0u),
            nullptr);
        if (!reply)
            return pixels;
        const uint8_t* data = xcb_get_image_data(reply);
        const int length = xcb_get_image_data_length(reply);
        const int stride = length / height;  // one pixel a row, padded to the scanline unit
        for (int row = 0; row < height; ++row) {
            uint32_t value = 0;
            if (m_bitsPerPixel == 16)
                value = static_cast<uint32_t>(data[row * stride]) | (static_cast<uint32_t>(data[row * stride + 1]) << 8);
            else
                std::memcpy(&value, data + row * stride, 4);
            pixels.push_back({channel(value, m_visual.red_mask), channel(value, m_visual.green_mask),
                              channel(value, m_visual.blue_mask)});
        }
        std::free(reply);
        return pixels;
    }

private:
    static int channel(uint32_t value, uint32_t mask)
    {
        int shift = 0;
        while (!((mask >> shift) & 1))
            ++shift;
        const uint32_t max = mask >> shift;
        return static_cast<int>(((value & mask) >> shift) * 255 / max);
    }

    xcb_connection_t* m_x;
    xcb_screen_t* m_screen = nullptr;
    int m_bitsPerPixel = 0;
    xcb_visualtype_t m_visual{};
};

bool near(const Rgb& p, int r, int g, int b, int tolerance)
{
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

// The start page's look down its left edge: at least eight rows of the grey title band
// (#c0c0c0), one black line, then white.
constexpr int kStripHeight = 64;
constexpr int kStripInset = 4;

bool showsStartPage(const std::vector<Rgb>& strip)
{
    if (strip.size() < kStripHeight)
        return false;
    int row = 0;
    while (row < kStripHeight && near(strip[row], 192, 192, 192, 12))
        ++row;
    return row >= 8 && row + 3 < kStripHeight && near(strip[row], 0, 0, 0, 40)
        && near(strip[row + 2], 255, 255, 255, 12) && near(strip[row + 3], 255, 255, 255, 12);
}

struct Watcher {
    const ScreenReader& screen;
    int x, y;
    // With a colour (r >= 0): painted when the one pixel at x, y shows it; otherwise when the
    // start page shows.
    int r = -1, g = -1, b = -1;
    bool painted() const
    {
        if (r >= 0) {
            const std::vector<Rgb> pixel = screen.column(x, y, 1);
            return !pixel.empty() && near(pixel[0], r, g, b, 12);
        }
        return showsStartPage(screen.column(x + kStripInset, y, kStripHeight));
    }
};

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Polls about every millisecond until the page shows; -1 when the deadline passes first or
// the check says to stop.
template <typename Stop>
double waitPainted(const Watcher& watcher, Clock::time_point start, int timeoutS, Stop stop)
{
    const Clock::time_point deadline = start + std::chrono::seconds(timeoutS);
    while (Clock::now() < deadline) {
        if (watcher.painted())
            return millisecondsSince(start);
        if (stop())
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return -1;
}

// A process and all its descendants, from the parent field of /proc/PID/stat.
std::vector<pid_t> processTree(pid_t top)
{
    std::map<pid_t, std::vector<pid_t>> children;
    if (DIR* proc = opendir("/proc")) {
        while (dirent* entry = readdir(proc)) {
            const pid_t pid = std::atoi(entry->d_name);
            if (pid <= 0)
                continue;
            std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
            std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
            const std::size_t close = text.rfind(')');
            if (close == std::string::npos)
                continue;
            std::istringstream rest(text.substr(close + 2));
            char state = 0;
            pid_t parent = 0;
            rest >> state >> parent;
            children[parent].push_back(pid);
        }
        closedir(proc);
    }
    std::vector<pid_t> tree{top};
    for (std::size_t i = 0; i < tree.size(); ++i)
        for (pid_t child : children[tree[i]])
            tree.push_back(child);
    return tree;
}

bool printMemory(pid_t top)
{
    long rss = 0, pss = 0;
    int processes = 0;
    for (pid_t pid : processTree(top)) {
        const bench::ProcessMemory memory = bench::processMemory(pid);
        if (memory.rssKib < 0)
            continue;
        rss += memory.rssKib;
        pss += memory.pssKib;
        ++processes;
    }
    if (!processes)
        return false;
    std::printf("rss_kib=%ld pss_kib=%ld processes=%d", rss, pss, processes);
    return true;
}

void fakeInput(xcb_connection_t* x, xcb_window_t root, uint8_t type, uint8_t detail, int px, int py)
{
    xcb_test_fake_input(x, type, detail, XCB_CURRENT_TIME, root, static_cast<int16_t>(px),
                        static_cast<int16_t>(py), 0);
}

} // namespace

int main(int argc, char** argv)
{
    int viewX = -1, viewY = -1, clickX = -1, clickY = -1, settleMs = 1000, timeoutS = 60;
    int red = -1, green = -1, blue = -1;
    pid_t memoryPid = 0;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--view") && hasValue && parsePoint(argv[i + 1], viewX, viewY))
            ++i;
        else if (!std::strcmp(argv[i], "--click") && hasValue && parsePoint(argv[i + 1], clickX, clickY))
            ++i;
        else if (!std::strcmp(argv[i], "--pixel") && hasValue &&
                 std::sscanf(argv[i + 1], "%d,%d=%d,%d,%d", &viewX, &viewY, &red, &green, &blue) == 5)
            ++i;
        else if (!std::strcmp(argv[i], "--settle") && hasValue)
            settleMs = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--timeout") && hasValue)
            timeoutS = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--memory") && hasValue)
            memoryPid = std::atoi(argv[++i]);
        else
            return fail(std::string("unknown or incomplete argument ") + argv[i]);
    }
    if (memoryPid > 0) {
        if (!printMemory(memoryPid))
            return fail("no process " + std::to_string(memoryPid));
        std::printf("\n");
        return 0;
    }
    char** program = i + 1 < argc ? argv + i + 1 : nullptr;
    if (viewX < 0 || (clickX < 0) == (program == nullptr))
        return fail("usage: paint_timer (--view X,Y | --pixel X,Y=R,G,B) (--click X,Y | [--settle MS] -- "
                    "PROGRAM [ARGS...]) | --memory PID");

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x))
        return fail("cannot open the display");
    const ScreenReader screen(x);
    if (!screen.usable())
        return fail("the screen's pixel format is not one this tool reads");
    const Watcher watcher{screen, viewX, viewY, red, green, blue};

    if (clickX >= 0) {
        // The page of an earlier opening must have gone first, or its pixels would count.
        const Clock::time_point gone = Clock::now() + std::chrono::seconds(timeoutS);
        while (watcher.painted()) {
            if (Clock::now() > gone)
                return fail("the page is still on screen before the click");
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        fakeInput(x, screen.root(), XCB_MOTION_NOTIFY, 0, clickX, clickY);
        std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));  // moved before pressing
        const Clock::time_point pressed = Clock::now();
        fakeInput(x, screen.root(), XCB_BUTTON_PRESS, 1, clickX, clickY);
        fakeInput(x, screen.root(), XCB_BUTTON_RELEASE, 1, clickX, clickY);
        xcb_flush(x);
        const double ms = waitPainted(watcher, pressed, timeoutS, [] { return false; });
        xcb_disconnect(x);
        if (ms < 0)
            return fail("the page was not painted in time after the click");
        std::printf("paint_ms=%.1f\n", ms);
        return 0;
    }

    if (watcher.painted())
        return fail("the page is on screen before the program starts");
    const Clock::time_point started = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program[0], nullptr, nullptr, program, environ) != 0)
        return fail(std::string("cannot start ") + program[0]);
    bool ended = false;
    const double ms = waitPainted(watcher, started, timeoutS, [&] {
        ended = waitpid(pid, nullptr, WNOHANG) == pid;
        return ended;
    });
    int result = 0;
    if (ms < 0) {
        result = fail(ended ? std::string(program[0]) + " ended before its page was painted"
                            : "the page was not painted in time");
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
        std::printf("paint_ms=%.1f ", ms);
        if (!printMemory(pid))
            result = fail(std::string(program[0]) + " ended before its memory was read");
        std::printf("\n");
    }
    if (!ended) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    xcb_disconnect(x);
    return result;
}
