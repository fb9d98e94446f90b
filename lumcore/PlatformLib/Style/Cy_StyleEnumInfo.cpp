// Exact-match keyword tables of the style values.
#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"

#include "lumbase/object/Cy_EnumTables.h"

Cy_StyleEnumInfo::Cy_StyleEnumInfo(std::initializer_list<Entry> entries) : m_entries(entries)
{
    CyRegisterValueTable(this, CyValueTableKind::StyleKeyword);
    m_index.reserve(m_entries.size());
    for (size_t i = 0; i < m_entries.size(); ++i)
        m_index.emplace(std::string_view(m_entries[i].name ? m_entries[i].name : ""), static_cast<int>(i));
}

Cy_StyleEnumInfo::~Cy_StyleEnumInfo() { CyUnregisterValueTable(this); }

Cy_StyleEnumInfo::Cy_StyleEnumInfo(const Cy_EnumInfo& source) : m_source(&source)
{
    CyRegisterValueTable(this, CyValueTableKind::StyleKeyword);
    // The source's items are separate nodes, so their names stay where they
    // are for as long as the source lives.
    const Cy_NoCaseNamedRefItemHashArrayObject* items = source.GetItems();
    const int count = source.GetCount();
    m_entries.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const Cy_NoCaseNamedRefItem& item = items->GetAt(i);
        m_entries.push_back({item.name.GetString(), item.value, item.extra});
    }
}

const Cy_StyleEnumInfo::Entry* Cy_StyleEnumInfo::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? &m_entries[static_cast<size_t>(index)] : nullptr;
}

int Cy_StyleEnumInfo::Find(const char* name) const
{
    if (m_source) {
        const Cy_NoCaseNamedRefItemHashArrayObject* items = m_source->GetItems();
        const int index = items && name ? items->IndexOf(name) : -1;
        return index < GetCount() ? index : -1;
    }
    auto it = m_index.find(std::string_view(name ? name : ""));
    return it == m_index.end() ? -1 : it->second;
}

int Cy_StyleEnumInfo::FindValue(int32_t value) const
{
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].value == value)
            return static_cast<int>(i);
    return -1;
}

int32_t Cy_StyleEnumInfo::ConvToValue(const char* name, int32_t fallback) const
{
    const Entry* entry = GetAt(Find(name));
    return entry ? entry->value : fallback;
}

const char* Cy_StyleEnumInfo::ConvToName(int32_t value) const
{
    const Entry* entry = GetAt(FindValue(value));
    return entry ? entry->name : "";
}
