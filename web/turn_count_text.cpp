#include "web/turn_count_text.h"

#include <exception>

#include <emscripten/val.h>

#include "calc/decimal_separator.h"
#include "calc/turn_count.h"
#include "shell/application_title.h"
#include "shell/error_text.h"

namespace vintrel::web {
namespace {

// Lowered by the browser's own rules, as the desktop programs lower by their
// platform's.
std::u16string LowerCase(std::u16string_view text)
{
    return emscripten::val(std::u16string(text)).call<std::u16string>("toLowerCase");
}

}  // namespace

TurnCountResult CalculateTurnCountText(const std::string& frequency, const std::string& coreArea,
                                       const std::string& fluxDensity, const std::string& supplyVoltage,
                                       const std::string& dutyFactor)
{
    try {
        const NumberText text = TurnCountText({frequency, coreArea, fluxDensity, supplyVoltage, dutyFactor});
        return {true, std::string(text.View())};
    } catch (...) {
        TurnCountResult result{false, {}};
        WithCurrentException([&](const std::exception& error) { result.text = ErrorBoxText(error); });
        return result;
    }
}

std::string SetDecimalSeparatorSetting(const std::string& setting)
{
    DecimalSeparator = DecimalSeparatorFromSetting(setting);
    return std::string(1, DecimalSeparator);
}

std::u16string ApplicationTitle(const std::u16string& pagePath)
{
    try {
        return ApplicationTitleFromPath(pagePath, u"/", LowerCase);
    } catch (...) {
        return {};
    }
}

}  // namespace vintrel::web
