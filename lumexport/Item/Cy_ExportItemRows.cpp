// Cy_ExportItem's script rows: the ten properties in the order the design
// tools list them. Each row has the item's getter and setter; the keyword
// rows carry their table and the keyword the tools offer, which for
// exporthead is "allband" although a fresh item reads "default".
#include "lumexport/Item/Cy_ExportItem.h"

#include "lumexport/Vocabulary/Cy_ExportKeywords.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

#include <span>

namespace {

using I = Cy_ExportItem;

// The group every row of the item is listed in.
constexpr int32_t kItemCategory = 19;
// The design tools' type codes of the rows.
constexpr int32_t kTypeInteger = 0, kTypeText = 1, kTypeKeyword = 21, kTypeKeywordSet = 35, kTypeObject = 100;

template <auto Getter, auto Setter>
constexpr _MAP_OBJPROP_INFO ItemRow(const char* name, int32_t typeCode, const char* defaultText, const char* help,
                                    CyRowValueTable values = nullptr, int32_t support = 1)
{
    // A row over keywords is marked for the tools as one (flag 1).
    const uint32_t flags = typeCode == kTypeKeyword || typeCode == kTypeKeywordSet ? 1u : 0u;
    return CyImportedPropRow<Getter, Setter>(name, values,
                                             {.help = help, .defaultText = defaultText, .flags = flags,
                                              .category = kItemCategory, .support = support,
                                              .typeCode = typeCode});
}

}  // namespace

template <>
struct Cy_ScriptTable<Cy_ExportItem> {
    static const _MAP_OBJPROP_INFO properties[10];
};

const _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_ExportItem>::properties[10] = {
    ItemRow<&I::get_exporthead, &I::set_exporthead>("exporthead", kTypeKeyword, "allband", "ExportHead Property",
                                                    &g_Enum_ExportHeadType),
    ItemRow<&I::get_exportselect, &I::set_exportselect>("exportselect", kTypeKeyword, "allrecord",
                                                        "ExportSelect Property", &g_Enum_ExportSelectType),
    ItemRow<&I::get_exportmerge, &I::set_exportmerge>("exportmerge", kTypeKeyword, "suppress",
                                                      "ExportMerge Property", &g_Enum_ExportMergeType),
    ItemRow<&I::get_exportimage, &I::set_exportimage>("exportimage", kTypeKeyword, "none", "ExportImage Property",
                                                      &g_Enum_ExportImageType),
    ItemRow<&I::get_exportvalue, &I::set_exportvalue>("exportvalue", kTypeKeyword, "allstyle",
                                                      "ExportValue Property", &g_Enum_ExportValueType),
    ItemRow<&I::get_exceptstyle, &I::set_exceptstyle>("exceptstyle", kTypeKeywordSet, "", "ExceptStyle Property",
                                                      &g_Enum_ExceptStyleType),
    ItemRow<&I::get_range, &I::set_range>("range", kTypeText, "", "Range Property"),
    ItemRow<&I::get_source, &I::set_source>("source", kTypeObject, "", "Source Property"),
    ItemRow<&I::get_type, &I::set_type>("type", kTypeInteger, "", "Type Property"),
    ItemRow<&I::get_exportsize, &I::set_exportsize>("exportsize", kTypeKeyword, "width", "ExportSize Property",
                                                    &g_Enum_ExportSize, 0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_ExportItem, Cy_Object, Cy_ScriptTable<Cy_ExportItem>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>{})
