// The report's arithmetic and layout: sizes, the blocks, the page figures,
// the file lines and the pagination, all without a printer.
#include "FileList.h"
#include "PageFigures.h"
#include "Project.h"
#include "ReportPages.h"
#include "ReportTable.h"
#include "ReportText.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumafold::test {
namespace {

// One expected result of EntrySize: a file length in bytes and the size the report gives it.
struct SizeCase {
    int64_t length;
    int64_t size;
};

TEST(ReportSize, OneOrTwoArraysAndMadeEven) {
    // In this table a one-array size is 92 plus the length made even (0 gives 92, 1 gives 94, 4
    // gives 96), and a two-array size is 8 more than that (5 gives 98 + 8 = 106, 1001 gives 1094 +
    // 8 = 1102); lengths beyond 32 bits work too.
    const std::vector<SizeCase> cases = {
        {1000, 1092}, {3, 96}, {1001, 1102}, {1234, 1334}, {0, 92}, {1, 94}, {4, 96}, {5, 106},
        {32767, 32868}, {100000, 100092}, {5000000001, 5000000102},
    };
    for (const SizeCase& c : cases) EXPECT_EQ(EntrySize(c.length), c.size) << "length " << c.length;
}

TEST(ReportFigures, FromThePageAndTheFont) {
    // Across these tests C is the whole columns less 11 (560 / 5.4 = 103.7, so 92), W is C less
    // 25, FL is the whole lines less 2 (806 / 10.2 = 79.0, so 77) and F1 is FL less 14.
    const PageFigures f = ComputeFigures({560, 806, 5.4, 10.2});
    EXPECT_EQ(f.C, 92);
    EXPECT_EQ(f.W, 67);
    EXPECT_EQ(f.F1, 63);
    EXPECT_EQ(f.FL, 77);
    EXPECT_TRUE(f.Fits());
}

TEST(ReportFigures, AQuotientOnAWholeNumberIsNotRoundedBelowIt) {
    // 4.3 / 0.1 and 2.3 / 0.1 come out just below 43 and 23 in binary.
    const PageFigures f = ComputeFigures({4.3, 2.3, 0.1, 0.1});
    // A plain floor would give 42 and 22 here, and so C = 31 and FL = 20.
    EXPECT_EQ(f.C, 43 - 11);
    EXPECT_EQ(f.FL, 23 - 2);
}

TEST(ReportFigures, PrintableAreaInPointsFromDevicePixels) {
    // The offset on each axis (100, then 50) comes off both sides before pixels turn into points
    // at 72 per inch; the font's cell width and line height pass through unchanged.
    const DeviceFigures device{1200, 1700, 100, 50, 144, 288};
    const PageMetrics m = PrintableArea(device, {5.4, 10.2});
    EXPECT_DOUBLE_EQ(m.PW, 500);   // (1200 - 200) * 72 / 144
    EXPECT_DOUBLE_EQ(m.PH, 400);   // (1700 - 100) * 72 / 288
    EXPECT_DOUBLE_EQ(m.cw, 5.4);
    EXPECT_DOUBLE_EQ(m.lh, 10.2);
}

TEST(ReportFigures, PagesThatCannotHoldTheReport) {
    struct Case {
        PageMetrics m;
        bool fits;
    };
    // A page fits when W is at least 13 and F1 at least 1: 5.4 * 48.9 gives 48 whole columns, so C
    // = 37 and W = 12, and 16.9 lines give FL = 14 and F1 = 0.
    const std::vector<Case> cases = {
        {{5.4 * 49, 806, 5.4, 10.2}, true},    // W = 13, the narrowest heading
        {{5.4 * 48.9, 806, 5.4, 10.2}, false}, // W = 12
        {{560, 10.2 * 17, 5.4, 10.2}, true},   // F1 = 1
        {{560, 10.2 * 16.9, 5.4, 10.2}, false},
        {{560, 806, 0, 10.2}, false},          // a printer that measures nothing
        {{560, 806, 5.4, -1}, false},
        {{560, 806, 1e-300, 10.2}, false},     // no overflow into the int
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComputeFigures(c.m).Fits(), c.fits) << c.m.PW << " x " << c.m.PH << ", " << c.m.cw << " x " << c.m.lh;
}

TEST(ReportLines, TheHeadingAndFileLinesForANameFieldOf30) {
    // The heading for a 30-character name field is the titled line followed by a blank line.
    const std::vector<std::string> heading = HeadingLines(30);
    EXPECT_EQ(heading, (std::vector<std::string>{"      Included files                  DB     Size  ", ""}));
    const ReportRow rows[] = {
        {"C:\\Web\\index.htm", 901, EntrySize(1234)},
        {"C:\\Users\\anna\\Pictures\\holiday\\beach-photo.jpg", 902, EntrySize(5000)},
        {"varlist1.txt", 903, kSiteSize},
    };
    // Each file line is six spaces, the name field, the DB number in 5 places and the size in 8;
    // the long path keeps 3 characters, "..." and its last 24.
    EXPECT_EQ(FileLine(rows[0], 30), "      C:\\Web\\index.htm                901    1334");
    EXPECT_EQ(FileLine(rows[1], 30), "      C:\\...\\holiday\\beach-photo.jpg  902    5092");
    EXPECT_EQ(FileLine(rows[2], 30), "      varlist1.txt                    903    1116");
}

TEST(ReportLines, NameFieldKeepsAFittingNameAndCutsALongerOne) {
    struct Case {
        std::string name;
        int width;
        std::string field;
    };
    // A fitting name is padded with spaces on the right, as /web/a.htm gains three in width 13.
    const std::vector<Case> cases = {
        {"/web/abcdefgh.htm", 17, "/web/abcdefgh.htm"},          // exactly W
        {"/web/abcdefghi.htm", 17, "/we...cdefghi.htm"},         // W + 1: 3, "...", W - 6
        {"/web/a.htm", 13, "/web/a.htm   "},
        {"/srv/site/pictures/x.gif", 13, "/sr...s/x.gif"},
        // Characters, not bytes: the UTF-8 of ä and é is never split.
        {"/wäb/été.htm", 13, "/wäb/été.htm "},
        {"ääää/abcdefghé", 13, "äää...cdefghé"},
    };
    for (const Case& c : cases) EXPECT_EQ(NameField(c.name, c.width), c.field) << c.name << " in " << c.width;
}

TEST(ReportLines, NumbersHaveASignPlaceAndAreNeverCut) {
    struct Case {
        int64_t value;
        int width;
        std::string field;
    };
    // Numbers are right-aligned with at least one leading space kept for a sign: 40000 needs six
    // places in width 5 and gets them, so a field only grows.
    const std::vector<Case> cases = {
        {901, 5, "  901"}, {1023, 5, " 1023"}, {40000, 5, " 40000"}, {-4, 5, "   -4"},
        {1116, 8, "    1116"}, {1234567, 8, " 1234567"}, {100000092, 8, " 100000092"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberField(c.value, c.width), c.field) << c.value;
}

class ReportProject : public ::testing::Test {
protected:
    // Title fields of a saved, generated project; each test adds its own files.
    ReportProject() {
        project.projectFile = "site.F2D";
        project.PRJTimeStamp = "11/14/23 22:13:20";
        project.AWLTimeStamp = "11/15/23 08:00:00";
        project.awlDir = "/plc/";
        project.awlFile = "site.AWL";
    }
    // A real entry is written to the temp folder at the given size and listed with that folder; a
    // site entry has no folder and no file.
    void AddReal(const std::string& name, size_t size) {
        dir.WriteSized(name, size);
        project.files.Add(FileEntry{name, dir.Path(), false});
    }
    void AddSite(const std::string& name) { project.files.Add(FileEntry{name, "", false}); }
    ReportTable Table() const {
        const TableOutcome out = CollectTable(project);
        // A failed collection marks the test failed but still hands back the table it got.
        EXPECT_TRUE(out.ok) << out.failure;
        return out.table;
    }

    TempDir dir;
    Project project;
};

TEST_F(ReportProject, OneFileOf1234Bytes) {
    AddReal("index.htm", 1234);
    const ReportTable table = Table();
    ASSERT_EQ(table.rows.size(), 1u);
    // Rows print a real file's full path, and numbering starts at DB 901, one past the base of
    // 900.
    EXPECT_EQ(table.rows[0].printedName, dir.File("index.htm"));
    EXPECT_EQ(table.rows[0].db, 901);
    EXPECT_EQ(table.rows[0].size, 1334);
    // Used memory is 116 plus 52 per entry plus the entry sizes: 116 + 52 + 1334 = 1502.
    EXPECT_EQ(table.usedMemory, 1502);
    EXPECT_EQ(TitleLines(project), (std::vector<std::string>{
                                       "",
                                       "",
                                       "      Project:        site.F2D",
                                       "      Last modified:  11/14/23 22:13:20",
                                       "      Last compiled:  11/15/23 08:00:00",
                                       "",
                                   }));
    // The block count takes in the base block 900 as well as one block per file.
    EXPECT_EQ(SummaryLines(project, table), (std::vector<std::string>{
                                                "      Datablock base address:  900",
                                                "      Datablock count:         2 (DB 900 to DB 901)",
                                                "      Used PLC memory:         1502 bytes",
                                                "      Datablock source file:   /plc/site.AWL",
                                                "",
                                                "",
                                            }));
}

TEST_F(ReportProject, VarListSitesAndSiteLikeNamesAreListedByName) {
    for (int i = 1; i <= 4; ++i) AddSite("varlist" + std::to_string(i) + ".txt");
    // Counts as a site whatever its length; no file of that name is needed.
    project.files.Add(FileEntry{"myvarlist.htm", dir.Path(), false});
    const ReportTable table = Table();
    ASSERT_EQ(table.rows.size(), 5u);
    // Every site row gets kSiteSize, printed as 1116 in the line test above.
    for (const ReportRow& row : table.rows) EXPECT_EQ(row.size, kSiteSize) << row.printedName;
    EXPECT_EQ(table.rows[4].printedName, "myvarlist.htm");
    EXPECT_EQ(table.rows[4].db, 905);
    // Here that is 116 + 260 + 5580 = 5956 bytes.
    EXPECT_EQ(table.usedMemory, 116 + 5 * 52 + 5 * 1116);
}

TEST_F(ReportProject, AnEmptyFileCountsAndKeepsItsPlace) {
    AddReal("a.htm", 1000);
    AddReal("empty.htm", 0);
    AddReal("b.gif", 3);
    const ReportTable table = Table();
    ASSERT_EQ(table.rows.size(), 3u);
    // A zero-length file still takes 92 bytes and its own block, so b.gif stays at DB 903.
    EXPECT_EQ(table.rows[1].size, 92);
    EXPECT_EQ(table.rows[2].db, 903);
    EXPECT_EQ(table.rows[2].size, 96);
    EXPECT_EQ(table.usedMemory, 116 + 3 * 52 + 1092 + 92 + 96);
}

TEST_F(ReportProject, WideFiguresDoNotWrap) {
    // Base 32767 puts the file at DB 32768, past the signed 16-bit range, and every figure prints
    // in full.
    project.IndexDB = 32767;
    AddReal("big.jpg", 70000);
    const ReportTable table = Table();
    EXPECT_EQ(table.rows[0].db, 32768);
    EXPECT_EQ(table.rows[0].size, 70092);
    EXPECT_EQ(SummaryLines(project, table).at(1), "      Datablock count:         2 (DB 32767 to DB 32768)");
    EXPECT_EQ(SummaryLines(project, table).at(2), "      Used PLC memory:         70260 bytes");
}

TEST_F(ReportProject, AnUnsavedNeverGeneratedProjectPrintsEmptyValues) {
    // A default project has base 900 and no files: one block, only the 116 fixed bytes, and empty
    // text after the labels.
    project = Project{};
    const ReportTable table = Table();
    EXPECT_EQ(TitleLines(project).at(2), "      Project:        ");
    EXPECT_EQ(TitleLines(project).at(4), "      Last compiled:  ");
    const std::vector<std::string> summary = SummaryLines(project, table);
    EXPECT_EQ(summary.at(1), "      Datablock count:         1 (DB 900 to DB 900)");
    EXPECT_EQ(summary.at(2), "      Used PLC memory:         116 bytes");
    EXPECT_EQ(summary.at(3), "      Datablock source file:   ");
}

TEST_F(ReportProject, AFileThatIsGoneOrUnreadableIsNamed) {
    AddReal("a.htm", 10);
    project.files.Add(FileEntry{"gone.htm", dir.Path(), false});
    TableOutcome out = CollectTable(project);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.failure, "File \"" + dir.File("gone.htm") + "\" doesn't exist ... ");

    project.files.RemoveAt(2);
    // A directory with a file's name is not taken as a file and gets the same message as a missing
    // one.
    dir.MakeDir("sub.htm");
    project.files.Add(FileEntry{"sub.htm", dir.Path(), false});
    out = CollectTable(project);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.failure, "File \"" + dir.File("sub.htm") + "\" doesn't exist ... ");
}

