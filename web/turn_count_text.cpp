#include "web/turn_count_text.h"

#include "calc/decimal_separator.h"
#include "shell/application_title.h"
#include "shell/turn_count_outcome.h"
#include "web/imported.h"

// Lowered by the browser's own rules, as the desktop programs lower by their
// platform's: the text crosses the heap as UTF-16 code units, and comes back
// at most `capacity` long; its length is returned.
VINTREL_IMPORTED(vintrel_lower_case)
std::size_t vintrel_lower_case(const char16_t* text, std::size_t size, char16_t* lowered, std::size_t capacity);

namespace vintrel::web {
namespace {

// Three times as long at most: the longest lowering in Unicode is two.
std::u16string LowerCase(std::u16string_view text)
{
    std::u16string lowered(3 * text.size(), u'\0');
    lowered.resize(vintrel_lower_case(text.data(), text.size(), lowered.data(), lowered.size()));
    return lowered;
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

std::u16string ApplicationTitle(std::u16string_view pagePath)
{
    try {
        return ApplicationTitleFromPath(pagePath, u"/", LowerCase);
    } catch (...) {
        return {};
    }
}

}  // namespace vintrel::web
