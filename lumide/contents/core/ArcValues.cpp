// The arc dialog's fields read through the layout rules' number reader,
// the one every size field of the IDE uses.
#include "lumide/contents/core/ArcValues.h"

#include "lumide/wizards/core/layout/LayoutRules.h"

#include <string>

namespace lumide::contents {

std::array<CString, 5> ArcValueTexts(const ArcValues& values)
{
    std::array<CString, 5> texts;
    const int numbers[] = {values.rx, values.ry, values.rotation, values.largeArc, values.sweep};
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = CString(std::to_string(numbers[i]).c_str());
    return texts;
}

ArcValues ArcValuesFromTexts(const std::array<CString, 5>& texts)
{
    ArcValues values;
    int* fields[] = {&values.rx, &values.ry, &values.rotation, &values.largeArc, &values.sweep};
    for (size_t i = 0; i < texts.size(); ++i)
        *fields[i] = wizards::LayoutSizeValue(texts[i]);
    return values;
}

}  // namespace lumide::contents
