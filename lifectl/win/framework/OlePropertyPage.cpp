/*
 * Implements a property page whose window is a modeless dialog built from a resource template,
 * driven by a property frame through IPropertyPage. The frame hands in the page site and the
 * objects to edit, asks GetPageInfo for a title and size, and then Activate creates the dialog
 * with PageDialogProc, which routes each message through the page's message map in its module
 * state. An unhandled WM_INITDIALOG runs DoDataExchange with false, and Apply runs it with true.
 * Each page counts in its module's object total from construction to destruction, and its last
 * Release deletes it.
 */
#include "OlePropertyPage.h"

INT_PTR CALLBACK PageDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

namespace {
// The dialog made only to measure the page answers nothing itself.
INT_PTR CALLBACK ProbeDialogProc(HWND, UINT message, WPARAM, LPARAM)
{
    // TRUE for WM_INITDIALOG lets the dialog manager give focus to the first control; every other
    // message is left to it.
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

LPOLESTR CoTaskCopy(const wchar_t* text, int length)
{
    // The copy holds length characters plus a terminator, in task memory the caller frees; a null
    // result means out of memory, and length 0 gives an empty string.
    auto* copy = static_cast<LPOLESTR>(CoTaskMemAlloc(sizeof(wchar_t) * (length + 1)));
    if (copy != nullptr)
        lstrcpynW(copy, text, length + 1);
    return copy;
}
}

// The page's window: the page comes with WM_INITDIALOG and is kept with the
// window until the window is gone.
INT_PTR CALLBACK PageDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrA(hwnd, DWLP_USER, lParam);
        // m_hWnd is set here, inside CreateDialogParamA, so handlers run for WM_INITDIALOG already
        // see the window.
        reinterpret_cast<COlePropertyPage*>(lParam)->m_hWnd = hwnd;
    }
    auto* page = reinterpret_cast<COlePropertyPage*>(GetWindowLongPtrA(hwnd, DWLP_USER));
    // Messages that come before WM_INITDIALOG, or after the link is cut, are left to the dialog
    // manager.
    if (page == nullptr)
        return FALSE;
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(hwnd, DWLP_USER, 0);
        // m_hWnd is cleared only when it still names this window.
        if (page->m_hWnd == hwnd)
            page->m_hWnd = nullptr;
        return FALSE;
    }
    return page->DialogProc(message, wParam, lParam);
}

COlePropertyPage::COlePropertyPage(int templateId, int captionId)
    : m_pModuleState(AfxGetModuleState()), m_templateId(templateId), m_captionId(captionId)
{
    // The module state captured here is the one the destructor decrements.
    InterlockedIncrement(&m_pModuleState->m_nObjectCount);
}

COlePropertyPage::~COlePropertyPage()
{
    if (m_hWnd != nullptr) {
        // The derived page is gone already, so its window's last messages no longer reach it.
        SetWindowLongPtrA(m_hWnd, DWLP_USER, 0);
        DestroyWindow(m_hWnd);
    }
    // The edited objects and the site are released only after the window is gone.
    ReleaseObjects();
    if (m_pPageSite != nullptr)
        m_pPageSite->Release();
    InterlockedDecrement(&m_pModuleState->m_nObjectCount);
}

STDMETHODIMP COlePropertyPage::QueryInterface(REFIID riid, void** ppvObject)
{
    if (ppvObject == nullptr)
        return E_POINTER;
    *ppvObject = nullptr;
    if (riid != IID_IUnknown && riid != IID_IPropertyPage)
        return E_NOINTERFACE;
    *ppvObject = static_cast<IPropertyPage*>(this);
    AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) COlePropertyPage::AddRef()
{
    return InterlockedIncrement(reinterpret_cast<LONG*>(&m_dwRef));
}

STDMETHODIMP_(ULONG) COlePropertyPage::Release()
{
    // left is a local copy, so returning it after the delete does not read the freed object.
    const ULONG left = InterlockedDecrement(reinterpret_cast<LONG*>(&m_dwRef));
    if (left == 0) {
        AfxModuleStateScope scope(m_pModuleState);
        delete this;
    }
    return left;
}

STDMETHODIMP COlePropertyPage::SetPageSite(IPropertyPageSite* pPageSite)
{
    // AddRef before Release keeps the site alive when the same one is set again.
    if (pPageSite != nullptr)
        pPageSite->AddRef();
    if (m_pPageSite != nullptr)
        m_pPageSite->Release();
    m_pPageSite = pPageSite;
    return S_OK;
}

HWND COlePropertyPage::MakeDialog(HWND hWndParent, DLGPROC proc, LPARAM param)
{
    // The page window and the measuring dialog are both built from this template in the module's
    // instance.
    return CreateDialogParamA(m_pModuleState->m_hCurrentInstanceHandle, MAKEINTRESOURCEA(m_templateId), hWndParent,
                              proc, param);
}

INT_PTR COlePropertyPage::DialogProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    AfxModuleStateScope scope(m_pModuleState);
    try {
        const AFX_MSGMAP_ENTRY* entry = AfxFindMessageEntry(GetMessageMap(), message);
        // A message with no map entry goes to the page's own default handling.
        if (entry == nullptr)
            return static_cast<INT_PTR>(DefWindowProc(message, wParam, lParam));
        const LRESULT result = entry->handler(*this, wParam, lParam);
        // WM_INITDIALOG's result is returned directly, because for that message the return value
        // decides focus rather than DWLP_MSGRESULT.
        if (message == WM_INITDIALOG)
            return static_cast<INT_PTR>(result);
        // A dialog procedure answers "handled" and leaves the message's result in the window.
        SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, result);
        return TRUE;
    } catch (...) {
        // A failing handler must not unwind through the platform's dialog manager.
        return FALSE;
    }
}

