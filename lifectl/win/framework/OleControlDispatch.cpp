// COleControl: reference counting, interfaces, the dispatch interface from the
// dispatch map, class information and property pages.
#include "OleControl.h"

#include "../../framework/GuardedCall.h" // platform-free, shared with the Linux framework
#include "DispatchException.h"

#include <string>

namespace {
// Converts an ANSI-code-page string to a BSTR in two passes: the first call measures the length
// including the terminator, and the second fills the buffer.
BSTR WideString(const char* text)
{
    const int length = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    // When the measure fails and gives 0, the buffer is a single null character, so the result is
    // an empty BSTR rather than nothing.
    std::wstring wide(length > 0 ? static_cast<std::size_t>(length) : 1u, L'\0');
    if (length > 0)
        MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), length);
    return SysAllocString(wide.c_str());
}

// A null EXCEPINFO is allowed and simply gets nothing; otherwise the structure is zeroed first, so
// fields not set below are empty.
void FillExcepInfo(EXCEPINFO* pExcepInfo, const char* member, const COleDispatchException& e)
{
    if (pExcepInfo == nullptr)
        return;
    *pExcepInfo = EXCEPINFO{};
    pExcepInfo->wCode = e.m_wCode;
    // Only one of the two codes is filled: a nonzero wCode leaves scode at 0, and a zero wCode
    // sets scode to E_FAIL.
    pExcepInfo->scode = e.m_wCode == 0 ? E_FAIL : 0;
    pExcepInfo->bstrSource = WideString(member);
    pExcepInfo->bstrDescription = WideString(e.what());
}
}

// The module state captured here is the one the destructor decrements, so the object count stays
// balanced whatever state is current when the object dies.
COleControl::COleControl() : m_pModuleState(AfxGetModuleState())
{
    InterlockedIncrement(&m_pModuleState->m_nObjectCount);
}

COleControl::~COleControl()
{
    // Sinks and the window go before the site and advise pointers are released; destroying the
    // window sends its last messages through ControlWindowProc, which still needs this object.
    m_eventPoint.m_sinks.ReleaseAll();
    DestroyControlWindow();
    if (m_pInPlaceSite != nullptr)
        m_pInPlaceSite->Release();
    if (m_pClientSite != nullptr)
        m_pClientSite->Release();
    if (m_pOleAdviseHolder != nullptr)
        m_pOleAdviseHolder->Release();
    if (m_pViewAdviseSink != nullptr)
        m_pViewAdviseSink->Release();
    InterlockedDecrement(&m_pModuleState->m_nObjectCount);
}

STDMETHODIMP COleControl::QueryInterface(REFIID riid, void** ppvObject)
{
    if (ppvObject == nullptr)
        return E_POINTER;
    *ppvObject = nullptr;
    // Every interface is a cast of this one object, so all share m_dwRef. IOleWindow and IPersist
    // are answered with the interface derived from them, and the primary IID from InitializeIIDs
    // also maps to IDispatch, except for a GUID_NULL request.
    if (riid == IID_IUnknown || riid == IID_IDispatch || (riid == m_iidPrimary && riid != GUID_NULL))
        *ppvObject = static_cast<IDispatch*>(this);
    else if (riid == IID_IOleObject)
        *ppvObject = static_cast<IOleObject*>(this);
    else if (riid == IID_IOleWindow || riid == IID_IOleInPlaceObject)
        *ppvObject = static_cast<IOleInPlaceObject*>(this);
    else if (riid == IID_IOleInPlaceActiveObject)
        *ppvObject = static_cast<IOleInPlaceActiveObject*>(this);
    else if (riid == IID_IOleControl)
        *ppvObject = static_cast<IOleControl*>(this);
    else if (riid == IID_IViewObject || riid == IID_IViewObject2)
        *ppvObject = static_cast<IViewObject2*>(this);
    else if (riid == IID_IPersist || riid == IID_IPersistStreamInit)
        *ppvObject = static_cast<IPersistStreamInit*>(this);
    else if (riid == IID_IPersistPropertyBag)
        *ppvObject = static_cast<IPersistPropertyBag*>(this);
    else if (riid == IID_IProvideClassInfo)
        *ppvObject = static_cast<IProvideClassInfo*>(this);
    else if (riid == IID_ISpecifyPropertyPages)
        *ppvObject = static_cast<ISpecifyPropertyPages*>(this);
    else if (riid == IID_IConnectionPointContainer)
        *ppvObject = static_cast<IConnectionPointContainer*>(this);
    else
        return E_NOINTERFACE;
    // The reference is added only on success; every failure leaves *ppvObject null.
    AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) COleControl::AddRef()
{
    return InterlockedIncrement(reinterpret_cast<LONG*>(&m_dwRef));
}

