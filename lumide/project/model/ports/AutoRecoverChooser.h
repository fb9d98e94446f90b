// The dialog in which the user picks the files to put back after a crash,
// as the recovery step sees it: it is shown with the found paths and
// answers whether it ended with OK and which paths were left chosen.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <vector>

namespace lumide::project {

class AutoRecoverChooser {
public:
    virtual ~AutoRecoverChooser() = default;
    // True for OK; chosen receives the ticked paths (a subset of paths).
    virtual bool Choose(const std::vector<Cy_XString>& paths, std::vector<Cy_XString>& chosen) = 0;
};

} // namespace lumide::project
