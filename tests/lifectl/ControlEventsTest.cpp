/*
 * Checks the connection points through which controls send events to their containers. EventSink
 * records the id of each event it is invoked with and counts the references held on it, so a test
 * can see when a point takes and gives back a sink. PingControl is a bare framework control whose
 * event map names only event 7. The tests advise and unadvise sinks, fire mapped and unmapped
 * events, and list points and connections, each listing working on what existed when it was made
 * and giving back every reference it took.
 */
#include "CelloraIds.h"
#include "ControlFixture.h"

#include <array>
#include <vector>

namespace {

// A container's event sink: it notes every event it hears.
class EventSink final : public IDispatch {
public:
    // Answers IUnknown and IDispatch with the same pointer and adds a reference only when it
    // answers.
    HRESULT QueryInterface(REFIID riid, void** ppv) override
    {
        *ppv = riid == IID_IUnknown || riid == IID_IDispatch ? static_cast<IDispatch*>(this) : nullptr;
        if (*ppv == nullptr)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++refs; }
    ULONG Release() override { return --refs; }
    HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, const char* const*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    // Only the event's id is kept; its arguments are ignored.
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        heard.push_back(id);
        return S_OK;
    }
    // Counts only: nothing is freed when they reach zero, as each sink lives on the test's stack;
    // the tests read refs to see what the control still holds.
    ULONG refs = 0;
    std::vector<DISPID> heard;
};

// The control's point for the given events interface, with a reference the caller must give back,
// or nullptr when the control has no container; the container's own reference is given back before
// returning.
IConnectionPoint* EventPoint(IUnknown* control, REFIID events)
{
    IConnectionPointContainer* container = nullptr;
    EXPECT_EQ(control->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&container)), S_OK);
    if (container == nullptr)
        return nullptr;
    IConnectionPoint* point = nullptr;
    EXPECT_EQ(container->FindConnectionPoint(events, &point), S_OK);
    container->Release();
    return point;
}

// A control of the framework whose event map lists one event, 7.
class PingControl final : public COleControl {
public:
    // InitializeIIDs tells the framework which IIDs are the primary and the events interface; the
    // second is the one its connection point serves.
    explicit PingControl(bool* freed = nullptr) : m_freed(freed) { InitializeIIDs(&kPrimary, &kEvents); }
    ~PingControl() override
    {
        if (m_freed != nullptr)
            *m_freed = true;
    }
    using COleControl::FireEvent;
    static constexpr IID kPrimary = {0x11111111, 0, 0, {0, 0, 0, 0, 0, 0, 0, 1}};
    static constexpr IID kEvents = {0x11111111, 0, 0, {0, 0, 0, 0, 0, 0, 0, 2}};

protected:
    UINT GetTypeInfoCount() override { return 0; }
    HRESULT GetTypeLib(LCID, ITypeLib**) override { return E_NOTIMPL; }
    const AFX_MSGMAP& GetMessageMap() const override
    {
        static const AFX_MSGMAP map;
        return map;
    }
    const AFX_DISPMAP& GetDispatchMap() const override
    {
        static const AFX_DISPMAP map;
        return map;
    }
    const AFX_EVENTMAP& GetEventMap() const override
    {
        static const AFX_EVENTMAP map = {{"Ping", 7}};
        return map;
    }
    void OnDraw(CDC*, const RECT&, const RECT&) override {}
    CLSID GetClassID() const override { return GUID_NULL; }
    std::vector<CLSID> GetPropPageIDs() const override { return {}; }
    UINT GetUserTypeNameID() const override { return 0; }
    DWORD GetMiscStatus() const override { return 0; }

private:
    bool* m_freed;
};

class ControlEvents : public ControlFixture {};

