// Cy_PostedValues: the values a completion message carries after its target
// object, as a mobile host posts them, read with their types checked.
//
// A handler copies values into its event info only when the whole list has
// the shape it expects: Matches() checks the count and each value's kind
// first, so a list of the wrong length or with a value of the wrong kind
// leaves every field at its default. Integers are never taken as addresses:
// arrays and byte blocks arrive as typed objects (Cy_VariantArrayObject,
// Cy_XStrArrayObject, Cy_IntArrayObject, Cy_Buffer values) whose real
// lengths bound every copy.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>
#include <initializer_list>

class Cy_Object;

class Cy_PostedValues {
public:
    // The kinds a value may be asked to have.
    enum class Kind : uint8_t {
        Int,     // a 32-bit integer, or a double holding a whole number in range
        Number,  // an integer or a double
        Text,    // a text
        Bool,    // a boolean, or an integer
        Object,  // a value holding an object, a variant array among them (any
                 // class: the reader checks the class)
        Bytes,   // a byte block (BLOB value)
        Any,     // anything, empty included
    };

    Cy_PostedValues() = default;
    Cy_PostedValues(const Cy_Variant* values, int count) : m_values(count > 0 ? values : nullptr), m_count(count > 0 && values ? count : 0) {}

    int Count() const { return m_count; }
    // The value at index (references followed), or an empty value outside
    // the list.
    const Cy_Variant& At(int index) const;

    // Whether value index has the kind.
    bool Is(int index, Kind kind) const;
    // Whether the list holds exactly the kinds given, in order.
    bool Matches(std::initializer_list<Kind> kinds) const;
    // Whether the list holds the first of the kinds given, in order, and no
    // more: for handlers whose values that are not posted keep their
    // defaults.
    bool MatchesPrefix(std::initializer_list<Kind> kinds) const;

    // Readers for values whose kind was checked; outside the list or of
    // another kind they answer 0, the empty text or null.
    int32_t Int(int index) const;
    double Number(int index) const;
    Cy_XString Text(int index) const;
    bool Bool(int index) const;
    Cy_Object* Object(int index) const;

private:
    const Cy_Variant* m_values = nullptr;
    int m_count = 0;
};
