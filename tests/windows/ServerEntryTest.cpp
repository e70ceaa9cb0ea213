// The server's four entry points called the way the platform calls them:
// class objects for known and unknown classes, DllCanUnloadNow while objects
// live, registration refused by the registry part way, and a server whose type
// library is damaged. Also what a container does with the objects next: the
// control's event connection point, found and listed, and the property page
// activated in a frame's window. Arguments: the server, and a copy with a
// damaged library.
#include "WinCheck.h"

#include <ocidl.h>
#include <olectl.h>

#include <string>

namespace {
using GetClassObjectFn = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);
using PlainFn = HRESULT(STDAPICALLTYPE*)();

// The class ids differ only in their first field. kUnknown is one the server must not know, and
// kEvents is the interface its event point serves.
const CLSID kControl = {0x3F6A2C44, 0x8D1E, 0x4B7A, {0x9C, 0x52, 0x17, 0xE4, 0x0B, 0x6D, 0xA3, 0x01}};
const CLSID kPage = {0x3F6A2C45, 0x8D1E, 0x4B7A, {0x9C, 0x52, 0x17, 0xE4, 0x0B, 0x6D, 0xA3, 0x01}};
const CLSID kUnknown = {0x3F6A2C46, 0x8D1E, 0x4B7A, {0x9C, 0x52, 0x17, 0xE4, 0x0B, 0x6D, 0xA3, 0x01}};
const IID kEvents = {0x3F6A2C43, 0x8D1E, 0x4B7A, {0x9C, 0x52, 0x17, 0xE4, 0x0B, 0x6D, 0xA3, 0x01}};
// Registry paths under HKEY_CLASSES_ROOT that registration writes and unregistration removes. The
// tests check that they exist or are absent.
const char* kControlKey = "CLSID\\{3F6A2C44-8D1E-4B7A-9C52-17E40B6DA301}";
const char* kPageKey = "CLSID\\{3F6A2C45-8D1E-4B7A-9C52-17E40B6DA301}";
const char* kProgIdKey = "CELLORA.GameOfLifeCtrl.1";
const char* kTypeLibKey = "TypeLib\\{3F6A2C41-8D1E-4B7A-9C52-17E40B6DA301}";

bool KeyExists(const char* key)
{
    HKEY handle = nullptr;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, key, 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return false;
    RegCloseKey(handle);
    return true;
}

// True only if no key in the list can be opened for reading. An empty list gives true.
bool NoneOf(std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        if (KeyExists(key))
            return false;
    return true;
}

// A container's event sink: it counts what it hears.
class EventSink final : public IDispatch {
public:
    // Only IUnknown and IDispatch are answered, both as the same IDispatch pointer, each taking
    // one reference.
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override
    {
        *ppv = riid == IID_IUnknown || riid == IID_IDispatch ? static_cast<IDispatch*>(this) : nullptr;
        if (*ppv == nullptr)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++refs; }
    // Counts without ever deleting: the sink lives on the stack, so the tests can read refs. 1 is
    // its own hold and 2 means a connection point holds it too.
    STDMETHODIMP_(ULONG) Release() override { return --refs; }
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    // Any call counts as an event heard, whatever its dispatch id.
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        ++heard;
        return S_OK;
    }
    ULONG refs = 1;
    int heard = 0;
};

// An object that answers nothing but IUnknown.
class PlainUnknown final : public IUnknown {
public:
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override
    {
        *ppv = riid == IID_IUnknown ? this : nullptr;
        return *ppv != nullptr ? S_OK : E_NOINTERFACE;
    }
    // Fixed counts. The object lives on the stack and its references are not tracked.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
};

// Sets the control's member 1 as a property. A property put must name its single argument
// DISPID_PROPERTYPUT, hence one argument and one named id.
HRESULT PutSpeed(IDispatch* control, short speed)
{
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_I2;
    value.iVal = speed;
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params = {&value, &named, 1, 1};
    return control->Invoke(1, IID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr, nullptr);
}

