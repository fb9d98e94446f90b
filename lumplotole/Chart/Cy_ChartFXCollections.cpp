// The collection pairs of the ChartFX component: "get_Value(series, point)"
// reads the item of that series and point of the control's "Value"
// collection, "set_Axis(n, value)" assigns the item n of its "Axis".
//
// Every pair runs one road:
//   1. the argument count: the collection's indexes, and the value for a
//      setter ("Point" takes one index or two); any other count is
//      0x8500012b;
//   2. the collection property, read from the control through its type
//      information: -1 without type information, a control that lacks the
//      property, or no control; the control's own code when the read fails;
//   3. the value read must be a dispatch object (a wrapper of its own),
//      else -1;
//   4. "Item" of that object read or written with the indexes; its code is
//      the answer, and a getter's result is only set when it succeeds.
#include "lumplotole/Chart/Cy_ChartFX.h"
#include "lumplotole/Chart/Cy_ChartFXCollections.h"

#include "lumbase/value/Cy_VariantArray.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumwidgets/ActiveX/Cy_AxDispatchWrap.h"

namespace {

constexpr int32_t kNotPossible = -1;

bool CountFits(const Cy_ChartFXCollection& collection, int indexCount)
{
    if (collection.seriesOptional)
        return indexCount == collection.indexes || indexCount == collection.indexes + 1;
    return indexCount == collection.indexes;
}

}  // namespace

int32_t Cy_ChartFX::CollectionItem(int pair, bool set, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (pair < 0 || pair >= int(kChartFXCollections.size()))
        return kNotPossible;
    const Cy_ChartFXCollection& collection = kChartFXCollections[size_t(pair)];
    const int given = args ? argc : 0;
    const int indexCount = set ? given - 1 : given;
    if (indexCount < 0 || !CountFits(collection, indexCount))
        return CY_COMPONENT_E_ARGCOUNT;
    Cy_VariantArray indexes;
    if (indexes.SetSize(indexCount) == 0 && indexCount > 0)
        return kNotPossible;
    for (int i = 0; i < indexCount; ++i)
        (void)indexes.SetAt(i, args[i].Deref());

    if (!m_AxClass->HasTypeInfo())
        return kNotPossible;
    const Cy_AxPropInfo* property = m_AxClass->GetTypeDescription().GetProperty(collection.name);
    if (!property)
        return kNotPossible;
    Cy_Variant value;
    if (const int32_t read = m_AxClass->GetProperty(property, nullptr, 0, value); read != 0)
        return read;
    Cy_Object* object = value.Deref().GetTag() == CY_VT_OBJECT ? value.Deref().GetObjectRaw() : nullptr;
    if (!object || !object->IsInstanceOf("AxDispatchWrap"))
        return kNotPossible;
    auto* items = static_cast<Cy_AxDispatchWrap*>(object);
    if (set)
        return items->SetPropertyByName("Item", &indexes, indexCount, args[given - 1].Deref());
    return items->GetPropertyByName("Item", &indexes, indexCount, result);
}
