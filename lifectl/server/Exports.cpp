// The four entry points of the in-process server. Each runs in this module's
// state and restores the caller's on every way out, exceptions included.
#include "CelloraIds.h"
#include "CelloraModule.h"
#include "GuardedCall.h"
#include "ObjectFactory.h"
#include "OleRegistration.h"

#include "CelloraFactories.h"

// Gives the entry points C linkage, so their names stay unmangled, and default visibility, so the
// module exports them.
#define CELLORA_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
template <class Body> HRESULT InModule(Body&& body)
{
    // Makes this module's state current for the whole call; the scope object puts the caller's
    // state back when it ends, including on the early return below.
    AfxModuleStateScope scope(CelloraModuleStateRecord());
    // Before the module has started, every entry point answers E_UNEXPECTED without running its
    // body.
    if (!CelloraModuleStarted())
        return E_UNEXPECTED;
    return AfxGuardedCall(body);
}
}

CELLORA_EXPORT HRESULT DllGetClassObject(REFCLSID rclsid, REFIID riid, void** ppv)
{
    return InModule([&] { return AfxDllGetClassObject(rclsid, riid, ppv); });
}

CELLORA_EXPORT HRESULT DllCanUnloadNow()
{
    return InModule([] { return AfxDllCanUnloadNow(); });
}

CELLORA_EXPORT HRESULT DllRegisterServer()
{
    return InModule([] {
        // The type library is registered before any class, and a failure there gives
        // SELFREG_E_TYPELIB without touching the class entries.
        if (!AfxOleRegisterTypeLib(AfxGetInstanceHandle(), LIBID_CELLORALib))
            return SELFREG_E_TYPELIB;
        if (!COleObjectFactory::UpdateRegistryAll(true))
            return SELFREG_E_CLASS;
        return S_OK;
    });
}

CELLORA_EXPORT HRESULT DllUnregisterServer()
{
    return InModule([] {
        // Unregistration follows the same order as registration: the type library first, then
        // every factory's entries, with false.
        if (!AfxOleUnregisterTypeLib(LIBID_CELLORALib))
            return SELFREG_E_TYPELIB;
        if (!COleObjectFactory::UpdateRegistryAll(false))
            return SELFREG_E_CLASS;
        return S_OK;
    });
}
