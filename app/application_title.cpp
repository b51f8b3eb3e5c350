#include "app/application_title.h"

namespace vintrel {
namespace {

// The longest title the application keeps.
constexpr qsizetype kMaxTitleLength = 255;

bool IsPathSeparator(QChar c)
{
#ifdef Q_OS_WIN
    return c == u'\\' || c == u'/';
#else
    return c == u'/';
#endif
}

}  // namespace

QString ApplicationTitleFromPath(const QString& executablePath)
{
    qsizetype nameStart = executablePath.size();
    while (nameStart > 0 && !IsPathSeparator(executablePath[nameStart - 1])) {
        --nameStart;
    }
    QString title = executablePath.mid(nameStart);
    if (const qsizetype fullStop = title.indexOf(u'.'); fullStop >= 0) {
        title.truncate(fullStop);
    }
    title.truncate(kMaxTitleLength);
    if (!title.isEmpty()) {
        title = title.left(1) + title.mid(1).toLower();
    }
    return title;
}

}  // namespace vintrel
