// The String object: its tables, the character and substring methods,
// padding and trimming, and String.fromCharCode.
#include "lumbase/ScriptLib/Cy_JStringObject.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/ScriptLib/Cy_ScriptErrors.h"
#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/value/Cy_Variant.h"
#include "ScriptLib/Cy_ScriptRuntime_p.h"
#include "text/Cy_TextPositions_p.h"

#include <array>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <utility>

namespace {

// Implements most of the script String methods once, as free functions that take a const text and
// an argument list, and reaches them in two ways. The members of Cy_JStringObject pass m_text to
// them, and TextMethodOf hands the same functions to a caller that holds only a text. The link
// between the two is the position of a row in kStringMethods, which kTextRoads pairs with a
// function by name at start-up. Positions and counts are in characters, while size limits and run
// charges are in bytes. Searches, padding and concat charge the run first and return
// CY_SCRIPT_STOP when it is refused. Of the script methods defined here, concat alone changes the
// object's text.
constexpr _MAP_OBJPROP_INFO kStringProperties[] = {
    CyPropRow<&Cy_JStringObject::get_length>("length", 102),
};

// TextMethodOf turns a row's address into an index, so kTextRoads.byRow must keep one entry per
// row in this order; it takes its size from this table and is filled by name. Rows may therefore
// be moved or added freely. A new method that needs only the text also wants an entry in kRoads;
// without one its road stays null, as it does for concat, the four pattern methods,
// toLocaleString, toString and valueOf.
constexpr _MAP_OBJMETHOD_INFO kStringMethods[] = {
    CyMethodRow<&Cy_JStringObject::method_charAt>("charAt", "charAt(nIndex)", 1001, 1),
    CyMethodRow<&Cy_JStringObject::method_charCodeAt>("charCodeAt", "charCodeAt(nIndex)", 1002, 1),
    CyMethodRow<&Cy_JStringObject::method_concat>("concat", "concat([strN[, strN]*])", 1003, 1),
    CyMethodRow<&Cy_JStringObject::method_indexOf>("indexOf", "indexOf(strSubString[, nStartIndex])", 1004, 1),
    CyMethodRow<&Cy_JStringObject::method_lastIndexOf>("lastIndexOf", "lastIndexOf(strSubstring[, nStartindex])",
                                                       1005, 1),
    CyMethodRow<&Cy_JStringObject::method_localeCompare>("localeCompare", "localeCompare(strExp)", 1006, 1, 0),
    CyMethodRow<&Cy_JStringObject::method_match>("match", "match(objRgExp)", 1007, 1),
    CyMethodRow<&Cy_JStringObject::method_replace>("replace", "replace(varRgExp, strReplaceText)", 1008, 2),
    CyMethodRow<&Cy_JStringObject::method_search>("search", "search(ObjRgExp)", 1009, 1),
    CyMethodRow<&Cy_JStringObject::method_slice>("slice", "slice(nStart, [nEnd])", 1010, 2),
    CyMethodRow<&Cy_JStringObject::method_split>("split", "split([varSeparator[, nLimit]])", 1011, 2),
    CyMethodRow<&Cy_JStringObject::method_substr>("substr", "substr(nStart [, nLength])", 1012, 2),
    CyMethodRow<&Cy_JStringObject::method_substring>("substring", "substring(nStart, nEnd)\nsubstring(nStart, nEnd)",
                                                     1013, 2),
    CyMethodRow<&Cy_JObjectObject::method_toLocaleString>("toLocaleString", "toLocaleString([locale])", 1014, 0),
    CyMethodRow<&Cy_JStringObject::method_toLowerCase>("toLowerCase", "toLowerCase()", 1015, 0),
    CyMethodRow<&Cy_JObjectObject::method_toString>("toString", "toString([nRadix])", 1016, 1),
    CyMethodRow<&Cy_JStringObject::method_toUpperCase>("toUpperCase", "toUpperCase()", 1017, 0),
    CyMethodRow<&Cy_JObjectObject::method_valueOf>("valueOf", "valueOf()", 1018, 0),
    CyMethodRow<&Cy_JStringObject::method_padLeft>("padLeft", "padLeft(len, strPadChar)", 1020, 2),
    CyMethodRow<&Cy_JStringObject::method_padRight>("padRight", "padRight(len, strPadChar)", 1021, 2),
    CyMethodRow<&Cy_JStringObject::method_trim>("trim", "trim([strTarget])", 1022, 0),
    CyMethodRow<&Cy_JStringObject::method_trimLeft>("trimLeft", "trimLeft([strTarget])", 1023, 0, 0),
    CyMethodRow<&Cy_JStringObject::method_trimRight>("trimRight", "trimRight([strTarget])", 1024, 0, 0),
};

// A null args counts as no arguments whatever argc says, so callers may index args right after a
// true result.
bool Given(const Cy_Variant* args, int argc, int index) { return args && argc > index; }

// The fallback stands in only for an argument that was not passed; one that was passed goes
// through ToInt32 whatever it holds.
int32_t IntArg(const Cy_Variant* args, int argc, int index, int32_t fallback)
{
    if (!Given(args, argc, index))
        return fallback;
    // A whole number, the usual position, needs no conversion.
    return args[index].GetTag() == CY_VT_INT32 ? args[index].GetInt32Raw() : args[index].ToInt32();
}

// count characters from character start; a negative start counts as 0, a
// negative count means to the end.
Cy_XString Chars(const Cy_XString& text, int32_t start, int32_t count)
{
    // A start past the end is not checked here but left to MidW. Callers that want an empty result
    // for a zero or negative count must test for it themselves, since -1 would take the rest of
    // the text.
    return text.MidW(start < 0 ? 0 : start, count);
}

// The ASCII letters mapped, written once into the new text's own block; a
// text with no letter to map is shared as it is.
Cy_XString CaseMapped(const Cy_XString& text, bool upper)
{
    // Lead and continuation bytes of a UTF-8 sequence are 0x80 or above and never fall in the
    // letter range, so mapping byte by byte leaves other characters whole and the byte length
    // unchanged.
    const char from = upper ? 'a' : 'A';
    const int length = text.GetLength();
    const char* in = text.GetString();
    int first = 0;
    while (first < length && !(in[first] >= from && in[first] <= from + 25))
        ++first;
    // Nothing to map, which includes the empty text: no new block is requested.
    if (first == length)
        return text;
    Cy_XString mapped;
    char* out = mapped.SetDataLength(length);
    // Without a block the result is an empty text, which a caller cannot tell from mapping an
    // empty one.
    if (!out)
        return Cy_XString();
    // The bytes before the first letter to map are known to stay, so they are copied in one go.
    // For "ABc" to upper case first is 2: "AB" is copied, then 'c' (0x63) becomes 'C' (0x43) by
    // flipping bit 0x20.
    std::memcpy(out, in, size_t(first));
    for (int k = first; k < length; ++k) {
        const char c = in[k];
        out[k] = c >= from && c <= from + 25 ? char(c ^ 0x20) : c;
    }
    return mapped;
}

}  // namespace

