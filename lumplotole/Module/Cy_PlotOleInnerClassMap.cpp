// The ActiveX chart library's class table and the five exports over it:
// "ChartFX" (stat-ex 0), a control (group 6).
//
// The index counts as unsigned, so a negative one lies outside the table;
// outside it the name and the class object are null (Cy_InnerClassTable.h).
#include "lumbase/object/Cy_InnerClassTable.h"
#include "lumplotole/Chart/Cy_ChartFX.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::array kInnerClassRows = {
    CY_INNER_CLASS_ROW("ChartFX", Cy_ChartFX, 0, CY_CLASSGROUP_COMPONENT),
};

}  // namespace

CY_EXPORT_INNER_CLASSES(kInnerClassRows)
