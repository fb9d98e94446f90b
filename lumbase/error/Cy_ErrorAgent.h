// Error catalogue: loads the XML catalogue of result-code messages and
// redefinitions, looks messages up by code (caching what it found), fills
// their placeholders with typed arguments and prefixes the script file and
// line, and filters codes by category.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

class Cy_Buffer;

// One typed argument for a message template. Replaces the raw word lists the
// templates were once filled from: each argument carries its own kind, so a
// placeholder never reads memory that is not an argument.
struct Cy_FmtArg {
    enum Kind { Int, Double, Str } kind = Int;
    int64_t i = 0;
    double d = 0;
    std::string s;

    Cy_FmtArg(int32_t v) : kind(Int), i(v) {}
    Cy_FmtArg(uint32_t v) : kind(Int), i(v) {}
    Cy_FmtArg(int64_t v) : kind(Int), i(v) {}
    Cy_FmtArg(double v) : kind(Double), d(v) {}
    Cy_FmtArg(const char* v) : kind(Str), s(v ? v : "") {}
    Cy_FmtArg(const Cy_XString& v) : kind(Str), s(v.GetString() ? v.GetString() : "") {}
};

// Fills a printf-style template (%s %d %i %u %x %X %o %c %f %e %g and %%, with
// flags, width, precision and the length prefixes h l ll I64, which only
// widen integers). Arguments are taken in order; a placeholder without an
// argument prints nothing. A number given to %s prints as its text; a text
// given to a numeric placeholder prints as 0. A null template gives "".
std::string CyFormatTyped(const char* format, std::span<const Cy_FmtArg> args);

// Appends a script value as a template argument by what it is, never by what
// its bytes would read as: booleans and integers as integers, doubles as
// doubles, texts as texts; other values add nothing.
void CyAppendScriptFmtArg(std::vector<Cy_FmtArg>& args, const Cy_Variant& value);

// Arguments from a value array: references are followed; booleans and
// integers are integers, doubles stay doubles, everything else is its text.
std::vector<Cy_FmtArg> CyFmtArgsFromVariants(const Cy_VariantArray& args);

// One category of the catalogue: a name and the code ranges of its errors and
// warnings, with the filter flag that silences its warnings.
class Cy_ErrorCategory : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
    // The id; the empty text when there is none.
    const char* GetName() const override;

    // Reads id and the four bounds ("0x" + 8 hex digits, or empty = 0). The
    // bounds are read as unsigned 32-bit words, so error bounds such as
    // 0x80010001 keep their value. Returns 1 (0 for a null node).
    int BuildCategoryInfo(Cy_XmlNode* node);

    Cy_XString id;
    int filter = 0;
    uint32_t errorstart = 0, errorend = 0, warningstart = 0, warningend = 0;
};

// One cached message: the code text (lower case) and its raw template.
class Cy_ErrMsg : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;

    Cy_XString code;
    Cy_XString message;
};

// Name-keyed object arrays (insertion order, counted values); adding a name
// that is present changes nothing, so the first entry for a name stays.
class Cy_ErrorCategoryArrayObject : public Cy_HashArrayObjectT<Cy_NamedObject, Cy_ObjectHashArrayBase> {
    CY_DECLARE_ARRAY_TYPE()
public:
    Cy_ErrorCategory* GetCategoryAt(int index) const { return static_cast<Cy_ErrorCategory*>(GetObjectAt(index)); }
    Cy_ErrorCategory* LookupCategory(const char* name) const
    {
        return static_cast<Cy_ErrorCategory*>(LookupObject(name));
    }
};

class Cy_ErrMsgArrayObject : public Cy_HashArrayObjectT<Cy_NamedObject, Cy_ObjectHashArrayBase> {
    CY_DECLARE_ARRAY_TYPE()
public:
    Cy_ErrMsg* LookupMsg(const char* code) const { return static_cast<Cy_ErrMsg*>(LookupObject(code)); }
};

using Cy_ErrorCategoryArrayObjectPtr = Cy_ObjectPtrT<Cy_ErrorCategoryArrayObject>;
using Cy_ErrMsgArrayObjectPtr = Cy_ObjectPtrT<Cy_ErrMsgArrayObject>;

// The error result of a native script method: the code, what the result
// value held before the failure, and the arguments of the message.
class Cy_ErrorInfo : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;

    int code = 0;
    Cy_Variant value;
    Cy_VariantArray arguments;
};

