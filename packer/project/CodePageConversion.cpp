#include "CodePageConversion.h"

#include <cerrno>
#include <iconv.h>
#include <vector>

namespace lumafold {
namespace {

// Converts in one go; returns nothing on a character the target cannot hold.
// With replacement set, an unconvertible input byte becomes that text instead.
std::optional<std::string> Convert(const char* to, const char* from, const std::string& in,
                                   const char* replacement = nullptr) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string out;
    std::vector<char> buf(in.size() * 4 + 16);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    bool ok = true;
    while (srcLeft > 0) {
        char* dst = buf.data();
        size_t dstLeft = buf.size();
        const size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buf.data(), buf.size() - dstLeft);
        if (r != static_cast<size_t>(-1)) continue;
        if (errno == E2BIG) continue;
        if (replacement == nullptr || srcLeft == 0) { ok = false; break; }
        out += replacement;  // EILSEQ or EINVAL on one input byte
        ++src;
        --srcLeft;
    }
    iconv_close(cd);
    if (!ok) return std::nullopt;
    return out;
}

} // namespace

std::optional<std::string> EncodeCodePage(const std::string& utf8) { return Convert("WINDOWS-1252", "UTF-8", utf8); }

std::string DecodeCodePage(const std::string& bytes) {
    auto out = Convert("UTF-8", "WINDOWS-1252", bytes, "\xEF\xBF\xBD");
    return out ? *out : std::string();
}

} // namespace lumafold
