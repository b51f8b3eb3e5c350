#pragma once

#include <string>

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
// theirs from the executable's.
std::u16string ApplicationTitle(const std::u16string& pagePath);

}  // namespace vintrel::web
