// The script "Buffer" object: its class object, member maps, script methods
// and the named variables scripts add to it.
#include "lumbase/object/Cy_BufferedObject.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstring>
#include <memory>
#include <new>

namespace {

// Gives scripts a growable byte buffer with calls to append, insert, remove and read bytes,
// numbers and text, plus named variables of their own. The two tables bind script names to member
// functions, which read their arguments through HasArgs and Arg, work on m_content, and return a
// status code while the script's value goes into result. Numbers are stored lowest byte first on
// every platform, so getInteger and getReal read back what appendInteger and appendReal wrote at
// the same position. appendText and getText take their code page from an argument or the buffer's
// byte order mark, with the locale's as the fallback.
constexpr _MAP_OBJPROP_INFO kBufferProps[] = {
    CyPropRow<&Cy_BufferedObject::get_length>("length", 102, CY_PROPFLAG_READONLY),
    CyPropRow<&Cy_BufferedObject::get_data, &Cy_BufferedObject::set_data>("data", 103),
};

// Each row fixes its member function as a template argument. The bracketed parts of the signature
// texts are the arguments a script may leave out; the methods enforce the rest themselves by
// testing argc.
constexpr _MAP_OBJMETHOD_INFO kBufferMethods[] = {
    CyMethodRow<&Cy_BufferedObject::method_constructor>("constructor", "constructor([variant [, strCodepage]])", 1000, 1),
    CyMethodRow<&Cy_BufferedObject::method_appendBuffer>("appendBuffer", "appendBuffer(objBuffer [, nSize])", 1001, 2),
    CyMethodRow<&Cy_BufferedObject::method_appendByte>("appendByte", "appendByte(byteCode)", 1002, 1),
    CyMethodRow<&Cy_BufferedObject::method_appendInteger>("appendInteger", "appendInteger(nNum)", 1003, 1),
    CyMethodRow<&Cy_BufferedObject::method_appendReal>("appendReal", "appendReal(dNum)", 1004, 1),
    CyMethodRow<&Cy_BufferedObject::method_appendText>(
        "appendText", "appendText(strData [, strCodepage])\nappendText(strData [, nCodepage])", 1005, 1),
    CyMethodRow<&Cy_BufferedObject::method_appendUTF16>("appendUTF16", "appendUTF16(strData)", 1006, 1),
    CyMethodRow<&Cy_BufferedObject::method_appendUTF8>("appendUTF8", "appendUTF8(strData)", 1007, 1),
    CyMethodRow<&Cy_BufferedObject::method_isEmpty>("isEmpty", "isEmpty()", 1008, 0),
    CyMethodRow<&Cy_BufferedObject::method_clear>("clear", "clear()", 1009, 0),
    CyMethodRow<&Cy_BufferedObject::method_remove>("remove", "remove(nPos [, nSize])", 1010, 2),
    CyMethodRow<&Cy_BufferedObject::method_getBOM>("getBOM", "getBOM()", 1011, 1),
    CyMethodRow<&Cy_BufferedObject::method_getByte>("getByte", "getByte(nPos)", 1012, 1),
    CyMethodRow<&Cy_BufferedObject::method_getInteger>("getInteger", "getInteger(nPos)", 1014, 1),
    CyMethodRow<&Cy_BufferedObject::method_getReal>("getReal", "getReal(nPos)", 1015, 1),
    CyMethodRow<&Cy_BufferedObject::method_getSubBuffer>("getSubBuffer", "getSubBuffer(nPos [, nSize])", 1016, 2),
    CyMethodRow<&Cy_BufferedObject::method_getText>(
        "getText", "getTextPos [, nSize [, strCodepage]])\ngetText(nPos [, nSize [, nCodepage]])", 1017, 2),
    CyMethodRow<&Cy_BufferedObject::method_getUTF16>("getUTF16", "getUTF16(nPos [, nSize])", 1018, 2),
    CyMethodRow<&Cy_BufferedObject::method_getUTF8>("getUTF8", "getUTF8(nPos [, nSize])", 1019, 2),
    CyMethodRow<&Cy_BufferedObject::method_insertBuffer>("insertBuffer", "insertBuffer(nPos, objBuffer [, nSize])",
                                                         1020, 3),
    CyMethodRow<&Cy_BufferedObject::method_setBOM>("setBOM", "setBOM(strCodepage)\nsetBOM(nCodepage)", 1021, 1),
};

// Unknown names set through the object go on to Cy_Object; adding a present
// name replaces its value. Variable flag bit 0 hides a variable from
// enumeration (bit 1 makes it undeletable, as in every variable scope);
// property rows with the flag bits 0x30088 are hidden.
constexpr Cy_VariableScopeRules kBufferScope = {
    .unknownSetFallsThrough = true,
    .addReplaces = true,
    .deleteAndEnumerate = true,
    .hiddenPropertyFlags = 0x30000u | 0x88u,
    .hiddenVariableAttrib = 0x01,
    .skipUnnamedVariables = false,
};

// The argument at index, looked through a reference; EMPTY when absent.
const Cy_Variant& Arg(const Cy_Variant* args, int argc, int index)
{
    // Also covers a null args, so optional arguments can be read without a test first. The result
    // refers into args or to the shared null value and must not be kept beyond the call.
    if (!args || index < 0 || index >= argc)
        return Cy_Variant::_CyNullVariant;
    return args[index].Deref();
}

bool HasArgs(const Cy_Variant* args, int argc, int needed)
{
    // Tests only the number of arguments, not their types. A null args fails whatever argc says.
    return args && argc >= needed;
}

// An INT32 is the number itself; anything else is a name to look up.
uint32_t CodePageArg(const Cy_Variant& value)
{
    // Only the INT32 tag counts as a number. A code page given as a double is turned into text and
    // looked up as a name.
    if (value.GetTag() == CY_VT_INT32)
        return static_cast<uint32_t>(value.GetInt32Raw());
    const Cy_XString name = value.ToString();
    return cy_findcodepage(name.GetString() ? name.GetString() : "");
}

uint32_t LocaleIfZero(uint32_t codePage)
{
    // Zero stands for no code page chosen, whether the argument was absent or the source gave 0.
    // LocaleIfZero(1200) stays 1200; LocaleIfZero(0) asks for the locale's.
    return codePage ? codePage : CyGetLocaleCP();
}

// Bytes from outside as engine text: standard UTF-8 with its 4-byte
// characters turned into the engine's surrogate form.
Cy_XString TextFromUtf8(const unsigned char* bytes, int length)
{
    const char* text = reinterpret_cast<const char*>(bytes);
    if (length <= 0)
        return Cy_XString();
    // Text without 4-byte characters needs no conversion and is taken as it is.
    if (!CyHasFourByteChars(text, length))
        return Cy_XString(text, length);
    Cy_XString out;
    // Converts in two passes: the call with a null destination only measures, the second writes
    // into exactly that much room. If the room cannot be had, the text stays empty.
    if (char* dst = out.SetDataLength(CyUtf8ToXChars(nullptr, text, length)))
        CyUtf8ToXChars(dst, text, length);
    return out;
}

// UTF-16LE code units up to the first U+0000.
Cy_XString TextFromUtf16(const unsigned char* bytes, int length)
{
    // Length is in bytes, so an odd last byte is dropped: 5 bytes give 2 units.
    const int units = length / 2;
    if (units <= 0)
        return Cy_XString();
    // The buffer's length is up to the script, so a failed allocation yields an empty text here
    // and does not throw.
    std::unique_ptr<char16_t[]> text(new (std::nothrow) char16_t[static_cast<size_t>(units)]);
    if (!text)
        return Cy_XString();
    int n = 0;
    for (; n < units; ++n) {
        // Joining two bytes, low one first, works at any address, including an odd position in the
        // buffer, and on any byte order: 41 00 becomes U+0041.
        const char16_t unit = static_cast<char16_t>(bytes[2 * n] | (bytes[2 * n + 1] << 8));
        if (!unit)
            break;
        text[n] = unit;
    }
    return Cy_XString(text.get(), n);
}

Cy_BufferedObject* BufferOf(const Cy_Variant& value)
{
    // Tests the value as given, without following a reference, so callers pass what Arg returned.
    // Objects of other types give null, which callers treat as not a Buffer.
    if (value.GetTag() != CY_VT_OBJECT)
        return nullptr;
    return dynamic_cast<Cy_BufferedObject*>(value.GetObjectRaw());
}

}  // namespace

