// BSTRs, VARIANTs, SAFEARRAYs and automation dates.
#include "platform/com/OleAuto.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace {

// What any single BSTR or array may take; larger requests are refused.
constexpr uint64_t kMaxBytes = uint64_t(256) << 20;

// ---- BSTR ------------------------------------------------------------------

BSTR AllocateText(const void* bytes, uint64_t byteLength)
{
    // Checked before the sizes are added and before the length is narrowed to 32 bits, so neither
    // step can wrap.
    if (byteLength > kMaxBytes)
        return nullptr;
    // The block is a 4-byte length, the text and three zero bytes. The third zero serves odd byte
    // lengths: after 3 bytes of text the zeros fill offsets 3 to 5, so the unit at offset 4 is a
    // whole terminator.
    auto* block = static_cast<uint8_t*>(std::malloc(sizeof(uint32_t) + byteLength + sizeof(OLECHAR) + 1));
    if (!block)
        return nullptr;
    const uint32_t length32 = uint32_t(byteLength);
    std::memcpy(block, &length32, sizeof length32);
    uint8_t* text = block + sizeof(uint32_t);
    if (bytes)
        std::memcpy(text, bytes, byteLength);
    else
        std::memset(text, 0, byteLength);
    std::memset(text + byteLength, 0, sizeof(OLECHAR) + 1);
    // Callers get the address of the text, not of the block; SysFreeString steps back over the
    // length before freeing.
    return reinterpret_cast<BSTR>(text);
}

// The text must be non-null and come from AllocateText, as the length is read from the four bytes
// before it.
uint32_t ByteLengthOf(BSTR text)
{
    uint32_t length = 0;
    std::memcpy(&length, reinterpret_cast<const uint8_t*>(text) - sizeof(uint32_t), sizeof length);
    return length;
}

// ---- SAFEARRAY ---------------------------------------------------------------

// The array and its element type; the record is what callers see.
struct ArrayBlock {
    // Kept in front of the record so that BlockOf can find it from the address callers hold.
    VARTYPE type;
    uint16_t padding[3];
    // Must stay last: SafeArrayCreate allocates room for further bounds past the end of this
    // record.
    SAFEARRAY array;
};

// Steps back from the record to its block. This holds only for arrays SafeArrayCreate made; a
// record built by hand has no type in front of it.
ArrayBlock* BlockOf(SAFEARRAY* array)
{
    return reinterpret_cast<ArrayBlock*>(reinterpret_cast<uint8_t*>(array) - offsetof(ArrayBlock, array));
}

// The element size of a type arrays may hold; 0 for others.
ULONG ElementSize(VARTYPE type)
{
    // A type with VT_ARRAY or VT_BYREF set matches no case and gets 0, which SafeArrayCreate and
    // VariantCopyInd take as a refusal.
    switch (type) {
    case VT_I1: case VT_UI1: return 1;
    case VT_I2: case VT_UI2: case VT_BOOL: return 2;
    case VT_I4: case VT_UI4: case VT_INT: case VT_UINT: case VT_R4: case VT_ERROR: return 4;
    case VT_R8: case VT_CY: case VT_DATE: case VT_I8: case VT_UI8: return 8;
    case VT_BSTR: case VT_DISPATCH: case VT_UNKNOWN: return sizeof(void*);
    case VT_VARIANT: return sizeof(VARIANT);
    case VT_DECIMAL: return sizeof(DECIMAL);
    default: return 0;
    }
}

// Multiplies the dimensions. One empty dimension makes the count 0, so loops over the elements do
// nothing.
uint64_t ElementCount(const SAFEARRAY* array)
{
    uint64_t count = 1;
    for (USHORT i = 0; i < array->cDims; ++i)
        count *= array->rgsabound[i].cElements;
    return count;
}

