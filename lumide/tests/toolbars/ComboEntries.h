// What the toolbar tests read of a combo: its entries' texts in order.
#pragma once

#include "lumuikit/commandbars/CXTPControlComboBox.h"

#include <string>
#include <vector>

namespace toolbar_test_support {

inline std::vector<std::string> Entries(CXTPControlComboBox* combo)
{
    std::vector<std::string> entries;
    for (int i = 0; combo && i < combo->GetCount(); ++i)
        entries.push_back(combo->GetLBText(i).ToUtf8());
    return entries;
}

} // namespace toolbar_test_support
