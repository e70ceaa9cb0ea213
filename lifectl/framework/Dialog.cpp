/*
 * Loads a dialog template from the current module's resources and shows it modally. AfxLoadDialog
 * copies the template and fills in each icon item's image, and DoModal hands that copy to the
 * parent's window system or, without a parent, to the desktop's.
 */
#include "Dialog.h"

#include "ModuleState.h"
#include "WindowApi.h"

CDialog::CDialog(int templateId, HWND parent) : m_templateId(templateId), m_parent(parent)
{
}

INT_PTR CDialog::DoModal()
{
    const std::optional<DialogTemplate> dialog = AfxLoadDialog(m_templateId);
    IWindowSystem* system = m_parent != nullptr ? m_parent->system : GetDesktopWindowSystem();
    if (!dialog || system == nullptr)
        return -1;
    return system->DoModal(m_parent, *dialog);
}

std::optional<DialogTemplate> AfxLoadDialog(int templateId)
{
    const IResourceTable* resources = AfxGetModuleState()->m_pResources;
    const DialogTemplate* found = resources != nullptr ? resources->FindDialog(templateId) : nullptr;
    if (found == nullptr)
        return std::nullopt;
    // The table's template is const, so the icon images are filled into a copy.
    DialogTemplate dialog = *found;
    for (DialogItem& item : dialog.items)
        if (item.kind == DialogItemKind::Icon)
            item.image = resources->LoadIcon(item.iconId);
    return dialog;
}
