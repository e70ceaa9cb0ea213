// The framework's property page under the platform's dialog manager: the
// messages of the page's window go through the page's message map first and
// then to the framework's default handling. A page of ours whose map has one
// entry, and the Life control's page with its empty map, both watched; their
// dialog template 100 comes from the server's resources. Argument: the server.
#include "CelloraResourceIds.h"
#include "GameOfLifePropPage.h"
#include "WinCheck.h"

#include <algorithm>
#include <vector>

namespace {

// What reaches the framework's default handling and the data exchange.
struct PageRecord {
    std::vector<UINT> defaults;
    std::vector<bool> exchanges; // m_bSaveAndValidate of each exchange
    int Defaults(UINT message) const { return static_cast<int>(std::count(defaults.begin(), defaults.end(), message)); }
};

class WatchedLifePage final : public CGameOfLifePropPage {
public:
    explicit WatchedLifePage(PageRecord& record) : m_record(record) {}

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        m_record.defaults.push_back(message);
        return CGameOfLifePropPage::DefWindowProc(message, wParam, lParam);
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        m_record.exchanges.push_back(pDX->m_bSaveAndValidate);
        CGameOfLifePropPage::DoDataExchange(pDX);
    }

private:
    PageRecord& m_record;
};

class CommandPage final : public COlePropertyPage {
public:
    explicit CommandPage(PageRecord& record)
        : COlePropertyPage(IDD_PROPPAGE_GAMEOFLIFE, IDS_GAMEOFLIFE_PPG_CAPTION), m_record(record) {}
    std::vector<WPARAM> commands;

protected:
    const AFX_MSGMAP& GetMessageMap() const override
    {
        static const AFX_MSGMAP map = {OnMessage(WM_COMMAND, &CommandPage::OnCommand)};
        return map;
    }
    void DoDataExchange(CDataExchange* pDX) override { m_record.exchanges.push_back(pDX->m_bSaveAndValidate); }
    CLSID GetClassID() const override { return GUID_NULL; }
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        m_record.defaults.push_back(message);
        return COlePropertyPage::DefWindowProc(message, wParam, lParam);
    }

private:
    void OnCommand(WPARAM wParam, LPARAM) { commands.push_back(wParam); }
    PageRecord& m_record;
};

const RECT kPageRect = {4, 4, 380, 110};

void OneEntry(WinCheck& check, HWND frame)
{
    PageRecord record;
    auto* page = new CommandPage(record);
    check.Code(page->Activate(frame, &kPageRect, TRUE), S_OK, "our page activates");
    HWND window = GetWindow(frame, GW_CHILD);
    check.That(record.Defaults(WM_INITDIALOG) == 1, "WM_INITDIALOG, not in its map, went to the framework");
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
    check.That(record.exchanges == (std::vector<bool>{false, true}), "runs the exchange to save");
    page->Release();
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