// Entries kept relative in the project file (a bare name, a subfolder) are
// read from the project's folder, as Generate reads them, wherever the
// program was started; the table prints them as the project holds them.
TEST_F(ReportProject, RelativeEntriesAreReadFromTheProjectsFolder) {
    dir.MakeDir("pages");
    dir.WriteSized("index.htm", 10);
    dir.WriteSized("pages/a.htm", 7);
    project.projectDir = dir.Path() + "/";
    project.files.Add(FileEntry{"index.htm", "", false});
    project.files.Add(FileEntry{"a.htm", "pages", false});
    const ReportTable table = Table();
    ASSERT_EQ(table.rows.size(), 2u);
    // 10 bytes give 110 and 7 give 108, read from projectDir and from pages under it.
    EXPECT_EQ(table.rows[0].size, 110);
    EXPECT_EQ(table.rows[1].size, 108);
    EXPECT_EQ(table.rows[1].printedName, "pages/a.htm");

    project.files.Add(FileEntry{"gone.htm", "", false});
    // A missing relative entry is named by its path under the project folder.
    EXPECT_EQ(CollectTable(project).failure, "File \"" + dir.File("gone.htm") + "\" doesn't exist ... ");
}

class ReportPagination : public ReportProject {
protected:
    std::vector<ReportPage> Pages(int entries, const PageFigures& figures) {
        // These entries are collected as sites, kSiteSize each, so no file needs writing.
        for (int i = 1; i <= entries; ++i) project.files.Add(FileEntry{"varlist-" + std::to_string(i), "", false});
        return LayoutReport(project, Table(), figures);
    }
    // The figures ComputeFigures gives for the 560 x 806 page above.
    const PageFigures a4{92, 67, 63, 77};
    // Lines before the first file line on page one; later pages start with the heading lines only.
    const size_t firstPageHead = kTitleLines + kSummaryLines + kHeadingLines;
};

