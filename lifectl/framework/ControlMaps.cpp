#include "ControlMaps.h"

DISPID AfxDispIdOf(const AFX_DISPMAP& map, std::size_t index)
{
    return map[index].dispid != DISPID_UNKNOWN ? map[index].dispid : static_cast<DISPID>(index + 1);
}

const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP& map, unsigned message)
{
    for (const AFX_MSGMAP_ENTRY& entry : map)
        if (entry.kind == AFX_MSGMAP_ENTRY::Message && entry.id == message)
            return &entry;
    return nullptr;
}