// Buffer objects are value objects: class flag 1.
CY_IMPLEMENT_CLASS_OBJECT(Cy_BufferedObject, Cy_Object, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_BufferedObject, Cy_Object, kBufferProps, kBufferMethods)

std::span<const _MAP_OBJPROP_INFO> Cy_BufferedObject::GetPropertyTable()
{
    // The span views a constant table with static storage, so it stays valid after the call.
    return kBufferProps;
}

std::span<const _MAP_OBJMETHOD_INFO> Cy_BufferedObject::GetMethodTable()
{
    return kBufferMethods;
}

Cy_BufferedObject::Cy_BufferedObject() : Cy_VariableScopeObject(kBufferScope) {}

// Takes over content's bytes as the starting content and begins with no script variables of its
// own.
Cy_BufferedObject::Cy_BufferedObject(const Cy_Buffer& content)
    : Cy_VariableScopeObject(kBufferScope), m_content(content)
{
}

Cy_BufferedObject::~Cy_BufferedObject()
{
    // The variables and the bytes are let go while the class object is still held; that reference
    // is given up last.
    m_variables.Release();
    m_content.Set(nullptr, 0);
    m_classObject.Release();
}

const char* Cy_BufferedObject::GetTypeName() const
{
    return _TypeName();
}

Cy_ClassObjectBase* Cy_BufferedObject::GetClassObjectBase() const
{
    return m_classObject.Get();
}