TEST_F(ReportPagination, SeventyEntriesGo63And7WithTheHeadingAgain) {
    const std::vector<ReportPage> pages = Pages(70, a4);
    ASSERT_EQ(pages.size(), 2u);
    // Page one takes F1 = 63 file lines after its head, page two the other 7 after the heading and
    // blank line again; DB numbers run on, 900 + 63 = 963.
    EXPECT_EQ(pages[0].size(), firstPageHead + 63);
    EXPECT_EQ(pages[0][firstPageHead - 2], HeadingLines(67)[0]);
    EXPECT_EQ(pages[0].back(), FileLine({"varlist-63", 963, kSiteSize}, 67));
    ASSERT_EQ(pages[1].size(), 2u + 7);
    EXPECT_EQ(pages[1][0], HeadingLines(67)[0]);
    EXPECT_EQ(pages[1][1], "");
    EXPECT_EQ(pages[1][2], FileLine({"varlist-64", 964, kSiteSize}, 67));
    EXPECT_EQ(pages[1].back(), FileLine({"varlist-70", 970, kSiteSize}, 67));
}

TEST_F(ReportPagination, ALastLineThatFillsAPageStartsNoNewOne) {
    struct Case {
        int entries;
        std::vector<size_t> fileLines;
    };
    // 0 entries still make one page, 63 fill page one exactly and open no second page, and later
    // pages hold FL = 77.
    const std::vector<Case> cases = {
        {0, {0}}, {63, {63}}, {64, {63, 1}}, {63 + 77, {63, 77}}, {63 + 77 + 1, {63, 77, 1}},
    };
    for (const Case& c : cases) {
        project.files.Clear();
        const std::vector<ReportPage> pages = Pages(c.entries, a4);
        ASSERT_EQ(pages.size(), c.fileLines.size()) << c.entries << " entries";
        for (size_t p = 0; p < pages.size(); ++p) {
            const size_t head = p == 0 ? firstPageHead : kHeadingLines;
            EXPECT_EQ(pages[p].size(), head + c.fileLines[p]) << c.entries << " entries, page " << p + 1;
        }
    }
}

TEST_F(ReportPagination, TheFirstPageBeginsWithTheBlocks) {
    const std::vector<ReportPage> pages = Pages(1, a4);
    // Calling Table() again gives the table the pages were laid out from.
    const ReportTable table = Table();
    ReportPage expected = TitleLines(project);
    for (const std::string& line : SummaryLines(project, table)) expected.push_back(line);
    expected.push_back(HeadingLines(67)[0]);
    expected.push_back("");
    expected.push_back(FileLine(table.rows[0], 67));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], expected);
}

} // namespace
} // namespace lumafold::test
