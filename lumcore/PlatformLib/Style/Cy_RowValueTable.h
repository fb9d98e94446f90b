// The value table a property row carries (_OBJECTPROPINFO::valueTable),
// typed while the row is built so that it fits the row's editor.
//
// A style sheet's text for a property whose row has the editor "Enum" (in
// any letter case) is parsed through the row's table, which the style
// reader takes for the style system's keyword table. Any other table there
// (an object model keyword table, a unit table) would be read as one, so a
// builder given one for such a row refuses it: a constant table of rows
// does not compile, and a row made while the program runs goes without a
// table. An object model table that keeps a style view beside it
// (Cy_StyledEnumInfo) gives such a row its view, and any other row the
// table itself; rows of other editors keep whatever table they are given.
#pragma once

#include "lumcore/PlatformLib/Style/Cy_StyledEnumInfo.h"

#include <cstddef>

// Whether the table of a row with that editor is read as a style keyword
// table.
constexpr bool CyIsStyleKeywordEditor(const char* editor)
{
    if (!editor)
        return false;
    constexpr char kKeyword[] = "enum";
    for (int i = 0; i < 4; ++i) {
        const char c = editor[i];
        if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != kKeyword[i])
            return false;
    }
    return editor[4] == '\0';
}

// Reached only for a table that does not fit its row's editor. Not a
// constant expression on purpose: a constant row table with such a row
// fails to compile. A row made at run time is left without the table.
inline const void* CyMisfitRowTable()
{
    return nullptr;
}

class CyRowValueTable {
public:
    constexpr CyRowValueTable(std::nullptr_t = nullptr) {}
    constexpr CyRowValueTable(const Cy_StyleEnumInfo* keywords) : m_table(keywords), m_styleKeywords(true) {}
    constexpr CyRowValueTable(const Cy_EnumInfo* keywords) : m_table(keywords) {}
    constexpr CyRowValueTable(const Cy_StyledEnumInfo* keywords)
        : m_table(static_cast<const Cy_EnumInfo*>(keywords)), m_styleView(keywords ? &keywords->style : nullptr)
    {
    }
    constexpr CyRowValueTable(const Cy_UnitInfo* units) : m_table(units) {}
    // A row that lists its values as text (a plug-in host's rows carry an
    // empty list).
    constexpr CyRowValueTable(const char* text) : m_table(text) {}

    // What a row with that editor stores.
    constexpr const void* For(const char* editor) const
    {
        if (!m_table || m_styleKeywords || !CyIsStyleKeywordEditor(editor))
            return m_table;
        return m_styleView ? m_styleView : CyMisfitRowTable();
    }

private:
    const void* m_table = nullptr;
    bool m_styleKeywords = false;
    const Cy_StyleEnumInfo* m_styleView = nullptr;  // of an object model table
};
