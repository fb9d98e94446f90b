// Cy_JStringObject: the object form of a text, made by the String
// constructor and by boxing a STRING for member access. It holds one UTF-8
// text and offers the character and substring methods, the engine's padding
// and trimming, and the pattern methods match, search, split and replace
// (Cy_JStringPatterns.cpp), which run on Cy_JRegExpObject.
//
// Every position, count and length a method takes or gives counts
// characters (one UTF-8 sequence of one to three bytes, sized by its lead
// byte), never bytes.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_JRegExpObject;

class Cy_JStringObject : public Cy_JObjectObject {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_JStringObject() = default;

    const char* GetTypeName() const override;
    // The text; 1.
    int ConvToString(Cy_XString& out) const override;
    // A STRING of the text; 1.
    int ConvToValue(Cy_Variant& out) const override;

    const Cy_XString& GetText() const { return m_text; }
    void SetText(const Cy_XString& text) { m_text = text; }

    // String.fromCharCode: each argument's low 16 bits as one UTF-16 unit,
    // up to the first 0.
    static int32_t fromCharCode(Cy_Object* thisObject, const Cy_Variant* args, int argc, Cy_Variant& result);
    static const _MAP_NATIVEFUNC_INFO kFromCharCodeRow;

    // A method that reads nothing of its object but the text, run on a
    // text itself: a member call on a primitive text needs no wrapper for
    // it, as nothing can see the wrapper.
    using TextMethod = int32_t (*)(const Cy_XString& text, const Cy_Variant* args, int argc, Cy_Variant& result);
    // The text road of a row of this class's method table, or null for a
    // row that works on the object (concat, which returns it; the pattern
    // methods, which read the run it belongs to) and for any other row.
    static TextMethod TextMethodOf(const _MAP_OBJMETHOD_INFO* row);

    // --- script members ----------------------------------------------------
    int32_t get_length(Cy_Variant& out) const;
    int32_t method_charAt(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_charCodeAt(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_concat(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_indexOf(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_lastIndexOf(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_localeCompare(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_slice(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_substr(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_substring(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_toLowerCase(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_toUpperCase(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_padLeft(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_padRight(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_trim(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_trimLeft(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_trimRight(const Cy_Variant* args, int argc, Cy_Variant& result);
    // The pattern methods.
    int32_t method_match(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_search(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_split(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_replace(const Cy_Variant* args, int argc, Cy_Variant& result);

protected:
    void OnDestroy() override;

private:
    // The global object of the script context, or null.
    Cy_Object* ContextGlobal() const;
    // The RegExp an argument holds, or null.
    static Cy_JRegExpObject* RegExpOf(const Cy_Variant& value);
    // A new RegExp of the context compiled from text without flags: 0, -1
    // without the context's RegExp, or the compile code.
    int32_t NewRegExp(const Cy_XString& text, Cy_ObjectPtrT<Cy_JRegExpObject>& out) const;
    // The regular-expression replace loop.
    int32_t ReplaceMatches(Cy_JRegExpObject* regexp, const Cy_Variant& replacement, Cy_Variant& result);

    Cy_XString m_text;
};