// This row stands apart from kStringMethods because the function works without a String object:
// its first parameter is not read.
const _MAP_NATIVEFUNC_INFO Cy_JStringObject::kFromCharCodeRow = {
    15, "fromCharCode", &Cy_JStringObject::fromCharCode, 1, "fromCharCode([code1[, ...[, codeN]]])"};

// The two macros name different bases: Cy_JObjectObject for the type, Cy_Object for the member
// maps. The methods taken from Cy_JObjectObject (toString, toLocaleString, valueOf) are listed as
// rows of kStringMethods itself.
CY_IMPLEMENT_TYPE(Cy_JStringObject, Cy_JObjectObject, "JStringObject")
CY_IMPLEMENT_MEMBER_MAPS(Cy_JStringObject, Cy_Object, kStringProperties, kStringMethods)

const char* Cy_JStringObject::GetTypeName() const { return _TypeName(); }

int Cy_JStringObject::ConvToString(Cy_XString& out) const
{
    out = m_text;
    return 1;
}

int Cy_JStringObject::ConvToValue(Cy_Variant& out) const
{
    out.Set(m_text);
    return 1;
}

void Cy_JStringObject::OnDestroy()
{
    // The text is given up here, so the object keeps no share of it after OnDestroy even if its
    // memory lives on.
    m_text = Cy_XString();
    Cy_JObjectObject::OnDestroy();
}

