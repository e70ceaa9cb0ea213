/*
 * A factory links itself at the head of its module's list when it is built and unlinks itself when
 * destroyed. AfxDllGetClassObject and UpdateRegistryAll walk that list from the current module's
 * state. CreateInstance makes an object through the runtime class's creation function, then hands
 * out the interface asked for.
 */
#include "ObjectFactory.h"

#include "../framework/GuardedCall.h"

COleObjectFactory::COleObjectFactory(AFX_MODULE_STATE& module, REFCLSID clsid, const CRuntimeClass* pRuntimeClass,
                                     bool bMultiInstance, const char* lpszProgID)
    : m_module(module), m_clsid(clsid), m_pRuntimeClass(pRuntimeClass), m_bMultiInstance(bMultiInstance),
      m_progID(lpszProgID != nullptr ? lpszProgID : ""), m_pNextFactory(module.m_pFactoryFirst)
{
    module.m_pFactoryFirst = this;
}

COleObjectFactory::~COleObjectFactory()
{
    // Walks through the address of each link, so removing the head and removing a later factory
    // are the same step. A factory not in the list leaves the list unchanged.
    for (COleObjectFactory** link = &m_module.m_pFactoryFirst; *link != nullptr; link = &(*link)->m_pNextFactory)
        if (*link == this) {
            *link = m_pNextFactory;
            break;
        }
}

STDMETHODIMP COleObjectFactory::QueryInterface(REFIID riid, void** ppvObject)
{
    if (ppvObject == nullptr)
        return E_POINTER;
    *ppvObject = nullptr;
    if (riid != IID_IUnknown && riid != IID_IClassFactory)
        return E_NOINTERFACE;
    *ppvObject = static_cast<IClassFactory*>(this);
    return S_OK;
}

STDMETHODIMP COleObjectFactory::CreateInstance(IUnknown* pUnkOuter, REFIID riid, void** ppvObject)
{
    if (ppvObject == nullptr)
        return E_POINTER;
    *ppvObject = nullptr;
    if (pUnkOuter != nullptr)
        return CLASS_E_NOAGGREGATION;
    AfxModuleStateScope scope(&m_module);
    return AfxGuardedCall([&] {
        IUnknown* object = m_pRuntimeClass->m_pfnCreateObject();
        if (object == nullptr)
            return E_OUTOFMEMORY;
        const HRESULT hr = object->QueryInterface(riid, ppvObject);
        // Drops the reference from creation, so on success only the one QueryInterface added for
        // the caller remains. If QueryInterface fails, the object's last reference goes here.
        object->Release();
        return hr;
    });
}

STDMETHODIMP COleObjectFactory::LockServer(BOOL fLock)
{
    AfxModuleStateScope scope(&m_module);
    if (fLock)
        AfxOleLockApp();
    else
        AfxOleUnlockApp();
    return S_OK;
}

bool COleObjectFactory::UpdateRegistryAll(bool bRegister)
{
    // Stops at the first factory that fails. Factories later in the list are then not updated,
    // while earlier ones keep their change.
    for (COleObjectFactory* f = AfxGetModuleState()->m_pFactoryFirst; f != nullptr; f = f->m_pNextFactory)
        if (!f->UpdateRegistry(bRegister))
            return false;
    return true;
}

HRESULT AfxDllGetClassObject(REFCLSID rclsid, REFIID riid, void** ppv)
{
    if (ppv == nullptr)
        return E_POINTER;
    *ppv = nullptr;
    // The first factory with the class ID answers, and its QueryInterface gives only IUnknown or
    // IClassFactory; any other interface gets E_NOINTERFACE.
    for (COleObjectFactory* f = AfxGetModuleState()->m_pFactoryFirst; f != nullptr; f = f->Next())
        if (f->GetClassID() == rclsid)
            return f->QueryInterface(riid, ppv);
    return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT AfxDllCanUnloadNow()
{
    return AfxOleCanExitApp() ? S_OK : S_FALSE;
}
