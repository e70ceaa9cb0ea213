// The framework's property page under the platform's dialog manager: the
// messages of the page's window go through the page's message map first and
// then to the framework's default handling. A page of ours whose map has one
// entry, and the Life control's page with its empty map, both watched; their
// dialog template 100 comes from the server's resources. Argument: the server.
#include "WatchedPages.h"
#include "WinCheck.h"

namespace {

// The place the page's dialog is given inside the frame's window, shared by both tests.
const RECT kPageRect = {4, 4, 380, 110};

// The page's record counts, per message, the messages that reach the framework's default handling.
// WM_INITDIALOG and WM_LBUTTONDOWN must reach it once each, and WM_COMMAND must stop at the map's
// one entry. The page is made with new and ended with Release, not delete.
void OneEntry(WinCheck& check, HWND frame)
{
    PageRecord record;
    auto* page = new CommandPage(record);
    check.Code(page->Activate(frame, &kPageRect, TRUE), S_OK, "our page activates");
    // The page's window is taken as the frame's first child, so the frame must hold no other child
    // when a page activates.
    HWND window = GetWindow(frame, GW_CHILD);
    check.That(record.Defaults(WM_INITDIALOG) == 1, "WM_INITDIALOG, not in its map, went to the framework");
    // One entry per exchange run; false loads the dialog and true saves it, so a single false
    // means one load and no save.
    check.That(record.exchanges == std::vector<bool>{false}, "which loaded the dialog through the exchange");
    SendMessageA(window, WM_COMMAND, 42, 0);
    check.That(page->commands == std::vector<WPARAM>{42}, "WM_COMMAND reached the map's entry");
    check.That(record.Defaults(WM_COMMAND) == 0, "and not the framework");
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 4));
    check.That(record.Defaults(WM_LBUTTONDOWN) == 1, "WM_LBUTTONDOWN, not in the map, went to the framework");
    page->Deactivate();
    check.That(!IsWindow(window), "Deactivate destroyed the window");
    page->Release();
}

// The same path with the Life control's page, whose map has no entries, so every message sent here
// must reach the framework once.
void LifePage(WinCheck& check, HWND frame)
{
    PageRecord record;
    auto* page = new WatchedLifePage(record);
    check.Code(page->Activate(frame, &kPageRect, TRUE), S_OK, "the Life page activates");
    HWND window = GetWindow(frame, GW_CHILD);
    check.That(record.Defaults(WM_INITDIALOG) == 1 && record.exchanges == std::vector<bool>{false},
               "its WM_INITDIALOG went to the framework, which loaded the dialog");
    for (UINT message : {WM_COMMAND, WM_LBUTTONDOWN, WM_TIMER})
        SendMessageA(window, message, 1, 0);
    check.That(record.Defaults(WM_COMMAND) == 1 && record.Defaults(WM_LBUTTONDOWN) == 1
                   && record.Defaults(WM_TIMER) == 1,
               "its empty map leaves WM_COMMAND, WM_LBUTTONDOWN and WM_TIMER to the framework");
    check.Code(page->Apply(), S_OK, "Apply");
    // Apply adds a second exchange, a save, after the load from WM_INITDIALOG.
    check.That(record.exchanges == (std::vector<bool>{false, true}), "runs the exchange to save");
    page->Release();
    // Checked after Release, so the page's own teardown must destroy its window.
    check.That(!IsWindow(window), "a page released while active takes its window with it");
}
}

int main(int argc, char** argv)
{
    WinCheck check;
    if (argc != 2) {
        std::printf("usage: page-map-test CELLORA.OCX\n");
        return 2;
    }
    HMODULE server = LoadLibraryA(argv[1]);
    check.That(server != nullptr, "the server loads, with the page's dialog template");
    if (server == nullptr)
        return check.Exit();
    // The module state names the loaded server as the current instance, so dialog template 100 is
    // looked up in its resources. The scope encloses all page work and ends before FreeLibrary.
    AFX_MODULE_STATE state;
    state.m_hCurrentInstanceHandle = server;
    {
        AfxModuleStateScope scope(&state);
        HWND frame = CreateWindowExA(0, "STATIC", "frame", WS_OVERLAPPEDWINDOW, 0, 0, 420, 160, nullptr, nullptr,
                                     GetModuleHandleA(nullptr), nullptr);
        check.That(frame != nullptr, "a frame window");
        if (frame != nullptr) {
            OneEntry(check, frame);
            LifePage(check, frame);
            DestroyWindow(frame);
        }
    }
    FreeLibrary(server);
    return check.Exit();
}