int32_t Cy_JStringObject::fromCharCode(Cy_Object*, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    Cy_XString text;
    for (int k = 0; args && k < argc; ++k) {
        // Going through uint32_t keeps the mask well defined for negative codes. 65601 is 0x10041
        // and gives 0x41, "A"; a code such as 65536 masks to 0 and ends the text just as a plain 0
        // does, so (65, 0, 66) gives "A".
        const char16_t unit = char16_t(uint32_t(args[k].ToInt32()) & 0xFFFF);
        if (unit == 0)
            break;
        text += unit;
    }
    result.Set(text);
    return CY_OK;
}

int32_t Cy_JStringObject::get_length(Cy_Variant& out) const
{
    // GetLengthW counts characters where GetLength counts bytes: "a" followed by a two-byte
    // character is 3 bytes long and gives 2.
    out.Set(int32_t(m_text.GetLengthW()));
    return CY_OK;
}

namespace {

// The methods that read nothing of their object but its text, over the
// text itself.

int32_t TextCharAt(const Cy_XString& text, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // A negative position passes the length test and is raised to 0 by Chars, so charAt(-3) gives
    // the first character; a position at or past the end gives the empty text.
    const int32_t n = IntArg(args, argc, 0, 0);
    result.Set(n < text.GetLengthW() ? Chars(text, n, 1) : Cy_XString());
    return CY_OK;
}

int32_t TextCharCodeAt(const Cy_XString& text, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    const int32_t n = IntArg(args, argc, 0, 0);
    // A character found at n lies inside the text, whose whole count is
    // then not needed; its unit is read as GetAtW reads it.
    if (const int length = text.GetLength(); n >= 0 && length > 0) {
        const char* const data = text.GetString();
        const int offset =
            lum::CyTextOffsetOf(data, length, Cy_SharedBuffer::FromData(data)->TextFacts(), n);
        // A negative offset means no character was found at n; the slower path below then settles
        // the answer.
        if (offset >= 0) {
            // A byte below 0x80 is its own unit. A longer sequence is decoded only when all its
            // bytes lie inside the text: with length 5, offset 4 and a lead byte asking for 3
            // bytes, 4 + 3 exceeds 5 and the unit is '?', so nothing past the end is read.
            const auto lead = static_cast<unsigned char>(data[offset]);
            char16_t unit = lead;
            if (lead >= 0x80)
                unit = offset + CyGetWCharRequireSize(char(lead)) > length ? u'?' : CyXChar2WChar(data + offset);
            result.Set(int32_t(unit));
            return CY_OK;
        }
    }
    // Negative positions always arrive here and give 0, even on an empty text, because they are
    // below any length. A position at or past the end gives NaN, so charCodeAt(0) of an empty text
    // is NaN.
    if (n < text.GetLengthW())
        result.Set(int32_t(n < 0 ? 0 : text.GetAtW(n)));
    else
        result.Set(std::numeric_limits<double>::quiet_NaN());
    return CY_OK;
}

// A search goes over the text once (and the pattern's table once), at
// most: charged to a budgeted run as text of that size.
bool ChargeSearch(const Cy_XString& text, const Cy_XString& pattern)
{
    // The sum is made in 64 bits, so two long texts cannot overflow it. On false the callers
    // return CY_SCRIPT_STOP and leave result unset.
    return CyScriptChargeText(int64_t(text.GetLength()) + pattern.GetLength());
}

int32_t TextIndexOf(const Cy_XString& text, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!Given(args, argc, 0)) {
        result.Set(int32_t(-1));
        return CY_OK;
    }
    const int32_t length = text.GetLengthW();
    int32_t start = IntArg(args, argc, 1, 0);
    if (start < 0)
        start = 0;
    // A start at the end finds nothing, not even an empty part, because of the start >= length
    // test below; an empty text therefore gives -1 for any part.
    if (start > length)
        start = length;
    // The conversion has to come before the charge, which needs the part's length.
    const Cy_XString part = args[0].ToString();
    if (!ChargeSearch(text, part))
        return CY_SCRIPT_STOP;
    result.Set(int32_t(start >= length ? -1 : text.FindW(part.GetString(), start)));
    return CY_OK;
}

