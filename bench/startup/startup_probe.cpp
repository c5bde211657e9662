// Launches one program on an X display and reports, as one JSON line on
// standard output, how long it took until its first top-level window was
// mapped and until that window first showed more than one colour (its first
// frame with content), and how much memory the process held a while later.
//
//   startup_probe [--settle-ms N] [--timeout-ms N] [--poll-ms N] [--kill-at-frame]
//                 [--smaps-out FILE] [--after-line TEXT] [--idle-ms N] -- program [args...]
//
// Times are in milliseconds from just before the program was started; memory
// is read from /proc (VmRSS and Pss, in KiB) --settle-ms after the window was
// mapped (--smaps-out also saves the process's /proc/PID/smaps then, for
// bench/startup/smaps-compare). The program is then asked to quit (SIGTERM) and
// killed if it lingers.
// Only the X core protocol is used: the display is watched for MapNotify on the
// root window, and the window's pixels are read back every --poll-ms.
//
// With --kill-at-frame the process that owns the window (_NET_WM_PID, which
// may be a child of the program started, e.g. of `perf stat`) is killed at
// once when the first frame with content is seen, so that a wrapper counting
// the process's CPU time or instructions counts the start-up and nothing after
// it (no memory is read then).
//
// --after-line TEXT counts only frames drawn after the program wrote a line
// containing TEXT to its standard error (e.g. the line that names its first
// route), so that a progress view before it is not taken for the content;
// "line_ms" gives the time of that line. --idle-ms N measures, after the memory
// was read, the CPU time the process used over N ms in which nobody touched it
// ("idle_cpu_pct": per cent of one core).

#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long procValueKiB(pid_t pid, const char *file, const char *key)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    std::string line;
    const size_t keyLength = std::strlen(key);
    while (std::getline(in, line)) {
        if (line.compare(0, keyLength, key) == 0)
            return std::strtol(line.c_str() + keyLength, nullptr, 10);
    }
    return -1;
}

/** Whether the window shows more than one colour; none when it cannot be read (yet). */
std::optional<bool> hasContent(xcb_connection_t *c, xcb_window_t window)
{
    xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    if (!geometry)
        return std::nullopt;
    const uint16_t width = geometry->width;
    const uint16_t height = geometry->height;
    free(geometry);
    if (width < 2 || height < 2)
        return false;
    xcb_get_image_reply_t *image = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, width, height, 0x00ffffff), nullptr);
    if (!image)
        return std::nullopt;
    const int length = xcb_get_image_data_length(image);
    const uint8_t *data = xcb_get_image_data(image);
    bool varied = false;
    if (length >= 8) {
        uint32_t first;
        std::memcpy(&first, data, 4);
        for (int i = 4; i + 4 <= length; i += 4) {
            uint32_t pixel;
            std::memcpy(&pixel, data + i, 4);
            if ((pixel & 0x00ffffff) != (first & 0x00ffffff)) {
                varied = true;
                break;
            }
        }
    }
    free(image);
    return varied;
}

/** utime + stime of \a pid in clock ticks (-1: gone). */
long long cpuTicks(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t end = text.rfind(')');
    if (end == std::string::npos)
        return -1;
    // Fields after the command name: state is field 3, utime 14, stime 15.
    const char *p = text.c_str() + end + 2;
    long long values[13] = {};
    for (int field = 3; field <= 15; ++field) {
        while (*p == ' ')
            ++p;
        if (field >= 14)
            values[field - 3] = std::strtoll(p, nullptr, 10);
        while (*p && *p != ' ')
            ++p;
    }
    return values[11] + values[12];
}

/** Reads on in \a fd (a file the program writes its standard error to); whether \a text was seen. */
bool sawLine(int fd, const std::string &text, std::string &pending)
{
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
        pending.append(buffer, static_cast<size_t>(n));
    if (pending.find(text) != std::string::npos)
        return true;
    const size_t keep = pending.rfind('\n');
    if (keep != std::string::npos)
        pending.erase(0, keep + 1);
    return false;
}

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(10'000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

/** The process that owns a window (its _NET_WM_PID), or 0 when it does not say. */
pid_t windowPid(xcb_connection_t *c, xcb_window_t window)
{
    static const char name[] = "_NET_WM_PID";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr);
    if (!atom)
        return 0;
    const xcb_atom_t pidAtom = atom->atom;
    free(atom);
    if (pidAtom == XCB_ATOM_NONE)
        return 0;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    if (!reply)
        return 0;
    pid_t owner = 0;
    if (xcb_get_property_value_length(reply) >= 4)
        owner = static_cast<pid_t>(*static_cast<uint32_t *>(xcb_get_property_value(reply)));
    free(reply);
    return owner;
}

