/*
 * Implements the control's side of the container interfaces on top of maps the derived control
 * supplies: the dispatch map for names and calls, the message map for window messages and verbs,
 * and the event map for firing. Each control counts itself in the module state that was current
 * when it was made. Entries that run the control's code first make that state current through
 * EntryScope and send owner-less windows to the site's window system. Control code runs under
 * AfxGuardedCall, so its exceptions become status codes. The control's window exists only from a
 * SetClientSite with a site until the next SetClientSite or the destructor.
 */
#include "OleControl.h"

#include "DispatchException.h"
#include "GuardedCall.h"
#include "WindowApi.h"

#include <new>
#include <strings.h>

namespace {
// Every entry point runs in the control's own module state, and its owner-less
// message boxes and dialogs go to its container's window system.
struct EntryScope {
    // Members are built in order and undone in reverse, so the desktop is restored before the
    // module state.
    EntryScope(AFX_MODULE_STATE* state, IWindowSystem* desktop) : module(state), desktop(desktop) {}
    AfxModuleStateScope module;
    DesktopScope desktop;
};
}

// This object count keeps AfxOleCanExitApp false until the destructor lowers it again.
COleControl::COleControl() : m_pModuleState(AfxGetModuleState())
{
    ++m_pModuleState->m_nObjectCount;
}

COleControl::~COleControl()
{
    // The sinks' references are given up while the window and the site still exist.
    m_eventPoint.m_sinks.ReleaseAll();
    DestroyControlWindow();
    if (m_pClientSite != nullptr)
        m_pClientSite->Release();
    --m_pModuleState->m_nObjectCount;
}

HRESULT COleControl::QueryInterface(REFIID riid, void** ppvObject)
{
    if (ppvObject == nullptr)
        return E_POINTER;
    *ppvObject = nullptr;
    // The primary interface id counts only once InitializeIIDs has set it to something other than
    // GUID_NULL, and it gives the same IDispatch face as IUnknown.
    if (riid == IID_IUnknown || riid == IID_IDispatch || (riid == m_iidPrimary && !(riid == GUID_NULL)))
        *ppvObject = static_cast<IDispatch*>(this);
    else if (riid == IID_IOleObject)
        *ppvObject = static_cast<IOleObject*>(this);
    else if (riid == IID_IViewObject)
        *ppvObject = static_cast<IViewObject*>(this);
    else if (riid == IID_IPersistPropertyBag)
        *ppvObject = static_cast<IPersistPropertyBag*>(this);
    else if (riid == IID_ISpecifyPropertyPages)
        *ppvObject = static_cast<ISpecifyPropertyPages*>(this);
    else if (riid == IID_IConnectionPointContainer)
        *ppvObject = static_cast<IConnectionPointContainer*>(this);
    else
        return E_NOINTERFACE;
    // Each successful query hands the caller a reference of its own.
    AddRef();
    return S_OK;
}

ULONG COleControl::AddRef()
{
    return ++m_dwRef;
}

ULONG COleControl::Release()
{
    const ULONG left = --m_dwRef;
    if (left == 0) {
        // The last release destroys the object inside its own module state and window system, so
        // the window teardown, the releases and the object decrement in the destructor run there.
        EntryScope scope(m_pModuleState, m_pWindowSystem);
        delete this;
    }
    return left;
}

void COleControl::InitializeIIDs(const IID* piidPrimary, const IID* piidEvents)
{
    // Both pointers are read without a check, so neither may be null.
    m_iidPrimary = *piidPrimary;
    m_iidEvents = *piidEvents;
}

HRESULT COleControl::GetTypeInfoCount(UINT* pctinfo)
{
    if (pctinfo == nullptr)
        return E_POINTER;
    *pctinfo = GetTypeInfoCount();
    return S_OK;
}

CTypeLibCache* COleControl::GetTypeLibCache()
{
    return nullptr;
}

HRESULT COleControl::GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo)
{
    if (ppTInfo == nullptr)
        return E_POINTER;
    *ppTInfo = nullptr;
    // Only one type info exists, at index 0.
    if (iTInfo != 0)
        return DISP_E_BADPARAMCOUNT;
    EntryScope scope(m_pModuleState, m_pWindowSystem);
    // The lambda forwards to the control's GetTypeLib with the caller's locale.
    return AfxLoadTypeInfo(
        GetTypeLibCache(), lcid, m_iidPrimary, [&](ITypeLib** lib) { return GetTypeLib(lcid, lib); }, ppTInfo);
}

HRESULT COleControl::GetIDsOfNames(REFIID /*riid*/, const char* const* rgszNames, UINT cNames, LCID /*lcid*/,
                                   DISPID* rgDispId)
{
    if (rgszNames == nullptr || rgDispId == nullptr || cNames == 0)
        return E_INVALIDARG;
    // Every output starts as unknown, so names past the first stay DISPID_UNKNOWN.
    for (UINT i = 0; i < cNames; ++i)
        rgDispId[i] = DISPID_UNKNOWN;
    const AFX_DISPMAP& map = GetDispatchMap();
    // Only the first name is matched, ignoring case, and the loop does not stop, so the later of
    // two entries with the same name wins. Example: for names {"Run", "x"} with Run in the map,
    // rgDispId becomes {Run's id, DISPID_UNKNOWN} and the answer is DISP_E_UNKNOWNNAME.
    for (std::size_t i = 0; i < map.size(); ++i)
        if (rgszNames[0] != nullptr && strcasecmp(map[i].name, rgszNames[0]) == 0)
            rgDispId[0] = AfxDispIdOf(map, i);
    // Members take no named arguments, so any further name is unknown.
    return rgDispId[0] != DISPID_UNKNOWN && cNames == 1 ? S_OK : DISP_E_UNKNOWNNAME;
}

