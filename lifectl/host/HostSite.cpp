/*
 * Stands as the client site of an embedded control, lending it the Qt window system.
 * ShowPropertyFrame makes a modal dialog with a tab for each page it can make, describe and
 * activate. It applies, deactivates and releases those pages when the dialog closes.
 */
#include "HostSite.h"

#include "DialogBuilder.h"
#include "QtWindowSystem.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QTabWidget>
#include <QVBoxLayout>

HRESULT HostSite::QueryInterface(REFIID riid, void** ppvObject)
{
    if (ppvObject == nullptr)
        return E_POINTER;
    *ppvObject = nullptr;
    // Only IUnknown and IOleClientSite are answered.
    if (!(riid == IID_IUnknown || riid == IID_IOleClientSite))
        return E_NOINTERFACE;
    *ppvObject = static_cast<IOleClientSite*>(this);
    return S_OK;
}

IWindowSystem* HostSite::GetWindowSystem()
{
    return &m_system;
}

HRESULT HostSite::ShowPropertyFrame(IUnknown* object, const std::vector<CLSID>& pages)
{
    QDialog frame(&m_parent);
    frame.setObjectName("PropertyFrame");
    frame.setWindowTitle("GameOfLife Control Properties");
    auto* layout = new QVBoxLayout(&frame);
    auto* tabs = new QTabWidget(&frame);
    layout->addWidget(tabs);
    std::vector<IPropertyPage*> made;
    std::vector<HWND> areas;
    for (const CLSID& clsid : pages) {
        IPropertyPage* page = m_makePage(clsid);
        PROPPAGEINFO info;
        // A page that cannot be made or described is skipped, and the others still show.
        if (page == nullptr || FAILED(page->GetPageInfo(&info))) {
            if (page != nullptr)
                page->Release();
            continue;
        }
        // Each page makes its own window in an area of the frame and handles its messages.
        auto* area = new QWidget;
        const QSize size = DialogSize(info.cx, info.cy);
        area->setMinimumSize(size);
        tabs->addTab(area, QString::fromStdString(info.title));
        // The tab's widget is adopted so that the page's Activate can make its dialog window
        // inside it; the tab widget keeps ownership.
        HWND areaWindow = m_system.AdoptWidget(*area);
        page->SetObjects({object});
        // A failed activation undoes the steps so far: the objects are cleared, the page released,
        // the handle forgotten and the area deleted.
        if (FAILED(page->Activate(areaWindow, RECT{0, 0, size.width(), size.height()}, true))) {
            page->SetObjects({});
            page->Release();
            m_system.DestroyWindow(areaWindow);
            delete area;
            continue;
        }
        page->Show(SW_SHOW);
        made.push_back(page);
        areas.push_back(areaWindow);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &frame);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &frame, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &frame, &QDialog::reject);
    // With no page made the frame is never shown and E_FAIL is returned.
    const bool accepted = !made.empty() && frame.exec() == QDialog::Accepted;
    for (IPropertyPage* page : made) {
        // Apply runs only on OK and before Deactivate; every page is then given an empty object
        // list and released.
        if (accepted)
            page->Apply();
        page->Deactivate();
        page->SetObjects({});
        page->Release();
    }
    // Handles go after the pages are done; adopted widgets stay with the frame, which dies on
    // return.
    for (HWND area : areas)
        m_system.DestroyWindow(area);
    return made.empty() ? E_FAIL : S_OK;
}