// The element at indices (first dimension first; the record keeps the
// dimensions last to first), or null when an index is out of bounds.
uint8_t* ElementAt(SAFEARRAY* array, const LONG* indices)
{
    // The first index moves fastest. With dimensions of 3 and 4 elements starting at 0, indices
    // {2, 1} give 2 * 1 + 1 * 3 = element 5.
    uint64_t offset = 0;
    uint64_t stride = 1;
    for (USHORT d = 0; d < array->cDims; ++d) {
        const SAFEARRAYBOUND& bound = array->rgsabound[array->cDims - 1 - d];
        // Subtracted in 64 bits, since an index and a lower bound at opposite ends of LONG would
        // overflow 32.
        const int64_t index = int64_t(indices[d]) - bound.lLbound;
        if (index < 0 || index >= int64_t(bound.cElements))
            return nullptr;
        offset += uint64_t(index) * stride;
        stride *= bound.cElements;
    }
    return static_cast<uint8_t*>(array->pvData) + offset * array->cbElements;
}

// Gives up what an element owns. Texts, interfaces and variants are left empty; plain numbers keep
// their bytes, as they own nothing.
void ClearElement(VARTYPE type, void* element)
{
    switch (type) {
    case VT_BSTR: {
        BSTR* text = static_cast<BSTR*>(element);
        SysFreeString(*text);
        *text = nullptr;
        break;
    }
    case VT_DISPATCH: case VT_UNKNOWN: {
        IUnknown** object = static_cast<IUnknown**>(element);
        if (*object)
            (*object)->Release();
        *object = nullptr;
        break;
    }
    case VT_VARIANT:
        VariantClear(static_cast<VARIANT*>(element));
        break;
    default: break;
    }
}

// Copies one element into empty storage of its type.
HRESULT CopyElement(VARTYPE type, void* target, const void* source, ULONG size)
{
    // On success the target owns its own text, reference or variant. On failure it holds nothing
    // that needs releasing, which SafeArrayCopy and SafeArrayPutElement count on.
    switch (type) {
    case VT_BSTR: {
        BSTR text = *static_cast<const BSTR*>(source);
        BSTR copy = nullptr;
        // Copying by byte length keeps embedded zeros and odd lengths. A null text stays null and
        // is no failure.
        if (text && !(copy = SysAllocStringByteLen(reinterpret_cast<const char*>(text), SysStringByteLen(text))))
            return E_OUTOFMEMORY;
        *static_cast<BSTR*>(target) = copy;
        return S_OK;
    }
    case VT_DISPATCH: case VT_UNKNOWN: {
        IUnknown* object = *static_cast<IUnknown* const*>(source);
        if (object)
            object->AddRef();
        *static_cast<IUnknown**>(target) = object;
        return S_OK;
    }
    case VT_VARIANT:
        // VariantCopy clears its target first, so raw storage must be made empty or stray bytes
        // would be freed as a text or an object.
        VariantInit(static_cast<VARIANT*>(target));
        return VariantCopy(static_cast<VARIANT*>(target), static_cast<const VARIANT*>(source));
    default:
        std::memcpy(target, source, size);
        return S_OK;
    }
}

// ---- dates -----------------------------------------------------------------

// Days from 1970-01-01 of a civil date, and back (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d)
{
    // Years are counted from 1 March, which puts the leap day last; January and February therefore
    // belong to the year before.
    y -= m <= 2;
    // Rounds the 400-year era down for negative years too, so the year within it stays in 0 to
    // 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    // The day of the year from 1 March: April 1 gives (153 * 1 + 2) / 5 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. For
    // 1970-01-01 the era is 4 and the day in it 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + int64_t(doe) - 719468;
}

// The inverse of DaysFromCivil, working through the same era and March-based year.
void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // Takes the leap days out before dividing by 365; the last term keeps the era's final day,
    // 146096, in year 399 instead of 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = int64_t(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Inverts the month formula: day 31 gives (5 * 31 + 2) / 153 = 1, April, and the next line
    // gives day 1.
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}

// 1899-12-30 as days from 1970-01-01.
constexpr int64_t kDateEpoch = -25569;
constexpr double kMinDate = -657434.0;   // 0100-01-01
// Ends about 86 ms before midnight, so rounding to milliseconds cannot carry an accepted date into
// the year 10000.
constexpr double kMaxDate = 2958465.999999;  // 9999-12-31 23:59:59

