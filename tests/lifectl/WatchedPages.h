#pragma once
// Property pages whose windows' messages are watched, for the tests of both
// frameworks (the Linux tests and the Windows ones under Wine compile this
// against their own framework): the Life control's page with its message map
// untouched, and a page of the framework whose map has one entry, WM_COMMAND.
#include "CelloraResourceIds.h"
#include "GameOfLifePropPage.h"

#include <algorithm>
#include <functional>
#include <vector>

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
    // Runs inside the handler, for what a test wants to see happen there.
    std::function<void()> whileHandling;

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
    void OnCommand(WPARAM wParam, LPARAM)
    {
        commands.push_back(wParam);
        if (whileHandling)
            whileHandling();
    }
    PageRecord& m_record;
};
