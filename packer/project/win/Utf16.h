// Names and texts cross into the Windows API as UTF-16 and come back as the
// program's UTF-8: the wide calls reach every name, the ANSI ones only those
// of the system's code page.
#pragma once

#include <string>

namespace lumafold::win {

std::wstring Widen(const std::string& utf8);
std::string Narrow(const std::wstring& utf16);

} // namespace lumafold::win
