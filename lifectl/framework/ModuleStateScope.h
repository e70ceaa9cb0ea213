#pragma once
// Makes a module state current for a scope and restores the previous one on
// every way out of it, exceptions included. Platform-free: each framework's
// ModuleState.h defines the state and includes this.

struct AFX_MODULE_STATE;
// Answers the state that was current before.
AFX_MODULE_STATE* AfxSetModuleState(AFX_MODULE_STATE* pState);

class AfxModuleStateScope {
public:
    explicit AfxModuleStateScope(AFX_MODULE_STATE* pState) : m_pPrevious(AfxSetModuleState(pState)) {}
    ~AfxModuleStateScope() { AfxSetModuleState(m_pPrevious); }
    AfxModuleStateScope(const AfxModuleStateScope&) = delete;
    AfxModuleStateScope& operator=(const AfxModuleStateScope&) = delete;

private:
    AFX_MODULE_STATE* m_pPrevious;
};
