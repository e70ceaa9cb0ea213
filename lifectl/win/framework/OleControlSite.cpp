// COleControl: the container's site, verbs, in-place activation and the
// control's child window, whose messages go through the message map.
#include "OleControl.h"

// Declared ahead so that RegisterControlClass can name it as the class procedure.
LRESULT CALLBACK ControlWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

namespace {
constexpr const char* kWindowClass = "CelloraControlWindow";

bool RegisterControlClass(HINSTANCE instance)
{
    WNDCLASSA existing;
    // A class already registered for this instance is reused, so only the first window registers
    // it.
    if (GetClassInfoA(instance, kWindowClass, &existing))
        return true;
    WNDCLASSA wc = {};
    // CS_DBLCLKS makes the window receive double-click messages.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ControlWindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = kWindowClass;
    return RegisterClassA(&wc) != 0;
}

LONG PixelsToHimetric(int pixels, int dpi)
{
    // Converts pixels to HIMETRIC, 2540 per inch; MulDiv rounds and uses a 64-bit intermediate, so
    // 96 pixels at 96 dpi give 2540.
    return MulDiv(pixels, 2540, dpi);
}
}

LRESULT CALLBACK ControlWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The control arrives as the creation parameter with WM_NCCREATE and is kept in GWLP_USERDATA.
    // Messages that come while no pointer is stored go to DefWindowProcA.
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        // m_hWnd is set here, inside CreateWindowExA, which is why CreateControlWindow tests it
        // instead of the return value.
        static_cast<COleControl*>(create->lpCreateParams)->m_hWnd = hwnd;
    }
    auto* control = reinterpret_cast<COleControl*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (control == nullptr)
        return DefWindowProcA(hwnd, message, wParam, lParam);
    AfxModuleStateScope scope(control->m_pModuleState);
    // On WM_NCDESTROY the link is cut both ways, so neither the window nor the control keeps a
    // handle to the other once the window is gone.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
        control->m_hWnd = nullptr;
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    return control->WindowProc(message, wParam, lParam);
}

LRESULT COleControl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The handle is taken before any handler runs, because a handler that destroys the window
    // clears m_hWnd.
    const HWND hwnd = m_hWnd;
    try {
        // WM_PAINT and WM_PRINTCLIENT are handled before the message map is searched, so map
        // entries for them never run.
        if (message == WM_PAINT) {
            OnPaint();
            return 0;
        }
        if (message == WM_PRINTCLIENT) {
            // WM_PRINTCLIENT draws the whole client area into the device context passed in wParam.
            CDC dc(reinterpret_cast<HDC>(wParam));
            RECT client;
            GetClientRect(hwnd, &client);
            OnDraw(&dc, client, client);
            return 0;
        }
        if (const AFX_MSGMAP_ENTRY* entry = AfxFindMessageEntry(GetMessageMap(), message))
            return entry->handler(*this, wParam, lParam);
    } catch (...) {
        // A failing handler must not unwind through the platform's dispatcher.
        return 0;
    }
    // Messages with no map entry fall through to DefWindowProcA.
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

void COleControl::OnPaint()
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(m_hWnd, &ps);
    if (hdc != nullptr) {
        CDC dc(hdc);
        RECT client;
        GetClientRect(m_hWnd, &client);
        // OnDraw gets the whole client area as bounds and the invalid part as the clip rectangle.
        OnDraw(&dc, client, ps.rcPaint);
    }
    // EndPaint is called even when BeginPaint gave no device context.
    EndPaint(m_hWnd, &ps);
}

bool COleControl::CreateControlWindow(HWND hwndParent, const RECT& rect)
{
    if (!RegisterControlClass(m_pModuleState->m_hCurrentInstanceHandle))
        return false;
    // The window is created without WS_VISIBLE, so callers must show it.
    CreateWindowExA(0, kWindowClass, "", WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, hwndParent, nullptr,
                    m_pModuleState->m_hCurrentInstanceHandle, this);
    return m_hWnd != nullptr;
}

void COleControl::DestroyControlWindow()
{
    if (m_hWnd != nullptr)
        DestroyWindow(m_hWnd);
    // DestroyWindow already clears m_hWnd through WM_NCDESTROY; clearing it here covers a failed
    // destroy as well.
    m_hWnd = nullptr;
}

