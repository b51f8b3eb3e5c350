#pragma once

#include <QWidget>

namespace vintrel {

// Tells a screen reader a short message without moving the focus: an
// invisible notification that appears with each message, which screen
// readers read out as they read out a desktop notification.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* form);

    void Announce(const QString& message);
};

}  // namespace vintrel
