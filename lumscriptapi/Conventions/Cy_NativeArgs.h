// How every native reads its arguments: one conversion per argument kind,
// each reading a missing argument as undefined, plus the two wide-text
// comparisons the keyword sets use and the script colour's turn into the
// engine's colour record.
//
// No conversion fails: a value of the wrong kind reads as that kind's
// script conversion makes it (a text where an integer is meant reads 0,
// undefined as a text reads "undefined"). A value the text conversion
// cannot read (a symbol, a throwing toString) gives the empty text; where
// V8 refuses a number (a symbol) its TypeError stays pending for the
// calling script and the native goes on with 0.
#pragma once

#include "lumengine/graphics/span/Cy_Colorref.h"
#include "lumv8base/text/Cy_XString.h"

#include <v8.h>

#include <cstdint>

namespace lumrt {

using Cy_NativeArgs = v8::FunctionCallbackInfo<v8::Value>;

// A small integer the engine holds unboxed (what most handles,
// coordinates and sizes are) is read straight from its tagged word, the
// way the engine's own inline accessors read it; false for any other
// value.
inline bool CyArgSmallInt(const Cy_NativeArgs& args, int index, int32_t& out)
{
    if (index >= args.Length())
        return false;
    using Internals = v8::internal::Internals;
    const v8::internal::Address word = *reinterpret_cast<const v8::internal::Address*>(*args[index]);
    if (Internals::HasHeapObjectTag(word))
        return false;
    out = Internals::SmiValue(word);
    return true;
}

// The conversions of the values the inline readers leave.
int32_t CyArgIntConverted(const Cy_NativeArgs& args, int index);
uint32_t CyArgUintConverted(const Cy_NativeArgs& args, int index);

// Kind integer: ToInt32 (undefined, null, NaN, non-numeric text 0;
// fractions truncated; wrapped modulo 2^32).
inline int32_t CyArgInt(const Cy_NativeArgs& args, int index)
{
    int32_t value;
    return CyArgSmallInt(args, index, value) ? value : CyArgIntConverted(args, index);
}
// Kind unsigned: ToUint32 (colours and bit patterns).
inline uint32_t CyArgUint(const Cy_NativeArgs& args, int index)
{
    int32_t value;
    return CyArgSmallInt(args, index, value) ? static_cast<uint32_t>(value) : CyArgUintConverted(args, index);
}
// Kind number: ToNumber (NaN for what has no number).
double CyArgNumber(const Cy_NativeArgs& args, int index);
// Kind flag: ToBoolean.
bool CyArgFlag(const Cy_NativeArgs& args, int index);
// Strict flags: the value true or false itself.
bool CyArgIsTrue(const Cy_NativeArgs& args, int index);
bool CyArgIsFalse(const Cy_NativeArgs& args, int index);
// Kind text: ToString as UTF-16.
Cy_XString CyArgText(const Cy_NativeArgs& args, int index);
// Kind text by the base library's conversion.
Cy_XString CyArgBaseText(const Cy_NativeArgs& args, int index);
// Kind object: the argument when it is an object (functions included),
// else empty. The caller makes it persistent when it keeps it.
v8::Local<v8::Object> CyArgObject(const Cy_NativeArgs& args, int index);
// Kind wrapper: the engine object a wrapper made by the base library
// holds, or null.
class Cy_Object;
Cy_Object* CyArgWrapper(const Cy_NativeArgs& args, int index);
// Kind array: the argument when it is an array, else empty (no list).
v8::Local<v8::Array> CyArgArray(const Cy_NativeArgs& args, int index);

// A script colour 0xRRGGBBAA as the engine's record: the value rotated
// right by 8 bits, read as blue, green, red, alpha bytes.
inline Cy_Colorref CyScriptColor(uint32_t rgba)
{
    return Cy_Colorref::FromPixel((rgba >> 8) | (rgba << 24));
}
inline Cy_Colorref CyArgColor(const Cy_NativeArgs& args, int index)
{
    return CyScriptColor(CyArgUint(args, index));
}

// Ordinal and case-insensitive (A-Z only, as the C locale folds)
// comparisons of zero-terminated UTF-16 texts: -1, 0 or 1; null compares
// like the empty text.
int CyWcsCmp(const char16_t* a, const char16_t* b);
int CyWcsICmp(const char16_t* a, const char16_t* b);

}  // namespace lumrt