HRESULT COleControl::Invoke(DISPID dispIdMember, REFIID /*riid*/, LCID /*lcid*/, WORD wFlags,
                            DISPPARAMS* pDispParams, VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr)
{
    // An unknown id is turned away before the module state is entered.
    const AFX_DISPMAP_ENTRY* entry = AfxFindDispEntry(GetDispatchMap(), dispIdMember);
    if (entry == nullptr)
        return DISP_E_MEMBERNOTFOUND;
    if (puArgErr != nullptr)
        *puArgErr = 0;
    DISPPARAMS none;
    EntryScope scope(m_pModuleState, m_pWindowSystem);
    // A COleDispatchException becomes DISP_E_EXCEPTION, with its code, the member's name and its
    // message put into pExcepInfo when given. Memory exhaustion and any other exception are left
    // to AfxGuardedCall.
    return AfxGuardedCall([&] {
        try {
            return AfxInvokeDispEntry(*this, *entry, wFlags, pDispParams != nullptr ? pDispParams : &none, pVarResult);
        } catch (const COleDispatchException& e) {
            if (pExcepInfo != nullptr)
                *pExcepInfo = EXCEPINFO{e.m_wCode, entry->name, e.what(), e.m_wCode == 0 ? E_FAIL : 0};
            return DISP_E_EXCEPTION;
        }
    });
}

HRESULT COleControl::SetClientSite(IOleClientSite* pSite)
{
    EntryScope scope(m_pModuleState, m_pWindowSystem);
    // The old window is destroyed and the old site released before the new site is taken; a null
    // site just leaves the control detached.
    DestroyControlWindow();
    if (m_pClientSite != nullptr)
        m_pClientSite->Release();
    m_pClientSite = pSite;
    m_pWindowSystem = nullptr;
    if (pSite == nullptr)
        return S_OK;
    pSite->AddRef();
    const RECT rect = pSite->GetControlRect();
    // The extent comes from the site's rectangle; for example, left 10 and right 110 give a width
    // of 100.
    m_cxExtent = rect.right - rect.left;
    m_cyExtent = rect.bottom - rect.top;
    m_pWindowSystem = pSite->GetWindowSystem();
    // Without a window system no window is made and the call fails, but the site stays attached
    // with its reference.
    m_hWnd = m_pWindowSystem != nullptr ? m_pWindowSystem->CreateChildWindow(this, rect) : nullptr;
    return m_hWnd != nullptr ? S_OK : E_FAIL;
}

void COleControl::DestroyControlWindow()
{
    if (m_hWnd == nullptr)
        return;
    // m_hWnd is cleared before DestroyWindow, so a call back into DestroyControlWindow during
    // destruction returns at once.
    HWND hwnd = m_hWnd;
    m_hWnd = nullptr;
    hwnd->system->DestroyWindow(hwnd);
}

HRESULT COleControl::GetWindow(HWND* phwnd)
{
    if (phwnd == nullptr)
        return E_POINTER;
    *phwnd = m_hWnd;
    return m_hWnd != nullptr ? S_OK : E_FAIL;
}

HRESULT COleControl::EnumVerbs(std::vector<OLEVERB>* pVerbs)
{
    if (pVerbs == nullptr)
        return E_POINTER;
    pVerbs->clear();
    // Verbs are numbered from OLEIVERB_PRIMARY in message-map order. An AFX_IDS_VERB_EDIT entry is
    // named Edit, and any other verb entry is named Properties.
    LONG number = OLEIVERB_PRIMARY;
    for (const AFX_MSGMAP_ENTRY& entry : GetMessageMap())
        if (entry.kind == AFX_MSGMAP_ENTRY::Verb)
            pVerbs->push_back({number++, entry.id == AFX_IDS_VERB_EDIT ? "&Edit" : "&Properties..."});
    return S_OK;
}

HRESULT COleControl::DoVerb(LONG iVerb)
{
    EntryScope scope(m_pModuleState, m_pWindowSystem);
    // The numbering matches EnumVerbs, and OLEIVERB_PROPERTIES also reaches the properties entry
    // by its id. For example, with Edit then Properties in the map, verb 1 and verb -7 both run
    // the second entry.
    LONG number = OLEIVERB_PRIMARY;
    for (const AFX_MSGMAP_ENTRY& entry : GetMessageMap()) {
        if (entry.kind != AFX_MSGMAP_ENTRY::Verb)
            continue;
        const bool properties = iVerb == OLEIVERB_PROPERTIES && entry.id == AFX_IDS_VERB_PROPERTIES;
        if (number++ == iVerb || properties)
            return AfxGuardedCall([&] { return entry.handler(*this, 0, 0) != 0 ? S_OK : E_FAIL; });
    }
    // Reached when no verb matched, including any number past the last verb.
    return E_NOTIMPL;
}

