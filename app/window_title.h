#pragma once

#include <QString>
#include <QWidget>

namespace vintrel {

// Sets a window's title to exactly `title`. Qt shows the program's name where a
// title is empty; an empty title stays empty here, as the window manager sees it.
void SetWindowTitleExactly(QWidget& window, const QString& title);

}  // namespace vintrel