// Tries four forms from shortest to longest, checks each field's range, then converts there and
// back to catch days the month does not have.
bool TextToDate(const std::u16string& text, DATE& date)
{
    std::string ascii;
    for (char16_t unit : text) {
        if (unit > 0x7F)
            return false;
        ascii += char(unit);
    }
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
    // The whole text must be one of the forms; %n tells how far each read.
    const int length = int(ascii.size());
    // %n is stored only when everything before it matched, so -1 marks a form that failed, even
    // for an empty text. "2023-05-01 12:30" has 16 characters: the first form reads 10, the second
    // all 16.
    int used = -1;
    std::sscanf(ascii.c_str(), "%d-%d-%d%n", &year, &month, &day, &used);
    if (used != length) {
        used = -1;
        std::sscanf(ascii.c_str(), "%d-%d-%d %d:%d%n", &year, &month, &day, &hour, &minute, &used);
    }
    if (used != length) {
        used = -1;
        std::sscanf(ascii.c_str(), "%d-%d-%d %d:%d:%d%n", &year, &month, &day, &hour, &minute, &second, &used);
    }
    if (used != length) {
        used = -1;
        std::sscanf(ascii.c_str(), "%d-%d-%d %d:%d:%d.%d%n", &year, &month, &day, &hour, &minute, &second, &ms,
                    &used);
    }
    if (used != length)
        return false;
    SYSTEMTIME time {};
    // The ranges are checked while the fields are still int; narrowed to WORD first, a negative
    // number would turn into a large positive one.
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59 || ms < 0 || ms > 999)
        return false;
    time.wYear = WORD(year);
    time.wMonth = WORD(month);
    time.wDay = WORD(day);
    time.wHour = WORD(hour);
    time.wMinute = WORD(minute);
    time.wSecond = WORD(second);
    time.wMilliseconds = WORD(ms);
    // A day past its month's end (2023-02-29) comes back as another day.
    SYSTEMTIME back {};
    if (!SystemTimeToVariantTime(&time, &date) || !VariantTimeToSystemTime(date, &back))
        return false;
    return back.wDay == time.wDay && back.wMonth == time.wMonth;
}

// ---- conversions -------------------------------------------------------------

bool ReadNumber(const VARIANT& value, double& number)
{
    // An empty variant counts as 0, and a true VARIANT_BOOL as -1, not 1. Types without a case
    // here, such as interfaces and arrays, are refused.
    switch (value.vt) {
    case VT_EMPTY: number = 0; return true;
    case VT_I1: number = value.cVal; return true;
    case VT_UI1: number = value.bVal; return true;
    case VT_I2: number = value.iVal; return true;
    case VT_UI2: number = value.uiVal; return true;
    case VT_BOOL: number = value.boolVal; return true;
    case VT_I4: case VT_INT: case VT_ERROR: number = value.lVal; return true;
    case VT_UI4: case VT_UINT: number = value.ulVal; return true;
    case VT_R4: number = value.fltVal; return true;
    case VT_R8: case VT_DATE: number = value.dblVal; return true;
    case VT_I8: number = double(value.llVal); return true;
    case VT_UI8: number = double(value.ullVal); return true;
    // Currency is an integer in ten-thousandths: 12345 is 1.2345.
    case VT_CY: number = double(value.cyVal.int64) / 10000.0; return true;
    case VT_BSTR: {
        std::string ascii;
        for (UINT i = 0; i < SysStringLen(value.bstrVal); ++i) {
            if (value.bstrVal[i] > 0x7F)
                return false;
            ascii += char(value.bstrVal[i]);
        }
        char* end = nullptr;
        number = std::strtod(ascii.c_str(), &end);
        // The number must reach the end of the text, so "12x" is refused, as are an empty or null
        // text, infinities and NaN.
        return !ascii.empty() && end && *end == '\0' && std::isfinite(number);
    }
    default: return false;
    }
}