bool COleControl::OnEdit()
{
    return m_pClientSite != nullptr && SUCCEEDED(m_pClientSite->ShowObject());
}

bool COleControl::OnProperties()
{
    if (m_pClientSite == nullptr)
        return false;
    // The frame gets the control's IDispatch face and its page class ids.
    return SUCCEEDED(m_pClientSite->ShowPropertyFrame(static_cast<IDispatch*>(this), GetPropPageIDs()));
}

HRESULT COleControl::GetMiscStatus(DWORD* pdwStatus)
{
    if (pdwStatus == nullptr)
        return E_POINTER;
    *pdwStatus = GetMiscStatus();
    return S_OK;
}

HRESULT COleControl::GetUserClassID(CLSID* pClsid)
{
    if (pClsid == nullptr)
        return E_POINTER;
    *pClsid = GetClassID();
    return S_OK;
}

HRESULT COleControl::GetUserType(std::string* pName)
{
    if (pName == nullptr)
        return E_POINTER;
    // The name is a string resource of the control's own module.
    const IResourceTable* resources = m_pModuleState->m_pResources;
    if (resources == nullptr)
        return E_FAIL;
    *pName = resources->LoadString(static_cast<int>(GetUserTypeNameID()));
    return S_OK;
}

HRESULT COleControl::Draw(CDC* pTarget, const RECT& bounds)
{
    if (pTarget == nullptr)
        return E_POINTER;
    EntryScope scope(m_pModuleState, m_pWindowSystem);
    // The bounds serve both as the drawing area and as the invalid area.
    return AfxGuardedCall([&] {
        OnDraw(pTarget, bounds, bounds);
        return S_OK;
    });
}

LRESULT COleControl::WindowProc(MSGID message, WPARAM wParam, LPARAM lParam)
{
    EntryScope scope(m_pModuleState, m_pWindowSystem);
    try {
        // A mapped handler takes the message first. Only an unmapped WM_PAINT with a device
        // context in wParam falls back to OnDraw over the whole extent.
        if (const AFX_MSGMAP_ENTRY* entry = AfxFindMessageEntry(GetMessageMap(), message))
            return entry->handler(*this, wParam, lParam);
        if (message == WM_PAINT && wParam != 0) {
            const RECT client{0, 0, m_cxExtent, m_cyExtent};
            OnDraw(reinterpret_cast<CDC*>(wParam), client, client);
        }
    } catch (const std::bad_alloc&) {
        // Only memory exhaustion is caught here; its message box goes to the container's window
        // system, and the message then answers 0.
        MessageBoxA(nullptr, "Out of memory.", "GameOfLife Control", MB_OK);
    }
    return 0;
}

void COleControl::DoPropExchange(CPropExchange* pPX)
{
    pPX->PX_Long("_ExtentX", m_cxExtent, m_cxExtent);
    pPX->PX_Long("_ExtentY", m_cyExtent, m_cyExtent);
}

void COleControl::OnResetState()
{
    // The framework's own state after a reset is its extent, which a reset keeps.
}

HRESULT COleControl::InitNew()
{
    EntryScope scope(m_pModuleState, m_pWindowSystem);
    return AfxGuardedCall([&] {
        OnResetState();
        return S_OK;
    });
}

HRESULT COleControl::Load(const CPropertyBag& bag)
{
    EntryScope scope(m_pModuleState, m_pWindowSystem);
    // The exchange takes a non-const bag, so loading works on a copy and the caller's bag is left
    // as it was.
    CPropertyBag copy = bag;
    CPropExchange px(copy, true);
    return AfxGuardedCall([&] {
        DoPropExchange(&px);
        return S_OK;
    });
}

HRESULT COleControl::Save(CPropertyBag& bag)
{
    EntryScope scope(m_pModuleState, m_pWindowSystem);
    CPropExchange px(bag, false);
    return AfxGuardedCall([&] {
        DoPropExchange(&px);
        return S_OK;
    });
}

HRESULT COleControl::GetPages(std::vector<CLSID>* pPages)
{
    if (pPages == nullptr)
        return E_POINTER;
    *pPages = GetPropPageIDs();
    return S_OK;
}

const AFX_EVENTMAP& COleControl::GetEventMap() const
{
    // Without an override the map is empty, so FireEvent reaches no sink and answers false.
    static const AFX_EVENTMAP none;
    return none;
}

bool COleControl::FireEvent(DISPID dispid)
{
    return m_eventPoint.m_sinks.Fire(GetEventMap(), dispid);
}

HRESULT COleControl::EnumConnectionPoints(IEnumConnectionPoints** ppEnum)
{
    return m_eventPoint.EnumPoints(ppEnum);
}

HRESULT COleControl::FindConnectionPoint(REFIID riid, IConnectionPoint** ppCP)
{
    return m_eventPoint.Find(riid, ppCP);
}
