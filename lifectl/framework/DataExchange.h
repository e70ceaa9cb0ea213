#pragma once
// A property page's data exchange between its dialog's controls and the
// objects it edits. Platform-free: both frameworks' pages exchange through it.

class CDataExchange {
public:
    explicit CDataExchange(bool saveAndValidate) : m_bSaveAndValidate(saveAndValidate) {}
    bool m_bSaveAndValidate; // true: from the dialog to the objects; false: load the dialog
};

// Hands the values that the page's exchange collected to the objects; a page
// without exchanged values hands nothing.
void DDP_PostProcessing(CDataExchange* pDX);