STDMETHODIMP_(ULONG) COleControl::Release()
{
    // left is a local copy, so returning it after the delete does not read the freed object.
    const ULONG left = InterlockedDecrement(reinterpret_cast<LONG*>(&m_dwRef));
    if (left == 0) {
        // The control's own module state is current around the delete, so the destructors run in
        // it whatever state the caller has.
        AfxModuleStateScope scope(m_pModuleState);
        delete this;
    }
    return left;
}

// Both pointers are dereferenced unchecked, so callers must pass valid IIDs.
void COleControl::InitializeIIDs(const IID* piidPrimary, const IID* piidEvents)
{
    m_iidPrimary = *piidPrimary;
    m_iidEvents = *piidEvents;
}

STDMETHODIMP COleControl::GetTypeInfoCount(UINT* pctinfo)
{
    if (pctinfo == nullptr)
        return E_POINTER;
    // The count comes from the parameterless overload, called in the control's module state.
    AfxModuleStateScope scope(m_pModuleState);
    *pctinfo = GetTypeInfoCount();
    return S_OK;
}

HRESULT COleControl::LoadTypeInfo(REFGUID guid, LCID lcid, ITypeInfo** ppTInfo)
{
    if (ppTInfo == nullptr)
        return E_POINTER;
    *ppTInfo = nullptr;
    // The out pointer is already cleared, so every failure leaves it null; the lambda is how
    // AfxLoadTypeInfo gets a library, through GetTypeLib with the requested locale.
    AfxModuleStateScope scope(m_pModuleState);
    // The control's cache holds the library and its type information once
    // loaded; the first call loads it through the control's own GetTypeLib.
    return AfxLoadTypeInfo(
        GetTypeLibCache(), lcid, guid, [&](ITypeLib** lib) { return GetTypeLib(lcid, lib); }, ppTInfo);
}


CTypeLibCache* COleControl::GetTypeLibCache()
{
    return nullptr;
}

STDMETHODIMP COleControl::GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo)
{
    if (ppTInfo != nullptr)
        *ppTInfo = nullptr;
    // Only index 0 exists, the primary dispatch interface; any other index gives DISP_E_BADINDEX
    // with the out pointer already cleared.
    if (iTInfo != 0)
        return DISP_E_BADINDEX;
    return LoadTypeInfo(m_iidPrimary, lcid, ppTInfo);
}

STDMETHODIMP COleControl::GetClassInfo(ITypeInfo** ppTI)
{
    AfxModuleStateScope scope(m_pModuleState);
    // Class information is looked up by the control's CLSID in the user's default locale, not by
    // the primary IID.
    return LoadTypeInfo(GetClassID(), LOCALE_USER_DEFAULT, ppTI);
}

