// Keyword tables of the style values: (name, value, flag) entries kept in
// declaration order with a hash index over the exact name bytes.
//
// Style texts match keywords case-sensitively ("Red" is not "red"), unlike
// the general keyword tables of the object model, which fold case; hence a
// table type of the style system's own. A table is filled completely by its
// constructor and only read afterwards, so lookups take no lock. Printing a
// value goes by the first entry with that value, so an alternative name that
// shares an earlier entry's value is read but never written.
//
// A style value may also hold a keyword of one of the general tables (a
// locale name, an edit keyword); a table built over a Cy_EnumInfo views it
// rather than copying it: its entries name the source's own texts and its
// names are found through the source's index, so they fold case as the
// source does.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <unordered_map>
#include <vector>

class Cy_EnumInfo;

class Cy_StyleEnumInfo {
public:
    struct Entry {
        const char* name;  // static text
        int32_t value;
        int32_t flag;
    };

    // Entries in declaration order; a repeated name keeps its first entry
    // for lookups but still takes its place in the order.
    Cy_StyleEnumInfo(std::initializer_list<Entry> entries);
    // A view of source as it is now, in its order, flag its extra word. The
    // source must be complete (a static table, filled by its constructor)
    // and outlive the view.
    explicit Cy_StyleEnumInfo(const Cy_EnumInfo& source);
    // Tables register their kind as they are built (CyValueTableKindOf).
    ~Cy_StyleEnumInfo();
    Cy_StyleEnumInfo(const Cy_StyleEnumInfo&) = delete;
    Cy_StyleEnumInfo& operator=(const Cy_StyleEnumInfo&) = delete;

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    // The entry at index, or null outside the table.
    const Entry* GetAt(int index) const;
    // The index of the entry with exactly that name, or -1.
    int Find(const char* name) const;
    int Find(const Cy_XString& name) const { return Find(name.GetString()); }
    // The index of the first entry with that value, or -1.
    int FindValue(int32_t value) const;
    // The value of the named entry, else fallback.
    int32_t ConvToValue(const char* name, int32_t fallback) const;
    // The name of the first entry with that value, else the empty text.
    const char* ConvToName(int32_t value) const;

private:
    std::vector<Entry> m_entries;
    std::unordered_map<std::string_view, int> m_index;
    const Cy_EnumInfo* m_source = nullptr;  // finds names for a view
};
