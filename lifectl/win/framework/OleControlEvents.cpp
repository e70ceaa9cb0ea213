// COleControl: the event map and the connection point of the event interface.
// Containers connect their sinks there, or list the point and its connections;
// only the events the map lists reach the sinks.
#include "OleControl.h"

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
    return m_eventPoint.EnumPoints(ppEnum);
}

STDMETHODIMP COleControl::FindConnectionPoint(REFIID riid, IConnectionPoint** ppCP)
{
    return m_eventPoint.Find(riid, ppCP);
}
