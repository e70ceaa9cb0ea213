#pragma once
// The framework base of a property page on the platform's IPropertyPage: a
// child dialog made from the page's template in the property frame, whose
// messages go through the page's message map first and then to the
// framework's default handling; its caption string, the objects it edits; the
// page's own data exchange loads the dialog when it is made and runs again
// when the frame applies it.
#include "ControlMaps.h"
#include "ModuleState.h"
#include "../../framework/DataExchange.h" // platform-free, shared with the Linux framework

#include <vector>

class COlePropertyPage : public IPropertyPage, public CCmdTarget {
public:
    STDMETHODIMP QueryInterface(REFIID riid, void** ppvObject) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

    STDMETHODIMP SetPageSite(IPropertyPageSite* pPageSite) override;
    STDMETHODIMP Activate(HWND hWndParent, LPCRECT pRect, BOOL bModal) override;
    STDMETHODIMP Deactivate() override;
    STDMETHODIMP GetPageInfo(PROPPAGEINFO* pPageInfo) override;
    STDMETHODIMP SetObjects(ULONG cObjects, IUnknown** ppUnk) override;
    STDMETHODIMP Show(UINT nCmdShow) override;
    STDMETHODIMP Move(LPCRECT pRect) override;
    STDMETHODIMP IsPageDirty() override;
    STDMETHODIMP Apply() override;
    STDMETHODIMP Help(LPCOLESTR pszHelpDir) override;
    STDMETHODIMP TranslateAccelerator(MSG* pMsg) override;

protected:
    COlePropertyPage(int templateId, int captionId);
    virtual ~COlePropertyPage();

    // The overridable operations, under the framework's names.
    virtual const AFX_MSGMAP& GetMessageMap() const = 0;
    virtual void DoDataExchange(CDataExchange* pDX) = 0;
    virtual CLSID GetClassID() const = 0;
    // The framework's handling of a message the map does not list: WM_INITDIALOG
    // loads the dialog through DoDataExchange and answers TRUE; others are left
    // to the platform's dialog manager (FALSE).
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    HWND GetSafeHwnd() const { return m_hWnd; }

private:
    friend INT_PTR CALLBACK PageDialogProc(HWND, UINT, WPARAM, LPARAM);
    INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam);
    void ReleaseObjects();
    HWND MakeDialog(HWND hWndParent, DLGPROC proc, LPARAM param);

    ULONG m_dwRef = 1;
    AFX_MODULE_STATE* m_pModuleState;
    int m_templateId;
    int m_captionId;
    IPropertyPageSite* m_pPageSite = nullptr;
    HWND m_hWnd = nullptr;
    std::vector<IUnknown*> m_objects;
};
