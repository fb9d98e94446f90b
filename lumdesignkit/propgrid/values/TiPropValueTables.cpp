// The known value tables of property-map rows.
#include "lumdesignkit/propgrid/values/TiPropValueTables.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumdesignkit/util/TiNames.h"

#include <mutex>
#include <unordered_map>

namespace {

// Libraries register their tables as they load, possibly on another
// thread than the grid's.
struct Registry {
    std::mutex lock;
    std::unordered_map<const void*, TiValueTableKind> kinds;
};

Registry& Tables()
{
    static Registry registry;
    return registry;
}

} // namespace

void TiRegisterValueTable(const void* table, TiValueTableKind kind)
{
    if (!table || kind == TiValueTableKind::None)
        return;
    std::lock_guard<std::mutex> guard(Tables().lock);
    Tables().kinds.emplace(table, kind);
}

void TiUnregisterValueTable(const void* table)
{
    std::lock_guard<std::mutex> guard(Tables().lock);
    Tables().kinds.erase(table);
}

TiValueTableKind TiValueTableKindOf(const void* table)
{
    if (!table)
        return TiValueTableKind::None;
    std::lock_guard<std::mutex> guard(Tables().lock);
    auto found = Tables().kinds.find(table);
    return found == Tables().kinds.end() ? TiValueTableKind::None : found->second;
}

void TiReadKeywords(const void* table, std::vector<TiKeyword>& keywords)
{
    if (TiValueTableKindOf(table) != TiValueTableKind::Keyword)
        return;
    const auto* items = static_cast<const Cy_EnumInfo*>(table)->GetItems();
    for (int i = 0; items && i < items->GetCount(); ++i) {
        const auto& item = items->GetAt(i);
        keywords.push_back({XSTR_TO_CSTR(item.name.GetString()), item.value, static_cast<uint32_t>(item.extra)});
    }
}
