// lumafold-gen --extract and --list: files written into the directory and
// nowhere else, each one whole, refusals and failures with their exit codes.
#include "AtomicFile.h"
#include "BatchRun.h"
#include "Extraction.h"
#include "FileSizeLimit.h"
#include "FixedLocale.h"
#include "PackedSite.h"
#include "ReadBackRun.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace lumafold::test {
namespace {

using namespace lumafold::batch;
namespace fs = std::filesystem;

TEST(ReadBackOptions, ReadsTheCommandLine) {
    using Mode = ReadBackOptions::Mode;
    struct Case {
        std::vector<std::string> args;
        std::optional<ReadBackOptions> options;
        std::string problem;
    };
    // Options may stand in any order, -d before the mode too; --list after --extract gives a
    // listing with no directory, while --verify together with either other mode is refused.
    const std::vector<Case> cases = {
        {{"--extract", "s.AWL", "-d", "out"}, ReadBackOptions{Mode::Extract, "s.AWL", "out", ""}, ""},
        {{"-d", "out", "--extract", "s.AWL"}, ReadBackOptions{Mode::Extract, "s.AWL", "out", ""}, ""},
        {{"--list", "s.AWL"}, ReadBackOptions{Mode::List, "s.AWL", "", ""}, ""},
        {{"--extract", "s.AWL", "--list"}, ReadBackOptions{Mode::List, "s.AWL", "", ""}, ""},
        {{"--verify", "p.F2D", "s.AWL"}, ReadBackOptions{Mode::Verify, "s.AWL", "", "p.F2D"}, ""},
        {{"--extract", "s.AWL"}, std::nullopt, "--extract needs -d DIR, the directory for the files (or --list)"},
        {{"--extract", "s.AWL", "-d"}, std::nullopt, "option -d needs a file name"},
        {{"--list"}, std::nullopt, "no AWL source given"},
        {{"--list", "a.AWL", "b.AWL"}, std::nullopt, "more than one AWL source: a.AWL, b.AWL"},
        {{"--list", "a.AWL", "-d", "x"}, std::nullopt, "--list writes nothing: -d does not go with it"},
        {{"--verify", "p.F2D"}, std::nullopt, "--verify takes a project file and an AWL source, and nothing else"},
        {{"--verify", "p.F2D", "s.AWL", "--list"}, std::nullopt, "--extract, --list and --verify do not go together"},
        {{"--extract", "s.AWL", "--verify", "p.F2D"}, std::nullopt, "--extract, --list and --verify do not go together"},
        {{"--list", "s.AWL", "-o", "x"}, std::nullopt, "unknown option -o (with --extract, --list or --verify)"},
    };
    for (const Case& c : cases) {
        std::string problem;
        // Every case, refused or not, counts as a read-back command line; the generator's own
        // command line at the end does not.
        EXPECT_TRUE(IsReadBack(c.args));
        const auto o = ParseReadBack(c.args, problem);
        // Presence is compared first, so a wrong refusal or a wrong acceptance shows its problem
        // text before any field is read.
        ASSERT_EQ(o.has_value(), c.options.has_value()) << problem;
        EXPECT_EQ(problem, c.problem);
        if (!o) continue;
        EXPECT_EQ(o->mode, c.options->mode);
        EXPECT_EQ(o->source, c.options->source);
        EXPECT_EQ(o->directory, c.options->directory);
        EXPECT_EQ(o->project, c.options->project);
    }
    EXPECT_FALSE(IsReadBack({"p.F2D", "-o", "out.AWL"}));
}

class Extract : public ::testing::Test {
protected:
    // Three files whose names hold a quote and a UTF-8 letter, of 8, 3 and 9 bytes, written once
    // as the source that every Extract test reads.
    Extract() {
        UseUtcAndCLocale();
        site.Add("index.htm", "<html>\r\n");
        site.Add("it's.txt", "OK\n");
        site.Add("\xC3\x84rger.gif", "GIF89a-12");
        source = site.WriteSource(dir);
    }
    int Run(ReadBackOptions::Mode mode, const std::string& awl, const std::string& directory = "") {
        // Both streams are emptied so that each run's output is checked on its own.
        out.str("");
        err.str("");
        return RunReadBack(ReadBackOptions{mode, awl, directory, ""}, out, err);
    }
    int ExtractTo(const std::string& directory) { return Run(ReadBackOptions::Mode::Extract, source, directory); }

