// Start-up of the program against a bare Qt window, watched from outside on an
// X display: the time from spawning the process to the first drawing into its
// top-level window (XDamage reports on the root window), and the process's peak
// resident memory and processor time (wait4's rusage: less disturbed than the
// elapsed time on a busy machine, but it runs on until the window is closed).
// The programs run in turn, after one unmeasured run of each, and the medians
// are printed, with the ratios of each program's to every program before it.
//
//   startup_bench [--runs N] BARE_PROGRAM PROGRAM...
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/app/x_close_request.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// What one run of one program yields; Summarise() reduces many of these to medians.
struct Sample {
    double millisecondsToFirstPaint;
    double peakResidentMiB;
    double processorMilliseconds;
};

struct Usage {
    double peakResidentMiB;
    double processorMilliseconds;
};

// Seconds and microseconds to milliseconds: 1 s and 250000 µs give 1250.
double Milliseconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

struct Rectangle {
    int x, y, width, height;
    // Edges that merely touch do not overlap: a window spanning x from 0 to 100 is not hit by
    // damage starting at x = 100.
    bool Overlaps(const XRectangle& area) const
    {
        return area.x < x + width && x < area.x + area.width && area.y < y + height && y < area.y + area.height;
    }
};

// Waits up to `deadline` for the next X event; false when none came.
bool NextEvent(Display* display, Clock::time_point deadline, XEvent& event)
{
    // Asked before polling, because events Xlib has already read into its queue no longer make the
    // socket readable. XPending also sends any buffered requests.
    while (XPending(display) == 0) {
        // Truncated to whole milliseconds, so less than one millisecond left counts as expired.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            return false;
        }
        pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
        // The result is not needed: after a timeout or an interruption the loop checks the queue
        // and the deadline again.
        poll(&descriptor, 1, static_cast<int>(left));
    }
    XNextEvent(display, &event);
    return true;
}

// Waits for the process to end (killing it after a few seconds) and returns
// what it used.
Usage UsageAtExit(pid_t pid)
{
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    rusage usage{};
    int status = 0;
    // Returns 0 while the process still runs; the usage is filled in once it has ended and been
    // reaped.
    while (wait4(pid, &status, WNOHANG, &usage) == 0) {
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            // A blocking wait, so the killed process does not remain as a zombie.
            wait4(pid, &status, 0, &usage);
            throw std::runtime_error("the program did not end when its window was closed");
        }
        // With no descriptors this is just a sleep of 5 ms between checks.
        poll(nullptr, 0, 5);
    }
    // Linux gives ru_maxrss in KiB, so dividing by 1024 yields MiB. Processor time is user plus
    // system time.
    return {static_cast<double>(usage.ru_maxrss) / 1024.0, Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime)};
}

// Holds one display connection for all runs and listens on the root window, so the measured
// programs need no changes. Run() handles one program at a time, from spawn to exit.
class StartupWatch {
public:
    StartupWatch() : display_(XOpenDisplay(nullptr))
    {
        if (display_ == nullptr) {
            throw std::runtime_error("no X display");
        }
        int error = 0;
        if (!XDamageQueryExtension(display_, &damageEvent_, &error)) {
            throw std::runtime_error("the X server has no DAMAGE extension");
        }
        root_ = DefaultRootWindow(display_);
        // Reports the mapping of the root window's direct children, which is how Run() learns of a
        // new top-level window.
        XSelectInput(display_, root_, SubstructureNotifyMask);
        // Raw rectangles arrive for each drawing operation, with no need to subtract the damage
        // before more is reported.
        XDamageCreate(display_, root_, XDamageReportRawRectangles);
        // Waits until the server has processed the requests, so a program started next cannot draw
        // unobserved.
        XSync(display_, False);
    }
    ~StartupWatch() { XCloseDisplay(display_); }
    StartupWatch(const StartupWatch&) = delete;
    StartupWatch& operator=(const StartupWatch&) = delete;

