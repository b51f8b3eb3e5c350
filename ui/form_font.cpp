#include "ui/form_font.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>

namespace vintrel {

void RegisterFormFont()
{
    // The resource is stored uncompressed, so the font database reads the
    // font where it lies in the program, without a copy.
    [[maybe_unused]] static const int registered = [] {
        const QResource font(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
        return QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()), font.size()));
    }();
}

}  // namespace vintrel
