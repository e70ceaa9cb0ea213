/*
 * Serves one property page built from a dialog template in its module's resources. A frame hands
 * it the objects to edit, asks for its caption and size, and then Activate creates its dialog
 * window on the parent's window system, Show shows or hides it, and Deactivate destroys it.
 * WM_INITDIALOG fills the dialog through DoDataExchange, and Apply runs the exchange the other
 * way. Like the control, the page counts itself in its module's object count and runs its entries
 * in that module state.
 */
#include "OlePropertyPage.h"

#include "Dialog.h"
#include "WindowApi.h"

#include <new>

COlePropertyPage::COlePropertyPage(int templateId, int captionId)
    : m_pModuleState(AfxGetModuleState()), m_templateId(templateId), m_captionId(captionId)
{
    ++m_pModuleState->m_nObjectCount;
}

COlePropertyPage::~COlePropertyPage()
{
    Deactivate();
    ReleaseObjects();
    --m_pModuleState->m_nObjectCount;
}

HRESULT COlePropertyPage::QueryInterface(REFIID riid, void** ppvObject)
{
    if (ppvObject == nullptr)
        return E_POINTER;
    *ppvObject = nullptr;
    if (!(riid == IID_IUnknown || riid == IID_IPropertyPage))
        return E_NOINTERFACE;
    *ppvObject = static_cast<IPropertyPage*>(this);
    AddRef();
    return S_OK;
}

ULONG COlePropertyPage::AddRef()
{
    return ++m_dwRef;
}

ULONG COlePropertyPage::Release()
{
    const ULONG left = --m_dwRef;
    if (left == 0) {
        // The destructor's Deactivate and object releases run inside the page's own module state.
        AfxModuleStateScope scope(m_pModuleState);
        delete this;
    }
    return left;
}

void COlePropertyPage::ReleaseObjects()
{
    for (IUnknown* object : m_objects)
        object->Release();
    m_objects.clear();
}

HRESULT COlePropertyPage::SetObjects(const std::vector<IUnknown*>& objects)
{
    // References from an earlier call are released first. Null entries are skipped, so m_objects
    // can be shorter than objects.
    ReleaseObjects();
    for (IUnknown* object : objects)
        if (object != nullptr) {
            object->AddRef();
            m_objects.push_back(object);
        }
    return S_OK;
}

const DialogTemplate* COlePropertyPage::FindTemplate() const
{
    const IResourceTable* resources = m_pModuleState->m_pResources;
    return resources != nullptr ? resources->FindDialog(m_templateId) : nullptr;
}

HRESULT COlePropertyPage::GetPageInfo(PROPPAGEINFO* pInfo)
{
    if (pInfo == nullptr)
        return E_POINTER;
    const DialogTemplate* dialog = FindTemplate();
    if (dialog == nullptr)
        return E_FAIL;
    *pInfo = PROPPAGEINFO{m_pModuleState->m_pResources->LoadString(m_captionId), dialog->cx, dialog->cy};
    return S_OK;
}

HRESULT COlePropertyPage::GetDialog(DialogTemplate* pDialog)
{
    if (pDialog == nullptr)
        return E_POINTER;
    const DialogTemplate* dialog = FindTemplate();
    if (dialog == nullptr)
        return E_FAIL;
    *pDialog = *dialog;
    return S_OK;
}

HRESULT COlePropertyPage::Apply()
{
    AfxModuleStateScope scope(m_pModuleState);
    // The exchange with true is Apply's; the initial fill on WM_INITDIALOG uses false.
    CDataExchange dx(true);
    DoDataExchange(&dx);
    return S_OK;
}

HRESULT COlePropertyPage::Activate(HWND hWndParent, const RECT& rect, bool /*modal*/)
{
    // A second Activate without a Deactivate in between is refused.
    if (m_hWnd != nullptr)
        return E_UNEXPECTED;
    if (hWndParent == nullptr || hWndParent->system == nullptr)
        return E_INVALIDARG;
    AfxModuleStateScope scope(m_pModuleState);
    const std::optional<DialogTemplate> dialog = AfxLoadDialog(m_templateId);
    if (!dialog)
        return E_FAIL;
    // The window system is kept only while a window exists; a failed creation clears it again.
    m_pWindowSystem = hWndParent->system;
    m_hWnd = m_pWindowSystem->CreateDialogWindow(this, hWndParent, *dialog, rect);
    if (m_hWnd == nullptr)
        m_pWindowSystem = nullptr;
    return m_hWnd != nullptr ? S_OK : E_FAIL;
}

HRESULT COlePropertyPage::Deactivate()
{
    // With no window this only clears the fields, which lets the destructor call it every time.
    if (m_hWnd != nullptr)
        m_pWindowSystem->DestroyWindow(m_hWnd);
    m_hWnd = nullptr;
    m_pWindowSystem = nullptr;
    return S_OK;
}

HRESULT COlePropertyPage::Show(int nCmdShow)
{
    if (m_hWnd == nullptr)
        return E_UNEXPECTED;
    // Any value other than SW_HIDE shows the window.
    m_pWindowSystem->ShowWindow(m_hWnd, nCmdShow != SW_HIDE);
    return S_OK;
}

LRESULT COlePropertyPage::WindowProc(MSGID message, WPARAM wParam, LPARAM lParam)
{
    AfxModuleStateScope scope(m_pModuleState);
    // Owner-less message boxes and dialogs from a handler go to the page's window system.
    DesktopScope desktop(m_pWindowSystem);
    try {
        if (const AFX_MSGMAP_ENTRY* entry = AfxFindMessageEntry(GetMessageMap(), message))
            return entry->handler(*this, wParam, lParam);
        // Unmapped messages get the default handling: WM_INITDIALOG fills the dialog and answers
        // 1, and anything else answers 0.
        return DefWindowProc(message, wParam, lParam);
    } catch (const std::bad_alloc&) {
        // Only memory exhaustion is caught; the message then answers 0.
        MessageBoxA(nullptr, "Out of memory.", "Property page", MB_OK);
    }
    return 0;
}

LRESULT COlePropertyPage::DefWindowProc(MSGID message, WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    if (message != WM_INITDIALOG)
        return 0;
    CDataExchange dx(false);
    DoDataExchange(&dx);
    return 1;
}
