// Hunts for crashes, leaks and undefined behaviour in the control's
// Invoke: every dispatch id (and some it has not) with any call flags and
// up to three arguments of any VARIANT type, by value or by reference,
// texts of any content, numbers of any bits, arrays and interfaces. The
// values are well formed, as a page's script engine makes them; what they
// hold is the input's. One control serves every input; run is called with
// the bootstrap cleared, so no input starts an application.
#include "hosts/lumhostctl/Cy_KestrelixAXCtrl.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

using namespace lumrt;

namespace {

class Reader {
public:
    Reader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    uint64_t Bits()
    {
        uint64_t value = 0;
        for (int i = 0; i < 8; ++i)
            value = value << 8 | Byte();
        return value;
    }
    BSTR Text()
    {
        const size_t units = std::min<size_t>(Byte(), (m_size - std::min(m_at, m_size)) / 2);
        std::vector<char16_t> text(units);
        for (size_t i = 0; i < units; ++i)
            text[i] = char16_t(Byte() | Byte() << 8);
        return SysAllocStringLen(text.data(), UINT(units));
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

// Storage for what by-reference arguments point at, kept for the call.
struct Slot {
    VARIANT value;
    VARIANT inner;
};

constexpr VARTYPE kTypes[] = {VT_EMPTY, VT_NULL, VT_I2,  VT_I4,  VT_R4,  VT_R8,  VT_CY,   VT_DATE, VT_BSTR,
                              VT_DISPATCH, VT_ERROR, VT_BOOL, VT_VARIANT, VT_UNKNOWN, VT_I1, VT_UI1, VT_UI2,
                              VT_UI4, VT_I8,  VT_UI8, VT_INT, VT_UINT, VT_BSTR | VT_ARRAY, VT_I4 | VT_ARRAY};

void MakeValue(Reader& in, VARIANT& value)
{
    VariantInit(&value);
    const VARTYPE type = kTypes[in.Byte() % (sizeof kTypes / sizeof kTypes[0])];
    const uint64_t bits = in.Bits();
    switch (type) {
    case VT_BSTR:
        value.bstrVal = in.Text();
        break;
    case VT_DISPATCH:
    case VT_UNKNOWN:
    case VT_VARIANT:
        value.punkVal = nullptr;
        break;
    case VT_BSTR | VT_ARRAY:
    case VT_I4 | VT_ARRAY: {
        const ULONG count = ULONG(bits % 4);
        value.parray = SafeArrayCreateVector(type & VT_TYPEMASK, 0, count);
        break;
    }
    default:
        std::memcpy(&value.llVal, &bits, sizeof bits);
        break;
    }
    value.vt = type == VT_VARIANT ? VT_EMPTY : type;
}

void MakeArgument(Reader& in, Slot& slot)
{
    VariantInit(&slot.value);
    VariantInit(&slot.inner);
    const bool byReference = in.Byte() & 1;
    MakeValue(in, byReference ? slot.inner : slot.value);
    if (!byReference)
        return;
    // By reference: the argument points at the inner value's payload, or
    // at the whole inner value for VT_VARIANT.
    if (in.Byte() & 1) {
        slot.value.vt = VT_VARIANT | VT_BYREF;
        slot.value.pvarVal = &slot.inner;
    } else if (!(slot.inner.vt & VT_ARRAY) && slot.inner.vt != VT_EMPTY && slot.inner.vt != VT_NULL) {
        slot.value.vt = VARTYPE(slot.inner.vt | VT_BYREF);
        slot.value.byref = &slot.inner.llVal;
    }
}

Cy_KestrelixAXCtrl* Control()
{
    static Cy_KestrelixAXCtrl* control = Cy_KestrelixAXCtrl::Create();
    return control;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Cy_KestrelixAXCtrl* control = Control();
    if (!control)
        return 0;
    Reader in(data, size);
    const DISPID id = DISPID(in.Byte() % 24) - 1;
    const WORD flags = WORD(in.Byte() & 0x0F);
    const UINT count = in.Byte() % 4;
    const bool named = in.Byte() & 1;
    Slot slots[3];
    for (UINT i = 0; i < count; ++i)
        MakeArgument(in, slots[i]);
    VARIANT arguments[3];
    for (UINT i = 0; i < count; ++i)
        arguments[i] = slots[i].value;
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS params {count ? arguments : nullptr, named ? &put : nullptr, count, named && count ? 1u : 0u};
    VARIANT result;
    VariantInit(&result);
    UINT argError = 0;
    control->m_givenBootstrap.Empty();
    (void)control->Invoke(id, IID_NULL, 0, flags, &params, &result, nullptr, &argError);
    VariantClear(&result);
    for (UINT i = 0; i < count; ++i) {
        if (!(slots[i].value.vt & VT_BYREF))
            VariantClear(&slots[i].value);
        VariantClear(&slots[i].inner);
    }
    return 0;
}
