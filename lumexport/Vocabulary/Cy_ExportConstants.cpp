// The constant holders' class objects and their rows, in the order the
// designer lists them.
#include "lumexport/Vocabulary/Cy_ExportConstants.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumexport/Vocabulary/Cy_ExportKeywords.h"

#include <array>
#include <cstdint>
#include <span>

namespace {

using namespace Cy_ExportValues;

// The identifier the rows of constant holders carry.
constexpr int32_t kConstantMarker = 101;
constexpr int32_t kConstantGroup = 8;
// The designer's second flag word on the types it offers but does not
// write (OPENOFFICE, PDF, the dataset and XML items).
constexpr uint32_t kOfferedOnly = 0x80;

template <int32_t Value>
int32_t ReadConstant(const Cy_Object&, Cy_Variant& out)
{
    out.Set(Value);
    return 0;
}

// level and flags are the designer's two flag words of the row.
template <int32_t Value>
constexpr _MAP_OBJPROP_INFO ConstantRow(const char* name, int32_t level, uint32_t flags,
                                        const char* description = nullptr)
{
    _MAP_OBJPROP_INFO row = CyPropRow<&Cy_Object::GetThrough<&ReadConstant<Value>>>(
        name, kConstantMarker, flags, description ? description : name, "", kConstantGroup);
    row.info.designFlag = level;
    return row;
}

using ExportTypesClass = Cy_ExportTypes::Cy_ExportTypesClassObject;
using ExportItemTypesClass = Cy_ExportItemTypes::Cy_ExportItemTypesClassObject;
using ImportTypesClass = Cy_ImportTypes::Cy_ImportTypesClassObject;

constexpr auto kExportTypeRows = std::to_array<_MAP_OBJPROP_INFO>({
    ConstantRow<kTypeNull>("NULL", 0, 0),
    ConstantRow<kTypeExcel>("EXCEL", 1, 0),
    ConstantRow<kTypeExcel2007>("EXCEL2007", 1, 0),
    ConstantRow<kTypeExcel97>("EXCEL97", 1, 0),
    ConstantRow<kTypeOpenOffice>("OPENOFFICE", 0, kOfferedOnly),
    ConstantRow<kTypePdf>("PDF", 0, kOfferedOnly),
    ConstantRow<kTypeHancel>("HANCEL", 0, 0),
});

constexpr auto kExportItemTypeRows = std::to_array<_MAP_OBJPROP_INFO>({
    ConstantRow<kTypeNull>("NULL", 0, kOfferedOnly),
    ConstantRow<kItemGrid>("GRID", 1, 0),
    ConstantRow<kItemDataset>("DATASET", 0, kOfferedOnly, "DATASSET"),
    ConstantRow<kItemXml>("XML", 0, kOfferedOnly),
});

constexpr auto kImportTypeRows = std::to_array<_MAP_OBJPROP_INFO>({
    ConstantRow<kImportExcel>("EXCEL", 1, 0),
});

constexpr std::span<const _MAP_OBJPROP_INFO> kNoProperties;
constexpr std::span<const _MAP_OBJMETHOD_INFO> kNoMethods;

}  // namespace

CY_IMPLEMENT_WIDGET_CLASS(Cy_ExportTypes, Cy_Object, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ExportTypes, Cy_Object, kNoProperties, kNoMethods)
CY_IMPLEMENT_MEMBER_MAPS(ExportTypesClass, Cy_Object, kExportTypeRows, kNoMethods)

CY_IMPLEMENT_WIDGET_CLASS(Cy_ExportItemTypes, Cy_Object, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ExportItemTypes, Cy_Object, kNoProperties, kNoMethods)
CY_IMPLEMENT_MEMBER_MAPS(ExportItemTypesClass, Cy_Object, kExportItemTypeRows, kNoMethods)

CY_IMPLEMENT_WIDGET_CLASS(Cy_ImportTypes, Cy_Object, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ImportTypes, Cy_Object, kNoProperties, kNoMethods)
CY_IMPLEMENT_MEMBER_MAPS(ImportTypesClass, Cy_Object, kImportTypeRows, kNoMethods)
