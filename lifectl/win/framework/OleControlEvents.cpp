// COleControl: the event map and the connection point of the event interface.
// Containers connect their sinks there, or list the point and its connections;
// only the events the map lists reach the sinks.
#include "OleControl.h"

#include "EnumOnSnapshot.h"

const AFX_EVENTMAP& COleControl::GetEventMap() const
{
    static const AFX_EVENTMAP none;
    return none;
}

bool COleControl::FireEvent(DISPID dispid)
{
    return m_eventPoint.m_sinks.Fire(GetEventMap(), dispid);
}

STDMETHODIMP COleControl::EnumConnectionPoints(IEnumConnectionPoints** ppEnum)
{
    return CEnumOnSnapshot<IEnumConnectionPoints, IConnectionPoint*, IID_IEnumConnectionPoints>::Create(
        [this] { return std::vector<IConnectionPoint*>{&m_eventPoint}; }, ppEnum);
}

STDMETHODIMP COleControl::FindConnectionPoint(REFIID riid, IConnectionPoint** ppCP)
{
    if (ppCP == nullptr)
        return E_POINTER;
    *ppCP = nullptr;
    if (riid == GUID_NULL || riid != m_iidEvents)
        return CONNECT_E_NOCONNECTION;
    m_eventPoint.AddRef();
    *ppCP = &m_eventPoint;
    return S_OK;
}

STDMETHODIMP COleControl::EventConnectionPoint::QueryInterface(REFIID riid, void** ppvObject)
{
    if (ppvObject == nullptr)
        return E_POINTER;
    *ppvObject = nullptr;
    if (riid != IID_IUnknown && riid != IID_IConnectionPoint)
        return E_NOINTERFACE;
    AddRef();
    *ppvObject = static_cast<IConnectionPoint*>(this);
    return S_OK;
}

STDMETHODIMP COleControl::EventConnectionPoint::GetConnectionInterface(IID* pIID)
{
    if (pIID == nullptr)
        return E_POINTER;
    *pIID = m_owner.m_iidEvents;
    return S_OK;
}

STDMETHODIMP COleControl::EventConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** ppCPC)
{
    if (ppCPC == nullptr)
        return E_POINTER;
    m_owner.AddRef();
    *ppCPC = static_cast<IConnectionPointContainer*>(&m_owner);
    return S_OK;
}

STDMETHODIMP COleControl::EventConnectionPoint::Advise(IUnknown* pUnkSink, DWORD* pdwCookie)
{
    return m_sinks.Advise(pUnkSink, m_owner.m_iidEvents, pdwCookie);
}

STDMETHODIMP COleControl::EventConnectionPoint::Unadvise(DWORD dwCookie)
{
    return m_sinks.Unadvise(dwCookie);
}

STDMETHODIMP COleControl::EventConnectionPoint::EnumConnections(IEnumConnections** ppEnum)
{
    return CEnumOnSnapshot<IEnumConnections, CONNECTDATA, IID_IEnumConnections>::Create(
        [this] { return m_sinks.Connections<CONNECTDATA>(); }, ppEnum);
}
