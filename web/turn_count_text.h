#pragma once

#include <string>
#include <string_view>

namespace vintrel::web {

// What the calculate command gives for five value texts: the text row 6 would
// show, or the error box's text when it fails.
struct TurnCountResult {
    bool computed;
    std::string text;
};

TurnCountResult CalculateTurnCountText(const std::string& frequency, const std::string& coreArea,
                                       const std::string& fluxDensity, const std::string& supplyVoltage,
                                       const std::string& dutyFactor);

// Sets the decimal separator from a regional setting (the page's
// Intl.NumberFormat decimal part) and gives the one in use.
std::string SetDecimalSeparatorSetting(const std::string& setting);

// The application title for the page's path, as the desktop programs derive
// theirs from the executable's; empty if that fails.
std::u16string ApplicationTitle(std::u16string_view pagePath);

}  // namespace vintrel::web