int usage()
{
    std::fprintf(stderr, "usage: startup_probe [--settle-ms N] [--timeout-ms N] [--poll-ms N] [--kill-at-frame] "
                         "[--smaps-out FILE] -- program [args...]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    int settleMs = 2000;
    int timeoutMs = 30000;
    int pollMs = 5;
    bool killAtFrame = false;
    std::string smapsOut;
    std::string afterLine;
    int idleMs = 0;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (arg == "--kill-at-frame") {
            killAtFrame = true;
            continue;
        }
        if (i + 1 >= argc)
            return usage();
        if (arg == "--settle-ms")
            settleMs = std::atoi(argv[++i]);
        else if (arg == "--timeout-ms")
            timeoutMs = std::atoi(argv[++i]);
        else if (arg == "--smaps-out")
            smapsOut = argv[++i];
        else if (arg == "--after-line")
            afterLine = argv[++i];
        else if (arg == "--idle-ms")
            idleMs = std::atoi(argv[++i]);
        else if (arg == "--poll-ms")
            pollMs = std::max(1, std::atoi(argv[++i]));
        else
            return usage();
    }
    if (i >= argc)
        return usage();

    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "startup_probe: cannot open the display %s\n", std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "(unset)");
        return 1;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t selected = xcb_change_window_attributes_checked(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    if (xcb_generic_error_t *error = xcb_request_check(c, selected)) {
        free(error);
        std::fprintf(stderr, "startup_probe: cannot watch the root window\n");
        return 1;
    }

    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    // The program's standard error goes to a file the probe reads on (a pipe could fill up
    // and stop the program while the probe sleeps).
    int logFd = -1;
    std::string logPath;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!afterLine.empty()) {
        char name[] = "/tmp/startup-probe-stderr.XXXXXX";
        const int writeFd = mkstemp(name);
        if (writeFd < 0)
            return 1;
        logPath = name;
        logFd = open(name, O_RDONLY | O_CLOEXEC);
        posix_spawn_file_actions_adddup2(&actions, writeFd, 2);
        posix_spawn_file_actions_addclose(&actions, writeFd);
    }
    const int spawned = posix_spawnp(&pid, argv[i], &actions, nullptr, argv + i, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "startup_probe: cannot start %s: %s\n", argv[i], std::strerror(errno));
        return 1;
    }
    std::optional<double> lineMs;
    std::string pending;
    auto cleanUp = [&]() {
        if (logFd >= 0) {
            close(logFd);
            unlink(logPath.c_str());
        }
    };

    std::optional<double> mapMs;
    std::optional<double> frameMs;
    std::vector<xcb_window_t> mapped;
    const int fd = xcb_get_file_descriptor(c);
    bool exited = false;
    int status = 0;
    while (!frameMs && msSince(start) < timeoutMs) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            exited = true;
            break;
        }
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, mapped.empty() ? 20 : pollMs);
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                if (map->event == screen->root && !map->override_redirect) {
                    if (!mapMs)
                        mapMs = msSince(start);
                    mapped.push_back(map->window);
                }
            }
            free(event);
        }
        if (!afterLine.empty() && !lineMs) {
            if (!sawLine(logFd, afterLine, pending))
                continue;
            lineMs = msSince(start);
        }
        for (xcb_window_t window : mapped) {
            if (hasContent(c, window).value_or(false)) {
                frameMs = msSince(start);
                if (killAtFrame) {
                    const pid_t owner = windowPid(c, window);
                    kill(owner > 0 ? owner : pid, SIGKILL);
                }
                break;
            }
        }
    }
    auto number = [](const std::optional<double> &v) { return v ? std::to_string(*v) : std::string("null"); };
    if (killAtFrame && !exited) {
        // The wrapper (if any) ends by itself once the window's owner is gone.
        bool ended = false;
        for (int n = 0; frameMs && n < 1000 && !ended; ++n) {
            ended = waitpid(pid, &status, WNOHANG) == pid;
            if (!ended)
                usleep(10'000);
        }
        if (!ended)
            stop(pid);
        cleanUp();
        xcb_disconnect(c);
        std::printf("{\"map_ms\": %s, \"frame_ms\": %s, \"rss_kib\": -1, \"pss_kib\": -1, \"exited_early\": false}\n",
                    number(mapMs).c_str(), number(frameMs).c_str());
        return mapMs && frameMs ? 0 : 3;
    }

    long rss = -1;
    long pss = -1;
    double idlePct = -1;
    if (!exited && mapMs) {
        const double wait = *mapMs + settleMs - msSince(start);
        if (wait > 0)
            usleep(static_cast<useconds_t>(wait * 1000));
        rss = procValueKiB(pid, "status", "VmRSS:");
        pss = procValueKiB(pid, "smaps_rollup", "Pss:");
        if (!smapsOut.empty()) {
            std::ifstream in("/proc/" + std::to_string(pid) + "/smaps");
            std::ofstream out(smapsOut);
            out << in.rdbuf();
        }
        if (idleMs > 0) {
            const long long before = cpuTicks(pid);
            const Clock::time_point from = Clock::now();
            usleep(static_cast<useconds_t>(idleMs) * 1000);
            const long long after = cpuTicks(pid);
            if (before >= 0 && after >= 0)
                idlePct = 100.0 * double(after - before) / double(sysconf(_SC_CLK_TCK)) / (msSince(from) / 1000.0);
        }
    }
    if (!exited)
        stop(pid);
    cleanUp();

    std::printf("{\"map_ms\": %s, \"frame_ms\": %s, \"line_ms\": %s, \"rss_kib\": %ld, \"pss_kib\": %ld, "
                "\"idle_cpu_pct\": %.2f, \"exited_early\": %s}\n",
                number(mapMs).c_str(), number(frameMs).c_str(), number(lineMs).c_str(), rss, pss, idlePct,
                exited ? "true" : "false");
    xcb_disconnect(c);
    return mapMs && frameMs ? 0 : 3;
}