void Cy_BufferedObject::SetClassObjectBase(const Cy_ClassObjectBase* classObject)
{
    // The member holds a non-const pointer while the interface passes a const one, hence the cast.
    m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
}

Cy_BufferedObject* Cy_BufferedObject::Create()
{
    // Goes through the class object when there is one, and constructs directly only without it.
    // The static_cast relies on this class object making Cy_BufferedObject instances and nothing
    // else.
    Cy_BufferedObjectClassObject* classObject = GetClassObject();
    if (!classObject)
        return new Cy_BufferedObject;
    return static_cast<Cy_BufferedObject*>(classObject->CreateInstanceObject());
}

Cy_ClassObjectBase* CyBufferClassObject()
{
    return Cy_BufferedObject::GetClassObject();
}

// --- named variables ---------------------------------------------------------------

int32_t Cy_BufferedObject::AddVariable(const Cy_XString& name)
{
    // A variable added by name alone holds NULL, set explicitly, with no flags: it is visible and
    // deletable. As kBufferScope lets an add replace, using a present name resets its value to
    // NULL.
    Cy_Variant null;
    null.SetNULL();
    return AddVariable(name, null, 0);
}

// --- properties --------------------------------------------------------------------

int32_t Cy_BufferedObject::get_length(Cy_Variant& out) const
{
    // Counts bytes, not characters, and includes a byte order mark.
    out.Set(static_cast<int32_t>(m_content.GetLength()));
    return CY_OK;
}

int32_t Cy_BufferedObject::get_data(Cy_Variant& out) const
{
    out.SetBinary(m_content);
    return CY_OK;
}

int32_t Cy_BufferedObject::set_data(const Cy_Variant& value)
{
    // A blob replaces the content byte for byte. Every other type goes in as UTF-8 text, so the
    // number 42 becomes the two bytes 34 32 and not a 4-byte integer.
    const Cy_Variant& given = value.Deref();
    if (given.GetTag() == CY_VT_BLOB) {
        m_content = given.GetBlobRaw();
        return CY_OK;
    }
    // The text is made before the content is cleared, so a conversion that reads this same buffer
    // still finds its bytes. After the clear the old content is gone, even if the append fails.
    const Cy_XString text = given.ToString();
    m_content.Set(nullptr, 0);
    return m_content.AppendStr(text, 65001) ? CY_OK : CY_E_INTERNAL;
}

// --- appending ------------------------------------------------------------------------

