#include "web/turn_count_text.h"

#include <emscripten/val.h>

#include "calc/decimal_separator.h"
#include "shell/application_title.h"
#include "shell/turn_count_outcome.h"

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
    const TurnCountOutcome outcome =
        CalculateTurnCountOutcome({frequency, coreArea, fluxDensity, supplyVoltage, dutyFactor});
    return {outcome.computed, std::string(outcome.Text())};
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
