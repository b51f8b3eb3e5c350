/*
 * Binds the title rule, which works on UTF-16 standard strings, to Qt: the path and the result are
 * converted at the boundary, while Qt's lower-casing and the platform's separators go in as
 * arguments.
 */
#include "app/application_title.h"

#include "shell/application_title.h"

namespace vintrel {
namespace {

std::u16string LowerCase(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).toLower().toStdU16String();
}

#ifdef Q_OS_WIN
constexpr std::u16string_view kPathSeparators = u"\\/";
#else
constexpr std::u16string_view kPathSeparators = u"/";
#endif

}  // namespace

QString ApplicationTitleFromPath(const QString& executablePath)
{
    return QString::fromStdU16String(
        vintrel::ApplicationTitleFromPath(executablePath.toStdU16String(), kPathSeparators, LowerCase));
}

}  // namespace vintrel
