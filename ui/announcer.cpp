/*
 * Each message hides the zero-sized widget, renames it and shows it again, so even a repeated text
 * counts as a new appearance.
 */
#include "ui/announcer.h"

namespace vintrel {

Announcer::Announcer(QWidget* form) : QWidget(form)
{
    setFixedSize(0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void Announcer::Announce(const QString& message)
{
    hide();
    setAccessibleName(message);
    show();
}

}  // namespace vintrel
