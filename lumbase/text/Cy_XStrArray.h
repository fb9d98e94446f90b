// Lists of counted strings and of named strings: the string list with its
// text utilities (Parse, Split, Match, MergeAll, RemoveDupList), the set of
// distinct texts, the name=value list and its single-entry reader
// CyGetNamedValue, each with its array object and handle.
#pragma once

#include "lumbase/core/Cy_Array.h"
#include "lumbase/object/Cy_ArrayObjectBase.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>

// Flag bits of Split and Match.
enum : int {
    CY_REGEX_CASELESS = 0x1,
    CY_REGEX_MULTILINE = 0x2,
    CY_REGEX_DOTALL = 0x4,
    CY_REGEX_EXTENDED = 0x8,
};

class Cy_XStrArrayBase : public Cy_ArrayT<Cy_XString> {
public:
    // Replaces the list with the tokens of text (length < 0: up to the NUL):
    //   separators          any of these bytes ends a token (empty tokens too)
    //   escape              outside quotes dropped; inside quotes it takes the
    //                       next byte literally (r, n, t: CR, LF, tab); 0: none
    //   collapse            1: a run of separators ends one token
    //   quotes              double and single quotes group text
    //   strip               quotes, and the escape inside quotes, are left out
    //   noLeadingSeparator  otherwise (without collapse) a separator starts
    //                       the next token
    //   brackets            (), [] and {} group text (no nesting)
    // Returns the number of tokens; 0 for empty input; -1 when memory runs
    // out (the tokens stored so far stay).
    [[nodiscard]] int Parse(const char* text, int length, const char* separators, int escape, int collapse,
                            int quotes, int strip, int noLeadingSeparator, int brackets);

    // Regular-expression scans of text from the byte offset start. Split
    // stores the text between matches and, last, the rest; Match stores the
    // matches. With maximum >= 1 the search stops once that many strings are
    // stored. Empty matches never count. 0, list untouched, when the pattern
    // does not compile; 0 for empty text; -1 when memory runs out (the
    // strings stored so far stay).
    [[nodiscard]] int Split(const char* text, int length, const char* pattern, int flags, int start, int maximum);
    [[nodiscard]] int Match(const char* text, int length, const char* pattern, int flags, int start, int maximum);

    // The strings in order (reversed when reverse is non-zero), each followed
    // by separator, the last one too.
    Cy_XString MergeAll(int reverse, const char* separator) const;

    // Removes every later repeat of a text, keeping the first in its place;
    // the new count.
    int RemoveDupList();

    // The first (from start) / last index of an equal text, or -1.
    int Find(const char* text, int start = 0) const;
    int ReverseFind(const char* text) const;
};

class Cy_XStrArrayObject : public Cy_ArrayObjectT<Cy_XString, Cy_XStrArrayBase> {
    CY_DECLARE_ARRAY_TYPE()
};

class Cy_XStrArray : public Cy_ArrayHandleT<Cy_XStrArrayObject> {
public:
    using Cy_ArrayHandleT::Cy_ArrayHandleT;
    using Cy_ArrayHandleT::operator=;
    Cy_XStrArray() = default;

    [[nodiscard]] int Add(const Cy_XString& text)
    {
        Cy_XStrArrayObject* array = Create();
        return array ? array->Add(text) : -1;
    }
    [[nodiscard]] int Add(const char* text, int length = -1) { return Add(Cy_XString(text, length)); }
    // The string, or the static empty string.
    const Cy_XString& GetAt(int index) const { return Get() ? Get()->GetAt(index) : Cy_XString::_CyNullString; }
    int SetAt(int index, const Cy_XString& text) { return Get() ? Get()->SetAt(index, text) : 0; }
    [[nodiscard]] int InsertAt(int index, const Cy_XString& text)
    {
        Cy_XStrArrayObject* array = Create();
        return array ? array->InsertAt(index, text) : -1;
    }
    int RemoveAt(int index, int n = 1) { return Get() ? Get()->RemoveAt(index, n) : 0; }
    void RemoveAll()
    {
        if (Get())
            Get()->RemoveAll();
    }
    int Find(const char* text, int start = 0) const { return Get() ? Get()->Find(text, start) : -1; }
    int ReverseFind(const char* text) const { return Get() ? Get()->ReverseFind(text) : -1; }

