// A recovery chooser that records the paths it was shown and answers with
// the paths the test ticks (all when none are named), or a cancel.
#pragma once

#include "lumide/project/model/ports/AutoRecoverChooser.h"

#include <algorithm>
#include <string>
#include <vector>

namespace project_doubles {

class RecordingChooser : public lumide::project::AutoRecoverChooser {
public:
    bool Choose(const std::vector<Cy_XString>& paths, std::vector<Cy_XString>& chosen) override
    {
        ++calls;
        for (const Cy_XString& path : paths)
            shown.emplace_back(path.GetString());
        for (const Cy_XString& path : paths)
            if (ticked.empty() || std::find(ticked.begin(), ticked.end(), path.GetString()) != ticked.end())
                chosen.push_back(path);
        return answerOk;
    }
    bool answerOk = true;
    std::vector<std::string> ticked;
    std::vector<std::string> shown;
    int calls = 0;
};

} // namespace project_doubles