TEST_F(ControlEvents, OnlyEventsOfTheMapReachTheConnectedSinks)
{
    auto* control = new PingControl;
    IConnectionPoint* point = EventPoint(static_cast<IDispatch*>(control), PingControl::kEvents);
    ASSERT_NE(point, nullptr);
    IID iid{};
    EXPECT_EQ(point->GetConnectionInterface(&iid), S_OK);
    EXPECT_EQ(iid, PingControl::kEvents);
    EventSink sink;
    DWORD cookie = 0;
    ASSERT_EQ(point->Advise(&sink, &cookie), S_OK);
    EXPECT_TRUE(control->FireEvent(7));
    // False for 8 and nothing heard for it: a sink hears only ids the event map lists.
    EXPECT_FALSE(control->FireEvent(8));
    EXPECT_EQ(sink.heard, (std::vector<DISPID>{7}));
    EXPECT_EQ(point->Unadvise(cookie), S_OK);
    EXPECT_EQ(point->Unadvise(cookie), CONNECT_E_NOCONNECTION);
    // With no sink left, a mapped event still returns true: the result says the map knows the
    // event, not that anyone heard it.
    EXPECT_TRUE(control->FireEvent(7));
    EXPECT_EQ(sink.heard.size(), 1u);
    // Unadvise gave back the reference Advise took on the sink.
    EXPECT_EQ(sink.refs, 0u);

    IConnectionPointContainer* container = nullptr;
    ASSERT_EQ(control->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&container)), S_OK);
    IConnectionPoint* other = nullptr;
    // The primary interface is not an events interface, so no point is found for it.
    EXPECT_EQ(container->FindConnectionPoint(PingControl::kPrimary, &other), CONNECT_E_NOCONNECTION);
    container->Release();
    point->Release();
    control->Release();
}

TEST_F(ControlEvents, TheLifeControlAcceptsASinkAndFiresNothing)
{
    IConnectionPoint* point = EventPoint(static_cast<IDispatch*>(control), DIID__DGameOfLifeEvents);
    ASSERT_NE(point, nullptr);
    EventSink sink;
    DWORD cookie = 0;
    ASSERT_EQ(point->Advise(&sink, &cookie), S_OK);
    // Starting, a timer tick, both mouse buttons, a speed put, stopping and the About box each
    // pass without one event reaching the sink.
    StartLife();
    windows.FireTimers();
    Press(WM_LBUTTONDOWN, 17, 99);
    Press(WM_RBUTTONDOWN, 17, 99);
    EXPECT_EQ(PutSpeed(short{5}), S_OK);
    StopLife();
    EXPECT_EQ(Method(DISPID_ABOUTBOX), S_OK);
    EXPECT_TRUE(sink.heard.empty());
    // The sink stays connected until the container lets it go, and then it is released.
    EXPECT_EQ(sink.refs, 1u);
    EXPECT_EQ(point->Unadvise(cookie), S_OK);
    EXPECT_EQ(sink.refs, 0u);
    point->Release();
}

TEST_F(ControlEvents, TheContainerListsTheEventPointOnly)
{
    bool freed = false;
    auto* control = new PingControl(&freed);
    IConnectionPointContainer* container = nullptr;
    ASSERT_EQ(control->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&container)), S_OK);
    // A null place for the listing is refused before anything is made.
    EXPECT_EQ(container->EnumConnectionPoints(nullptr), E_POINTER);
    IEnumConnectionPoints* points = nullptr;
    ASSERT_EQ(container->EnumConnectionPoints(&points), S_OK);
    ASSERT_NE(points, nullptr);
    // The container and the control go; the listing keeps the control alive.
    container->Release();
    control->Release();
    EXPECT_FALSE(freed);

    std::array<IConnectionPoint*, 2> got{};
    ULONG fetched = 0;
    // Asking for two when the listing holds one point gives S_FALSE with one fetched.
    EXPECT_EQ(points->Next(2, got.data(), &fetched), S_FALSE);
    ASSERT_EQ(fetched, 1u);
    IID iid{};
    EXPECT_EQ(got[0]->GetConnectionInterface(&iid), S_OK);
    EXPECT_EQ(iid, PingControl::kEvents);
    EXPECT_EQ(got[0]->GetConnectionPointContainer(nullptr), E_POINTER);
    IConnectionPointContainer* owner = nullptr;
    ASSERT_EQ(got[0]->GetConnectionPointContainer(&owner), S_OK);
    EXPECT_EQ(owner, static_cast<IConnectionPointContainer*>(control));
    IConnectionPoint* found = nullptr;
    EXPECT_EQ(owner->FindConnectionPoint(PingControl::kEvents, &found), S_OK);
    EXPECT_EQ(found, got[0]) << "the listed point is the one found by its interface";
    found->Release();
    owner->Release();
    got[0]->Release();
    EXPECT_EQ(points->Reset(), S_OK);
    // The listing has one point, so the first Skip(1) uses it up and the second finds nothing.
    EXPECT_EQ(points->Skip(1), S_OK);
    EXPECT_EQ(points->Skip(1), S_FALSE);
    EXPECT_FALSE(freed);
    points->Release();
    EXPECT_TRUE(freed) << "every reference the listing took is given back";
}

