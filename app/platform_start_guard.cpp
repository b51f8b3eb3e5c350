/*
 * Takes over Qt's message handler for the guard's lifetime and queues what arrives. The handler is
 * a plain function, so it reaches the queue through a file-level pointer, which allows one live
 * guard at a time. The destructor puts the earlier handler back, then replays the queue through it
 * in arrival order.
 */
#include "app/platform_start_guard.h"

#include <cstdio>
#include <cstdlib>

#include "shell/exception_hook.h"

namespace vintrel {
namespace {

PlatformStartGuard* activeGuard = nullptr;

}  // namespace

PlatformStartGuard::PlatformStartGuard() : previous_(qInstallMessageHandler(Handle)) { activeGuard = this; }

PlatformStartGuard::~PlatformStartGuard()
{
    // Restored before the replay, so a message raised during it cannot grow held_ while the loop
    // iterates over it.
    qInstallMessageHandler(previous_);
    activeGuard = nullptr;
    for (const HeldMessage& message : held_) {
        const QMessageLogContext context(message.file.c_str(), message.line, message.function.c_str(),
                                         message.category.c_str());
        previous_(message.type, context, message.text);
    }
}

void PlatformStartGuard::Handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fputs("vintrel: no display could be opened; start it in a graphical session or set DISPLAY\n", stderr);
        std::_Exit(0);
    }
    // Qt calls this; before the application object exists, a message that
    // cannot be held is dropped.
    Guarded([&] {
        const auto orEmpty = [](const char* s) { return std::string(s ? s : ""); };
        // The context's strings are copied because its pointers may not outlive this call.
        activeGuard->held_.push_back(
            {type, orEmpty(context.category), orEmpty(context.file), orEmpty(context.function), context.line, text});
    });
}

}  // namespace vintrel