int32_t TextLastIndexOf(const Cy_XString& text, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    const Cy_XString part = Given(args, argc, 0) ? args[0].ToString() : Cy_XString();
    // An empty part is answered with -1 before any search is charged; this also covers a call
    // without arguments.
    if (part.IsEmpty()) {
        result.Set(int32_t(-1));
        return CY_OK;
    }
    const int32_t length = text.GetLengthW();
    int32_t last = length - 1;
    if (Given(args, argc, 1)) {
        // A position outside 0 to length is ignored and the whole text is searched from its end.
        // For "abcabc" and "abc" with position 2, last is 2 and ReverseFindW gets 3, so the
        // occurrence at 3 is passed over and 0 is the answer.
        const int32_t m = args[1].ToInt32();
        if (m >= 0 && m <= length)
            last = m;
    }
    if (!ChargeSearch(text, part))
        return CY_SCRIPT_STOP;
    // An occurrence that begins at or before the last position considered.
    result.Set(int32_t(text.ReverseFindW(part.GetString(), last + 1)));
    return CY_OK;
}

int32_t TextLocaleCompare(const Cy_XString& text, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // Without an argument the result is a boolean, true for an empty text, and not the number that
    // a comparison gives.
    if (!Given(args, argc, 0)) {
        result.SetBoolean(text.IsEmpty() ? 1 : 0);
        return CY_OK;
    }
    const Cy_XString other = args[0].ToString();
    result.Set(int32_t(cy_strcmp(text.GetString(), other.GetString())));
    return CY_OK;
}

int32_t TextSlice(const Cy_XString& text, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!Given(args, argc, 0)) {
        result.Set(Cy_XString());
        return CY_OK;
    }
    const int32_t length = text.GetLengthW();
    // Turns a script position into a character index: a negative one counts from the end and stops
    // at 0. In "abcdef", slice(-3, -1) becomes 3 and 5 and gives "de". There is no upper clamp, so
    // a position past the end stays as it is.
    auto place = [length](int32_t at) {
        const int64_t v = at < 0 ? int64_t(at) + length : at;
        return v < 0 ? int32_t(0) : int32_t(v);
    };
    const int32_t start = place(args[0].ToInt32());
    const int32_t end = place(IntArg(args, argc, 1, length));
    // Both ends are 0 or more here, so the difference cannot overflow, and the test keeps a
    // negative count from reaching Chars, where it would mean the rest of the text.
    result.Set(end >= start ? Chars(text, start, end - start) : Cy_XString());
    return CY_OK;
}

int32_t TextSubstr(const Cy_XString& text, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!Given(args, argc, 0)) {
        result.Set(Cy_XString());
        return CY_OK;
    }
    // Unlike in slice, a negative start does not count from the end: Chars raises it to 0, so
    // substr(-2, 3) of "abcdef" is "abc".
    const int32_t start = args[0].ToInt32();
    if (!Given(args, argc, 1)) {
        result.Set(Chars(text, start, -1));
        return CY_OK;
    }
    const int32_t count = args[1].ToInt32();
    // A count the script gave as zero or less must yield the empty text; passed on, a negative one
    // would be read as "to the end", which only a missing count means.
    result.Set(count > 0 ? Chars(text, start, count) : Cy_XString());
    return CY_OK;
}

int32_t TextSubstring(const Cy_XString& text, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // Both positions are required: with one argument the result is the empty text.
    if (!Given(args, argc, 1)) {
        result.Set(Cy_XString());
        return CY_OK;
    }
    int32_t a = args[0].ToInt32(), b = args[1].ToInt32();
    if (a < 0)
        a = 0;
    if (b < 0)
        b = 0;
    // The order of the two positions does not matter: on "abcdef", (4, 1) becomes 1 and 4 and
    // gives "bcd". The negative values were raised to 0 before this, so b - a cannot overflow.
    if (a > b)
        std::swap(a, b);
    result.Set(b > a ? Chars(text, a, b - a) : Cy_XString());
    return CY_OK;
}

int32_t TextToLowerCase(const Cy_XString& text, const Cy_Variant*, int, Cy_Variant& result)
{
    result.Set(CaseMapped(text, false));
    return CY_OK;
}

int32_t TextToUpperCase(const Cy_XString& text, const Cy_Variant*, int, Cy_Variant& result)
{
    result.Set(CaseMapped(text, true));
    return CY_OK;
}