int32_t Cy_BufferedObject::method_constructor(const Cy_Variant* args, int argc, Cy_Variant&)
{
    // Without arguments the content is left alone and the call succeeds.
    if (!HasArgs(args, argc, 1))
        return CY_OK;
    const Cy_Variant& first = Arg(args, argc, 0);
    switch (first.GetTag()) {
    case CY_VT_STRING:
        // Only a string uses the code page argument. Without one the locale's applies; unlike in
        // appendText, no byte order mark is consulted.
        if (!m_content.AppendStr(first.GetStringRaw(), LocaleIfZero(argc > 1 ? CodePageArg(Arg(args, argc, 1)) : 0)))
            return CY_E_INTERNAL;
        break;
    case CY_VT_BLOB:
        m_content = first.GetBlobRaw();
        break;
    default:
        // Another Buffer passes on its bytes only; its script variables are not taken over.
        if (const Cy_BufferedObject* other = BufferOf(first)) {
            m_content = other->m_content;
            break;
        }
        // Remaining types are stored as their text in UTF-8, the same rule set_data follows.
        m_content.Set(nullptr, 0);
        if (!m_content.AppendStr(first.ToString(), 65001))
            return CY_E_INTERNAL;
        break;
    }
    return CY_OK;
}

int32_t Cy_BufferedObject::PutBuffer(int pos, const Cy_Variant* args, int argc, int first, Cy_Variant& result)
{
    // Serves both append and insert: a negative pos means append, and first is the index of the
    // buffer argument, with the optional size right after it.
    const Cy_BufferedObject* other = BufferOf(Arg(args, argc, first));
    if (!other)
        return CY_E_DATATYPE_MISMATCH;
    // A share of the block: appending a buffer to itself uses the bytes it
    // held before the call, since the write below detaches this buffer.
    const Cy_Buffer source = other->m_content;
    // The size can only shorten the source. With 10 source bytes, a given 4 takes 4 and 0 takes
    // none, while 25 or -1 takes all 10.
    int size = source.GetLength();
    if (argc > first + 1) {
        const int32_t given = Arg(args, argc, first + 1).ToInt32();
        if (given >= 0 && given < size)
            size = given;
    }
    const bool stored =
        pos < 0 ? m_content.Append(source.GetData(), size) : m_content.Insert(pos, source.GetData(), size);
    if (!stored)
        return CY_E_INTERNAL;
    // The script gets the buffer's new total length, not the number of bytes added.
    result.Set(static_cast<int32_t>(m_content.GetLength()));
    return CY_OK;
}

int32_t Cy_BufferedObject::method_appendBuffer(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!HasArgs(args, argc, 1))
        return CY_E_MORE_ARGUMENTS;
    // The -1 tells PutBuffer to append.
    return PutBuffer(-1, args, argc, 0, result);
}

int32_t Cy_BufferedObject::method_insertBuffer(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!HasArgs(args, argc, 2))
        return CY_E_MORE_ARGUMENTS;
    // A negative position is raised to 0 before it is passed on, because PutBuffer reads a
    // negative one as append: insertBuffer(-5, b) must put b at the front, not at the end.
    const int32_t pos = Arg(args, argc, 0).ToInt32();
    // Insert places a position outside the buffer at its nearer end.
    return PutBuffer(pos < 0 ? 0 : pos, args, argc, 1, result);
}

int32_t Cy_BufferedObject::method_appendByte(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!HasArgs(args, argc, 1))
        return CY_E_MORE_ARGUMENTS;
    // Keeps the low 8 bits, so 321 stores 65 and -1 stores 255.
    const unsigned char byte = static_cast<unsigned char>(Arg(args, argc, 0).ToInt32() & 0xFF);
    if (!m_content.Append(&byte, 1))
        return CY_E_INTERNAL;
    result.Set(static_cast<int32_t>(m_content.GetLength()));
    return CY_OK;
}

int32_t Cy_BufferedObject::method_appendInteger(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!HasArgs(args, argc, 1))
        return CY_E_MORE_ARGUMENTS;
    // Made unsigned so that the shifts are plain bit moves for negative numbers too. 0x01020304 is
    // stored as 04 03 02 01, and -2 as FE FF FF FF.
    const uint32_t value = static_cast<uint32_t>(Arg(args, argc, 0).ToInt32());
    unsigned char bytes[4];
    for (int k = 0; k < 4; ++k)
        bytes[k] = static_cast<unsigned char>(value >> (8 * k));
    if (!m_content.Append(bytes, 4))
        return CY_E_INTERNAL;
    result.Set(static_cast<int32_t>(m_content.GetLength()));
    return CY_OK;
}