// The container lists one point, the one found for the event interface, and
// the point leads back to the container.
void ListedPoints(WinCheck& check, IConnectionPointContainer* container, IConnectionPoint* point)
{
    check.Code(container->EnumConnectionPoints(nullptr), E_POINTER, "EnumConnectionPoints wants its out-pointer");
    IEnumConnectionPoints* points = nullptr;
    check.Code(container->EnumConnectionPoints(&points), S_OK, "the container lists its connection points");
    if (points == nullptr)
        return;
    // Two slots for a container that should list one point. Next fills what it has and reports
    // S_FALSE when it fetched fewer than asked.
    IConnectionPoint* got[2] = {};
    ULONG fetched = 0;
    check.Code(points->Next(2, got, &fetched), S_FALSE, "asked for two, it has fewer");
    check.That(fetched == 1 && got[0] == point, "one: the event interface's point");
    // A fetched point comes with a reference taken for the caller, so it is released here.
    if (fetched == 1)
        got[0]->Release();
    check.Code(points->Reset(), S_OK, "the listing starts again");
    // After Reset the listing holds one point again, so skipping two runs past its end.
    check.Code(points->Skip(2), S_FALSE, "and skipping two passes its end");
    points->Release();
    IConnectionPointContainer* owner = nullptr;
    check.Code(point->GetConnectionPointContainer(&owner), S_OK, "the point names its container");
    check.That(owner == container, "the control");
    if (owner != nullptr)
        owner->Release();
}

// The point lists the connected sink, with its cookie, and lets it go again.
void ListedConnections(WinCheck& check, IConnectionPoint* point, EventSink& sink, DWORD cookie)
{
    check.Code(point->EnumConnections(nullptr), E_POINTER, "EnumConnections wants its out-pointer");
    IEnumConnections* connections = nullptr;
    check.Code(point->EnumConnections(&connections), S_OK, "the point lists its connections");
    if (connections == nullptr)
        return;
    CONNECTDATA got[2] = {};
    ULONG fetched = 0;
    // Each CONNECTDATA fetched holds a reference on its pUnk. It is released below, so the sink's
    // count falls back to the point's hold plus its own: 1 + 1 = 2.
    check.Code(connections->Next(2, got, &fetched), S_FALSE, "asked for two, it has fewer");
    check.That(fetched == 1 && got[0].pUnk == static_cast<IUnknown*>(&sink) && got[0].dwCookie == cookie,
               "one: the sink, with its cookie");
    if (fetched == 1)
        got[0].pUnk->Release();
    connections->Release();
    check.That(sink.refs == 2, "the listing gives back the references it took");
}

// The control's event map is empty: a connected sink hears nothing.
void Events(WinCheck& check, IDispatch* control)
{
    IConnectionPointContainer* container = nullptr;
    check.Code(control->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&container)), S_OK,
               "the control is a connection point container");
    if (container == nullptr)
        return;
    IConnectionPoint* other = nullptr;
    // Only the event interface has a point. Another interface id must give CONNECT_E_NOCONNECTION
    // and no point.
    check.Code(container->FindConnectionPoint(IID_IPropertyNotifySink, &other), CONNECT_E_NOCONNECTION,
               "it has no point for another interface");
    IConnectionPoint* point = nullptr;
    check.Code(container->FindConnectionPoint(kEvents, &point), S_OK, "it has a point for _DGameOfLifeEvents");
    if (point != nullptr)
        ListedPoints(check, container, point);
    // The container is released here while the point is still held, so the point must keep working
    // without the caller's container reference.
    container->Release();
    if (point == nullptr)
        return;
    IID iid = IID_NULL;
    point->GetConnectionInterface(&iid);
    check.That(IsEqualIID(iid, kEvents), "the point names the event interface");
    PlainUnknown plain;
    DWORD cookie = 0;
    // The point refuses an object that answers only IUnknown; the sink must also answer IDispatch.
    check.Code(point->Advise(&plain, &cookie), CONNECT_E_CANNOTCONNECT, "a sink without IDispatch is refused");
    EventSink sink;
    check.Code(point->Advise(&sink, &cookie), S_OK, "a dispatch sink connects");
    // refs was 1 before Advise, so 2 shows the point took one reference and keeps it while
    // connected.
    check.That(cookie != 0 && sink.refs == 2, "with a cookie, and the point holds the sink");
    ListedConnections(check, point, sink, cookie);
    // The property is changed while the sink is connected. With an empty event map, heard must
    // stay 0.
    check.Code(PutSpeed(control, 50), S_OK, "Speed = 50 with the sink connected");
    check.That(sink.heard == 0, "the sink heard no event");
    check.Code(point->Unadvise(cookie), S_OK, "the sink disconnects");
    // The cookie is spent by the first Unadvise. The second finds no connection, and the point's
    // reference is gone, bringing refs back to 1.
    check.Code(point->Unadvise(cookie), CONNECT_E_NOCONNECTION, "only once");
    check.That(sink.refs == 1, "and is let go");
    point->Release();
}

