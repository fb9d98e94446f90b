// The dataset library as a module: the inner-class table through which the
// platform library registers six of its script classes by name. Every class
// object comes from static initialisation when the library loads, so
// loading needs no entry point of its own.
//
// The dataset itself is not a row: the platform library creates its
// datasets directly, and the pivot dataset's class object is not published.
#include "lumbase/object/Cy_InnerClassTable.h"
#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_DatasetEventInfo.h"
#include "lumdata/Cy_FilteredDataset.h"

namespace {

// Status 0x11 leaves a class object's access word as it is; the filtered
// dataset's status 0 marks it an inner class.
constexpr std::array kDataRows = {
    CY_INNER_CLASS_ROW("ColumnInfo", Cy_ColInfo, 0x11, CY_CLASSGROUP_TEMPLATE),
    CY_INNER_CLASS_ROW("FilteredDataset", Cy_FilteredDataset, 0, CY_CLASSGROUP_DATASET),
    CY_INNER_CLASS_ROW("DSRowsetChangeEventInfo", Cy_DSRowsetChangeEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("DSLoadEventInfo", Cy_DSLoadEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("DSColChangeEventInfo", Cy_DSColChangeEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("DSRowPosChangeEventInfo", Cy_DSRowPosChangeEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO),
};

}  // namespace

CY_EXPORT_INNER_CLASSES(kDataRows)