// result becomes a new Cy_ErrorInfo holding code, a copy of what result held
// and the count values as its arguments; returns code. result is left as it
// was when no object can be made.
int CyReturnErrorInfoArgs(Cy_Variant& result, int code, const Cy_Variant* values, int count);

// An argument of CyReturnErrorInfo as a value: a C text becomes a STRING
// (it would otherwise take the BOOLEAN constructor as a pointer).
template <class V>
Cy_Variant CyErrorInfoArg(const V& value)
{
    if constexpr (std::is_convertible_v<const V&, const char*>)
        return Cy_Variant(Cy_XString(static_cast<const char*>(value)));
    else
        return Cy_Variant(value);
}

template <class V>
concept CyErrorInfoArgument = std::is_convertible_v<const V&, const char*> ||
                              (std::is_convertible_v<const V&, Cy_Variant> && !std::is_pointer_v<std::decay_t<V>>);

// The one- to ten-argument forms scripts' native methods call.
template <CyErrorInfoArgument... V>
    requires(sizeof...(V) >= 1 && sizeof...(V) <= 10)
int CyReturnErrorInfo(Cy_Variant& result, int code, const V&... values)
{
    const Cy_Variant list[] = {CyErrorInfoArg(values)...};
    return CyReturnErrorInfoArgs(result, code, list, static_cast<int>(sizeof...(V)));
}

// Takes no lock: lookups fill the message caches, so an agent serves one
// thread at a time.
class Cy_ErrorAgent {
public:
    Cy_ErrorAgent();
    ~Cy_ErrorAgent();
    Cy_ErrorAgent(const Cy_ErrorAgent&) = delete;
    Cy_ErrorAgent& operator=(const Cy_ErrorAgent&) = delete;

    int Init(const Cy_XString& path, const Cy_Buffer& catalogue);
    int LoadRedefinedErrors(const Cy_XString& path, const Cy_XString& other, const Cy_Buffer& document);
    int InitRedefineErrors(Cy_XString path, Cy_XString language);
    int LoadRedefinedErrors(const Cy_XString& language, Cy_XmlNode* root);
    void Clear();

    Cy_XString GetFilePath() const { return m_path; }
    int GetCategoryCount() const { return m_categories ? m_categories->GetCount() : 0; }
    const Cy_ErrorCategory* GetCategory(int index) const;
    const Cy_ErrorCategory* GetCategory(Cy_XString id) const;
    int GetFilter(int index, Cy_XString& id, int& filter) const;
    int SetFilter(int index, int filter);
    int GetFilter(const Cy_XString& id, int& filter) const;
    int SetFilter(const Cy_XString& id, int filter);
    // Warning codes (positive) match the warning bounds, error codes
    // (negative) match the error bounds read unsigned; code 0 is never filtered.
    int IsFilteredCode(int code) const;

    int GetMsg(int code, Cy_XString& message, int& level);
    int GetMsg(Cy_XString language, int code, Cy_XString& message, int& level);
    // Prefixed "[file][line:N] " unless file has no '.' or ends in .cpp/.h.
    int GetMsg(Cy_XString language, int code, const char* file, int line, std::span<const Cy_FmtArg> args,
               Cy_XString& out, int& level);
    int GetMsg(Cy_XString language, int code, const char* file, int line, const Cy_VariantArray& args,
               Cy_XString& out, int& level);
    int GetMsg(Cy_XString language, int code, int thread, const char* file, int line,
               std::span<const Cy_FmtArg> args, Cy_XString& out, int& level);
    int GetScriptMsg(Cy_XString language, int code, const char* file, int line, std::span<const Cy_FmtArg> args,
                     Cy_XString& out, int& level);
    int GetScriptMsg(Cy_XString language, int code, const char* file, int line, const Cy_VariantArray& args,
                     Cy_XString& out, int& level);

private:
    int Lookup(const Cy_XString& language, int code, std::string& message, int& level);
    void AddCached(int level, const char* id, const char* msg);
    Cy_ErrorCategory* FindCategory(const char* id) const;

    Cy_ErrorCategoryArrayObjectPtr m_categories;
    Cy_ErrMsgArrayObjectPtr m_errors;
    Cy_ErrMsgArrayObjectPtr m_warnings;
    Cy_ObjectPtrT<Cy_XmlDoc> m_doc;
    Cy_XmlNode m_data;
    Cy_XString m_path;
    int m_initialised = 0;
};
