/*
 * Turns a Windows error code into the system's message text, or "Windows error N" when the system
 * has none. Trailing dots, spaces and line breaks are trimmed, so that "Access is denied.\r\n"
 * becomes "Access is denied" and fits inside a longer message.
 */
#include "SystemError.h"

#include "Utf16.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace lumafold::win {

std::string SystemReason(unsigned long error) {
    wchar_t* text = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // n counts the characters written, so the text is taken at that length and not up to its
    // terminator.
    std::wstring reason = n > 0 ? std::wstring(text, n) : L"Windows error " + std::to_wstring(error);
    LocalFree(text);
    // The system's texts end in ".\r\n"; ours are parts of a sentence.
    while (!reason.empty() && (reason.back() == L'\n' || reason.back() == L'\r' || reason.back() == L' ' ||
                               reason.back() == L'.'))
        reason.pop_back();
    return Narrow(reason);
}

} // namespace lumafold::win
