#include "TempFileGuard.h"

#include "win/Utf16.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

// Windows has no signals to end a console program with: Ctrl+C, Ctrl+Break,
// closing the console window, logging off and shutting down reach it as
// console control events, on a thread of their own. The handler deletes the
// temporary files being written; AtomicFile opens them shared for deletion,
// so each disappears when the program's handle to it closes, which the
// system's default handler (run next) does by ending the program. A file size
// limit does not exist there (nothing stands for SIGXFSZ): a full disk fails
// the write with a message.

namespace lumafold {
namespace {

// Fixed storage filled before the handler may need it.
constexpr int kSlots = 8;
constexpr size_t kPathMax = 4096;
wchar_t g_paths[kSlots][kPathMax];
volatile LONG g_used[kSlots];

BOOL WINAPI RemoveTempFiles(DWORD) {
    for (int i = 0; i < kSlots; ++i) {
        if (g_used[i]) DeleteFileW(g_paths[i]);
    }
    return FALSE;  // the next handler, the system's default, ends the program
}

} // namespace

// An event that the program ignores (Ctrl+C in a process started without it)
// is never passed to the handlers, so it stays ignored.
void GuardTempFilesAgainstSignals() { SetConsoleCtrlHandler(RemoveTempFiles, TRUE); }

int RememberTempFile(const std::string& path) {
    const std::wstring wide = win::Widen(path);
    if (wide.size() >= kPathMax) return -1;
    for (int i = 0; i < kSlots; ++i) {
        if (g_used[i]) continue;
        wide.copy(g_paths[i], wide.size());
        g_paths[i][wide.size()] = L'\0';
        InterlockedExchange(&g_used[i], 1);
        return i;
    }
    return -1;
}

void ForgetTempFile(int slot) {
    if (slot >= 0 && slot < kSlots) InterlockedExchange(&g_used[slot], 0);
}

} // namespace lumafold
