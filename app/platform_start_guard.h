#pragma once

#include <QString>
#include <QtGlobal>

#include <string>
#include <vector>

namespace vintrel {

// Held while the application object connects to the display. Qt aborts the
// process, with a core dump, when no display can be opened; under this guard
// the program prints one line saying so and ends normally instead. Qt's other
// messages of that time are held back and passed on once the start succeeded.
class PlatformStartGuard {
public:
    PlatformStartGuard();
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

private:
    struct HeldMessage {
        QtMsgType type;
        std::string category, file, function;
        int line;
        QString text;
    };

    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    QtMessageHandler previous_;
    std::vector<HeldMessage> held_;
};

}  // namespace vintrel
