// A text handed to the reader in small pieces, so that lines cross every
// read, and, where failAt is given, failing as a disk does once that many
// bytes are read.
#pragma once

#include "AwlLexer.h"

#include <algorithm>
#include <string>

namespace lumafold::test {

class PieceSource final : public extract::TextSource {
public:
    static constexpr size_t kNever = std::string::npos;
    PieceSource(std::string text, size_t piece, size_t failAt = kNever)
        : text_(std::move(text)), piece_(piece), failAt_(failAt) {}
    size_t Read(char* dst, size_t size) override {
        if (at_ == failAt_) throw extract::SourceReadError("Input/output error");
        const size_t n = std::min({size, piece_, text_.size() - at_, failAt_ - at_});
        std::copy_n(text_.data() + at_, n, dst);
        at_ += n;
        return n;
    }

private:
    std::string text_;
    size_t piece_;
    size_t failAt_;
    size_t at_ = 0;
};

} // namespace lumafold::test