// Shared by padLeft and padRight; left says on which side the fill goes. For "7" with length 3 and
// "0", two fill characters are made, giving "007" on the left or "700" on the right.
int32_t Padded(const Cy_XString& text, const Cy_Variant* args, int argc, Cy_Variant& result, bool left)
{
    if (!Given(args, argc, 1))
        return CY_E_MORE_ARGUMENTS;
    const int32_t want = args[0].ToInt32();
    const int32_t length = text.GetLengthW();
    // Only the first character of the pad argument is used, which may be several bytes long. An
    // empty pad could never reach the wanted length, so the text is returned as it is.
    const Cy_XString pad = args[1].ToString().MidW(0, 1);
    if (pad.IsEmpty() || want <= length) {
        result.Set(text);
        return CY_OK;
    }
    // A script asks for any length: stop at the engine's text limit.
    const int64_t bytes = int64_t(want - length) * pad.GetLength() + text.GetLength();
    if (!CyScriptTextFits(0, size_t(bytes)))
        return CY_E_INTERNAL;
    // The limit and the charge both come before the reserve, so a refused request allocates
    // nothing.
    if (!CyScriptChargeText(bytes))
        return CY_SCRIPT_STOP;
    std::string fill;
    fill.reserve(size_t(bytes));
    for (int32_t k = length; k < want; ++k)
        fill.append(pad.GetString(), size_t(pad.GetLength()));
    if (left)
        fill.append(text.GetString(), size_t(text.GetLength()));
    else
        fill.insert(0, text.GetString(), size_t(text.GetLength()));
    result.Set(Cy_XString(fill.data(), int(fill.size())));
    return CY_OK;
}

// With neither flag set the last branch would still trim the right end, so a caller must set at
// least one; the three below do.
int32_t Trimmed(const Cy_XString& original, const Cy_Variant* args, int argc, Cy_Variant& result, bool left, bool right)
{
    // Trim and its kin work in place, so they are run on a local copy and the caller's text, which
    // may be an object's m_text, stays as it was.
    Cy_XString text = original;
    if (Given(args, argc, 0)) {
        const Cy_XString set = args[0].ToString();
        if (left && right)
            text.Trim(set.GetString());
        else if (left)
            text.TrimLeft(set.GetString());
        else
            text.TrimRight(set.GetString());
    } else if (left && right) {
        text.Trim();
    } else if (left) {
        text.TrimLeft();
    } else {
        text.TrimRight();
    }
    result.Set(text);
    return CY_OK;
}

int32_t TextPadLeft(const Cy_XString& text, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return Padded(text, args, argc, result, true);
}

int32_t TextPadRight(const Cy_XString& text, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return Padded(text, args, argc, result, false);
}

int32_t TextTrim(const Cy_XString& text, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return Trimmed(text, args, argc, result, true, true);
}

int32_t TextTrimLeft(const Cy_XString& text, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return Trimmed(text, args, argc, result, true, false);
}

int32_t TextTrimRight(const Cy_XString& text, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return Trimmed(text, args, argc, result, false, true);
}

}  // namespace

// This member and the other forwarding ones below pass m_text to the function that TextMethodOf
// gives out for the same name, so a String object and a primitive text answer alike. Change
// behaviour in the Text function, not here. The functions take the text as const and put their
// answer in result, leaving the object unchanged.
int32_t Cy_JStringObject::method_charAt(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return TextCharAt(m_text, args, argc, result);
}

int32_t Cy_JStringObject::method_charCodeAt(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return TextCharCodeAt(m_text, args, argc, result);
}

int32_t Cy_JStringObject::method_concat(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // Without arguments the result is an empty variant, not this object.
    if (!Given(args, argc, 0)) {
        result.Set(Cy_Variant());
        return CY_OK;
    }
    // The parts are gathered in a local text and m_text is assigned only after the last one, so a
    // part that is too large or a refused charge leaves the object as it was.
    Cy_XString text = m_text;
    for (int k = 0; k < argc; ++k) {
        const Cy_XString part = args[k].ToString();
        if (!CyScriptTextFits(size_t(text.GetLength()), size_t(part.GetLength())))
            return CY_E_INTERNAL;
        // Each part is charged by its own bytes just before it is appended, so a long argument
        // list can be stopped midway.
        if (!CyScriptChargeText(part.GetLength()))
            return CY_SCRIPT_STOP;
        text += part;
    }
    m_text = text;
    // The result is this same object, now holding the longer text, so other holders of the object
    // see the change too.
    result.SetObject(this, 0);
    return CY_OK;
}