TEST_F(ControlEvents, TheConnectionsListedAreThoseAtTheTimeOfTheCall)
{
    bool freed = false;
    auto* control = new PingControl(&freed);
    IConnectionPoint* point = EventPoint(static_cast<IDispatch*>(control), PingControl::kEvents);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->EnumConnections(nullptr), E_POINTER);
    EventSink gone, stays, later;
    DWORD goneCookie = 0, staysCookie = 0, laterCookie = 0;
    // gone comes and goes before the listing is made, stays is connected while it is made, and
    // later arrives after it; stays is then unadvised, so only the listing still holds it.
    ASSERT_EQ(point->Advise(&gone, &goneCookie), S_OK);
    ASSERT_EQ(point->Advise(&stays, &staysCookie), S_OK);
    ASSERT_EQ(point->Unadvise(goneCookie), S_OK);
    IEnumConnections* connections = nullptr;
    ASSERT_EQ(point->EnumConnections(&connections), S_OK);
    ASSERT_NE(connections, nullptr);
    ASSERT_EQ(point->Advise(&later, &laterCookie), S_OK);
    ASSERT_EQ(point->Unadvise(staysCookie), S_OK);
    EXPECT_EQ(stays.refs, 1u) << "the listing still holds the sink it lists";

    std::array<CONNECTDATA, 3> got{};
    ULONG fetched = 0;
    // The listing gives stays alone, with its cookie, though stays is no longer connected and
    // later now is.
    EXPECT_EQ(connections->Next(3, got.data(), &fetched), S_FALSE);
    ASSERT_EQ(fetched, 1u);
    EXPECT_EQ(got[0].pUnk, static_cast<IUnknown*>(&stays));
    EXPECT_EQ(got[0].dwCookie, staysCookie);
    EXPECT_NE(staysCookie, goneCookie);
    EXPECT_EQ(stays.refs, 2u) << "the caller's reference and the listing's";
    got[0].pUnk->Release();

    IEnumConnections* now = nullptr;
    ASSERT_EQ(point->EnumConnections(&now), S_OK);
    // A fresh listing has only later; with one item asked for, the fetched count may be left out.
    ASSERT_EQ(now->Next(1, got.data(), nullptr), S_OK);
    EXPECT_EQ(got[0].pUnk, static_cast<IUnknown*>(&later));
    EXPECT_EQ(got[0].dwCookie, laterCookie);
    got[0].pUnk->Release();
    now->Release();

    connections->Release();
    // Releasing the listing gives back the reference it held on stays.
    EXPECT_EQ(stays.refs, 0u);
    EXPECT_EQ(gone.refs, 0u);
    EXPECT_EQ(point->Unadvise(laterCookie), S_OK);
    EXPECT_EQ(later.refs, 0u);
    point->Release();
    control->Release();
    EXPECT_TRUE(freed);
}

} // namespace
