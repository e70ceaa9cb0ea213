/*
 * Declares the late-bound calling interface. A caller gets DISPIDs for member names from
 * GetIDsOfNames. It then calls Invoke with a DISPID, with flags that say whether this is a method
 * call, a property read or a property write, and with its arguments packed as variants in
 * DISPPARAMS.
 */
#pragma once
// Late-bound calls: members found by name, then called by DISPID with variants.
#include "Unknown.h"
#include "Variant.h"

#include <string>

constexpr IID IID_IDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// These are bits, so a caller may combine them. AfxInvokeDispEntry treats DISPATCH_METHOD on a
// property entry as a read.
constexpr WORD DISPATCH_METHOD = 0x1;
constexpr WORD DISPATCH_PROPERTYGET = 0x2;
constexpr WORD DISPATCH_PROPERTYPUT = 0x4;
constexpr WORD DISPATCH_PROPERTYPUTREF = 0x8;
constexpr DISPID DISPID_UNKNOWN = -1;
// This is the name a property write's value must carry as its one named argument. PutProperty
// rejects a write without it with DISP_E_PARAMNOTOPTIONAL.
constexpr DISPID DISPID_PROPERTYPUT = -3;
constexpr DISPID DISPID_ABOUTBOX = -552;

// What a member that failed with DISP_E_EXCEPTION tells its caller.
struct EXCEPINFO {
    WORD wCode = 0;
    std::string bstrSource;
    std::string bstrDescription;
    HRESULT scode = 0;
};

struct DISPPARAMS {
    // PutProperty reads a written value from rgvarg[0] and that value's name from
    // rgdispidNamedArgs[0].
    VARIANT* rgvarg = nullptr;
    DISPID* rgdispidNamedArgs = nullptr;
    UINT cArgs = 0;
    UINT cNamedArgs = 0;
};

class ITypeInfo;

class IDispatch : public IUnknown {
public:
    virtual HRESULT GetTypeInfoCount(UINT* pctinfo) = 0;
    virtual HRESULT GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) = 0;
    virtual HRESULT GetIDsOfNames(REFIID riid, const char* const* rgszNames, UINT cNames, LCID lcid,
                                  DISPID* rgDispId) = 0;
    virtual HRESULT Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
                           VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr) = 0;

protected:
    ~IDispatch() = default;
};
