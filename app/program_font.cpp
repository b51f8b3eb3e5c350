#include "app/program_font.h"

#include <QApplication>
#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QResource>

namespace vintrel {

void UseProgramFont()
{
    // The resource is stored uncompressed, so the font database reads the
    // font where it lies in the program, without a copy.
    const QResource resource(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    const int id = QFontDatabase::addApplicationFontFromData(
        QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size()));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        return;
    }
    QFont font = QApplication::font();
    font.setFamilies(families);
    QApplication::setFont(font);
}

}  // namespace vintrel
