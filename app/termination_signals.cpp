/*
 * Turns a termination signal into an ordinary call on the event loop. The signal handler writes
 * one byte into a socket pair; a notifier on the other end wakes the loop, takes the byte out and
 * runs the callback there, outside signal context.
 */
#include "app/termination_signals.h"

#include <QCoreApplication>

#include "shell/exception_hook.h"

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace vintrel {

#ifdef Q_OS_UNIX
namespace {

// A signal handler may only write to a descriptor; the loop reads the other end.
int signalPipe[2] = {-1, -1};

extern "C" void WriteSignalByte(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

}  // namespace

void InstallTerminationSignals(std::function<void()> onSignal)
{
    // Created before the handlers are installed, so they never write to -1; on failure the signals
    // keep their present action.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) {
        return;
    }
    // The application object must already exist: it is the parent that deletes the notifier.
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, GuardedCallback([onSignal = std::move(onSignal)] {
                         char byte = 0;
                         [[maybe_unused]] const ssize_t read = ::read(signalPipe[1], &byte, 1);
                         onSignal();
                     }));

    struct sigaction action = {};
    action.sa_handler = WriteSignalByte;
    sigemptyset(&action.sa_mask);
    // System calls interrupted by the signal are resumed where possible instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}
#else
void InstallTerminationSignals(std::function<void()>) {}
#endif

}  // namespace vintrel