LRESULT COlePropertyPage::DefWindowProc(UINT message, WPARAM, LPARAM)
{
    // Only WM_INITDIALOG has default handling: it runs DoDataExchange with false and answers TRUE.
    // A map entry for WM_INITDIALOG therefore replaces that exchange.
    if (message != WM_INITDIALOG)
        return FALSE;
    CDataExchange exchange(false);
    DoDataExchange(&exchange);
    return TRUE;
}

STDMETHODIMP COlePropertyPage::Activate(HWND hWndParent, LPCRECT pRect, BOOL)
{
    AfxModuleStateScope scope(m_pModuleState);
    // A second Activate while the window exists is E_UNEXPECTED.
    if (m_hWnd != nullptr)
        return E_UNEXPECTED;
    m_hWnd = MakeDialog(hWndParent, PageDialogProc, reinterpret_cast<LPARAM>(this));
    if (m_hWnd == nullptr)
        return E_FAIL;
    if (pRect != nullptr)
        Move(pRect);
    return S_OK;
}

STDMETHODIMP COlePropertyPage::Deactivate()
{
    // DestroyWindow already clears m_hWnd through WM_NCDESTROY in PageDialogProc.
    if (m_hWnd != nullptr)
        DestroyWindow(m_hWnd);
    m_hWnd = nullptr;
    return S_OK;
}

STDMETHODIMP COlePropertyPage::GetPageInfo(PROPPAGEINFO* pPageInfo)
{
    if (pPageInfo == nullptr)
        return E_POINTER;
    AfxModuleStateScope scope(m_pModuleState);
    // The page's size in pixels is that of its template's dialog at the font it names.
    HWND probe = MakeDialog(GetDesktopWindow(), ProbeDialogProc, 0);
    if (probe == nullptr)
        return E_FAIL;
    RECT rect;
    GetWindowRect(probe, &rect);
    // The measuring dialog is destroyed at once, and only its window rectangle is kept.
    DestroyWindow(probe);
    wchar_t caption[128] = L"";
    // length is 0 when the caption resource is missing, which gives an empty title.
    const int length = LoadStringW(m_pModuleState->m_hCurrentInstanceHandle, m_captionId, caption, 128);
    pPageInfo->cb = sizeof(PROPPAGEINFO);
    pPageInfo->pszTitle = CoTaskCopy(caption, length);
    pPageInfo->size.cx = rect.right - rect.left;
    pPageInfo->size.cy = rect.bottom - rect.top;
    pPageInfo->pszDocString = nullptr;
    pPageInfo->pszHelpFile = nullptr;
    pPageInfo->dwHelpContext = 0;
    // Only a failed title copy fails the call; the size and the other fields are filled either
    // way.
    return pPageInfo->pszTitle != nullptr ? S_OK : E_OUTOFMEMORY;
}

void COlePropertyPage::ReleaseObjects()
{
    for (IUnknown* object : m_objects)
        object->Release();
    m_objects.clear();
}

STDMETHODIMP COlePropertyPage::SetObjects(ULONG cObjects, IUnknown** ppUnk)
{
    if (cObjects != 0 && ppUnk == nullptr)
        return E_POINTER;
    // The previous objects are released even when the new list is empty.
    ReleaseObjects();
    // Null entries are skipped, so m_objects can hold fewer than cObjects objects.
    for (ULONG i = 0; i < cObjects; ++i)
        if (ppUnk[i] != nullptr) {
            ppUnk[i]->AddRef();
            m_objects.push_back(ppUnk[i]);
        }
    return S_OK;
}

STDMETHODIMP COlePropertyPage::Show(UINT nCmdShow)
{
    if (m_hWnd == nullptr)
        return E_UNEXPECTED;
    ShowWindow(m_hWnd, static_cast<int>(nCmdShow));
    return S_OK;
}

STDMETHODIMP COlePropertyPage::Move(LPCRECT pRect)
{
    if (pRect == nullptr)
        return E_POINTER;
    if (m_hWnd == nullptr)
        return E_UNEXPECTED;
    MoveWindow(m_hWnd, pRect->left, pRect->top, pRect->right - pRect->left, pRect->bottom - pRect->top, TRUE);
    return S_OK;
}

STDMETHODIMP COlePropertyPage::IsPageDirty()
{
    // The page never reports unapplied changes.
    return S_FALSE;
}

STDMETHODIMP COlePropertyPage::Apply()
{
    AfxModuleStateScope scope(m_pModuleState);
    // Any exception during the exchange with true becomes E_FAIL for the frame.
    try {
        CDataExchange exchange(true);
        DoDataExchange(&exchange);
        return S_OK;
    } catch (...) {
        return E_FAIL;
    }
}

STDMETHODIMP COlePropertyPage::Help(LPCOLESTR) { return E_NOTIMPL; }

STDMETHODIMP COlePropertyPage::TranslateAccelerator(MSG* pMsg)
{
    // S_OK means the dialog manager handled the message, such as keyboard navigation among the
    // page's controls.
    return m_hWnd != nullptr && pMsg != nullptr && IsDialogMessageW(m_hWnd, pMsg) ? S_OK : S_FALSE;
}