    // Creates the list on first use, then parses into it (Cy_XStrArrayBase).
    [[nodiscard]] int Parse(const char* text, int length, const char* separators, int escape, int collapse,
                            int quotes, int strip, int noLeadingSeparator, int brackets)
    {
        Cy_XStrArrayObject* array = Create();
        return array ? array->Parse(text, length, separators, escape, collapse, quotes, strip, noLeadingSeparator,
                                    brackets)
                     : -1;
    }
    Cy_XString MergeAll(int reverse, const char* separator) const
    {
        return Get() ? Get()->MergeAll(reverse, separator) : Cy_XString();
    }
};

using Cy_XStrArrayPtr = Cy_XStrArray;

// --- distinct texts --------------------------------------------------------------------

// Each text once, in order of first addition; a text's index is its position.
// A counted string that is its own key (a set of distinct texts).
struct Cy_XStrKey {
    static const char* GetKey(const Cy_XString& item) { return item.GetString(); }
    static void SetKey(Cy_XString& item, const char* name) { item = name; }
    static uint32_t Hash(const char* name) { return CyHashName(name); }
    static bool Equal(const char* a, const char* b) { return cy_strcmp(a, b) == 0; }
};

class Cy_XStrHashArrayBase : public Cy_HashArrayT<Cy_XString, Cy_XStrKey> {
public:
    // The index of text, added when new; -2 when memory runs out.
    [[nodiscard]] int Add(const char* text) { return FindOrAdd(text); }
};

class Cy_XStrHashArrayObject : public Cy_HashArrayObjectT<Cy_XString, Cy_XStrHashArrayBase> {
    CY_DECLARE_ARRAY_TYPE()
};

// --- named strings ----------------------------------------------------------------------

struct Cy_NamedStr {
    Cy_XString name;
    Cy_XString value;
    static const Cy_NamedStr _CyNullNamedStr;
};

template <>
struct Cy_TraitT<Cy_NamedStr> {
    static const Cy_NamedStr& Null() { return Cy_NamedStr::_CyNullNamedStr; }
};

// Name=value text: entries separated by blanks, a name optionally followed
// by "=" and a value. Names end at a blank, a quote or "=". Values are
// unquoted (ending at a blank, a quote or NUL) or quoted with " or ' (ending
// at the same quote); quoted values take backslash escapes (\" \' \\ \a \b
// \t \n \v \f \r, \xHH, \ooo with a first digit 0 to 3, any other byte as
// itself), and both kinds the entities &lt; &gt; &amp; &quot; &apos; (any
// case). A malformed \x or octal escape is invalid.
class Cy_NamedStrArrayBase : public Cy_HashArrayT<Cy_NamedStr> {
public:
    // Replaces the list with the entries of text (length < 0: up to the
    // NUL); a repeated name keeps its first value; an entry without "=" gets
    // an empty value, one without a name is skipped. The number of entries
    // read, repeats included; an invalid escape returns 0 at once, and
    // memory running out -1, each keeping what was read before it.
    [[nodiscard]] int ParseStr(const char* text, int length);

    // Adds name with value: the index, -1 when the name is present.
    [[nodiscard]] int Add(const char* name, const char* value, int valueLength = -1);
    // Adds name or replaces its value: the index, -2 when memory runs out.
    [[nodiscard]] int SetAt(const char* name, const char* value, int valueLength = -1);
    // The value of name, or the static empty string.
    const Cy_XString& GetValue(const char* name) const;
};

class Cy_NamedStrArrayObject : public Cy_HashArrayObjectT<Cy_NamedStr, Cy_NamedStrArrayBase> {
    CY_DECLARE_ARRAY_TYPE()
};

class Cy_NamedStrArray : public Cy_ArrayHandleT<Cy_NamedStrArrayObject> {
public:
    using Cy_ArrayHandleT::Cy_ArrayHandleT;
    using Cy_ArrayHandleT::operator=;
    Cy_NamedStrArray() = default;

    [[nodiscard]] int SetAt(const char* name, const char* value)
    {
        Cy_NamedStrArrayObject* array = Create();
        return array ? array->SetAt(name, value) : -2;
    }
    const Cy_XString& GetValue(const char* name) const
    {
        return Get() ? Get()->GetValue(name) : Cy_XString::_CyNullString;
    }
    const Cy_NamedStr* Lookup(const char* name) const { return Get() ? Get()->Lookup(name) : nullptr; }
};

// Finds the first entry of name in name=value text (length < 0: up to the
// NUL): its first byte must equal name's exactly, the rest may differ in
// ASCII case, and it must end where name ends. Found without "=": value
// emptied, 1; with one: value decoded, 1 (an invalid escape: emptied, 0).
// Not found, or empty text or name, or memory running out: value emptied, 0.
int CyGetNamedValue(const char* text, const char* name, Cy_XString& value, int length = -1);
