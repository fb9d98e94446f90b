// Keyword tables and unit tables: the fixed name-to-number maps behind
// enumeration-valued properties (Cy_EnumInfo) and the unit symbols of
// measured properties with their limits (Cy_UnitInfo).
//
// Every library declares its tables as globals named g_Enum_<Name> and
// g_Unit_<Name>, built by their static constructors while the library loads
// and only read afterwards, so lookups take no lock. Tables described by
// metadata at run time start empty and are filled with Add by their one
// builder before anyone reads them; a table never loses an entry.
//
// Names keep the order they were given in (ConvToName answers the first
// match in that order) and are also found through the item array's hash
// index. Keywords compare without regard to ASCII case and hash with their
// letters folded to lower case, so "KO_KR" finds "ko_KR" and a keyword that
// repeats an earlier one in another case is dropped. Unit symbols hash and
// compare exactly.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_ArrayObject.h"

#include <cstdint>

// What a property row's untyped value table is: every keyword and unit
// table registers itself as it is built (and leaves as it goes), so a
// reader of rows (the IDE's grid) reads a table only as the kind it is. A
// pointer that no table registered answers None.
enum class CyValueTableKind : uint8_t {
    None,
    Keyword,       // a Cy_EnumInfo
    Unit,          // a Cy_UnitInfo
    StyleKeyword,  // a Cy_StyleEnumInfo of the style system
};
void CyRegisterValueTable(const void* table, CyValueTableKind kind);
void CyUnregisterValueTable(const void* table);
CyValueTableKind CyValueTableKindOf(const void* table);

class Cy_EnumInfo {
public:
    // count triples follow: (const char* name, int value, int extra). A null
    // or empty name skips its triple; a repeated name keeps the first.
    explicit Cy_EnumInfo(int count, ...);
    ~Cy_EnumInfo();

    // Appends a keyword: its index, -1 for an empty or repeated name (the
    // first stays), -2 when memory runs out.
    int Add(const char* name, int value, int extra);

    // The value of the keyword, or def when the table has no such keyword.
    int ConvToValue(const char* name, int def) const;
    // The first keyword in table order whose value is value; the empty
    // string when none.
    const Cy_XString& ConvToName(int value) const;

    // The items in table order (null for an empty table), for the
    // enumeration value objects that list a table's keywords.
    const Cy_NoCaseNamedRefItemHashArrayObject* GetItems() const { return m_items.Get(); }
    int GetCount() const { return m_items ? m_items->GetCount() : 0; }

private:
    Cy_ObjectPtrT<Cy_NoCaseNamedRefItemHashArrayObject> m_items;
};

class Cy_UnitInfo {
public:
    // Columns of ConvToValue.
    enum : int { MinLimit = 0, MaxLimit = 1, TransRate = 2, Reserved = 3 };

    // count entries follow: (const char* symbol, double minlimit, double
    // maxlimit, double transrate, int attribute). Empty symbols are
    // skipped, repeated symbols keep the first; the fourth column is 0.
    explicit Cy_UnitInfo(int count, ...);
    ~Cy_UnitInfo();

    // Appends a symbol: its index, -1 for an empty or repeated symbol (the
    // first stays), -2 when memory runs out.
    int Add(const char* symbol, double minLimit, double maxLimit, double transRate, int attribute);

    // Column 0..3 of the symbol's item as float; def for an unknown symbol
    // or a column outside 0..3.
    float ConvToValue(const char* symbol, int column, float def) const;

    const Cy_NamedFloatRefItemHashArrayObject* GetItems() const { return m_items.Get(); }
    int GetCount() const { return m_items ? m_items->GetCount() : 0; }

private:
    Cy_ObjectPtrT<Cy_NamedFloatRefItemHashArrayObject> m_items;
};

// Locale names ("ko_KR") and their Windows locale identifiers (0x412); the
// extra word is 0 throughout. "nn_NO" shares 0x414 with "nb_NO", which
// comes first, so ConvToName(0x414) is "nb_NO".
extern Cy_EnumInfo g_Enum_LocaleCode;

// The script language names the script module accepts ("vexlang4.0" 0);
// private to this library.
extern Cy_EnumInfo g_Enum_ScriptLanguage __attribute__((visibility("hidden")));