int32_t Cy_BufferedObject::method_appendReal(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!HasArgs(args, argc, 1))
        return CY_E_MORE_ARGUMENTS;
    const double value = Arg(args, argc, 0).ToDouble();
    uint64_t bits = 0;
    // Copying the bits is the defined way to see a double as an integer; the shifts then fix the
    // byte order. 1.0 is stored as 00 00 00 00 00 00 F0 3F.
    std::memcpy(&bits, &value, sizeof bits);
    unsigned char bytes[8];
    for (int k = 0; k < 8; ++k)
        bytes[k] = static_cast<unsigned char>(bits >> (8 * k));
    if (!m_content.Append(bytes, 8))
        return CY_E_INTERNAL;
    result.Set(static_cast<int32_t>(m_content.GetLength()));
    return CY_OK;
}

int32_t Cy_BufferedObject::method_appendText(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!HasArgs(args, argc, 1))
        return CY_E_MORE_ARGUMENTS;
    // The byte order mark is consulted only when no code page argument is passed. An argument that
    // resolves to 0 goes to the locale's code page, not to the mark's.
    const uint32_t codePage = LocaleIfZero(argc > 1 ? CodePageArg(Arg(args, argc, 1)) : m_content.CheckBOM());
    // Passing argc as 1 hides the code page argument from the Unicode forms, which need only the
    // text.
    if (codePage == 1200)
        return method_appendUTF16(args, 1, result);
    if (codePage == 65001)
        return method_appendUTF8(args, 1, result);
    if (!m_content.AppendStr(Arg(args, argc, 0).ToString(), codePage))
        return CY_E_INTERNAL;
    result.Set(static_cast<int32_t>(m_content.GetLength()));
    return CY_OK;
}

int32_t Cy_BufferedObject::method_appendUTF16(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!HasArgs(args, argc, 1))
        return CY_E_MORE_ARGUMENTS;
    // Always writes UTF-16, whatever mark the buffer starts with; appendText is the call that
    // follows the mark.
    if (!m_content.AppendStr(Arg(args, argc, 0).ToString(), 1200))
        return CY_E_INTERNAL;
    result.Set(static_cast<int32_t>(m_content.GetLength()));
    return CY_OK;
}

int32_t Cy_BufferedObject::method_appendUTF8(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!HasArgs(args, argc, 1))
        return CY_E_MORE_ARGUMENTS;
    // Always writes UTF-8, with no regard to the buffer's mark.
    if (!m_content.AppendStr(Arg(args, argc, 0).ToString(), 65001))
        return CY_E_INTERNAL;
    result.Set(static_cast<int32_t>(m_content.GetLength()));
    return CY_OK;
}

// --- whole-buffer operations ---------------------------------------------------------

int32_t Cy_BufferedObject::method_isEmpty(const Cy_Variant*, int, Cy_Variant& result)
{
    // A first byte of 0 also counts as empty, however many bytes follow it. The length is tested
    // first, so an empty buffer's data is never read.
    result.SetBoolean(m_content.GetLength() == 0 || m_content.GetData()[0] == 0);
    return CY_OK;
}

int32_t Cy_BufferedObject::method_clear(const Cy_Variant*, int, Cy_Variant& result)
{
    // Drops the bytes only; variables that scripts added to the object stay.
    m_content.Set(nullptr, 0);
    result.SetValue(Cy_Variant::_CyNullVariant);
    return CY_OK;
}

int32_t Cy_BufferedObject::method_remove(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!HasArgs(args, argc, 1))
        return CY_E_MORE_ARGUMENTS;
    const int length = m_content.GetLength();
    const int32_t pos = Arg(args, argc, 0).ToInt32();
    // A position outside the buffer removes nothing.
    if (pos >= 0 && pos < length) {
        // Starts with the whole tail and narrows it only for a size that fits. With length 10 and
        // pos 4, a size of 3 removes 3 bytes, while 20 or -1 removes all 6.
        int32_t size = length - pos;
        if (argc > 1) {
            const int32_t given = Arg(args, argc, 1).ToInt32();
            // Added in 64 bits, since pos plus a size near the largest int32 would overflow.
            if (given >= 0 && static_cast<int64_t>(pos) + given <= length)
                size = given;
        }
        m_content.Delete(pos, size);
    }
    // Also reached when nothing was removed: the script then gets the unchanged length and a
    // success code.
    result.Set(static_cast<int32_t>(m_content.GetLength()));
    return CY_OK;
}

