#pragma once
// The framework base of a property page: its dialog template, caption and the
// objects it edits. Activated by a property frame, the page is a child dialog in
// the frame's window whose messages go through the page's message map first and
// then to the framework's default handling; the page's own data exchange loads
// the dialog when it is made and runs again when the page is applied.
#include "ControlMaps.h"
#include "DataExchange.h"
#include "ModuleState.h"
#include "OleInterfaces.h"

class COlePropertyPage : public IPropertyPage, public CCmdTarget, private IWindowProc {
public:
    HRESULT QueryInterface(REFIID riid, void** ppvObject) override;
    ULONG AddRef() override;
    ULONG Release() override;

    HRESULT SetObjects(const std::vector<IUnknown*>& objects) override;
    HRESULT GetPageInfo(PROPPAGEINFO* pInfo) override;
    HRESULT GetDialog(DialogTemplate* pDialog) override;
    HRESULT Activate(HWND hWndParent, const RECT& rect, bool modal) override;
    HRESULT Deactivate() override;
    HRESULT Show(int nCmdShow) override;
    HRESULT Apply() override;

protected:
    COlePropertyPage(int templateId, int captionId);
    virtual ~COlePropertyPage();

    // The overridable operations, under the framework's names.
    virtual const AFX_MSGMAP& GetMessageMap() const = 0;
    virtual void DoDataExchange(CDataExchange* pDX) = 0;
    virtual CLSID GetClassID() const = 0;
    // The framework's handling of a message the map does not list: WM_INITDIALOG
    // loads the dialog through DoDataExchange and answers TRUE; others answer 0.
    virtual LRESULT DefWindowProc(MSGID message, WPARAM wParam, LPARAM lParam);
    HWND GetSafeHwnd() const { return m_hWnd; }

private:
    LRESULT WindowProc(MSGID message, WPARAM wParam, LPARAM lParam) override;
    void ReleaseObjects();
    // The page's dialog template in its module's resources, or null.
    const DialogTemplate* FindTemplate() const;

    ULONG m_dwRef = 1;
    AFX_MODULE_STATE* m_pModuleState;
    int m_templateId;
    int m_captionId;
    std::vector<IUnknown*> m_objects;
    // The frame's window system while the page is active: its window and its
    // owner-less message boxes are shown there.
    IWindowSystem* m_pWindowSystem = nullptr;
    HWND m_hWnd = nullptr;
};
