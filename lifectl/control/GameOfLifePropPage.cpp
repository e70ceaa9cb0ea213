/*
 * Builds the control's property page from its dialog and caption resources. Its message map is
 * empty and its data exchange only calls DDP_PostProcessing, so the page shows its dialog but
 * edits no property.
 */
#include "GameOfLifePropPage.h"

#include "CelloraIds.h"
#include "CelloraResourceIds.h"

CGameOfLifePropPage::CGameOfLifePropPage() : COlePropertyPage(IDD_PROPPAGE_GAMEOFLIFE, IDS_GAMEOFLIFE_PPG_CAPTION)
{
}

CGameOfLifePropPage::~CGameOfLifePropPage() = default;

const AFX_MSGMAP& CGameOfLifePropPage::GetMessageMap() const
{
    // Every message of the page's window is left to the framework.
    static const AFX_MSGMAP map = {};
    return map;
}

void CGameOfLifePropPage::DoDataExchange(CDataExchange* pDX)
{
    DDP_PostProcessing(pDX);
}

CLSID CGameOfLifePropPage::GetClassID() const
{
    return CLSID_GameOfLifePropPage;
}
