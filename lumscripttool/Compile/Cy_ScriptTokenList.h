// Cy_ScriptTokenRecord and Cy_ScriptTokenList: the tokens the converter's
// parse took from a script, in source order, each with its kind, place and
// source text, plus a few records of length 0 that mark places (the end of
// a statement, a function body, the end of a class). The walks rebuild the
// runtime text from this list and the source.
#pragma once

#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

// The kind of the record that stands for a function body: it starts just
// after the body's "{"; for a function that is no declaration its value
// holds the function object.
inline constexpr int32_t CY_SCRIPT_TOKEN_FUNCTION_BODY = 20480;

struct Cy_ScriptTokenRecord {
    int32_t kind = 0;    // the expression or statement code the parse took the token as
    int32_t start = 0;   // byte offset in the module's text
    int32_t line = 0;    // tokenizer line, 0 for the text's first
    int32_t length = 0;  // 0 for the records the parse inserts
    Cy_Variant text;     // the token's source text (STRING); empty for inserted records

    int32_t End() const { return start + length; }
};

// A growable array of records, owning them and their values. The capacity
// doubles, or becomes the needed count rounded up to a multiple of 4 when
// doubling is not enough.
class Cy_ScriptTokenList {
public:
    Cy_ScriptTokenList() = default;
    ~Cy_ScriptTokenList();
    Cy_ScriptTokenList(const Cy_ScriptTokenList&) = delete;
    Cy_ScriptTokenList& operator=(const Cy_ScriptTokenList&) = delete;

    // Appends the record by value; false when memory runs out (the list is
    // as it was).
    bool Append(Cy_ScriptTokenRecord record);
    // Releases every record and frees the array: count and capacity 0.
    void Clear();
    // Drops the records from count on.
    void Truncate(int32_t count);

    int32_t GetCount() const { return m_count; }
    int32_t GetCapacity() const { return m_capacity; }
    const Cy_ScriptTokenRecord& operator[](int32_t index) const { return m_records[index]; }
    const Cy_ScriptTokenRecord* Last() const { return m_count > 0 ? &m_records[m_count - 1] : nullptr; }

private:
    bool Reserve(int32_t needed);

    Cy_ScriptTokenRecord* m_records = nullptr;
    int32_t m_count = 0;
    int32_t m_capacity = 0;
};
