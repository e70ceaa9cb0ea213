#include "Clock.h"

#include "win/Utf16.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace lumafold {
namespace {

std::tm Local(std::time_t moment) {
    std::tm local{};
    localtime_s(&local, &moment);
    return local;
}

bool AtMidnight(const std::tm& t) { return t.tm_hour == 0 && t.tm_min == 0 && t.tm_sec == 0; }

SYSTEMTIME SystemTime(const std::tm& t) {
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(t.tm_year + 1900);
    st.wMonth = static_cast<WORD>(t.tm_mon + 1);
    st.wDayOfWeek = static_cast<WORD>(t.tm_wday);
    st.wDay = static_cast<WORD>(t.tm_mday);
    st.wHour = static_cast<WORD>(t.tm_hour);
    st.wMinute = static_cast<WORD>(t.tm_min);
    st.wSecond = static_cast<WORD>(t.tm_sec);
    return st;
}

} // namespace

// The user's regional settings, as the system's own default text of a date
// and time shows them: the short date, then the time.
std::string LocaleTimeText(std::time_t moment) {
    const std::tm local = Local(moment);
    const SYSTEMTIME st = SystemTime(local);
    wchar_t date[128] = L"";
    wchar_t time[128] = L"";
    GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &st, nullptr, date, 128);
    if (AtMidnight(local)) return win::Narrow(date);
    GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &st, nullptr, time, 128);
    return win::Narrow(std::wstring(date) + L" " + time);
}

// "%x %X" of the C locale, spelled out: the CRT's %x follows its own locale.
std::string CLocaleTimeText(std::time_t moment) {
    const std::tm local = Local(moment);
    char buf[64];
    const size_t n = std::strftime(buf, sizeof buf, AtMidnight(local) ? "%m/%d/%y" : "%m/%d/%y %H:%M:%S", &local);
    return std::string(buf, n);
}

} // namespace lumafold
