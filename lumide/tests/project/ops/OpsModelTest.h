// What the project operations' fixtures share: the model under test, the
// project's folder, opening its p.jprj, the first item of a type, and the
// output lines as "kind id text". Each fixture writes its own project and
// sets its own ports.
#pragma once

#include "lumide/project/model/CBarProjectModel.h"

#include "tests/ModelTestSupport.h"

#include <string>
#include <vector>

namespace ops_model_test {

class OpsModelTest : public model_test_support::ModelTest {
protected:
    bool Open() { return model.OpenProject((folder + "/p.jprj").c_str()) == 1; }
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> out;
        for (const auto& line : m_output.lines)
            out.push_back(std::to_string(line.kind) + " " + std::to_string(line.id) + " " + line.text);
        return out;
    }
    // The first item in pre-order of the type (and text, when given).
    HTREEITEM Find(int type, const char* text = nullptr) const
    {
        const auto& tree = model.GetTree();
        for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextItem(item, FALSE))
            if (tree.GetItemType(item) == type && (!text || std::string(tree.GetItemText(item).GetString()) == text))
                return item;
        return nullptr;
    }

    std::string folder;
    lumide::project::CBarProjectModel model;
};

} // namespace ops_model_test
