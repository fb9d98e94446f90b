// Cy_AxValueConvert: every value that crosses between script and a hosted
// control. Two directions, two flavours each:
//   - untyped, by the value's own type (no type information, VT_VARIANT
//     parameters, event arguments);
//   - typed, by the declared type of a parameter or property, which adds
//     enumeration names, the colour, font and picture pseudo types, and
//     by-reference parameters with storage the caller provides.
// The owner and the class-wide enumeration list of the calling wrapper
// travel along, so that dispatch values coming back are wrapped for
// script with them.
//
// What cannot be converted leaves the target as the caller prepared it
// (empty). The conversions to VARIANTs answer 0, or -1 when a text or a
// copy could not be allocated (the VARIANT then holds VT_ERROR with the
// code); the dispatch wrapper gives up its call on -1. Nothing throws.
#pragma once

#include "lumwidgets/ActiveX/Cy_AxFontText.h"
#include "lumwidgets/ActiveX/Cy_AxTypeDesc.h"
#include "platform/com/OleFont.h"

class Cy_Object;
class Cy_Variant;

struct Cy_AxValueConvert {
    // Script value to VARIANT by its own type.
    static int ToVariant(const Cy_AxEnumInfoArray* enums, const Cy_Variant& value, VARIANT& out);
    // By the declared type (null: untyped); value may be null. storage is
    // the empty VARIANT a by-reference argument points into.
    static int ToTypedVariant(Cy_Object* owner, const Cy_AxParamInfo* type, const Cy_AxEnumInfoArray* enums,
                              const Cy_Variant* value, VARIANT& arg, VARIANT& storage);
    // VARIANT to script value by its own type.
    static void FromVariant(Cy_Object* owner, const Cy_AxEnumInfoArray* enums, const VARIANT& in, Cy_Variant& out);
    // By the declared type; without one nothing is converted.
    static void FromTypedVariant(Cy_Object* owner, const Cy_AxParamInfo* type, const Cy_AxEnumInfoArray* enums,
                                 const VARIANT& in, Cy_Variant& out);
    // Stores a script value where a by-reference VARIANT points (event
    // arguments a handler changed); nothing for other VARIANTs.
    static int WriteBackVariant(const Cy_AxEnumInfoArray* enums, const Cy_Variant* value, VARIANT& byRef);
    // Makes the argument refer to the storage.
    static int MakeByRef(VARIANT& storage, VARIANT& arg);
    // An OLE font description of a font text; the name is a new BSTR the
    // caller frees.
    static void FontToFontDesc(const Cy_AxFontText& font, FONTDESC& description);
    // Reads a font object's "Name", "Size", "Bold", "Italic", "Underline"
    // and "Strikethrough"; false when the value is no object.
    static bool ReadFontObject(const Cy_Variant& value, Cy_AxFontText& font);
    // The IDispatch of a script object that wraps a control ("AxComponent",
    // "AxDispatchWrap", "ActiveX"), or null.
    static IDispatch* DispatchOf(const Cy_Object* object);
};