HRESULT NumberToText(double number, VARTYPE from, BSTR& text)
{
    char buffer[64];
    // Fifteen significant digits hide the binary remainder of a double, so 0.1 prints as "0.1".
    if (from == VT_R4 || from == VT_R8)
        std::snprintf(buffer, sizeof buffer, "%.15g", number);
    else
        std::snprintf(buffer, sizeof buffer, "%.0f", number);
    std::u16string wide(buffer, buffer + std::strlen(buffer));
    text = SysAllocStringLen(wide.data(), UINT(wide.size()));
    return text ? S_OK : E_OUTOFMEMORY;
}

// The number in range of the integer type, or DISP_E_OVERFLOW.
HRESULT StoreInteger(double number, VARTYPE type, VARIANT& out)
{
    // Rounding comes before the range check. In the default mode halves go to the even neighbour:
    // 2.5 becomes 2, while 255.5 becomes 256 and no longer fits VT_UI1.
    const double whole = std::nearbyint(number);
    // NaN fails both comparisons and ends as an overflow, so it does not reach the casts, where
    // the result would be undefined.
    auto fits = [whole](double low, double high) { return whole >= low && whole <= high; };
    switch (type) {
    case VT_I1: if (!fits(-128, 127)) return DISP_E_OVERFLOW; out.cVal = char(whole); break;
    case VT_UI1: if (!fits(0, 255)) return DISP_E_OVERFLOW; out.bVal = uint8_t(whole); break;
    case VT_I2: if (!fits(-32768, 32767)) return DISP_E_OVERFLOW; out.iVal = int16_t(whole); break;
    case VT_UI2: if (!fits(0, 65535)) return DISP_E_OVERFLOW; out.uiVal = USHORT(whole); break;
    case VT_I4: case VT_INT: case VT_ERROR:
        if (!fits(-2147483648.0, 2147483647.0)) return DISP_E_OVERFLOW;
        out.lVal = LONG(whole);
        break;
    case VT_UI4: case VT_UINT: if (!fits(0, 4294967295.0)) return DISP_E_OVERFLOW; out.ulVal = ULONG(whole); break;
    default: return DISP_E_TYPEMISMATCH;
    }
    // Set only after a value was stored, so on failure the variant keeps the type it came with.
    out.vt = type;
    return S_OK;
}

}  // namespace

BSTR SysAllocString(LPCOLESTR text)
{
    if (!text)
        return nullptr;
    return SysAllocStringLen(text, UINT(std::char_traits<char16_t>::length(text)));
}

BSTR SysAllocStringLen(LPCOLESTR text, UINT length)
{
    // Multiplied in 64 bits so a large length cannot wrap. A null text gives a zero-filled string
    // of that length, which the caller can fill in.
    return AllocateText(text, uint64_t(length) * sizeof(OLECHAR));
}

BSTR SysAllocStringByteLen(const char* bytes, UINT length)
{
    return AllocateText(bytes, length);
}

void SysFreeString(BSTR text)
{
    if (text)
        std::free(reinterpret_cast<uint8_t*>(text) - sizeof(uint32_t));
}

UINT SysStringLen(BSTR text)
{
    // Null counts as an empty text, and an odd byte length is rounded down to whole units.
    return text ? ByteLengthOf(text) / sizeof(OLECHAR) : 0;
}

UINT SysStringByteLen(BSTR text)
{
    return text ? ByteLengthOf(text) : 0;
}

void VariantInit(VARIANT* value)
{
    if (!value)
        return;
    std::memset(value, 0, sizeof *value);
}

HRESULT VariantClear(VARIANT* value)
{
    if (!value)
        return E_INVALIDARG;
    // A VT_BYREF variant only points at storage somebody else owns, so nothing is freed for it.
    if (!(value->vt & VT_BYREF)) {
        // The array flag is tested first because it is combined with the element type: VT_ARRAY |
        // VT_BSTR equals neither VT_BSTR nor an interface type.
        if (value->vt & VT_ARRAY)
            SafeArrayDestroy(value->parray);
        else if (value->vt == VT_BSTR)
            SysFreeString(value->bstrVal);
        else if ((value->vt == VT_DISPATCH || value->vt == VT_UNKNOWN) && value->punkVal)
            value->punkVal->Release();
    }
    VariantInit(value);
    return S_OK;
}

