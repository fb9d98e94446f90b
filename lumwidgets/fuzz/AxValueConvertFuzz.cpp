// Fuzzes the ActiveX value conversion in both directions, hunting for
// crashes, reads past buffers, leaks and double frees: VARIANTs built from
// the input (numbers, texts, by-reference values, arrays of every element
// type, nested variants) go to script values untyped and under random
// declared types, and script values built from the input (numbers, texts,
// binary blocks, arrays, references) go to VARIANTs under random declared
// types with by-reference storage, and are written back into references.
// It aborts when a text comes back as something other than engine text,
// or when engine text in shortest forms sent untyped does not come back as
// the same text.
#include "lumwidgets/ActiveX/Cy_AxValueConvert.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumbase/value/Cy_VariantArray.h"

#include "FuzzLaws.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

using lum_fuzz_laws::Check;
using lum_fuzz_laws::IsEngineText;
using lum_fuzz_laws::IsShortestEngineText;

// Reads the input front to back; past its end everything reads 0.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    // The first byte is the highest: 01 02 03 04 gives 0x01020304, and a word cut off by the end
    // of the input is filled with zeros.
    uint32_t Word()
    {
        uint32_t word = 0;
        for (int i = 0; i < 4; ++i)
            word = word << 8 | Byte();
        return word;
    }
    // Any 16-bit unit may come out, zeros and unpaired surrogates included.
    std::u16string Units(size_t most)
    {
        std::u16string units;
        const size_t count = Byte() % (most + 1);
        for (size_t i = 0; i < count; ++i)
            units += char16_t(Byte() << 8 | Byte());
        return units;
    }
    std::string Bytes(size_t most)
    {
        std::string bytes;
        const size_t count = Byte() % (most + 1);
        for (size_t i = 0; i < count; ++i)
            bytes += char(Byte());
        return bytes;
    }
    bool Done() const { return m_at >= m_size; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

// The order matters: ArrayOf draws nested values from the first twelve entries and FromVariants
// draws its plain types from the first twenty-four. The last five serve only as declared types, so
// a new entry near the front shifts what those two can pick.
constexpr VARTYPE kTypes[] = {
    VT_EMPTY, VT_NULL, VT_I2, VT_I4, VT_R4, VT_R8, VT_CY, VT_DATE, VT_BSTR, VT_DISPATCH, VT_ERROR, VT_BOOL,
    VT_VARIANT, VT_UNKNOWN, VT_DECIMAL, VT_I1, VT_UI1, VT_UI2, VT_UI4, VT_I8, VT_UI8, VT_INT, VT_UINT, VT_VOID,
    VT_USERDEFINED, cy_ax::kEnum, cy_ax::kColor, cy_ax::kFont, cy_ax::kPicture};

VARTYPE DeclaredType(Reader& in)
{
    // One byte gives both the type and the by-reference bit. 0x80 is 128, and 128 % 29 = 12 picks
    // VT_VARIANT, which then gets VT_BYREF; 0x8D picks the enumeration, which has a by-reference
    // constant of its own instead of the flag.
    const uint8_t pick = in.Byte();
    VARTYPE type = kTypes[pick % std::size(kTypes)];
    if (pick & 0x80)
        type = VARTYPE(type == cy_ax::kEnum ? cy_ax::kEnumByRef : (type | VT_BYREF));
    return type;
}

// A VARIANT of a plain type with bits from the input; texts are real BSTRs.
void PlainVariant(Reader& in, VARTYPE type, VARIANT& out)
{
    VariantInit(&out);
    if (type == VT_BSTR) {
        const std::u16string units = in.Units(16);
        // The length is passed along, so zero units inside the text are kept.
        out.bstrVal = SysAllocStringLen(units.data(), UINT(units.size()));
    } else if (type != VT_DISPATCH && type != VT_UNKNOWN && type != VT_VARIANT && type != VT_DECIMAL) {
        // Eight bytes fill the value whichever number type reads it. Interface types are kept out
        // because VariantClear would call Release through the random bits.
        const uint64_t bits = uint64_t(in.Word()) << 32 | in.Word();
        std::memcpy(&out.llVal, &bits, sizeof bits);
    }
    // VT_VARIANT is not valid on its own, only with an array or by-reference flag, so a plain one
    // becomes VT_EMPTY.
    out.vt = type == VT_VARIANT ? VT_EMPTY : type;
}

SAFEARRAY* ArrayOf(Reader& in, VARTYPE element)
{
    // The lower bound lies between -128 and 127 and there may be no elements at all.
    SAFEARRAY* array = SafeArrayCreateVector(element, LONG(int8_t(in.Byte())), in.Byte() % 6);
    if (!array)
        return nullptr;
    for (ULONG i = 0; i < array->rgsabound[0].cElements; ++i) {
        VARIANT value;
        // A variant element takes one of the first twelve types, which leaves out VT_VARIANT, so
        // nesting stops at one level.
        PlainVariant(in, element == VT_VARIANT ? kTypes[in.Byte() % 12] : element, value);
        // Indices count from the lower bound: with a bound of -3 and four elements they run from
        // -3 to 0.
        const LONG index = array->rgsabound[0].lLbound + LONG(i);
        // The call wants a different pointer for each kind: the VARIANT itself, the BSTR itself,
        // or the address of the number.
        if (element == VT_VARIANT)
            SafeArrayPutElement(array, &index, &value);
        else if (element == VT_BSTR)
            SafeArrayPutElement(array, &index, value.bstrVal);
        else
            SafeArrayPutElement(array, &index, &value.llVal);
        // The array took its own copy, so this one is released here.
        VariantClear(&value);
    }
    return array;
}

void CheckText(const Cy_Variant& value)
{
    if (value.GetTag() == CY_VT_STRING)
        Check(IsEngineText(value.ToString()));
}

// Sends one VARIANT to script values twice, untyped and under a declared type, and then sends the
// untyped result back. Shape 0 is a plain value, 1 a reference, 2 and 3 are arrays.
void FromVariants(Reader& in, const Cy_AxEnumInfoArray& enums, const Cy_AxParamInfo& enumType)
{
    VARIANT value;
    VARIANT inner;
    // Initialised for every shape, since the clear at the end runs whether or not inner was used.
    VariantInit(&inner);
    const uint8_t shape = in.Byte() % 4;
    const VARTYPE type = kTypes[in.Byte() % 24];
    if (shape == 0) {
        PlainVariant(in, type, value);
    } else if (shape == 1) {
        // By reference to a plain value kept in inner.
        PlainVariant(in, type, inner);
        VariantInit(&value);
        value.vt = VARTYPE(VT_BYREF | (type == VT_VARIANT ? VT_VARIANT : inner.vt));
        // A reference to a variant points at the whole VARIANT, any other at the value inside it.
        value.byref = type == VT_VARIANT ? static_cast<void*>(&inner) : static_cast<void*>(&inner.llVal);
    } else {
        static constexpr VARTYPE kElements[] = {VT_I1, VT_UI1, VT_I2, VT_I4, VT_R4, VT_R8, VT_BSTR, VT_BOOL,
                                                VT_VARIANT, VT_CY, VT_DATE, VT_UI4, VT_ERROR};
        const VARTYPE element = kElements[in.Byte() % std::size(kElements)];
        VariantInit(&value);
        value.parray = ArrayOf(in, element);
        value.vt = VARTYPE(VT_ARRAY | (shape == 3 ? element : VT_VARIANT));
        // Shape 2 labels the array with the type it reports itself, shape 3 with the one asked
        // for. If no array could be made, the variant keeps its array type with a null pointer.
        if (shape == 2 && value.parray) {
            VARTYPE actual = 0;
            SafeArrayGetVartype(value.parray, &actual);
            value.vt = VARTYPE(VT_ARRAY | actual);
        }
    }
    Cy_Variant untyped;
    Cy_AxValueConvert::FromVariant(nullptr, &enums, value, untyped);
    CheckText(untyped);
    Cy_AxParamInfo declared;
    declared.valueType = DeclaredType(in);
    declared.enumList = enumType.enumList;
    Cy_Variant typed;
    Cy_AxValueConvert::FromTypedVariant(nullptr, &declared, &enums, value, typed);
    CheckText(typed);
    // And back again, untyped.
    VARIANT again;
    VariantInit(&again);
    Cy_AxValueConvert::ToVariant(&enums, untyped, again);
    VariantClear(&again);
    // A by-reference value owns nothing; what it points at belongs to inner and is released once,
    // just below.
    if (!(value.vt & VT_BYREF))
        VariantClear(&value);
    VariantClear(&inner);
}

// A spent input gives the integer 0.
Cy_Variant ScriptValue(Reader& in)
{
    switch (in.Byte() % 7) {
    case 0: return Cy_Variant(int32_t(in.Word()));
    // Dividing by 7 gives mostly endless fractions, such as 1 / 7, and whole numbers for multiples
    // of 7.
    case 1: return Cy_Variant(double(int32_t(in.Word())) / 7.0);
    case 2: return Cy_Variant(bool(in.Byte() & 1));
    case 3: {
        Cy_Variant blob;
        const std::string bytes = in.Bytes(12);
        blob.SetBinary(reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
        return blob;
    }
    case 4: {
        Cy_VariantArray list;
        // Up to three texts, each ending at its first zero byte because only a pointer is passed.
        for (int i = in.Byte() % 4; i > 0; --i)
            (void)list.Add(Cy_Variant(Cy_XString(in.Bytes(8).c_str())));
        Cy_Variant array;
        array.Set(list);
        return array;
    }
    case 5: return Cy_Variant();
    default: {
        // Built with its length, unlike the array's texts, so a zero byte need not end it.
        const std::string bytes = in.Bytes(24);
        return Cy_Variant(Cy_XString(bytes.data(), int(bytes.size())));
    }
    }
}

// Sends a script value to a VARIANT under a declared type, reads it back, and overwrites it with a
// second script value before anything is released.
void ToVariants(Reader& in, const Cy_AxEnumInfoArray& enums, const Cy_AxParamInfo& enumType)
{
    Cy_Variant value = ScriptValue(in);
    Cy_Variant reference;
    reference.SetReference(&value);
    const bool byReference = in.Byte() & 1;
    Cy_AxParamInfo declared;
    declared.valueType = DeclaredType(in);
    declared.enumList = enumType.enumList;
    VARIANT arg, storage;
    VariantInit(&arg);
    // arg may refer to what storage holds, so storage has to last through the read and the
    // write-back, and is cleared after arg.
    VariantInit(&storage);
    Cy_AxValueConvert::ToTypedVariant(nullptr, &declared, &enums, byReference ? &reference : &value, arg, storage);
    Cy_Variant back;
    Cy_AxValueConvert::FromVariant(nullptr, &enums, arg, back);
    CheckText(back);
    // Drawn separately, so its kind need not match what arg holds.
    const Cy_Variant written = ScriptValue(in);
    Cy_AxValueConvert::WriteBackVariant(&enums, &written, arg);
    VariantClear(&arg);
    VariantClear(&storage);

    // Engine text sent untyped comes back as the same text.
    const Cy_XString sent = value.GetTag() == CY_VT_STRING ? value.ToString() : Cy_XString();
    // The round trip is promised only for non-empty text in shortest forms; comparing strlen with
    // the length leaves out texts with a zero byte inside.
    if (!sent.IsEmpty() && IsShortestEngineText(sent) &&
        std::strlen(sent.GetString()) == size_t(sent.GetLength())) {
        VARIANT text;
        VariantInit(&text);
        // A refused conversion is not a failed check, but text is cleared either way.
        if (Cy_AxValueConvert::ToVariant(&enums, value, text) == 0) {
            Cy_Variant same;
            Cy_AxValueConvert::FromVariant(nullptr, &enums, text, same);
            Check(same.ToString() == value.ToString());
        }
        VariantClear(&text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    // Built on the first input that gets this far and shared by the later ones. It is never
    // deleted, and the static pointer keeps it reachable.
    static Cy_AxEnumInfoArray* const enums = [] {
        auto* list = new Cy_AxEnumInfoArray;
        Cy_AxEnumInfoArrayObject* made = list->Create();
        (void)(made && made->Append("alpha", 1) && made->Append("beta", 2) && made->Append("gamma", -4));
        return list;
    }();
    Cy_AxParamInfo enumType;
    enumType.enumList = *enums;
    Reader in(data, size);
    // At most 32 conversions per input. The end is tested only between steps, so a step that runs
    // out midway finishes on zeros.
    for (int steps = 0; steps < 32 && !in.Done(); ++steps) {
        if (in.Byte() & 1)
            FromVariants(in, *enums, enumType);
        else
            ToVariants(in, *enums, enumType);
    }
    return 0;
}