// The page in a frame's window: Activate makes its dialog from template 100 as
// a hidden child, Show shows it, Deactivate destroys it.
void PageWindow(WinCheck& check, IPropertyPage* page)
{
    // A plain STATIC window as the frame, so the page's dialog is the only child that GetWindow
    // finds.
    HWND frame = CreateWindowExA(0, "STATIC", "frame", WS_OVERLAPPEDWINDOW, 0, 0, 420, 160, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    check.That(frame != nullptr, "a frame window");
    if (frame == nullptr)
        return;
    const RECT rect = {4, 4, 380, 110};
    check.Code(page->Activate(frame, &rect, TRUE), S_OK, "the page activates in the frame's window");
    HWND window = GetWindow(frame, GW_CHILD);
    check.That(window != nullptr, "its window is a child of the frame");
    char text[256] = "";
    // The first child of the page's dialog is expected to carry text containing GameOfLife
    // Control.
    GetWindowTextA(GetWindow(window, GW_CHILD), text, sizeof text);
    check.That(std::string(text).find("GameOfLife Control") != std::string::npos, "holding the page's note");
    check.That((GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE) == 0, "hidden until shown");
    check.Code(page->Show(SW_SHOW), S_OK, "Show");
    check.That((GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE) != 0, "shows it");
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 4));
    // Activate is refused with E_UNEXPECTED while the page already has a window, and the window
    // made first stays in place.
    check.Code(page->Activate(frame, &rect, TRUE), E_UNEXPECTED, "an active page is not activated again");
    check.Code(page->Deactivate(), S_OK, "Deactivate");
    check.That(!IsWindow(window), "destroys the page's window");
    // A frame that goes first takes the page's window with it.
    check.Code(page->Activate(frame, &rect, TRUE), S_OK, "activated again");
    DestroyWindow(frame);
    // Destroying the frame destroys the child page window too. Show then finds no window and
    // fails, while Deactivate still succeeds.
    check.Code(page->Show(SW_SHOW), E_UNEXPECTED, "after its frame is gone the page has no window");
    check.Code(page->Deactivate(), S_OK, "and deactivates");
}

// Loads the server and looks up its four exported entry points. The module is freed when the
// object goes out of scope.
struct Server {
    explicit Server(const char* path) : module(LoadLibraryA(path))
    {
        getClassObject = ProcOf<GetClassObjectFn>(module, "DllGetClassObject");
        canUnloadNow = ProcOf<PlainFn>(module, "DllCanUnloadNow");
        registerServer = ProcOf<PlainFn>(module, "DllRegisterServer");
        unregisterServer = ProcOf<PlainFn>(module, "DllUnregisterServer");
    }
    ~Server()
    {
        if (module != nullptr)
            FreeLibrary(module);
    }
    // True only when all four entry points were found, so callers may call any of them without
    // checking each one.
    bool Loaded() const { return getClassObject && canUnloadNow && registerServer && unregisterServer; }
    HMODULE module;
    GetClassObjectFn getClassObject = nullptr;
    PlainFn canUnloadNow = nullptr;
    PlainFn registerServer = nullptr;
    PlainFn unregisterServer = nullptr;
};