int32_t Cy_BufferedObject::method_getBOM(const Cy_Variant*, int, Cy_Variant& result)
{
    // The script gets the mark as a code page number, such as 65001 for UTF-8, the same value the
    // text readers compare.
    result.Set(static_cast<int32_t>(m_content.CheckBOM()));
    return CY_OK;
}

int32_t Cy_BufferedObject::method_setBOM(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!HasArgs(args, argc, 1))
        return CY_E_MORE_ARGUMENTS;
    // The code page goes to SetBOM without the locale fallback, so a 0 from the lookup is passed
    // on as 0.
    if (!m_content.SetBOM(CodePageArg(Arg(args, argc, 0))))
        return CY_E_INTERNAL;
    result.SetBoolean(1);
    return CY_OK;
}

// --- reading ---------------------------------------------------------------------------

bool Cy_BufferedObject::ResolveRange(const Cy_Variant* args, int argc, int& pos, int& size) const
{
    // Turns the arguments (nPos [, nSize]) into a range that lies inside the buffer. With length
    // 10 and pos 7, a size of 2 stays 2, while 5, 12 or -1 gives the remaining 3.
    const int length = m_content.GetLength();
    pos = Arg(args, argc, 0).ToInt32();
    // A position equal to the length is accepted and gives an empty range. On false, size has not
    // been written, so callers must not use it.
    if (pos < 0 || pos > length)
        return false;
    size = length - pos;
    if (argc > 1) {
        const int32_t given = Arg(args, argc, 1).ToInt32();
        if (given >= 0 && given <= length)
            size = given;
    }
    if (size > length - pos)
        size = length - pos;
    return true;
}

int32_t Cy_BufferedObject::method_getByte(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!HasArgs(args, argc, 1))
        return CY_E_MORE_ARGUMENTS;
    const int32_t pos = Arg(args, argc, 0).ToInt32();
    // A position outside the buffer reads as 0 with a success code, unlike getInteger and getReal,
    // which return CY_NOT_FOUND.
    const int value = pos >= 0 && pos < m_content.GetLength() ? m_content.GetData()[pos] : 0;
    result.Set(static_cast<int32_t>(value));
    return CY_OK;
}

int32_t Cy_BufferedObject::method_getInteger(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!HasArgs(args, argc, 1))
        return CY_E_MORE_ARGUMENTS;
    const int32_t pos = Arg(args, argc, 0).ToInt32();
    // All 4 bytes must lie inside: with length 10 the last valid position is 6. The 64-bit sum
    // keeps a position near the largest int32 from overflowing past the test.
    if (pos < 0 || static_cast<int64_t>(pos) + 4 > m_content.GetLength())
        return CY_NOT_FOUND;
    const unsigned char* bytes = m_content.GetData() + pos;
    // Reverses appendInteger's byte order. Collected unsigned, so a set top bit is no overflow; FF
    // FF FF FF comes back as -1.
    uint32_t value = 0;
    for (int k = 0; k < 4; ++k)
        value |= static_cast<uint32_t>(bytes[k]) << (8 * k);
    result.Set(static_cast<int32_t>(value));
    return CY_OK;
}

int32_t Cy_BufferedObject::method_getReal(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!HasArgs(args, argc, 1))
        return CY_E_MORE_ARGUMENTS;
    const int32_t pos = Arg(args, argc, 0).ToInt32();
    // Needs 8 whole bytes, so with length 10 the last valid position is 2.
    if (pos < 0 || static_cast<int64_t>(pos) + 8 > m_content.GetLength())
        return CY_NOT_FOUND;
    const unsigned char* bytes = m_content.GetData() + pos;
    uint64_t bits = 0;
    for (int k = 0; k < 8; ++k)
        bits |= static_cast<uint64_t>(bytes[k]) << (8 * k);
    // The bits are copied back unchanged, so a value stored by appendReal returns exactly,
    // including its sign and fraction.
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    result.Set(value);
    return CY_OK;
}