    PackedSite site;
    TempDir dir;
    std::string source;
    std::ostringstream out, err;
};

TEST_F(Extract, WritesEveryFileUnderItsNameIntoTheDirectory) {
    // The target does not exist yet, two levels deep, and is made by the extraction.
    const std::string target = dir.File("new/sub");
    ASSERT_EQ(ExtractTo(target), kExitGenerated) << err.str();
    EXPECT_EQ(out.str(), "3 files of DB900 written to " + target + "\n");
    EXPECT_EQ(NamesIn(target), (std::vector<std::string>{"index.htm", "it's.txt", "\xC3\x84rger.gif"}));
    for (const SiteFile& f : site.Files()) EXPECT_EQ(ReadFile(target + "/" + f.name), f.bytes) << f.name;
}

TEST_F(Extract, ReplacesWhatStandsThereButNeverFollowsALinkOut) {
    const std::string target = dir.MakeDir("out");
    const std::string outside = dir.Write("outside.txt", "keep me");
    // index.htm starts as a link to a file outside; extraction must replace the link itself, which
    // lstat checks, and leave the outside file as it was.
    ASSERT_EQ(::symlink(outside.c_str(), (target + "/index.htm").c_str()), 0);
    // An older file longer than the new one: the exact "OK\n" below shows that nothing of its tail
    // remains.
    dir.Write("out/it's.txt", "an older, longer file of that name");
    ASSERT_EQ(ExtractTo(target), kExitGenerated) << err.str();
    EXPECT_EQ(ReadFile(outside), "keep me");
    struct stat st {};
    ASSERT_EQ(::lstat((target + "/index.htm").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(ReadFile(target + "/index.htm"), "<html>\r\n");
    EXPECT_EQ(ReadFile(target + "/it's.txt"), "OK\n");
}

TEST_F(Extract, ARefusedSourceWritesNothing) {
    std::string text = ReadFile(source);
    // 25 is the length of that whole line with its CR LF, so B[2] of DB 902 is left without a
    // value.
    text.erase(text.find("  B[2] := B#16#4B; // K\r\n"), 25);
    const std::string damaged = dir.Write("damaged.AWL", text);
    const std::string target = dir.File("out");
    EXPECT_EQ(Run(ReadBackOptions::Mode::Extract, damaged, target), kExitUntrusted);
    EXPECT_NE(err.str().find(damaged + ":"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find(": B[2] of DB 902 has no value\n"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("nothing was written"), std::string::npos);
    // A refused source leaves even the target directory uncreated.
    EXPECT_FALSE(FileExists(target));
    EXPECT_EQ(out.str(), "");
}

TEST_F(Extract, AFailedWriteListsTheFilesWrittenBefore) {
    const std::string target = dir.MakeDir("out");
    dir.MakeDir("out/it's.txt");  // a directory where the second file should go
    dir.Write("out/it's.txt/inside", "x");
    EXPECT_EQ(ExtractTo(target), kExitWriteFailed);
    EXPECT_NE(err.str().find("cannot write " + target + "/it's.txt: "), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("1 of 3 files were written before:\n  " + target + "/index.htm\n"), std::string::npos)
        << err.str();
    // The first file stays, the blocked name is still the directory, and the third file, after the
    // failure, is not written.
    EXPECT_EQ(NamesIn(target), (std::vector<std::string>{"index.htm", "it's.txt"}));  // no temporary file left
}

TEST_F(Extract, AFullDiskKeepsTheOlderFileAndListsTheFilesWrittenBefore) {
    PackedSite big;
    big.Add("a.txt", "first");
    big.Add("b.txt", "second");
    big.Add("large.bin", std::string(3000, 'x'));
    big.Add("z.txt", "last");
    // Four files, of which only large.bin, at 3000 bytes, is larger than the limit set below.
    const std::string awl = big.WriteSource(dir, "big.AWL");
    const std::string target = dir.MakeDir("big");
    dir.Write("big/large.bin", "older large.bin");
    int code = 0;
    {
        const FileSizeLimit limit(2000);  // the one larger file does not fit
        ASSERT_TRUE(limit.Ok());
        // The limit holds only while limit lives, so the reads and checks after this block are not
        // bound by it.
        code = Run(ReadBackOptions::Mode::Extract, awl, target);
    }
    EXPECT_EQ(code, kExitWriteFailed);
    // The reason the system gave follows the path.
    EXPECT_NE(err.str().find("cannot write " + target + "/large.bin: File too large\n"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("2 of 4 files were written before:\n  " + target + "/a.txt\n  " + target + "/b.txt\n"),
              std::string::npos)
        << err.str();
    // The older large.bin keeps its content, and z.txt, after the failure, never appears.
    EXPECT_EQ(ReadFile(target + "/large.bin"), "older large.bin");
    EXPECT_EQ(NamesIn(target), (std::vector<std::string>{"a.txt", "b.txt", "large.bin"}));  // no temporary file left
}

TEST_F(Extract, RemovesWhatAKilledRunLeftButNotALiveRunsFile) {
    const std::string target = dir.MakeDir("out");
    // Planted files of this temporary pattern: the one for index.htm, a name of the source, is
    // removed; the one for notes.txt, no name of the source, is kept.
    dir.Write("out/.index.htm.a1B2c3.tmp", "half a file a killed run left");
    dir.Write("out/.notes.txt.a1B2c3.tmp", "no file of the source");
    AtomicFile live(kFreshFile);  // another run writing one of the names right now
    // Open reports no failure and holds a temporary file for it's.txt while live exists.
    ASSERT_FALSE(live.Open(target + "/it's.txt"));
    const std::vector<std::string> before = NamesIn(target);
    ASSERT_EQ(before.size(), 3u);
    // The lists here are in byte order, so the live run's temporary file, ".it's.txt." and a
    // suffix, sorts between the two planted ones.
    const std::string liveTemp = before[1];
    ASSERT_TRUE(liveTemp.starts_with(".it's.txt.")) << liveTemp;
    ASSERT_EQ(ExtractTo(target), kExitGenerated) << err.str();
    // Only the killed run's file for index.htm is gone; the live temporary file and the one for
    // notes.txt stay.
    EXPECT_EQ(NamesIn(target), (std::vector<std::string>{liveTemp, ".notes.txt.a1B2c3.tmp", "index.htm", "it's.txt",
                                                         "\xC3\x84rger.gif"}));
}

// Many files go to disk in groups, each made durable by one sync: a failure
// amid a later group still leaves every file before it written and listed.
TEST(ExtractFiles, AFailureInALaterGroupKeepsEveryFileBeforeIt) {
    TempDir dir;
    extract::AwlContent content;
    // Names f1000 to f1299 all have four digits, so their byte order is their number order and the
    // expected lists can be built by counting.
    for (int i = 0; i < 300; ++i) {
        extract::PackedFile f;
        f.name = "f" + std::to_string(1000 + i);
        f.bytes = "file " + std::to_string(i);
        content.files.push_back(f);
    }
    for (const int failing : {203, 200}) {  // amid a group, at a group's start
        SCOPED_TRACE(failing);
        const std::string out = "out" + std::to_string(failing);
        const std::string target = dir.MakeDir(out);
        const std::string blocked = "f" + std::to_string(1000 + failing);
        dir.MakeDir(out + "/" + blocked);  // a directory where the file should go
        dir.Write(out + "/" + blocked + "/inside", "x");
        std::vector<std::string> written;
        // written gets the paths written before the failure; the failure names the path that could
        // not be written.
        const auto failure = extract::ExtractFiles(content, target, written);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->path, target + "/" + blocked);
        // Exactly the files before the blocked one count as written, failing of them.
        ASSERT_EQ(written.size(), static_cast<size_t>(failing));
        std::vector<std::string> names;
        // i runs up to failing itself, as the blocked name is there as the directory; nothing
        // after it is written.
        for (int i = 0; i <= failing; ++i) names.push_back("f" + std::to_string(1000 + i));
        EXPECT_EQ(NamesIn(target), names);  // no temporary file left
        for (int i = 0; i < failing; ++i) {
            EXPECT_EQ(written[static_cast<size_t>(i)], target + "/" + names[static_cast<size_t>(i)]);
            EXPECT_EQ(ReadFile(written[static_cast<size_t>(i)]), "file " + std::to_string(i));
        }
    }
}

TEST_F(Extract, ListsTheFilesWithoutWriting) {
    EXPECT_EQ(Run(ReadBackOptions::Mode::List, source), kExitGenerated) << err.str();
    // One row per block in order, with its byte count and name, then the totals: 8 + 3 + 9 = 20
    // bytes under index DB900.
    EXPECT_EQ(out.str(),
              "Block  Bytes  Name\n"
              "DB901      8  index.htm\n"
              "DB902      3  it's.txt\n"
              "DB903      9  \xC3\x84rger.gif\n"
              "3 files, 20 bytes, index DB900\n");
}

TEST_F(Extract, SourcesThatCannotBeReadEndWithAReason) {
    const std::string fifo = dir.File("fifo.AWL");
    // A FIFO opened for reading without O_NONBLOCK waits for a writer; this test ends only if the
    // source is refused as not a plain file without such an open.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string path;
        std::string reason;
    };
    for (const Case& c : {Case{dir.File("none.AWL"), "No such file or directory"}, Case{dir.Path(), "Is a directory"},
                          Case{fifo, "not a plain file"}}) {
        // Each unreadable source ends with kExitNotGenerated and one error line carrying the
        // system's reason or the reader's own.
        EXPECT_EQ(Run(ReadBackOptions::Mode::List, c.path), kExitNotGenerated) << c.path;
        EXPECT_EQ(err.str(), "lumafold-gen: error: cannot read " + c.path + ": " + c.reason + "\n");
    }
}

TEST_F(Extract, AGigabyteWithoutALineEndIsRefusedAtOnce) {
    // Sparse: the file takes no room, and the reader looks at no more than a line's worth.
    const std::string huge = dir.Write("huge.AWL", "// Generated with : ZALT - Lumafold V2.2 \r\nTYPE ");
    // Truncating to 1 << 30 bytes makes a file of one gibibyte whose rest, after TYPE, is zero
    // bytes with no line end.
    ASSERT_EQ(::truncate(huge.c_str(), off_t{1} << 30), 0);
    EXPECT_EQ(Run(ReadBackOptions::Mode::Extract, huge, dir.File("out")), kExitUntrusted);
    EXPECT_NE(err.str().find(huge + ":2: "), std::string::npos) << err.str();
    // As with other refusals, the output directory is not created.
    EXPECT_FALSE(FileExists(dir.File("out")));
}

} // namespace
} // namespace lumafold::test
