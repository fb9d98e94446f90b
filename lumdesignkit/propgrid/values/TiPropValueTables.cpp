// The kinds and keywords of property-map rows' value tables.
#include "lumdesignkit/propgrid/values/TiPropValueTables.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"
#include "lumdesignmodel/util/TiNames.h"

// Turns a row's untyped table pointer into a known kind and reads keyword tables into one common
// list. TiReadKeywords casts the pointer only after TiValueTableKindOf has named its type, so a
// new kind needs a case in both functions.
TiValueTableKind TiValueTableKindOf(const void* table)
{
    switch (CyValueTableKindOf(table)) {
    case CyValueTableKind::Keyword:
        return TiValueTableKind::Keyword;
    case CyValueTableKind::Unit:
        return TiValueTableKind::Unit;
    case CyValueTableKind::StyleKeyword:
        return TiValueTableKind::StyleKeyword;
    default:
        return TiValueTableKind::None;
    }
}

// Appends to the list without clearing it. Hidden keywords are copied with their flag, so leaving
// them out is up to the caller.
void TiReadKeywords(const void* table, std::vector<TiKeyword>& keywords)
{
    switch (TiValueTableKindOf(table)) {
    case TiValueTableKind::Keyword: {
        const auto* items = static_cast<const Cy_EnumInfo*>(table)->GetItems();
        for (int i = 0; items && i < items->GetCount(); ++i) {
            const auto& item = items->GetAt(i);
            keywords.push_back({XSTR_TO_CSTR(item.name.GetString()), item.value, static_cast<uint32_t>(item.extra)});
        }
        break;
    }
    case TiValueTableKind::StyleKeyword: {
        const auto* style = static_cast<const Cy_StyleEnumInfo*>(table);
        // An entry that is null or has no name is skipped, so list positions can differ from table
        // positions.
        for (int i = 0; i < style->GetCount(); ++i)
            if (const Cy_StyleEnumInfo::Entry* entry = style->GetAt(i); entry && entry->name)
                keywords.push_back({XSTR_TO_CSTR(entry->name), entry->value, static_cast<uint32_t>(entry->flag)});
        break;
    }
    default:
        break;
    }
}
