#pragma once
// A modal dialog built from a dialog template of the current module's resources.
#include "DialogTemplate.h"
#include "WindowTypes.h"

#include <optional>

class CDialog {
public:
    CDialog(int templateId, HWND parent);
    // Runs on the parent's window system, or without a parent on the desktop
    // (WindowApi.h); -1 when there is no template or no window system to show it on.
    INT_PTR DoModal();

private:
    int m_templateId;
    HWND m_parent;
};

// The current module's dialog template with its icons' images, ready to be shown;
// nothing when the module has no such template.
std::optional<DialogTemplate> AfxLoadDialog(int templateId);