HRESULT VariantCopy(VARIANT* target, const VARIANT* source)
{
    if (!target || !source)
        return E_INVALIDARG;
    if (target == source)
        return S_OK;
    // The copy is completed in a local, so a failed allocation leaves the target as it was. For
    // VT_BYREF the pointer alone is copied and both variants refer to the same storage.
    VARIANT copy = *source;
    if (!(source->vt & VT_BYREF)) {
        if (source->vt & VT_ARRAY) {
            copy.parray = nullptr;
            if (source->parray) {
                const HRESULT hr = SafeArrayCopy(source->parray, &copy.parray);
                if (FAILED(hr))
                    return hr;
            }
        } else if (source->vt == VT_BSTR && source->bstrVal) {
            copy.bstrVal = SysAllocStringByteLen(reinterpret_cast<const char*>(source->bstrVal),
                                                 SysStringByteLen(source->bstrVal));
            if (!copy.bstrVal)
                return E_OUTOFMEMORY;
        } else if ((source->vt == VT_DISPATCH || source->vt == VT_UNKNOWN) && source->punkVal) {
            source->punkVal->AddRef();
        }
    }
    // The target is cleared only now, since the source may lie inside something it owns, such as
    // an element of its array.
    VariantClear(target);
    *target = copy;
    return S_OK;
}

// Copies like VariantCopy, but reads a VT_BYREF source through its pointer, so the target owns a
// value of its own.
HRESULT VariantCopyInd(VARIANT* target, const VARIANT* source)
{
    if (!target || !source)
        return E_INVALIDARG;
    if (!(source->vt & VT_BYREF))
        return VariantCopy(target, source);
    const VARTYPE type = VARTYPE(source->vt & ~VT_BYREF);
    if (!source->byref)
        return E_INVALIDARG;
    if (type == VT_VARIANT)
        return VariantCopy(target, source->pvarVal);
    // This variant borrows the referenced value and must not be cleared: that would free what the
    // reference's owner still holds. VariantCopy makes the owned copy from it.
    VARIANT plain;
    VariantInit(&plain);
    plain.vt = type;
    if (type & VT_ARRAY) {
        plain.parray = *source->pparray;
    } else {
        const ULONG size = ElementSize(type);
        if (!size)
            return DISP_E_BADVARTYPE;
        // The variant's value members share one address, so bytes written at llVal are read back
        // through the member that fits the type.
        std::memcpy(&plain.llVal, source->byref, size);
    }
    return VariantCopy(target, &plain);
}