    Sample Run(const std::string& program)
    {
        // Discards events left over from the previous program, which could otherwise be taken for
        // this one's window or drawing.
        XSync(display_, True);
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        pid_t pid = 0;
        // Taken before the spawn, so process creation and loading count towards the time.
        const auto start = Clock::now();
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
            throw std::runtime_error("cannot start " + program);
        }
        Window window = None;
        Rectangle area{};
        const auto deadline = start + std::chrono::seconds(20);
        XEvent event;
        while (true) {
            if (!NextEvent(display_, deadline, event)) {
                // Killed and reaped before throwing, so a program that never draws is not left
                // running.
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
                throw std::runtime_error(program + " drew no window within 20 s");
            }
            // Override-redirect windows, such as menus and tooltips, are not managed top-level
            // windows and are passed over.
            if (event.type == MapNotify && event.xmap.event == root_ && !event.xmap.override_redirect) {
                XWindowAttributes attributes;
                XGetWindowAttributes(display_, event.xmap.window, &attributes);
                window = event.xmap.window;
                // The position is relative to the parent, here the root, and so in the same
                // coordinates as the damage rectangles.
                area = {attributes.x, attributes.y, attributes.width, attributes.height};
            } else if (event.type == damageEvent_ + XDamageNotify && window != None &&
                       area.Overlaps(reinterpret_cast<XDamageNotifyEvent&>(event).area)) {
                // Reached at the first damage that touches the mapped window; damage seen before
                // the window was mapped, or elsewhere on the screen, is ignored.
                break;
            }
        }
        // Stopped before the window is asked to close, so shutdown is left out of this time,
        // though it does count in the processor time.
        const std::chrono::duration<double, std::milli> toFirstPaint = Clock::now() - start;
        vintrel::testing::AskToClose(display_, window);
        const Usage usage = UsageAtExit(pid);
        return {toFirstPaint.count(), usage.peakResidentMiB, usage.processorMilliseconds};
    }

private:
    Display* display_;
    Window root_ = None;
    // First event number the server assigned to the extension; XDamageNotify is an offset from it.
    int damageEvent_ = 0;
};

// Sorts its own copy. The values 4, 1, 3, 2 give (2 + 3) / 2 = 2.5, and an odd count gives the
// middle value. The list must not be empty.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Summary {
    double milliseconds;
    double peakMiB;
    double processorMilliseconds;
};

// Each quantity gets its own median, so the three figures may come from different runs.
Summary Summarise(const std::vector<Sample>& samples)
{
    std::vector<double> times;
    std::vector<double> peaks;
    std::vector<double> processor;
    for (const Sample& sample : samples) {
        times.push_back(sample.millisecondsToFirstPaint);
        peaks.push_back(sample.peakResidentMiB);
        processor.push_back(sample.processorMilliseconds);
    }
    return {Median(times), Median(peaks), Median(processor)};
}

}  // namespace

int main(int argc, char** argv)
{
    int runs = 30;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            // Anything below 1, including text that is not a number, becomes one run, so the
            // medians always have a sample.
            runs = std::max(1, std::atoi(argv[++i]));
        } else {
            programs.emplace_back(argv[i]);
        }
    }
    if (programs.size() < 2) {
        std::fprintf(stderr, "usage: %s [--runs N] BARE_PROGRAM PROGRAM...\n", argv[0]);
        return 2;
    }
    try {
        StartupWatch watch;
        std::vector<std::vector<Sample>> samples(programs.size());
        // The unmeasured round, which lets files reach the disk cache before timing starts.
        for (const std::string& program : programs) {
            watch.Run(program);
        }
        for (int run = 0; run < runs; ++run) {
            // Programs alternate within each round, so a slow drift in the machine's load falls on
            // all of them alike.
            for (std::size_t which = 0; which < programs.size(); ++which) {
                samples[which].push_back(watch.Run(programs[which]));
            }
        }
        std::vector<Summary> summaries;
        for (std::size_t which = 0; which < programs.size(); ++which) {
            summaries.push_back(Summarise(samples[which]));
            std::printf("%-26s median of %d runs: %7.1f ms to first paint, peak RSS %6.1f MiB, processor %6.1f ms\n",
                        std::filesystem::path(programs[which]).filename().c_str(), runs, summaries[which].milliseconds,
                        summaries[which].peakMiB, summaries[which].processorMilliseconds);
        }
        // Compares each pair once, the later program against the earlier: for A, B, C that is B to
        // A, C to A and C to B.
        for (std::size_t which = 1; which < programs.size(); ++which) {
            for (std::size_t yardstick = 0; yardstick < which; ++yardstick) {
                const Summary& other = summaries[which];
                const Summary& base = summaries[yardstick];
                std::printf("%s to %s: time to first paint %.2f, peak RSS %.2f (%+.1f MiB), processor %.2f\n",
                            std::filesystem::path(programs[which]).filename().c_str(),
                            std::filesystem::path(programs[yardstick]).filename().c_str(),
                            other.milliseconds / base.milliseconds, other.peakMiB / base.peakMiB,
                            other.peakMiB - base.peakMiB, other.processorMilliseconds / base.processorMilliseconds);
            }
        }
    } catch (const std::exception& error) {
        // A failure in any run ends the whole benchmark with exit code 1, before any summary is
        // printed if it happens while sampling.
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
