#pragma once
// The connection point of a control's event interface, where containers
// connect their sinks and list them. Its references are the control's, and it
// answers for the event interface id the control was given. One source for
// both frameworks, compiled against each one's interface declarations.
#include "../framework/EventSinks.h" // platform-free
#include "EnumOnSnapshot.h"
#include "OleInterfaces.h"

class CEventConnectionPoint final : public IConnectionPoint {
public:
    // iidEvents is the control's own member, read at each call: the control
    // learns its event interface after the point is made.
    CEventConnectionPoint(IConnectionPointContainer& owner, const IID& iidEvents)
        : m_owner(owner), m_iidEvents(iidEvents)
    {
    }

    // The container's side: the point for riid, and the list of points.
    HRESULT Find(REFIID riid, IConnectionPoint** ppCP)
    {
        if (ppCP == nullptr)
            return E_POINTER;
        *ppCP = nullptr;
        if (riid == GUID_NULL || !(riid == m_iidEvents))
            return CONNECT_E_NOCONNECTION;
        AddRef();
        *ppCP = this;
        return S_OK;
    }
    HRESULT EnumPoints(IEnumConnectionPoints** ppEnum)
    {
        return CEnumOnSnapshot<IEnumConnectionPoints, IConnectionPoint*, IID_IEnumConnectionPoints>::Create(
            [this] { return std::vector<IConnectionPoint*>{this}; }, ppEnum);
    }

    STDMETHODIMP QueryInterface(REFIID riid, void** ppvObject) override
    {
        if (ppvObject == nullptr)
            return E_POINTER;
        *ppvObject = nullptr;
        if (!(riid == IID_IUnknown || riid == IID_IConnectionPoint))
            return E_NOINTERFACE;
        AddRef();
        *ppvObject = static_cast<IConnectionPoint*>(this);
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return m_owner.AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return m_owner.Release(); }
    STDMETHODIMP GetConnectionInterface(IID* pIID) override
    {
        if (pIID == nullptr)
            return E_POINTER;
        *pIID = m_iidEvents;
        return S_OK;
    }
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** ppCPC) override
    {
        if (ppCPC == nullptr)
            return E_POINTER;
        m_owner.AddRef();
        *ppCPC = &m_owner;
        return S_OK;
    }
    STDMETHODIMP Advise(IUnknown* pUnkSink, DWORD* pdwCookie) override
    {
        return m_sinks.Advise(pUnkSink, m_iidEvents, pdwCookie);
    }
    STDMETHODIMP Unadvise(DWORD dwCookie) override { return m_sinks.Unadvise(dwCookie); }
    STDMETHODIMP EnumConnections(IEnumConnections** ppEnum) override
    {
        return CEnumOnSnapshot<IEnumConnections, CONNECTDATA, IID_IEnumConnections>::Create(
            [this] { return m_sinks.Connections<CONNECTDATA>(); }, ppEnum);
    }

    CEventSinks m_sinks;

private:
    IConnectionPointContainer& m_owner;
    const IID& m_iidEvents;
};
