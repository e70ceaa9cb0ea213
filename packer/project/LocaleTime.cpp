/*
 * Formats a moment's local time with strftime, either in the current LC_TIME locale or in a C
 * locale made once with newlocale.
 */
#include "Clock.h"

#include <clocale>
#include <locale.h>

namespace lumafold {
namespace {

std::string Format(std::time_t moment, locale_t locale) {
    std::tm local{};
    localtime_r(&moment, &local);
    const bool midnight = local.tm_hour == 0 && local.tm_min == 0 && local.tm_sec == 0;
    // A moment at exactly 00:00:00 gives only the date.
    const char* format = midnight ? "%x" : "%x %X";
    char buf[256];
    const size_t n = locale ? strftime_l(buf, sizeof buf, format, &local, locale)
                            : std::strftime(buf, sizeof buf, format, &local);
    // strftime returns 0 when the text does not fit in 256 bytes, so the result is then empty.
    return std::string(buf, n);
}

} // namespace

std::string LocaleTimeText(std::time_t moment) { return Format(moment, nullptr); }

std::string CLocaleTimeText(std::time_t moment) {
    // Created on the first call and kept for the life of the process.
    static const locale_t c = newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(0));
    return Format(moment, c);
}

} // namespace lumafold
