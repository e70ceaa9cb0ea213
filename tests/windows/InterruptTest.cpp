// Writes an AWL source over the file named on the command line and stops
// midway, its temporary file open and half written, until a file "go"
// appears in the current folder, or the console's Ctrl+C (Wine turns SIGINT
// into it) or a kill ends the program; guarded as lumafold-gen.exe guards its
// temporary files.
#include "AwlSourceFile.h"
#include "TempFileGuard.h"
#include "VarList.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <cstdio>

namespace {

using namespace lumafold;

class WaitMidway final : public WriteProgress {
public:
    void BlockStarted(const PlannedEntry&) override {
        std::puts("midway");
        std::fflush(stdout);
        for (int i = 0; i < 2400 && GetFileAttributesW(L"go") == INVALID_FILE_ATTRIBUTES; ++i) Sleep(50);
    }
    int32_t BeforeDwordLine(int32_t) override { return 1; }
};

// One VarList site: nothing to read from disk.
BlockPlan SitePlan() {
    PlannedEntry site;
    site.position = site.listPosition = 1;
    site.name = site.source = site.nameCp = site.sourceCp = SiteName(1);
    site.site = true;
    site.length = kSiteBytes;
    site.dbNumber = 901;
    BlockPlan plan;
    plan.indexDB = 900;
    plan.entries.push_back(site);
    return plan;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    GuardTempFilesAgainstSignals();
    WaitMidway progress;
    const auto failure = WriteAwlSource(argv[1], SitePlan(), "stamp", &progress);
    std::puts(failure ? "failed" : "written");
    return failure ? 1 : 0;
}