int32_t Cy_BufferedObject::method_getSubBuffer(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!HasArgs(args, argc, 1))
        return CY_E_MORE_ARGUMENTS;
    int pos = 0, size = 0;
    // A position right at the end passes, and the script gets an empty Buffer, not an error.
    if (!ResolveRange(args, argc, pos, size))
        return CY_NOT_FOUND;
    // Made through Create, so the new Buffer gets the same class object set-up as others. The
    // counted pointer holds it while it is filled.
    Cy_ObjectPtrT<Cy_BufferedObject> sub(Create());
    if (!sub)
        return CY_E_INTERNAL;
    sub->m_content.Set(m_content.GetData() + pos, size);
    result.SetObject(sub.Get(), 0);
    return CY_OK;
}

int32_t Cy_BufferedObject::method_getText(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!HasArgs(args, argc, 1))
        return CY_E_MORE_ARGUMENTS;
    // Chooses the code page as appendText does, so text appended and read back without an argument
    // uses the same one while the mark and locale stay the same.
    const uint32_t codePage = LocaleIfZero(argc > 2 ? CodePageArg(Arg(args, argc, 2)) : m_content.CheckBOM());
    // The count is capped at 2 so that position and size are passed on but the code page is not.
    if (codePage == 1200)
        return method_getUTF16(args, argc < 2 ? argc : 2, result);
    if (codePage == 65001)
        return method_getUTF8(args, argc < 2 ? argc : 2, result);
    int pos = 0, size = 0;
    if (!ResolveRange(args, argc, pos, size))
        return CY_NOT_FOUND;
    const char* bytes = reinterpret_cast<const char*>(m_content.GetData()) + pos;
    // Text ends at the first zero byte in the range: for 41 42 00 43 only the first 2 bytes are
    // decoded. An empty range skips the search, as its pointer may not be readable.
    const void* zero = size > 0 ? std::memchr(bytes, 0, static_cast<size_t>(size)) : nullptr;
    const int length = zero ? static_cast<int>(static_cast<const char*>(zero) - bytes) : size;
    Cy_XString text;
    if (length > 0)
        text.Set(codePage, bytes, length);
    result.Set(text);
    return CY_OK;
}

// A Unicode form: its byte order mark (the code page CheckBOM names and the
// mark's length), the mark of the other form, which refuses the read, and
// its decoder.
struct Cy_BufferedObject::UnicodeForm {
    uint32_t mark;
    int markLength;
    // Keeps one form's decoder away from bytes that are marked as the other form.
    uint32_t refusedMark;
    // Length is in bytes, also for UTF-16.
    Cy_XString (*decode)(const unsigned char* bytes, int length);
};

int32_t Cy_BufferedObject::GetUnicodeText(const Cy_Variant* args, int argc, Cy_Variant& result,
                                          const UnicodeForm& form) const
{
    if (!HasArgs(args, argc, 1))
        return CY_E_MORE_ARGUMENTS;
    // Only the other form's mark refuses the read; a buffer without a mark is decoded as the form
    // asked for.
    const uint32_t mark = m_content.CheckBOM();
    if (mark == form.refusedMark)
        return CY_NOT_FOUND;
    int pos = 0, size = 0;
    if (!ResolveRange(args, argc, pos, size))
        return CY_NOT_FOUND;
    // Moves a range that starts inside the mark to just behind it; the mark bytes skipped still
    // count toward the size. For UTF-8, pos 0 and size 10 become pos 3 and size 7, and pos 1 with
    // size 1 becomes pos 3 with size 0.
    if (mark == form.mark && pos < form.markLength) {
        size -= form.markLength - pos;
        pos = form.markLength;
        if (size < 0)
            size = 0;
    }
    result.Set(form.decode(m_content.GetData() + pos, size));
    return CY_OK;
}

int32_t Cy_BufferedObject::method_getUTF16(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // The UTF-16LE mark is the two bytes FF FE; a buffer with the UTF-8 mark is refused.
    static constexpr UnicodeForm kUtf16{1200, 2, 65001, TextFromUtf16};
    return GetUnicodeText(args, argc, result, kUtf16);
}

int32_t Cy_BufferedObject::method_getUTF8(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // The UTF-8 mark is the three bytes EF BB BF; a buffer with the UTF-16 mark is refused.
    static constexpr UnicodeForm kUtf8{65001, 3, 1200, TextFromUtf8};
    return GetUnicodeText(args, argc, result, kUtf8);
}
