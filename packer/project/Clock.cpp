/*
 * Picks the time stamp text: the locale's text when the code page can hold it, else the C locale's
 * text.
 */
#include "Clock.h"

#include "CodePage.h"

namespace lumafold {
namespace {

std::string Chosen(std::string localeText, std::time_t moment) {
    if (FitsCodePage(localeText)) return localeText;
    return CLocaleTimeText(moment);
}

} // namespace

std::string TimeStampText(const Clock& clock) {
    // The moment is read once, so both candidate texts describe the same second.
    const std::time_t moment = clock.Now();
    return Chosen(clock.LocaleText(moment), moment);
}

std::string TimeStampText(std::time_t moment) { return Chosen(LocaleTimeText(moment), moment); }

} // namespace lumafold
