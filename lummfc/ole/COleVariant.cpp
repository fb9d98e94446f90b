// COleVariant (COleVariant.h).
#include "lummfc/ole/COleVariant.h"

#include <cstring>

namespace {

void ResetToEmpty(VARIANT& value)
{
    VariantInit(&value);
}

}  // namespace

COleVariant::COleVariant() { ResetToEmpty(*this); }

COleVariant::COleVariant(const VARIANT& source)
{
    ResetToEmpty(*this);
    VariantCopy(this, &source);
}

COleVariant::COleVariant(const COleVariant& source) : COleVariant(static_cast<const VARIANT&>(source)) {}

COleVariant::COleVariant(COleVariant&& source) noexcept
{
    std::memcpy(static_cast<VARIANT*>(this), static_cast<VARIANT*>(&source), sizeof(VARIANT));
    ResetToEmpty(source);
}

COleVariant::COleVariant(const char16_t* text)
{
    ResetToEmpty(*this);
    SetString(text);
}

COleVariant::COleVariant(const CString& text) : COleVariant(text.GetString()) {}

COleVariant::COleVariant(BYTE value)
{
    ResetToEmpty(*this);
    vt = VT_UI1;
    bVal = value;
}

COleVariant::COleVariant(short value, VARTYPE type)
{
    ResetToEmpty(*this);
    if (type == VT_BOOL) {
        vt = VT_BOOL;
        boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    } else {
        vt = VT_I2;
        iVal = value;
    }
}

COleVariant::COleVariant(LONG value, VARTYPE type)
{
    ResetToEmpty(*this);
    if (type == VT_BOOL) {
        vt = VT_BOOL;
        boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    } else if (type == VT_ERROR) {
        vt = VT_ERROR;
        scode = value;
    } else {
        vt = VT_I4;
        lVal = value;
    }
}

COleVariant::COleVariant(int64_t value)
{
    ResetToEmpty(*this);
    vt = VT_I8;
    llVal = value;
}

COleVariant::COleVariant(uint64_t value)
{
    ResetToEmpty(*this);
    vt = VT_UI8;
    ullVal = value;
}

COleVariant::COleVariant(float value)
{
    ResetToEmpty(*this);
    vt = VT_R4;
    fltVal = value;
}

COleVariant::COleVariant(double value, VARTYPE type)
{
    ResetToEmpty(*this);
    vt = type == VT_DATE ? VT_DATE : VT_R8;
    dblVal = value;
}

COleVariant::COleVariant(CY value)
{
    ResetToEmpty(*this);
    vt = VT_CY;
    cyVal = value;
}

COleVariant::~COleVariant() { VariantClear(this); }

COleVariant& COleVariant::operator=(const VARIANT& source)
{
    if (&source != this) {
        VARIANT copy;
        VariantInit(&copy);
        if (VariantCopy(&copy, &source) >= 0) {
            VariantClear(this);
            std::memcpy(static_cast<VARIANT*>(this), &copy, sizeof(VARIANT));
        }
    }
    return *this;
}

COleVariant& COleVariant::operator=(const COleVariant& source) { return *this = static_cast<const VARIANT&>(source); }

COleVariant& COleVariant::operator=(COleVariant&& source) noexcept
{
    if (&source != this) {
        VariantClear(this);
        std::memcpy(static_cast<VARIANT*>(this), static_cast<VARIANT*>(&source), sizeof(VARIANT));
        ResetToEmpty(source);
    }
    return *this;
}

COleVariant& COleVariant::operator=(const char16_t* text)
{
    SetString(text);
    return *this;
}

COleVariant& COleVariant::operator=(BYTE value) { return *this = COleVariant(value); }
COleVariant& COleVariant::operator=(short value) { return *this = COleVariant(value); }
COleVariant& COleVariant::operator=(LONG value) { return *this = COleVariant(value); }
COleVariant& COleVariant::operator=(float value) { return *this = COleVariant(value); }
COleVariant& COleVariant::operator=(double value) { return *this = COleVariant(value); }

bool COleVariant::operator==(const VARIANT& other) const
{
    if (vt != other.vt)
        return false;
    switch (vt) {
    case VT_EMPTY:
    case VT_NULL:
        return true;
    case VT_BSTR: {
        UINT length = SysStringLen(bstrVal);
        return length == SysStringLen(other.bstrVal) &&
               (length == 0 || std::memcmp(bstrVal, other.bstrVal, length * sizeof(OLECHAR)) == 0);
    }
    case VT_UI1:
    case VT_I1:
        return bVal == other.bVal;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
        return iVal == other.iVal;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_ERROR:
        return lVal == other.lVal;
    case VT_R4:
        return fltVal == other.fltVal;
    case VT_R8:
    case VT_DATE:
        return dblVal == other.dblVal;
    case VT_I8:
    case VT_UI8:
    case VT_CY:
        return llVal == other.llVal;
    default:
        // Interfaces, arrays and references: the same object.
        return byref == other.byref;
    }
}

void COleVariant::Clear() { VariantClear(this); }

BOOL COleVariant::ChangeType(VARTYPE type, const VARIANT* source)
{
    VARIANT converted;
    VariantInit(&converted);
    if (VariantChangeType(&converted, source ? source : this, 0, type) < 0) {
        VariantClear(&converted);
        return FALSE;
    }
    VariantClear(this);
    std::memcpy(static_cast<VARIANT*>(this), &converted, sizeof(VARIANT));
    return TRUE;
}

void COleVariant::Attach(VARIANT& source)
{
    if (&source == this)
        return;
    VariantClear(this);
    std::memcpy(static_cast<VARIANT*>(this), &source, sizeof(VARIANT));
    VariantInit(&source);
}

VARIANT COleVariant::Detach()
{
    VARIANT out;
    std::memcpy(&out, static_cast<VARIANT*>(this), sizeof(VARIANT));
    ResetToEmpty(*this);
    return out;
}

void COleVariant::SetString(const char16_t* text, VARTYPE type)
{
    (void)type;  // one-byte texts do not exist here: every text is a BSTR
    BSTR made = SysAllocString(text ? text : u"");
    VariantClear(this);
    vt = VT_BSTR;
    bstrVal = made;
}

CString COleVariant::ToString() const
{
    if (vt == VT_BSTR)
        return CString(bstrVal, static_cast<int>(SysStringLen(bstrVal)));
    if (vt == VT_EMPTY || vt == VT_NULL)
        return CString();  // nothing to show (the converter would say "0")
    COleVariant text;
    if (!text.ChangeType(VT_BSTR, this))
        return CString();
    return CString(text.bstrVal, static_cast<int>(SysStringLen(text.bstrVal)));
}
