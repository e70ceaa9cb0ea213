/*
 * Runs a control's dispatch calls against its map. A DISPID is found by linear search over the
 * entries. The entry then runs as a method, a property read or a property write, chosen by what it
 * holds and by the call's flags. Message lookup is also a linear search.
 */
#include "ControlMaps.h"

DISPID AfxDispIdOf(const AFX_DISPMAP& map, std::size_t index)
{
    // An entry without its own DISPID is numbered by position from 1; the entry at index 2 gets
    // DISPID 3.
    return map[index].dispid != DISPID_UNKNOWN ? map[index].dispid : static_cast<DISPID>(index + 1);
}

const AFX_DISPMAP_ENTRY* AfxFindDispEntry(const AFX_DISPMAP& map, DISPID dispid)
{
    // If an entry's own DISPID equals another entry's position number, the earlier of the two is
    // found.
    for (std::size_t i = 0; i < map.size(); ++i)
        if (AfxDispIdOf(map, i) == dispid)
            return &map[i];
    return nullptr;
}

namespace {
HRESULT InvokeMethod(COleControl& control, const AFX_DISPMAP_ENTRY& entry, WORD wFlags, DISPPARAMS* params,
                     VARIANT* result)
{
    if (!(wFlags & DISPATCH_METHOD))
        return DISP_E_MEMBERNOTFOUND;
    if (params->cArgs != 0)
        return DISP_E_BADPARAMCOUNT;
    entry.method(control);
    if (result != nullptr)
        VariantInit(result);
    return S_OK;
}

HRESULT PutProperty(COleControl& control, const AFX_DISPMAP_ENTRY& entry, DISPPARAMS* params)
{
    if (params->cArgs != 1)
        return DISP_E_BADPARAMCOUNT;
    if (params->cNamedArgs != 1 || params->rgdispidNamedArgs == nullptr
        || params->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)
        return DISP_E_PARAMNOTOPTIONAL;
    VARIANT value;
    VariantInit(&value);
    // Whatever the conversion accepts is narrowed to a short, and its failure is returned
    // unchanged.
    const HRESULT hr = VariantChangeType(&value, &params->rgvarg[0], 0, VT_I2);
    if (FAILED(hr))
        return hr;
    entry.put(control, value.iVal);
    return S_OK;
}
}

HRESULT AfxInvokeDispEntry(COleControl& control, const AFX_DISPMAP_ENTRY& entry, WORD wFlags, DISPPARAMS* params,
                           VARIANT* result)
{
    // An entry with a method never reaches the property paths, so a get or put on it fails in
    // InvokeMethod unless DISPATCH_METHOD is also set.
    if (entry.method)
        return InvokeMethod(control, entry, wFlags, params, result);
    if (wFlags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF))
        return PutProperty(control, entry, params);
    // A method call on a property entry reads the property.
    if (!(wFlags & (DISPATCH_PROPERTYGET | DISPATCH_METHOD)))
        return DISP_E_MEMBERNOTFOUND;
    if (params->cArgs != 0)
        return DISP_E_BADPARAMCOUNT;
    const short value = entry.get(control);
    if (result != nullptr) {
        VariantInit(result);
        result->vt = VT_I2;
        result->iVal = value;
    }
    return S_OK;
}

const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP& map, unsigned message)
{
    for (const AFX_MSGMAP_ENTRY& entry : map)
        if (entry.kind == AFX_MSGMAP_ENTRY::Message && entry.id == message)
            return &entry;
    return nullptr;
}
