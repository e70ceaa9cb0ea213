#pragma once
// The sinks connected to a control's event interface, and the firing of the
// events its event map lists. Platform-free: the Linux and the Windows
// framework keep their connection point's sinks here.
#include "ControlMaps.h"

#include <utility>
#include <vector>

class CEventSinks {
public:
    CEventSinks() = default;
    ~CEventSinks() { ReleaseAll(); }
    CEventSinks(const CEventSinks&) = delete;
    CEventSinks& operator=(const CEventSinks&) = delete;

    // The sink must answer the event interface or IDispatch; the cookie undoes the connection.
    HRESULT Advise(IUnknown* pUnkSink, REFIID events, DWORD* pdwCookie);
    HRESULT Unadvise(DWORD dwCookie);
    // Calls every sink with the event when the map lists it; answers whether it does.
    bool Fire(const AFX_EVENTMAP& map, DISPID dispid);
    void ReleaseAll();
    // The connections in the order they were made, as the platform's CONNECTDATA
    // (sink, cookie); the references stay the list's.
    template <class ConnectData> std::vector<ConnectData> Connections() const
    {
        std::vector<ConnectData> connections;
        connections.reserve(m_sinks.size());
        for (const auto& [cookie, sink] : m_sinks)
            connections.push_back({sink, cookie});
        return connections;
    }

private:
    std::vector<std::pair<DWORD, IDispatch*>> m_sinks;
    DWORD m_nextCookie = 1;
};
