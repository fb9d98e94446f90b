// The text form of GUIDs and the task allocator.
#include "platform/com/ComBase.h"

#include <cstdlib>
#include <cstring>

namespace {

// Turns GUIDs into braced hex text and back, and wraps malloc and free as the task allocator. Both
// directions work on one 16-byte array in text order and ask DashAfter where the dashes fall, so
// writer and parser agree on the layout. StringFromGUID2 builds on GuidToString, and IIDFromString
// is CLSIDFromString under another name.
constexpr char16_t kHex[] = u"0123456789ABCDEF";

int HexValue(char16_t unit)
{
    if (unit >= u'0' && unit <= u'9')
        return unit - u'0';
    if (unit >= u'a' && unit <= u'f')
        return unit - u'a' + 10;
    if (unit >= u'A' && unit <= u'F')
        return unit - u'A' + 10;
    return -1;
}

// The 16 bytes in text order: Data1 to Data3 as big-endian numbers, then
// Data4 as it is.
void GuidBytes(const GUID& guid, uint8_t bytes[16])
{
    // Shifts make the order independent of the host's byte order: Data1 0x6C1D2E50 gives 6C, 1D,
    // 2E, 50.
    bytes[0] = uint8_t(guid.Data1 >> 24);
    bytes[1] = uint8_t(guid.Data1 >> 16);
    bytes[2] = uint8_t(guid.Data1 >> 8);
    bytes[3] = uint8_t(guid.Data1);
    bytes[4] = uint8_t(guid.Data2 >> 8);
    bytes[5] = uint8_t(guid.Data2);
    bytes[6] = uint8_t(guid.Data3 >> 8);
    bytes[7] = uint8_t(guid.Data3);
    std::memcpy(bytes + 8, guid.Data4, 8);
}

// Where the dashes fall: after these byte counts.
bool DashAfter(int byteIndex)
{
    return byteIndex == 4 || byteIndex == 6 || byteIndex == 8 || byteIndex == 10;
}

}  // namespace

std::u16string GuidToString(REFGUID guid)
{
    uint8_t bytes[16];
    GuidBytes(guid, bytes);
    std::u16string text(u"{");
    for (int i = 0; i < 16; ++i) {
        if (DashAfter(i))
            text += u'-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 15];
    }
    text += u'}';
    return text;
}

int StringFromGUID2(REFGUID guid, LPOLESTR text, int capacity)
{
    const std::u16string formatted = GuidToString(guid);
    // The text is 38 units (two braces, four dashes, 32 digits), so a capacity of 38 is refused
    // and 39 is enough.
    if (!text || capacity < int(formatted.size()) + 1)
        return 0;
    std::memcpy(text, formatted.c_str(), (formatted.size() + 1) * sizeof(char16_t));
    return int(formatted.size()) + 1;
}

HRESULT CLSIDFromString(LPCOLESTR text, CLSID* guid)
{
    if (!guid)
        return E_INVALIDARG;
    *guid = GUID {};
    if (!text || text[0] != u'{')
        return CO_E_CLASSSTRING;
    uint8_t bytes[16];
    size_t at = 1;
    for (int i = 0; i < 16; ++i) {
        // The dash is consumed before byte i is read: at byte 4, `at` is 9, just past the brace
        // and eight digits.
        if (DashAfter(i) && text[at++] != u'-')
            return CO_E_CLASSSTRING;
        const int high = HexValue(text[at]);
        // The second digit is read only when the first was one, so a text that ends early is never
        // read past its terminator.
        const int low = high < 0 ? -1 : HexValue(text[at + 1]);
        if (low < 0)
            return CO_E_CLASSSTRING;
        bytes[i] = uint8_t(high << 4 | low);
        at += 2;
    }
    // The terminator must follow the brace at once; trailing text fails.
    if (text[at] != u'}' || text[at + 1] != 0)
        return CO_E_CLASSSTRING;
    guid->Data1 = uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
    guid->Data2 = uint16_t(bytes[4] << 8 | bytes[5]);
    guid->Data3 = uint16_t(bytes[6] << 8 | bytes[7]);
    std::memcpy(guid->Data4, bytes + 8, 8);
    return S_OK;
}

HRESULT IIDFromString(LPCOLESTR text, IID* guid)
{
    return CLSIDFromString(text, guid);
}

void* CoTaskMemAlloc(size_t bytes)
{
    constexpr size_t kMaxTaskBlock = 0x7FFFFFFF;
    if (bytes > kMaxTaskBlock)
        return nullptr;
    // A zero-sized request still gives a block of its own, as the system's does.
    return std::malloc(bytes == 0 ? 1 : bytes);
}

void CoTaskMemFree(void* block)
{
    std::free(block);
}