HRESULT VariantChangeType(VARIANT* target, const VARIANT* source, USHORT, VARTYPE type)
{
    if (!target || !source)
        return E_INVALIDARG;
    // Works on its own copy with references resolved, so target and source may be the same
    // variant.
    VARIANT from;
    VariantInit(&from);
    HRESULT hr = VariantCopyInd(&from, source);
    if (FAILED(hr))
        return hr;
    VARIANT out;
    VariantInit(&out);
    double number = 0;
    if (from.vt == type) {
        out = from;
        // The value has moved to out; emptying from keeps the VariantClear below from freeing it a
        // second time.
        VariantInit(&from);
    } else if (type == VT_BSTR) {
        hr = ReadNumber(from, number) ? NumberToText(number, from.vt, out.bstrVal) : DISP_E_TYPEMISMATCH;
        // A true value was first written as the number "-1"; that text is freed and replaced by
        // the word.
        if (from.vt == VT_BOOL && SUCCEEDED(hr)) {
            SysFreeString(out.bstrVal);
            out.bstrVal = SysAllocString(from.boolVal ? u"True" : u"False");
            hr = out.bstrVal ? S_OK : E_OUTOFMEMORY;
        }
        // Set on failure too, which is harmless: bstrVal is then null and VariantClear accepts
        // that.
        out.vt = VT_BSTR;
    } else if (type == VT_DATE && from.vt == VT_BSTR) {
        // Dates in text need their own branch before the numeric ones, since "2023-05-01" is not a
        // number to ReadNumber.
        std::u16string text(from.bstrVal ? from.bstrVal : u"", SysStringLen(from.bstrVal));
        out.vt = VT_DATE;
        hr = TextToDate(text, out.date) ? S_OK : DISP_E_TYPEMISMATCH;
    } else if (!ReadNumber(from, number)) {
        // When ReadNumber succeeds instead, number is set for the branches that follow.
        hr = DISP_E_TYPEMISMATCH;
    } else if (type == VT_R8 || type == VT_DATE) {
        out.vt = type;
        out.dblVal = number;
    } else if (type == VT_R4) {
        out.vt = VT_R4;
        out.fltVal = float(number);
    } else if (type == VT_BOOL) {
        out.vt = VT_BOOL;
        out.boolVal = number != 0 ? VARIANT_TRUE : VARIANT_FALSE;
    } else {
        hr = StoreInteger(number, type, out);
    }
    VariantClear(&from);
    if (FAILED(hr)) {
        VariantClear(&out);
        return hr;
    }
    // Only a successful conversion touches the target; on an error it still holds its old value.
    VariantClear(target);
    *target = out;
    return S_OK;
}

SAFEARRAY* SafeArrayCreate(VARTYPE type, UINT dims, const SAFEARRAYBOUND* bounds)
{
    const ULONG size = ElementSize(type);
    // The limit of 64 dimensions matches the fixed bounds array in SafeArrayCopy; raise both
    // together.
    if (!size || dims == 0 || dims > 64 || !bounds)
        return nullptr;
    uint64_t count = 1;
    for (UINT i = 0; i < dims; ++i) {
        count *= bounds[i].cElements;
        // Checked after each factor: the bytes so far are at most 2^28 and the next factor is
        // below 2^32, so the product stays under 2^60 and cannot wrap.
        if (count * size > kMaxBytes)
            return nullptr;
    }
    const size_t header = offsetof(ArrayBlock, array) + offsetof(SAFEARRAY, rgsabound) + dims * sizeof(SAFEARRAYBOUND);
    auto* block = static_cast<ArrayBlock*>(std::calloc(1, header));
    if (!block)
        return nullptr;
    // An empty array still gets room for one element, so null means failure only. Zeroed storage
    // is also a valid empty element: a null text or interface, or a VT_EMPTY variant.
    void* data = std::calloc(count ? count : 1, size);
    if (!data) {
        std::free(block);
        return nullptr;
    }
    block->type = type;
    SAFEARRAY& array = block->array;
    array.cDims = USHORT(dims);
    array.cbElements = size;
    array.pvData = data;
    array.fFeatures = FADF_HAVEVARTYPE | (type == VT_BSTR ? FADF_BSTR : 0) | (type == VT_VARIANT ? FADF_VARIANT : 0) |
                      (type == VT_DISPATCH ? FADF_DISPATCH : 0) | (type == VT_UNKNOWN ? FADF_UNKNOWN : 0);
    // The record keeps the last dimension first, as the system's does.
    for (UINT i = 0; i < dims; ++i)
        array.rgsabound[i] = bounds[dims - 1 - i];
    return &array;
}

SAFEARRAY* SafeArrayCreateVector(VARTYPE type, LONG lowerBound, ULONG count)
{
    const SAFEARRAYBOUND bound {count, lowerBound};
    return SafeArrayCreate(type, 1, &bound);
}

HRESULT SafeArrayDestroy(SAFEARRAY* array)
{
    if (!array)
        return S_OK;
    // A locked array is refused and stays whole, as somebody may still use the pointer from
    // SafeArrayAccessData.
    if (array->cLocks)
        return MakeHResult(0x8002000Du);  // DISP_E_ARRAYISLOCKED
    ArrayBlock* block = BlockOf(array);
    const uint64_t count = ElementCount(array);
    auto* data = static_cast<uint8_t*>(array->pvData);
    // Each element must give up its text, reference or variant before the storage goes.
    for (uint64_t i = 0; i < count; ++i)
        ClearElement(block->type, data + i * array->cbElements);
    std::free(array->pvData);
    std::free(block);
    return S_OK;
}