int32_t Cy_JStringObject::method_indexOf(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return TextIndexOf(m_text, args, argc, result);
}

int32_t Cy_JStringObject::method_lastIndexOf(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return TextLastIndexOf(m_text, args, argc, result);
}

int32_t Cy_JStringObject::method_localeCompare(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return TextLocaleCompare(m_text, args, argc, result);
}

int32_t Cy_JStringObject::method_slice(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return TextSlice(m_text, args, argc, result);
}

int32_t Cy_JStringObject::method_substr(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return TextSubstr(m_text, args, argc, result);
}

int32_t Cy_JStringObject::method_substring(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return TextSubstring(m_text, args, argc, result);
}

int32_t Cy_JStringObject::method_toLowerCase(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return TextToLowerCase(m_text, args, argc, result);
}

int32_t Cy_JStringObject::method_toUpperCase(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return TextToUpperCase(m_text, args, argc, result);
}

int32_t Cy_JStringObject::method_padLeft(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return TextPadLeft(m_text, args, argc, result);
}

int32_t Cy_JStringObject::method_padRight(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return TextPadRight(m_text, args, argc, result);
}

int32_t Cy_JStringObject::method_trim(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return TextTrim(m_text, args, argc, result);
}

int32_t Cy_JStringObject::method_trimLeft(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return TextTrimLeft(m_text, args, argc, result);
}

int32_t Cy_JStringObject::method_trimRight(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return TextTrimRight(m_text, args, argc, result);
}

namespace {

// The text road of each row of the method table, by the row's position,
// matched by name.
struct TextRoads {
    // Starts out all null; a row that no name in kRoads matches stays so, and TextMethodOf passes
    // that null on to mean that the object itself is needed.
    std::array<Cy_JStringObject::TextMethod, std::size(kStringMethods)> byRow{};
    TextRoads()
    {
        static constexpr std::pair<const char*, Cy_JStringObject::TextMethod> kRoads[] = {
            {"charAt", &TextCharAt},
            {"charCodeAt", &TextCharCodeAt},
            {"indexOf", &TextIndexOf},
            {"lastIndexOf", &TextLastIndexOf},
            {"localeCompare", &TextLocaleCompare},
            {"slice", &TextSlice},
            {"substr", &TextSubstr},
            {"substring", &TextSubstring},
            {"toLowerCase", &TextToLowerCase},
            {"toUpperCase", &TextToUpperCase},
            {"padLeft", &TextPadLeft},
            {"padRight", &TextPadRight},
            {"trim", &TextTrim},
            {"trimLeft", &TextTrimLeft},
            {"trimRight", &TextTrimRight},
        };
        // Names are compared exactly, including case. A name in kRoads that matches no row is
        // dropped without a sign, and the method then merely runs through the object.
        for (size_t k = 0; k < byRow.size(); ++k)
            for (const auto& [name, road] : kRoads)
                if (std::strcmp(kStringMethods[k].item.name, name) == 0)
                    byRow[k] = road;
    }
};
// Filled when this unit's static objects are initialised. A call of TextMethodOf from an earlier
// static initialiser would find null for every row, since static storage starts zeroed.
const TextRoads kTextRoads;

}  // namespace

Cy_JStringObject::TextMethod Cy_JStringObject::TextMethodOf(const _MAP_OBJMETHOD_INFO* row)
{
    // The addresses are compared as integers because row may belong to another class's table,
    // where pointer subtraction and ordering are not defined.
    const uintptr_t at = reinterpret_cast<uintptr_t>(row), first = reinterpret_cast<uintptr_t>(&kStringMethods[0]);
    const uintptr_t k = (at - first) / sizeof(_MAP_OBJMETHOD_INFO);
    // The three tests reject a row before the table (a null one included), one past its end, and
    // an address that is not the start of a row. For &kStringMethods[3] k is 3 and the answer is
    // TextIndexOf.
    return at >= first && k < kTextRoads.byRow.size() && at == first + k * sizeof(_MAP_OBJMETHOD_INFO)
               ? kTextRoads.byRow[k]
               : nullptr;
}
