// The inner bind dialog's rows over the component's property map.
#include "lumide/contents/core/InnerBindModel.h"

#include "lumide/contents/core/PropertyRows_p.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

namespace lumide::contents {

using rows::kColumnType;

bool InnerBindModel::Open(Cy_Object* component, Cy_Object* dataset)
{
    m_component = component;
    m_dataset = dataset;
    // Cleared before the check, so a failed Open leaves no rows from an earlier component.
    m_rows.clear();
    if (!component || !dataset)
        return false;
    const Cy_ObjectMapPtr& map = component->GetObjPropertyMap();
    for (int i = 0; i < CyObjMapCount(map); ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i);
        const char* name = row ? CyPropInfoName(&row->info) : nullptr;
        // The map only tells which properties pick a column; their present values are read from
        // the component below.
        if (!name || TiRowEditType(row) != kColumnType)
            continue;
        Cy_Variant value;
        // A negative result means the property could not be read, and such a property gets no row
        // either.
        if (component->GetProperty(Cy_XString(name), value) < 0 || value.IsEmptyOrNull())
            continue;
        m_rows.push_back({name, value.ToString().GetString()});
    }
    return true;
}

std::string InnerBindModel::Title() const
{
    const char* name = m_dataset ? m_dataset->GetName() : nullptr;
    return std::string("Dataset Inner Bind Property: \"") + (name ? name : "") + "\"";
}

std::vector<std::string> InnerBindModel::ColumnList() const
{
    std::vector<std::string> columns;
    // Anything that is not a Cy_Dataset yields an empty list. The columns are read from the
    // dataset at each call, not kept from Open.
    if (auto* dataset = CyObjectAs<Cy_Dataset>(m_dataset))
        for (int i = 0; i < dataset->GetRawColCount(); ++i)
            if (const Cy_ColInfo* column = dataset->GetRawColInfo(i))
                columns.push_back(column->GetId().GetString());
    return columns;
}

void InnerBindModel::SetValue(int row, const std::string& value)
{
    // Changes the model's copy only, and the value is not compared with ColumnList. A row outside
    // the list is ignored.
    if (row >= 0 && row < int(m_rows.size()))
        m_rows[size_t(row)].value = value;
}

// Returns every row, changed or not, and leaves the component untouched; setting the properties is
// up to the caller.
std::vector<std::pair<std::string, std::string>> InnerBindModel::Accept() const
{
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const InnerBindRow& row : m_rows)
        pairs.emplace_back(row.name, row.value);
    return pairs;
}

}  // namespace lumide::contents
