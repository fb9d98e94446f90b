// Interface ids, strings and variants of the accessible client faces (see
// Cy_AccessibleInterface.h).
#include "lumcore/PlatformLib/Accessibility/Cy_AccessibleInterface.h"

#include <cstdlib>
#include <cstring>
#include <limits>

// Builds, measures and frees the length-prefixed UTF-16 strings and the variants that servers and
// clients pass to each other. A string pointer aims four bytes into its heap block, just past the
// length, so allocating, measuring and freeing must agree on that offset. Clearing a variant
// relies on the string free and on the interface's own Release.
const CY_GUID CY_IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const CY_GUID CY_IID_IDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const CY_GUID CY_IID_IAccessible = {0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};
const CY_GUID CY_IID_IEnumVARIANT = {0x00020404, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

bool operator==(const CY_GUID& a, const CY_GUID& b)
{
    return a.data1 == b.data1 && a.data2 == b.data2 && a.data3 == b.data3 &&
           std::memcmp(a.data4, b.data4, sizeof a.data4) == 0;
}

CY_BSTR CyAccAllocString(std::u16string_view text)
{
    // The prefix counts bytes in 32 bits.
    if (text.size() > std::numeric_limits<uint32_t>::max() / 2 - 4)
        return nullptr;
    // Two units give bytes = 4, a block of 4 + 4 + 2 = 10 bytes and a pointer 4 bytes in.
    const uint32_t bytes = uint32_t(text.size() * 2);
    auto* block = static_cast<unsigned char*>(std::malloc(sizeof(uint32_t) + bytes + sizeof(char16_t)));
    if (!block)
        return nullptr;
    std::memcpy(block, &bytes, sizeof bytes);
    auto* units = reinterpret_cast<char16_t*>(block + sizeof(uint32_t));
    // An empty view may carry a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (bytes)
        std::memcpy(units, text.data(), bytes);
    units[text.size()] = u'\0';
    return units;
}

void CyAccFreeString(CY_BSTR text)
{
    if (text)
        std::free(reinterpret_cast<unsigned char*>(text) - sizeof(uint32_t));
}

uint32_t CyAccStringLength(const char16_t* text)
{
    if (!text)
        return 0;
    uint32_t bytes = 0;
    std::memcpy(&bytes, reinterpret_cast<const unsigned char*>(text) - sizeof(uint32_t), sizeof bytes);
    return bytes / 2;
}

CY_ACC_VARIANT CyAccChildId(int32_t id)
{
    CY_ACC_VARIANT value;
    value.vt = CY_ACC_VT_I4;
    value.lVal = id;
    return value;
}

void CyAccClearVariant(CY_ACC_VARIANT& value)
{
    if (value.vt == CY_ACC_VT_BSTR)
        CyAccFreeString(value.bstrVal);
    if (value.vt == CY_ACC_VT_DISPATCH && value.pdispVal)
        value.pdispVal->Release();
    // The type goes back to empty, so clearing the same variant twice frees nothing twice.
    value = CY_ACC_VARIANT();
}
