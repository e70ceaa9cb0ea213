/*
 * Tracks the calling thread's current module state, falling back to one shared default state when
 * none has been set. It reads and updates the current state's instance handle, type-library cache,
 * lock count and object count.
 */
#include "ModuleState.h"

namespace {
// The platform keeps one current module state per thread.
AFX_MODULE_STATE g_defaultState;
thread_local AFX_MODULE_STATE* t_pCurrent = nullptr;
}

AFX_MODULE_STATE* AfxGetModuleState()
{
    return t_pCurrent != nullptr ? t_pCurrent : &g_defaultState;
}

AFX_MODULE_STATE* AfxSetModuleState(AFX_MODULE_STATE* pState)
{
    AFX_MODULE_STATE* previous = t_pCurrent;
    t_pCurrent = pState;
    // The previous state goes back to the caller, so AfxModuleStateScope can restore it.
    return previous;
}

HINSTANCE AfxGetInstanceHandle()
{
    return AfxGetModuleState()->m_hCurrentInstanceHandle;
}

CTypeLibCache* AfxGetTypeLibCache(const GUID* pTypeLibID)
{
    return pTypeLibID != nullptr ? AfxGetModuleState()->m_typeLibCache.ForLibrary(*pTypeLibID) : nullptr;
}

void AfxOleLockApp()
{
    ++AfxGetModuleState()->m_nLockCount;
}

void AfxOleUnlockApp()
{
    --AfxGetModuleState()->m_nLockCount;
}

bool AfxOleCanExitApp()
{
    const AFX_MODULE_STATE* state = AfxGetModuleState();
    // Exit is allowed only when the module has no live objects and no locks.
    return state->m_nObjectCount == 0 && state->m_nLockCount == 0;
}