void ClassObjects(WinCheck& check, Server& server)
{
    // Preset to a value that is not null, so the check proves the call writes null on failure
    // rather than leaving the pointer untouched.
    void* object = reinterpret_cast<void*>(1);
    check.Code(server.getClassObject(kUnknown, IID_IClassFactory, &object), CLASS_E_CLASSNOTAVAILABLE,
               "an unknown class id gives CLASS_E_CLASSNOTAVAILABLE");
    check.That(object == nullptr, "and no object");

    IClassFactory* factory = nullptr;
    check.Code(server.getClassObject(kControl, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK,
               "the control's class object");
    if (factory == nullptr)
        return;
    IDispatch* control = nullptr;
    check.Code(factory->CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void**>(&control)), S_OK,
               "the factory makes a control");
    if (control != nullptr)
        Events(check, control);
    // Any outer object is refused before it is used, so a stand-in pointer serves.
    int outer = 0;
    void* aggregated = nullptr;
    check.Code(factory->CreateInstance(reinterpret_cast<IUnknown*>(&outer), IID_IUnknown, &aggregated),
               CLASS_E_NOAGGREGATION, "the control cannot be aggregated");
    // The checks expect only live controls and locks to keep the server busy: S_FALSE with the
    // control alive, S_OK once it is released even though the factory is still held, and S_FALSE
    // again while locked. The lock is undone before the factory is released.
    check.Code(server.canUnloadNow(), S_FALSE, "DllCanUnloadNow is S_FALSE while a control lives");
    if (control != nullptr)
        control->Release();
    check.Code(server.canUnloadNow(), S_OK, "DllCanUnloadNow is S_OK once it is gone");
    factory->LockServer(TRUE);
    check.Code(server.canUnloadNow(), S_FALSE, "DllCanUnloadNow is S_FALSE while the server is locked");
    factory->LockServer(FALSE);
    factory->Release();

    IClassFactory* pageFactory = nullptr;
    check.Code(server.getClassObject(kPage, IID_IClassFactory, reinterpret_cast<void**>(&pageFactory)), S_OK,
               "the property page's class object");
    if (pageFactory == nullptr)
        return;
    IPropertyPage* page = nullptr;
    check.Code(pageFactory->CreateInstance(nullptr, IID_IPropertyPage, reinterpret_cast<void**>(&page)), S_OK,
               "its factory makes a property page");
    if (page != nullptr) {
        PROPPAGEINFO info = {};
        check.Code(page->GetPageInfo(&info), S_OK, "the page tells its caption and size");
        // The caption string belongs to the caller and is freed with CoTaskMemFree after the
        // checks.
        check.That(info.pszTitle != nullptr && lstrcmpW(info.pszTitle, L"General") == 0, "the caption is General");
        check.That(info.size.cx > 0 && info.size.cy > 0, "the page has a size");
        CoTaskMemFree(info.pszTitle);
        PageWindow(check, page);
        page->Release();
    }
    pageFactory->Release();
}

void RefusedWrite(WinCheck& check, Server& server)
{
    // Unregistering when nothing is registered must succeed. It also leaves no class keys behind
    // before the trap key is made.
    check.Code(server.unregisterServer(), S_OK, "unregistering an unregistered server succeeds");
    // A volatile class key refuses the lasting subkeys registration writes under it.
    HKEY trap = nullptr;
    RegCreateKeyExA(HKEY_CLASSES_ROOT, kControlKey, 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &trap,
                    nullptr);
    // Registration must fail when it tries to write lasting subkeys under this key.
    check.That(trap != nullptr, "a volatile class key is in the way");
    if (trap != nullptr)
        RegCloseKey(trap);
    // The expected results show the type library is registered before the class keys. The failure
    // must undo the control, ProgID and page keys but keep the type library key.
    check.Code(server.registerServer(), SELFREG_E_CLASS, "a registry that refuses a write gives SELFREG_E_CLASS");
    check.That(NoneOf({kControlKey, kProgIdKey, kPageKey}), "and leaves no half-written class behind");
    check.That(KeyExists(kTypeLibKey), "the type library registered before stays registered");
    // This final unregistration removes everything, including the volatile class key, so the
    // damaged server's check starts from an empty registry.
    check.Code(server.unregisterServer(), S_OK, "unregistering afterwards succeeds");
    check.That(NoneOf({kControlKey, kProgIdKey, kPageKey, kTypeLibKey}), "and leaves nothing");
}

// Runs after the first server is freed and unregistered, so any key found afterwards would have
// been written by the damaged copy.
void DamagedTypeLib(WinCheck& check, const char* damagedPath)
{
    Server damaged(damagedPath);
    check.That(damaged.Loaded(), "the server with a damaged type library loads");
    if (!damaged.Loaded())
        return;
    check.Code(damaged.registerServer(), SELFREG_E_TYPELIB, "a damaged type library gives SELFREG_E_TYPELIB");
    check.That(NoneOf({kControlKey, kProgIdKey, kPageKey, kTypeLibKey}), "and registers nothing");
}
}

int main(int argc, char** argv)
{
    WinCheck check;
    if (argc != 3) {
        std::printf("usage: server-entry-test CELLORA.OCX DAMAGED.OCX\n");
        return 2;
    }
    // COM must be initialised before the class objects, controls and pages are made, and it is
    // uninitialised last.
    CoInitialize(nullptr);
    {
        // The scope frees the first server before the damaged copy is loaded and before
        // CoUninitialize.
        Server server(argv[1]);
        check.That(server.Loaded(), "the server loads and has its four entry points");
        if (server.Loaded()) {
            ClassObjects(check, server);
            RefusedWrite(check, server);
        }
    }
    DamagedTypeLib(check, argv[2]);
    CoUninitialize();
    return check.Exit();
}