HRESULT COleControl::InPlaceActivate(HWND hwndParent, LPCRECT lprcPosRect)
{
    // An active control is only moved and shown again, so repeated activation verbs never create a
    // second window.
    if (m_hWnd != nullptr) {
        if (lprcPosRect != nullptr)
            SetObjectRects(lprcPosRect, lprcPosRect);
        ShowWindow(m_hWnd, SW_SHOW);
        return S_OK;
    }
    IOleInPlaceSite* site = nullptr;
    if (m_pClientSite != nullptr)
        m_pClientSite->QueryInterface(IID_IOleInPlaceSite, reinterpret_cast<void**>(&site));
    // Without an in-place site the window can only be made from the caller's parent and rectangle;
    // with either missing the verb is E_NOTIMPL.
    if (site == nullptr) {
        // A container without an in-place site may still give us a parent window.
        if (hwndParent == nullptr || lprcPosRect == nullptr)
            return E_NOTIMPL;
        return CreateControlWindow(hwndParent, *lprcPosRect) ? (ShowWindow(m_hWnd, SW_SHOW), S_OK) : E_FAIL;
    }
    // A site that refuses activation is released and no window is made.
    if (site->CanInPlaceActivate() != S_OK) {
        site->Release();
        return E_FAIL;
    }
    // The site hears of activation before the window exists; every later failure calls
    // OnInPlaceDeactivate to balance it.
    site->OnInPlaceActivate();
    HWND parent = nullptr;
    site->GetWindow(&parent);
    IOleInPlaceFrame* frame = nullptr;
    IOleInPlaceUIWindow* document = nullptr;
    RECT pos = {}, clip = {};
    OLEINPLACEFRAMEINFO info = {};
    info.cb = sizeof info;
    // Only the position is used; the frame and document windows are released at once.
    if (SUCCEEDED(site->GetWindowContext(&frame, &document, &pos, &clip, &info))) {
        if (frame != nullptr)
            frame->Release();
        if (document != nullptr)
            document->Release();
    }
    // The site's position wins, and the caller's rectangle is used only when the site reports an
    // empty one.
    if (lprcPosRect != nullptr && IsRectEmpty(&pos))
        pos = *lprcPosRect;
    if (parent == nullptr || !CreateControlWindow(parent, pos)) {
        site->OnInPlaceDeactivate();
        site->Release();
        return E_FAIL;
    }
    // The reference from QueryInterface is kept here and given back by InPlaceDeactivate or the
    // destructor.
    m_pInPlaceSite = site;
    ShowWindow(m_hWnd, SW_SHOW);
    return S_OK;
}

bool COleControl::OnEdit()
{
    return SUCCEEDED(InPlaceActivate(nullptr, nullptr));
}

HRESULT COleControl::RunVerbEntry(unsigned nameId)
{
    // Verbs are message-map entries of kind Verb keyed by the verb's name string ID; a nonzero
    // handler result means success, and no matching entry gives OLEOBJ_S_INVALIDVERB.
    for (const AFX_MSGMAP_ENTRY& entry : GetMessageMap())
        if (entry.kind == AFX_MSGMAP_ENTRY::Verb && entry.id == nameId)
            return entry.handler(*this, 0, 0) != 0 ? S_OK : E_FAIL;
    return OLEOBJ_S_INVALIDVERB;
}

STDMETHODIMP COleControl::DoVerb(LONG iVerb, LPMSG, IOleClientSite* pActiveSite, LONG, HWND hwndParent,
                                 LPCRECT lprcPosRect)
{
    AfxModuleStateScope scope(m_pModuleState);
    // The site passed with the verb is adopted only when none was set before.
    if (m_pClientSite == nullptr && pActiveSite != nullptr)
        SetClientSite(pActiveSite);
    switch (iVerb) {
    case OLEIVERB_PRIMARY:
        return RunVerbEntry(AFX_IDS_VERB_EDIT);
    case OLEIVERB_PROPERTIES:
        return RunVerbEntry(AFX_IDS_VERB_PROPERTIES);
    case OLEIVERB_SHOW:
    case OLEIVERB_INPLACEACTIVATE:
    case OLEIVERB_UIACTIVATE:
    case OLEIVERB_OPEN:
        return InPlaceActivate(hwndParent, lprcPosRect);
    case OLEIVERB_HIDE:
        if (m_hWnd != nullptr)
            ShowWindow(m_hWnd, SW_HIDE);
        return S_OK;
    default:
        // Verb 1 runs the properties entry, like OLEIVERB_PROPERTIES; every other verb not listed
        // is invalid.
        return iVerb == 1 ? RunVerbEntry(AFX_IDS_VERB_PROPERTIES) : OLEOBJ_S_INVALIDVERB;
    }
}

