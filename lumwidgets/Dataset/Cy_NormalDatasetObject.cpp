// Cy_NormalDatasetObject's class object and its script rows: the dataset's
// properties, the dataset's methods and its own "load", which comes with
// the class's behaviour (until then its row has no handler).
#include "lumwidgets/Dataset/Cy_NormalDatasetObject.h"

#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_NormalDatasetObject, Cy_NormalDataset, 0, 0)

template <>
struct Cy_ScriptTable<Cy_NormalDatasetObject> {
    static constexpr _MAP_OBJMETHOD_INFO methods[] = {
        CyOwnMethodRow("load", "load(bAsync)", 0, 0, 2, 0x0),
    };
};

using Cy_NormalDatasetObjectMapBases = CyMapBases<Cy_NormalDataset, Cy_Dataset>;
CY_IMPLEMENT_MEMBER_MAPS(Cy_NormalDatasetObject, Cy_NormalDatasetObjectMapBases,
                         std::span<const _MAP_OBJPROP_INFO>(), Cy_ScriptTable<Cy_NormalDatasetObject>::methods)
