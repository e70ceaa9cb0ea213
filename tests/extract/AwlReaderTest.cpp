// Reading AWL sources back: what the generator writes comes back exactly,
// also after what an editor or the S7 tools do to the text, and every kind
// of damage is refused at its line.
#include "AwlReader.h"
#include "FixedLocale.h"
#include "PackedSite.h"
#include "PieceSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>

namespace lumafold::test {
namespace {

using extract::AwlReadResult;
using extract::ReadAwlSource;
using Reading = extract::LinePieces::Reading;

std::string ReadingName(Reading reading) { return reading == Reading::Ahead ? "read ahead" : "read in turn"; }

// Pieces of 7 bytes through a buffer too small for the fast way over our DW
// lines (and too small for a long line, so that it grows), and pieces of
// 1000 through one that refills amid a block's DW lines; each read in turn
// and ahead.
struct Piecewise {
    size_t piece;
    size_t buffer;
    Reading reading;
};
// Four readings in all: both piece and buffer pairs are read in turn, then both are read ahead,
// and the tests below run each of them.
std::vector<Piecewise> EveryPiecewiseReading() {
    std::vector<Piecewise> all;
    for (const Reading reading : {Reading::InTurn, Reading::Ahead})
        for (const auto& [piece, buffer] : {std::pair<size_t, size_t>{7, 64}, {1000, 4096}})
            all.push_back({piece, buffer, reading});
    return all;
}

std::string Name(const Piecewise& p) {
    return "pieces of " + std::to_string(p.piece) + " through " + std::to_string(p.buffer) + " bytes, " +
           ReadingName(p.reading);
}

// failAt is handed to PieceSource as the byte where the source fails; the default kNever lets the
// whole text through.
AwlReadResult ReadPiecewise(const std::string& text, const Piecewise& p, size_t failAt = PieceSource::kNever) {
    PieceSource pieces(text, p.piece, failAt);
    return ReadAwlSource(pieces, p.buffer, p.reading);
}

class ReadBack : public ::testing::Test {
protected:
    // Each test fixes the time zone and locale before Source writes anything, as UseUtcAndCLocale
    // runs in the constructor.
    ReadBack() { UseUtcAndCLocale(); }
    // Writes the site's source into the fixture's directory and gives back its text.
    std::string Source(const PackedSite& site) { return ReadFile(site.WriteSource(dir)); }
    TempDir dir;
};

// Every way of reading: the whole text and every piecewise reading.
void ExpectReadsBack(const PackedSite& site, const std::string& text, const std::string& what) {
    SCOPED_TRACE(what);
    const AwlReadResult whole = ReadAwlSource(text);
    // On a refusal the failure shows the line and text the reader reported; an ASSERT inside this
    // helper returns from the helper only, so the calling test goes on with its next case.
    ASSERT_TRUE(whole.content) << whole.problem.line << ": " << whole.problem.text;
    ExpectSameFiles(site, *whole.content);
    for (const Piecewise& p : EveryPiecewiseReading()) {
        SCOPED_TRACE(Name(p));
        const AwlReadResult piecewise = ReadPiecewise(text, p);
        ASSERT_TRUE(piecewise.content) << piecewise.problem.line << ": " << piecewise.problem.text;
        ExpectSameFiles(site, *piecewise.content);
    }
}

TEST_F(ReadBack, RandomSitesComeBackByteForByteAndByName) {
    // A fixed seed makes the same random sites on every run, so a failing case repeats exactly.
    std::mt19937 rng(20021105);
    struct Case {
        int indexDB;
        int files;
        bool sites;
    };
    // Two index block numbers, each once with the sites flag off and once with it on.
    for (const Case& c : {Case{1, 40, false}, Case{1, 12, true}, Case{1000, 23, false}, Case{1000, 19, true}}) {
        const PackedSite site = RandomSite(rng, c.indexDB, c.files, c.sites);
        // Each case writes into a TempDir of its own, apart from the fixture's.
        TempDir here;
        ExpectReadsBack(site, ReadFile(site.WriteSource(here)),
                        "IndexDB " + std::to_string(c.indexDB) + ", " + std::to_string(c.files) + " files");
    }
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // The search goes on after the inserted text, so a to that contains from is not replaced
    // again: Replaced("aXa", "a", "ab") finds 0, then 3, and gives "abXab".
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string ReplacedOnce(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    // A pattern that is not found records a test failure and leaves the text as it is, so a case
    // built on it cannot pass unnoticed.
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Counts line feeds, so for a text that ends with a line end this is the number of its last line.
int LinesIn(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

std::string ReplacedRe(const std::string& text, const std::string& re, const std::string& to) {
    // The pattern is compiled as an ECMAScript regular expression, the std::regex default, and
    // every match is replaced.
    return std::regex_replace(text, std::regex(re), to);
}

// Letters outside quotes and comments in lower case: keywords, names of
// fields, hex digits.
std::string LowerCode(const std::string& text) {
    // Works on a copy, byte by byte; adding 32 turns an ASCII capital into its small letter, and
    // bytes outside A to Z, also those of UTF-8 names, are kept.
    std::string out = text;
    bool quoted = false, comment = false;
    for (size_t i = 0; i < out.size(); ++i) {
        const char c = out[i];
        // Both states end at each line feed, so an unclosed quote or a comment never reaches the
        // next line.
        if (c == '\n') comment = quoted = false;
        if (comment) continue;
        // A comment only starts outside quotes, and once inside a comment no quote toggles
        // anything, so slashes in a name and apostrophes in a comment leave the state right.
        if (!quoted && c == '/' && i + 1 < out.size() && out[i + 1] == '/') comment = true;
        else if (c == '\'') quoted = !quoted;
        else if (!quoted && c >= 'A' && c <= 'Z') out[i] = static_cast<char>(c + 32);
    }
    return out;
}

TEST_F(ReadBack, ToleratesWhatEditorsAndTheS7ToolsDo) {
    // The files hold a quote, a dollar and a non-ASCII letter in their names, a zero byte and high
    // bytes in their contents, and 7 bytes in t, which is no multiple of 4.
    PackedSite site(900);
    site.Add("index.htm", "<html>\r\n");
    site.Add("it's $5.txt", "OK\n");
    site.Add("Ärger.gif", std::string("GIF89a\0\x01\xFF\x7F\x20\x21", 12));
    site.Add("t", "abcdefg");
    site.AddSites();
    const std::string ours = Source(site);
    // Each edit works on the generated text, and its patterns assume that text's CR LF line ends,
    // spacing, time stamp and its DB900 and DB 901 spellings. Replaced changes nothing where its
    // pattern is absent, so such an edit tests nothing until its pattern matches again.
    const std::vector<std::pair<std::string, std::function<std::string(const std::string&)>>> cases = {
        {"our own text", [](const std::string& t) { return t; }},
        {"LF line ends", [](const std::string& t) { return Replaced(t, "\r\n", "\n"); }},
        {"lower-case keywords and digits", LowerCode},
        {"tabs and more blanks", [](const std::string& t) { return Replaced(Replaced(t, "\r\n  ", "\r\n\t "), " := ", "   :=\t"); }},
        {"trailing blanks stripped", [](const std::string& t) { return ReplacedRe(t, "[ ]+\r\n", "\r\n"); }},
        {"every comment gone", [](const std::string& t) { return ReplacedRe(t, "//[^\r\n]*", ""); }},
        {"comments and empty lines added",
         [](const std::string& t) { return Replaced(Replaced(t, "BEGIN\r\n", "BEGIN\r\n// edited\r\n\r\n"), "END_STRUCT", "// x\r\nEND_STRUCT"); }},
        {"another time stamp and header", [](const std::string& t) { return Replaced(t, "05.03.2002 14:07:31", "Tue 12 Mar 2002 10:15:40 AM CET (saved by STEP 7)"); }},
        {"no header at all", [](const std::string& t) { return t.substr(t.find("TYPE")); }},
        {"no line end after the last line", [](const std::string& t) { return t.substr(0, t.size() - 2); }},
        {"DB numbers written with and without blank",
         [](const std::string& t) { return Replaced(Replaced(t, "DATA_BLOCK DB900", "DATA_BLOCK DB 900"), "DATA_BLOCK DB 901", "DATA_BLOCK DB901"); }},
        {"statements split over lines", [](const std::string& t) { return Replaced(t, "].filelen   := ", "].filelen\r\n    :=\r\n"); }},
    };
    // Every edit must read back to the same files, both from the whole text and in each of the
    // four piecewise readings.
    for (const auto& [what, edit] : cases) ExpectReadsBack(site, edit(ours), what);
}

struct Damage {
    std::string what;
    std::function<std::string(const std::string&)> edit;
    // The line the refusal must name, counted from 1.
    int line;
    std::string message;  // a part of the refusal's text
};

// Line number of the first line that contains text.
int LineOf(const std::string& source, const std::string& text) {
    const size_t at = source.find(text);
    EXPECT_NE(at, std::string::npos) << text;
    return 1 + static_cast<int>(std::count(source.begin(), source.begin() + static_cast<long>(at), '\n'));
}

std::string Block(const std::string& t, int db) {
    // The CR LF before the block is part of the result, and the search needs the blank in "DB
    // 902", which the generator writes for content blocks, while the index block stands as DB900.
    const size_t start = t.find("\r\nDATA_BLOCK DB " + std::to_string(db) + "\r\n");
    // 16 is the length of END_DATA_BLOCK with its CR LF, so the block's own line end is taken too.
    const size_t end = t.find("END_DATA_BLOCK\r\n", start) + 16;
    return t.substr(start, end - start);
}

TEST_F(ReadBack, RefusesDamageAtItsLine) {
    // Three files under index DB 900: index.htm of 8 bytes in DB 901, ok.txt of 3 bytes in DB 902
    // and logo.gif of 9 bytes in DB 903; the messages below rest on these.
    PackedSite site(900);
    site.Add("index.htm", "<html>\r\n");
    site.Add("ok.txt", "OK\n");
    site.Add("logo.gif", "GIF89a-12");
    const std::string t = Source(site);
    // Looks in the undamaged text, which gives the damaged line's number as long as the damage
    // leaves the text before it alone.
    auto lineOf = [&](const std::string& text) { return LineOf(t, text); };
    const int lines = LinesIn(t);
    // Cuts from the index block up to the first content block; the refusal then comes past the
    // last line end, at LinesIn of the result plus 1.
    const auto noIndex = [](const std::string& s) {
        const size_t from = s.find("DATA_BLOCK DB900");
        return s.substr(0, from) + s.substr(s.find("DATA_BLOCK DB 901"));
    };
    // Appended text starts on line lines + 1; an appended Block starts with its CR LF, which
    // closes an empty line there, so its DATA_BLOCK line is lines + 2. In the filelen cases DB 901
    // holds 8 bytes as DW 1..2 and DB 902 holds 3 bytes as B 1..3, so three DWs make 12 bytes
    // against a filelen of 8.
    const std::vector<Damage> cases = {
        {"an empty file", [](const std::string&) { return std::string(); }, 1, "the source is empty"},
        {"blanks only", [](const std::string&) { return std::string("\r\n  \r\n"); }, 1, "the source is empty"},
        {"cut inside a content block", [](const std::string& s) { return s.substr(0, s.find("  DW[2] := DW#16#6C3E0D0A")); },
         lineOf("  DW[2] := DW#16#6C3E0D0A"), "cut short"},
        {"cut inside a line", [](const std::string& s) { return s.substr(0, s.find("  DW[2] := DW#16#6C3E0D0A") + 12); },
         lineOf("  DW[2] := DW#16#6C3E0D0A"), "cut short"},
        {"cut after a whole block", [](const std::string& s) { return s.substr(0, s.find(Block(s, 903))); },
         lineOf("files[3].dbno"), "DB 903 of files[3] 'logo.gif' is missing"},
        {"a content block missing", [](const std::string& s) { return Replaced(s, Block(s, 902), ""); },
         lineOf("files[2].dbno"), "DB 902 of files[2] 'ok.txt' is missing"},
        {"a content block twice", [](const std::string& s) { return s + Block(s, 902); }, lines + 2,
         "DB 902 is given twice, first in line " + std::to_string(lineOf("DATA_BLOCK DB 902"))},
        {"a block that no entry names",
         [](const std::string& s) { return s + Replaced(Block(s, 902), "DB 902", "DB 904"); }, lines + 2,
         "DB 904 belongs to no entry"},
        {"a DW index beyond the array",
         [](const std::string& s) { return Replaced(s, "  DW[2] := DW#16#6C3E0D0A; // l>  \r\n", "  DW[2] := DW#16#6C3E0D0A; // l>  \r\n  DW[3] := DW#16#00000000;\r\n"); },
         lineOf("  DW[2] := DW#16#6C3E0D0A") + 1, "DW[3] lies outside ARRAY [1..2] of DB 901"},
        {"a DW array beyond filelen",
         [](const std::string& s) { return Replaced(ReplacedOnce(s, "DW : ARRAY [1..2] OF DWORD", "DW : ARRAY [1..3] OF DWORD"), "  DW[2] := DW#16#6C3E0D0A; // l>  \r\n", "  DW[2] := DW#16#6C3E0D0A; // l>  \r\n  DW[3] := DW#16#00000000;\r\n"); },
         lineOf("DW : ARRAY [1..2] OF DWORD"), "DB 901 holds 12 bytes (DW 1..3, B 1..0), but its filelen in line " + std::to_string(lineOf("files[1].filelen")) + " is 8"},
        {"a byte count beyond filelen", [](const std::string& s) { return Replaced(s, "filelen   := L#3;", "filelen   := L#2;"); },
         lineOf("B  : ARRAY [1..3] OF BYTE"), "DB 902 holds 3 bytes (DW 1..0, B 1..3), but its filelen"},
        {"a B index beyond the array", [](const std::string& s) { return Replaced(s, "  B[3] := B#16#A; //  ", "  B[4] := B#16#A; //  "); },
         lineOf("  B[3] := B#16#A"), "B[4] lies outside ARRAY [1..3] of DB 902"},
        {"a value missing", [](const std::string& s) { return Replaced(s, "  B[2] := B#16#4B; // K\r\n", ""); },
         lineOf("  B[3] := B#16#A"), "B[2] of DB 902 has no value"},
        {"a value twice", [](const std::string& s) { return Replaced(s, "  B[3] := B#16#A; //  \r\n", "  B[3] := B#16#A; //  \r\n  B[3] := B#16#A;\r\n"); },
         lineOf("  B[3] := B#16#A") + 1, "B[3] of DB 902 is given twice"},
        {"a digit that is not hexadecimal", [](const std::string& s) { return Replaced(s, "DW#16#3C68746D", "DW#16#3C68746G"); },
         lineOf("DW#16#3C68746D"), "'G' is no hexadecimal digit: DW#16#3C68746G"},
        {"a hex digit changed", [](const std::string& s) { return Replaced(s, "DW#16#3C68746D", "DW#16#3C68747D"); },
         lineOf("DW#16#3C68746D"), "disagrees with its comment // <htm"},
        {"nine hex digits", [](const std::string& s) { return Replaced(s, "DW#16#3C68746D", "DW#16#3C68746D0"); },
         lineOf("DW#16#3C68746D"), "more than 8 digits in DW#16#3C68746D0"},
        {"a line of 100000 bytes", [](const std::string& s) { return Replaced(s, "/data/ok.txt", "/data/" + std::string(100000, 'x')); },
         lineOf("/data/ok.txt"), "the line is longer than 65536 bytes"},
        {"a text in quotes not closed", [](const std::string& s) { return Replaced(s, "'ok.txt';", "'ok.txt;"); },
         lineOf("'ok.txt'"), "a text in quotes is not closed"},
        {"an offset other than 0", [](const std::string& s) { return Replaced(s, "files[2].fileoffs  := L#0;", "files[2].fileoffs  := L#4;"); },
         lineOf("files[2].fileoffs"), "files[2].fileoffs is not 0"},
        {"an entry beyond the index's array", [](const std::string& s) { return Replaced(s, "files[3].dbno", "files[4].dbno"); },
         lineOf("files[3].dbno"), "files[4] lies outside ARRAY [1..3]"},
        {"an entry without its block number", [](const std::string& s) { return Replaced(s, "  files[3].dbno      := 903;\r\n", ""); },
         lineOf("DATA_BLOCK DB900"), "files[3].dbno is not given"},
        {"two entries naming one block", [](const std::string& s) { return Replaced(s, "dbno      := 903;", "dbno      := 902;"); },
         lineOf("files[3].dbno"), "files[3] and files[2] both name DB 902"},
        {"a filelen of 0", [](const std::string& s) { return Replaced(s, "filelen   := L#3;", "filelen   := L#0;"); },
         lineOf("files[2].filelen"), "files[2].filelen is 0, not 1 to 32767"},
        {"an index block without its files", [](const std::string& s) { return Replaced(s, "files         : ARRAY", "fils          : ARRAY"); },
         lineOf("DATA_BLOCK DB900"), "DB 900 holds neither a file index (files) nor file bytes"},
        {"no index block", noIndex, LinesIn(noIndex(t)) + 1, "no index block"},
        {"two index blocks", [](const std::string& s) { return s + Replaced(s.substr(s.find("DATA_BLOCK DB900"), s.find("DATA_BLOCK DB 901") - s.find("DATA_BLOCK DB900")), "DB900", "DB800"); },
         lines + 1, "a second index block, the first is DB 900"},
        {"something else after the blocks", [](const std::string& s) { return s + "FUNCTION FC 1\r\n"; }, lines + 1,
         "TYPE or DATA_BLOCK expected, not FUNCTION"},
        {"a control byte", [](const std::string& s) { return ReplacedOnce(s, "READ_ONLY", std::string("READ\0ONLY", 9)); },
         lineOf("READ_ONLY"), "unexpected byte 0x00"},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string damaged = c.edit(t);
        const AwlReadResult r = ReadAwlSource(damaged);
        ASSERT_FALSE(r.content);
        // Damage is refused with a line and is never taken for a source that could not be read.
        EXPECT_FALSE(r.unreadable);
        EXPECT_EQ(r.problem.line, c.line) << r.problem.text;
        EXPECT_NE(r.problem.text.find(c.message), std::string::npos) << r.problem.text;
        // Read in pieces, the same refusal at the same line.
        for (const Piecewise& p : EveryPiecewiseReading()) {
            SCOPED_TRACE(Name(p));
            const AwlReadResult piecewise = ReadPiecewise(damaged, p);
            ASSERT_FALSE(piecewise.content);
            EXPECT_FALSE(piecewise.unreadable);
            // Compared with the whole reading's refusal, so every piecewise reading must give the
            // same line and the very same text.
            EXPECT_EQ(piecewise.problem.line, r.problem.line);
            EXPECT_EQ(piecewise.problem.text, r.problem.text);
        }
    }
}

// A source that fails amid the reading is unreadable, with the reason the
// system gave, wherever it fails, also when the thread that reads ahead
// meets the failure long before the lexer gets there; damage in the text
// before that place is refused as damage.
TEST_F(ReadBack, AFailingSourceIsUnreadableAndDamageBeforeTheFailureIsRefused) {
    std::mt19937 rng(20021212);
    const PackedSite site = RandomSite(rng, 900, 12, false);
    const std::string t = Source(site);
    // With more than 100000 bytes, the middle of the text lies many buffers of 64 or 4096 bytes
    // into it.
    ASSERT_GT(t.size(), 100000u);
    // TYPO keeps the length of TYPE, so failing at half of t fails at the same byte of damaged,
    // after the first TYPE.
    const std::string damaged = ReplacedOnce(t, "TYPE", "TYPO");
    const int damageLine = LineOf(t, "TYPE");
    for (const Piecewise& p : EveryPiecewiseReading()) {
        SCOPED_TRACE(Name(p));
        // The failure comes at the first byte, at the last, and at the text's size, where every
        // byte has been handed over before it.
        for (const size_t failAt : {size_t{0}, size_t{100}, t.size() / 2, t.size() - 1, t.size()}) {
            SCOPED_TRACE("failing at byte " + std::to_string(failAt));
            const AwlReadResult r = ReadPiecewise(t, p, failAt);
            ASSERT_FALSE(r.content);
            EXPECT_TRUE(r.unreadable);
            EXPECT_EQ(r.problem.text, "Input/output error");
        }
        // The damage lies before the failure, so the refusal at the TYPO line comes out instead of
        // an unreadable source.
        const AwlReadResult r = ReadPiecewise(damaged, p, t.size() / 2);
        ASSERT_FALSE(r.content);
        EXPECT_FALSE(r.unreadable);
        EXPECT_EQ(r.problem.line, damageLine);
        EXPECT_NE(r.problem.text.find("TYPE or DATA_BLOCK expected, not TYPO"), std::string::npos) << r.problem.text;
    }
}

TEST_F(ReadBack, TakesOnlyNamesThatStayInTheDirectory) {
    PackedSite site(900);
    site.Add("x.bin", "1234");
    site.Add("y.bin", "5678");
    const std::string t = Source(site);
    // The line of files[1]'s name, which every refusal except the two duplicates must name.
    const int line = LineOf(t, "files[1].filename");
    struct Case {
        std::string literal;  // as the source holds it
        std::string refusal;  // empty: taken, as name
        // The name the content holds when the literal is taken.
        std::string name;
    };
    // $ starts an escape: $' is a quote, $$ is a dollar and a hex pair is a byte, so $E4 and a raw
    // 0xE4 both come back as the UTF-8 name given. Device names are refused with an extension and
    // in any case, while console.htm, com10 and ... are taken.
    const std::vector<Case> cases = {
        {"'..'", "would leave the directory", ""},
        {"'.'", "would leave the directory", ""},
        {"''", "an empty name", ""},
        {"'/etc/passwd'", "a path separator", ""},
        {"'../x.bin'", "a path separator", ""},
        {"'a\\b'", "a path separator", ""},
        {"'C:x'", "a drive or stream mark", ""},
        {"'a$0Ab'", "a control byte", ""},
        {"'a$Lb'", "a control byte", ""},
        {"'a$7Fb'", "a control byte", ""},
        {"'CON'", "the name of a device", ""},
        {"'nul.txt'", "the name of a device", ""},
        {"'com1.htm'", "the name of a device", ""},
        {"'LPT9'", "the name of a device", ""},
        {"'a$81'", "a byte the code page does not define", ""},
        {"'a$Qb'", "the unknown escape $Q", ""},
        {"'y.bin'", "'y.bin' is the name of files[1] too", ""},
        {"'Y.BIN'", "'y.bin' is the name of files[1] too", ""},
        {"'it$'s'", "", "it's"},
        {"'a$$b c'", "", "a$b c"},
        {"'$E4rger.htm'", "", "\xC3\xA4rger.htm"},
        {"'\xE4rger.htm'", "", "\xC3\xA4rger.htm"},
        {"'console.htm'", "", "console.htm"},
        {"'com10'", "", "com10"},
        {"'...'", "", "..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.literal);
        // Every 'x.bin' in the text becomes the literal, files[1]'s name among them.
        const AwlReadResult r = ReadAwlSource(Replaced(t, "'x.bin'", c.literal));
        if (c.refusal.empty()) {
            ASSERT_TRUE(r.content) << r.problem.text;
            // files[0] of the content is files[1] of the source: the vector counts from 0, the
            // source's array from 1.
            EXPECT_EQ(r.content->files[0].name, c.name);
            continue;
        }
        ASSERT_FALSE(r.content);
        // A name already in use is refused at the later entry, files[2], while the message names
        // the earlier files[1]; case does not matter, as 'Y.BIN' shows.
        EXPECT_EQ(r.problem.line, c.literal == "'y.bin'" || c.literal == "'Y.BIN'" ? LineOf(t, "files[2].filename") : line);
        EXPECT_NE(r.problem.text.find(c.refusal), std::string::npos) << r.problem.text;
    }
}

} // namespace
} // namespace lumafold::test