HRESULT SafeArrayGetVartype(SAFEARRAY* array, VARTYPE* type)
{
    if (!array || !type)
        return E_INVALIDARG;
    *type = BlockOf(array)->type;
    return S_OK;
}

UINT SafeArrayGetDim(SAFEARRAY* array)
{
    return array ? array->cDims : 0;
}

HRESULT SafeArrayGetLBound(SAFEARRAY* array, UINT dim, LONG* bound)
{
    if (!array || !bound)
        return E_INVALIDARG;
    // Dimensions count from 1, and the record keeps them last to first: of three, dimension 1 is
    // rgsabound[2].
    if (dim < 1 || dim > array->cDims)
        return DISP_E_BADINDEX;
    *bound = array->rgsabound[array->cDims - dim].lLbound;
    return S_OK;
}

HRESULT SafeArrayGetUBound(SAFEARRAY* array, UINT dim, LONG* bound)
{
    if (!array || !bound)
        return E_INVALIDARG;
    if (dim < 1 || dim > array->cDims)
        return DISP_E_BADINDEX;
    // Five elements from 0 end at 4; an empty dimension from 0 gives -1, one below its lower
    // bound.
    const SAFEARRAYBOUND& b = array->rgsabound[array->cDims - dim];
    *bound = LONG(int64_t(b.lLbound) + int64_t(b.cElements) - 1);
    return S_OK;
}

HRESULT SafeArrayGetElement(SAFEARRAY* array, const LONG* indices, void* element)
{
    if (!array || !indices || !element)
        return E_INVALIDARG;
    const uint8_t* at = ElementAt(array, indices);
    if (!at)
        return DISP_E_BADINDEX;
    // The caller receives its own copy to free. What the storage held before is overwritten
    // without being released.
    return CopyElement(BlockOf(array)->type, element, at, array->cbElements);
}

HRESULT SafeArrayPutElement(SAFEARRAY* array, const LONG* indices, const void* element)
{
    if (!array || !indices || !element)
        return E_INVALIDARG;
    uint8_t* at = ElementAt(array, indices);
    if (!at)
        return DISP_E_BADINDEX;
    const VARTYPE type = BlockOf(array)->type;
    // Texts and interfaces are passed as themselves, other types by address.
    const void* pointer = element;
    // For these types element is the text or interface itself, while CopyElement reads through an
    // address, so it is given the address of the local pointer.
    const bool byValue = type == VT_BSTR || type == VT_DISPATCH || type == VT_UNKNOWN;
    // Copy first, so an element put onto itself survives.
    alignas(VARIANT) uint8_t copy[sizeof(VARIANT)];
    const HRESULT hr = CopyElement(type, copy, byValue ? &pointer : element, array->cbElements);
    if (FAILED(hr))
        return hr;
    ClearElement(type, at);
    // The bytes move the copy's ownership into the array, so the local buffer must not be cleared
    // afterwards.
    std::memcpy(at, copy, array->cbElements);
    return S_OK;
}

HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data)
{
    if (!array || !data)
        return E_INVALIDARG;
    // Each successful call needs a matching SafeArrayUnaccessData, or SafeArrayDestroy will keep
    // refusing the array.
    ++array->cLocks;
    *data = array->pvData;
    return S_OK;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* array)
{
    // A call without a lock is refused, so the count cannot go below zero.
    if (!array || array->cLocks == 0)
        return E_UNEXPECTED;
    --array->cLocks;
    return S_OK;
}