STDMETHODIMP COleControl::SetClientSite(IOleClientSite* pClientSite)
{
    AfxModuleStateScope scope(m_pModuleState);
    // AddRef before Release keeps the site alive when the same one is set again.
    if (pClientSite != nullptr)
        pClientSite->AddRef();
    if (m_pClientSite != nullptr)
        m_pClientSite->Release();
    m_pClientSite = pClientSite;
    return S_OK;
}

STDMETHODIMP COleControl::GetClientSite(IOleClientSite** ppClientSite)
{
    if (ppClientSite == nullptr)
        return E_POINTER;
    *ppClientSite = m_pClientSite;
    if (m_pClientSite != nullptr)
        m_pClientSite->AddRef();
    return S_OK;
}

STDMETHODIMP COleControl::SetHostNames(LPCOLESTR, LPCOLESTR) { return S_OK; }

STDMETHODIMP COleControl::Close(DWORD)
{
    AfxModuleStateScope scope(m_pModuleState);
    // The control leaves in-place activation before the advise sinks hear of the close.
    InPlaceDeactivate();
    if (m_pOleAdviseHolder != nullptr)
        m_pOleAdviseHolder->SendOnClose();
    return S_OK;
}

STDMETHODIMP COleControl::SetMoniker(DWORD, IMoniker*) { return E_NOTIMPL; }
STDMETHODIMP COleControl::GetMoniker(DWORD, DWORD, IMoniker** ppmk)
{
    if (ppmk != nullptr)
        *ppmk = nullptr;
    return E_NOTIMPL;
}
STDMETHODIMP COleControl::InitFromData(IDataObject*, BOOL, DWORD) { return E_NOTIMPL; }
STDMETHODIMP COleControl::GetClipboardData(DWORD, IDataObject** ppDataObject)
{
    if (ppDataObject != nullptr)
        *ppDataObject = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP COleControl::EnumVerbs(IEnumOLEVERB** ppEnumOleVerb)
{
    // Verbs are listed from the class's registry entries, not from the message map.
    return OleRegEnumVerbs(GetClassID(), ppEnumOleVerb);
}

STDMETHODIMP COleControl::Update() { return S_OK; }
STDMETHODIMP COleControl::IsUpToDate() { return S_OK; }

STDMETHODIMP COleControl::GetUserClassID(CLSID* pClsid)
{
    if (pClsid == nullptr)
        return E_POINTER;
    *pClsid = GetClassID();
    return S_OK;
}

STDMETHODIMP COleControl::GetUserType(DWORD, LPOLESTR* pszUserType)
{
    if (pszUserType == nullptr)
        return E_POINTER;
    AfxModuleStateScope scope(m_pModuleState);
    wchar_t name[128] = L"";
    // length is 0 when the resource is missing, which gives an allocated empty string; the caller
    // frees the result with CoTaskMemFree.
    const int length = LoadStringW(AfxGetResourceHandle(), GetUserTypeNameID(), name, 128);
    *pszUserType = static_cast<LPOLESTR>(CoTaskMemAlloc(sizeof(wchar_t) * (length + 1)));
    if (*pszUserType == nullptr)
        return E_OUTOFMEMORY;
    lstrcpynW(*pszUserType, name, length + 1);
    return S_OK;
}

STDMETHODIMP COleControl::SetExtent(DWORD dwDrawAspect, SIZEL* psizel)
{
    if (dwDrawAspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    if (psizel == nullptr)
        return E_POINTER;
    m_cxExtent = psizel->cx;
    m_cyExtent = psizel->cy;
    // A new extent from the container marks the control modified, so the next save includes it.
    m_bModified = true;
    return S_OK;
}

STDMETHODIMP COleControl::GetExtent(DWORD dwDrawAspect, SIZEL* psizel)
{
    if (dwDrawAspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    if (psizel == nullptr)
        return E_POINTER;
    psizel->cx = m_cxExtent;
    psizel->cy = m_cyExtent;
    return S_OK;
}

STDMETHODIMP COleControl::Advise(IAdviseSink* pAdvSink, DWORD* pdwConnection)
{
    // The advise holder is made on the first Advise; a failed creation is reported as
    // E_OUTOFMEMORY whatever the cause.
    if (m_pOleAdviseHolder == nullptr && FAILED(CreateOleAdviseHolder(&m_pOleAdviseHolder)))
        return E_OUTOFMEMORY;
    return m_pOleAdviseHolder->Advise(pAdvSink, pdwConnection);
}

STDMETHODIMP COleControl::Unadvise(DWORD dwConnection)
{
    // With no holder no connection can have been made.
    return m_pOleAdviseHolder != nullptr ? m_pOleAdviseHolder->Unadvise(dwConnection) : OLE_E_NOCONNECTION;
}

STDMETHODIMP COleControl::EnumAdvise(IEnumSTATDATA** ppenumAdvise)
{
    if (ppenumAdvise != nullptr)
        *ppenumAdvise = nullptr;
    return m_pOleAdviseHolder != nullptr ? m_pOleAdviseHolder->EnumAdvise(ppenumAdvise) : E_FAIL;
}

STDMETHODIMP COleControl::GetMiscStatus(DWORD, DWORD* pdwStatus)
{
    if (pdwStatus == nullptr)
        return E_POINTER;
    *pdwStatus = GetMiscStatus();
    return S_OK;
}

STDMETHODIMP COleControl::SetColorScheme(LOGPALETTE*) { return E_NOTIMPL; }

STDMETHODIMP COleControl::GetWindow(HWND* phwnd)
{
    if (phwnd == nullptr)
        return E_POINTER;
    *phwnd = m_hWnd;
    // With no window the caller gets a null handle and E_FAIL.
    return m_hWnd != nullptr ? S_OK : E_FAIL;
}

STDMETHODIMP COleControl::ContextSensitiveHelp(BOOL) { return E_NOTIMPL; }

STDMETHODIMP COleControl::InPlaceDeactivate()
{
    AfxModuleStateScope scope(m_pModuleState);
    // The window goes first; the site is then detached from the member before it is told, so a
    // call back into the control finds no site to deactivate a second time.
    DestroyControlWindow();
    if (m_pInPlaceSite != nullptr) {
        IOleInPlaceSite* site = m_pInPlaceSite;
        m_pInPlaceSite = nullptr;
        site->OnInPlaceDeactivate();
        site->Release();
    }
    return S_OK;
}

STDMETHODIMP COleControl::UIDeactivate() { return S_OK; }

STDMETHODIMP COleControl::SetObjectRects(LPCRECT lprcPosRect, LPCRECT)
{
    if (lprcPosRect == nullptr)
        return E_POINTER;
    if (m_hWnd != nullptr)
        MoveWindow(m_hWnd, lprcPosRect->left, lprcPosRect->top, lprcPosRect->right - lprcPosRect->left,
                   lprcPosRect->bottom - lprcPosRect->top, TRUE);
    HDC screen = GetDC(nullptr);
    // The extent is recomputed from the new pixel size at the screen's dpi, so 200 pixels wide at
    // 96 dpi becomes 5292, without setting the modified flag.
    m_cxExtent = PixelsToHimetric(lprcPosRect->right - lprcPosRect->left, GetDeviceCaps(screen, LOGPIXELSX));
    m_cyExtent = PixelsToHimetric(lprcPosRect->bottom - lprcPosRect->top, GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
    return S_OK;
}

STDMETHODIMP COleControl::ReactivateAndUndo() { return E_NOTIMPL; }
// S_FALSE tells the container that the control did not handle the key.
STDMETHODIMP COleControl::TranslateAccelerator(LPMSG) { return S_FALSE; }
STDMETHODIMP COleControl::OnFrameWindowActivate(BOOL) { return S_OK; }
STDMETHODIMP COleControl::OnDocWindowActivate(BOOL) { return S_OK; }
STDMETHODIMP COleControl::ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) { return S_OK; }
STDMETHODIMP COleControl::EnableModeless(BOOL) { return S_OK; }

STDMETHODIMP COleControl::GetControlInfo(CONTROLINFO* pCI)
{
    if (pCI == nullptr)
        return E_POINTER;
    // The control reports no accelerator table and no flags.
    pCI->hAccel = nullptr;
    pCI->cAccel = 0;
    pCI->dwFlags = 0;
    return S_OK;
}

STDMETHODIMP COleControl::OnMnemonic(MSG*) { return E_NOTIMPL; }
STDMETHODIMP COleControl::OnAmbientPropertyChange(DISPID) { return S_OK; }
STDMETHODIMP COleControl::FreezeEvents(BOOL) { return S_OK; }