STDMETHODIMP COleControl::GetIDsOfNames(REFIID /*riid*/, LPOLESTR* rgszNames, UINT cNames, LCID /*lcid*/,
                                        DISPID* rgDispId)
{
    // Empty or missing arrays are rejected before anything is written to rgDispId.
    if (rgszNames == nullptr || rgDispId == nullptr || cNames == 0)
        return E_INVALIDARG;
    AfxModuleStateScope scope(m_pModuleState);
    // Every slot starts as DISPID_UNKNOWN, so names after the first stay unknown.
    for (UINT i = 0; i < cNames; ++i)
        rgDispId[i] = DISPID_UNKNOWN;
    const AFX_DISPMAP& map = GetDispatchMap();
    // Only the first name is matched, case-insensitively, against each map name widened into 64
    // wide characters. A map name that does not fit makes the conversion return 0 and is skipped.
    // The loop does not stop at a match, so the last matching entry wins: with entries Color and
    // Speed, L"speed" gets the DISPID of entry 1.
    for (std::size_t i = 0; i < map.size() && rgszNames[0] != nullptr; ++i) {
        wchar_t name[64];
        if (MultiByteToWideChar(CP_ACP, 0, map[i].name, -1, name, 64) != 0 && _wcsicmp(name, rgszNames[0]) == 0)
            rgDispId[0] = AfxDispIdOf(map, i);
    }
    // Members take no named arguments, so any further name is unknown.
    return rgDispId[0] != DISPID_UNKNOWN && cNames == 1 ? S_OK : DISP_E_UNKNOWNNAME;
}

STDMETHODIMP COleControl::Invoke(DISPID dispIdMember, REFIID /*riid*/, LCID /*lcid*/, WORD wFlags,
                                 DISPPARAMS* pDispParams, VARIANT* pVarResult, EXCEPINFO* pExcepInfo,
                                 UINT* puArgErr)
{
    AfxModuleStateScope scope(m_pModuleState);
    // An unknown DISPID is answered before puArgErr is touched.
    const AFX_DISPMAP_ENTRY* entry = AfxFindDispEntry(GetDispatchMap(), dispIdMember);
    if (entry == nullptr)
        return DISP_E_MEMBERNOTFOUND;
    if (puArgErr != nullptr)
        *puArgErr = 0;
    // A call with no DISPPARAMS is treated as one with zero arguments.
    DISPPARAMS none = {nullptr, nullptr, 0, 0};
    return AfxGuardedCall([&] {
        try {
            return AfxInvokeDispEntry(*this, *entry, wFlags, pDispParams != nullptr ? pDispParams : &none, pVarResult);
        } catch (const COleDispatchException& e) {
            // Only dispatch exceptions become DISP_E_EXCEPTION with the member's name as source;
            // any other exception is left to AfxGuardedCall.
            FillExcepInfo(pExcepInfo, entry->name, e);
            return DISP_E_EXCEPTION;
        }
    });
}

STDMETHODIMP COleControl::GetPages(CAUUID* pPages)
{
    if (pPages == nullptr)
        return E_POINTER;
    AfxModuleStateScope scope(m_pModuleState);
    const std::vector<CLSID> pages = GetPropPageIDs();
    // cElems is zeroed before the allocation, so an out-of-memory return still reports no
    // elements.
    pPages->cElems = 0;
    // There is room for at least one GUID, so an empty page list still gives a non-null block with
    // cElems 0; the caller frees it with CoTaskMemFree.
    pPages->pElems = static_cast<GUID*>(CoTaskMemAlloc(sizeof(GUID) * (pages.empty() ? 1 : pages.size())));
    if (pPages->pElems == nullptr)
        return E_OUTOFMEMORY;
    for (const CLSID& page : pages)
        pPages->pElems[pPages->cElems++] = page;
    return S_OK;
}

bool COleControl::OnProperties()
{
    const std::vector<CLSID> pages = GetPropPageIDs();
    IUnknown* self = static_cast<IDispatch*>(this);
    // The frame is owned by the top-level window around the control's window, or by the active
    // window when the control has none.
    HWND owner = m_hWnd != nullptr ? GetAncestor(m_hWnd, GA_ROOT) : GetActiveWindow();
    wchar_t caption[128] = L"";
    // The caption is the user type name string, and it stays empty if that resource is missing.
    LoadStringW(AfxGetResourceHandle(), GetUserTypeNameID(), caption, 128);
    // The control itself is the single object the pages edit, through its IDispatch pointer.
    return SUCCEEDED(OleCreatePropertyFrame(owner, 0, 0, caption, 1, &self, static_cast<ULONG>(pages.size()),
                                            const_cast<CLSID*>(pages.data()), LOCALE_USER_DEFAULT, 0, nullptr));
}