HRESULT SafeArrayCopy(SAFEARRAY* source, SAFEARRAY** target)
{
    if (!source || !target)
        return E_INVALIDARG;
    *target = nullptr;
    if (source->cDims == 0 || source->cDims > 64)
        return E_INVALIDARG;
    const VARTYPE type = BlockOf(source)->type;
    SAFEARRAYBOUND bounds[64] = {};
    // Turned back to first-to-last order, because SafeArrayCreate reverses the bounds again.
    for (USHORT i = 0; i < source->cDims; ++i)
        bounds[i] = source->rgsabound[source->cDims - 1 - i];
    SAFEARRAY* copy = SafeArrayCreate(type, source->cDims, bounds);
    if (!copy)
        return E_OUTOFMEMORY;
    const uint64_t count = ElementCount(source);
    // Both arrays have the same shape, so copying in storage order needs no indices.
    for (uint64_t i = 0; i < count; ++i) {
        const HRESULT hr = CopyElement(type, static_cast<uint8_t*>(copy->pvData) + i * source->cbElements,
                                       static_cast<const uint8_t*>(source->pvData) + i * source->cbElements,
                                       source->cbElements);
        if (FAILED(hr)) {
            // Elements not reached yet are still zero, so destroying the partial copy releases
            // only what was copied.
            SafeArrayDestroy(copy);
            return hr;
        }
    }
    *target = copy;
    return S_OK;
}

INT VariantTimeToSystemTime(DATE date, SYSTEMTIME* time)
{
    // NaN and infinities are refused here, before the casts to integers below.
    if (!time || !std::isfinite(date) || date < kMinDate || date > kMaxDate)
        return 0;
    // Negative dates keep the time of day as a positive fraction.
    double days = std::trunc(date);
    // For -1.25 the day is -1 and the fraction 0.25, which is 1899-12-29 06:00.
    double fraction = std::fabs(date - days);
    // Rounded, not cut off, because fractions such as 1/3 (08:00) have no exact binary form.
    int64_t ms = int64_t(std::llround(fraction * 86400000.0));
    if (ms >= 86400000) {
        ms -= 86400000;
        days += date < 0 ? -1 : 1;
    }
    int64_t year = 0;
    unsigned month = 0, day = 0;
    // Moves the day count to 1970: date 25569 becomes 0, which is 1970-01-01.
    const int64_t civil = int64_t(days) + kDateEpoch;
    CivilFromDays(civil, year, month, day);
    time->wYear = WORD(year);
    time->wMonth = WORD(month);
    time->wDay = WORD(day);
    // The added 7 keeps days before 1970 from giving a negative remainder: -1 gives (6 + 7 + 4) %
    // 7 = 3, a Wednesday.
    time->wDayOfWeek = WORD(((civil % 7) + 7 + 4) % 7);  // 1970-01-01 was a Thursday
    time->wHour = WORD(ms / 3600000);
    // Each field drops the larger units by remainder: 45296789 ms is 754 minutes, 754 % 60 = 34,
    // in 12:34:56.789.
    time->wMinute = WORD(ms / 60000 % 60);
    time->wSecond = WORD(ms / 1000 % 60);
    time->wMilliseconds = WORD(ms % 1000);
    return 1;
}

INT SystemTimeToVariantTime(const SYSTEMTIME* time, DATE* date)
{
    // Days up to 31 pass for every month and roll over, so 2023-02-29 becomes 1 March; TextToDate
    // relies on this to detect them.
    if (!time || !date || time->wYear < 100 || time->wYear > 9999 || time->wMonth < 1 || time->wMonth > 12 ||
        time->wDay < 1 || time->wDay > 31 || time->wHour > 23 || time->wMinute > 59 || time->wSecond > 59)
        return 0;
    const double days = double(DaysFromCivil(time->wYear, time->wMonth, time->wDay) - kDateEpoch);
    // The fraction is taken away from negative days, mirroring VariantTimeToSystemTime: 06:00 on
    // day -1 is stored as -1.25.
    const double fraction =
        (time->wHour * 3600.0 + time->wMinute * 60.0 + time->wSecond + time->wMilliseconds / 1000.0) / 86400.0;
    *date = days >= 0 ? days + fraction : days - fraction;
    return 1;
}
