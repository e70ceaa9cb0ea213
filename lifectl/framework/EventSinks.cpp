/*
 * Keeps the sinks connected to one event interface as (cookie, sink) pairs, in the order they
 * connected, and calls them when an event fires. Advise stores each sink with the next cookie,
 * counting up from 1. Unadvise and ReleaseAll give up the stored references.
 */
#include "EventSinks.h"

#include <algorithm>

HRESULT CEventSinks::Advise(IUnknown* pUnkSink, REFIID events, DWORD* pdwCookie)
{
    if (pUnkSink == nullptr || pdwCookie == nullptr)
        return E_POINTER;
    *pdwCookie = 0;
    void* sink = nullptr;
    // The event interface is asked for first, and IDispatch only when the sink lacks it; the
    // reference either query returns is the one the list keeps.
    if (FAILED(pUnkSink->QueryInterface(events, &sink)) && FAILED(pUnkSink->QueryInterface(IID_IDispatch, &sink)))
        return CONNECT_E_CANNOTCONNECT;
    *pdwCookie = m_nextCookie++;
    m_sinks.emplace_back(*pdwCookie, static_cast<IDispatch*>(sink));
    return S_OK;
}

HRESULT CEventSinks::Unadvise(DWORD dwCookie)
{
    for (auto it = m_sinks.begin(); it != m_sinks.end(); ++it)
        if (it->first == dwCookie) {
            IDispatch* sink = it->second;
            m_sinks.erase(it);
            sink->Release();
            return S_OK;
        }
    return CONNECT_E_NOCONNECTION;
}

bool CEventSinks::Fire(const AFX_EVENTMAP& map, DISPID dispid)
{
    if (std::none_of(map.begin(), map.end(), [dispid](const AFX_EVENTMAP_ENTRY& e) { return e.dispid == dispid; }))
        return false;
    // Copied first: a sink may disconnect while it hears the event.
    const auto sinks = m_sinks;
    DISPPARAMS none{};
    for (const auto& sink : sinks)
        sink.second->Invoke(dispid, GUID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr);
    return true;
}

void CEventSinks::ReleaseAll()
{
    // Emptied first: a sink's release may reach back into the control.
    const auto sinks = std::move(m_sinks);
    m_sinks.clear();
    for (const auto& sink : sinks)
        sink.second->Release();
}
