// The project item of a test's tree over the fixture folder's p.jprj, with
// its type definition (td.xml) and global variables (globals.xml) loaded
// below it, as an open leaves them; null when one of them does not load.
#pragma once

#include "lumide/project/model/paths/CBarProjectModel.h"

#include "lumdesignmodel/project/CTiProjectItem.h"

#include <string>

namespace project_doubles {

inline HTREEITEM OpenProjectTree(lumide::project::CBarProjectModel& model, const std::string& folder)
{
    auto& tree = model.GetTree();
    HTREEITEM root = tree.InsertItem("Project 'p'", 0, nullptr, 0, nullptr);
    auto* project = dynamic_cast<CTiProjectItem*>(tree.GetItemData(root));
    if (!project || !project->Open(Cy_XString((folder + "/p.jprj").c_str()), 111))
        return nullptr;
    model.SetProjectItem(project);
    if (!model.LoadTypeDefinition("td.xml", root) || !model.LoadGlobalVariables("globals.xml", root))
        return nullptr;
    return root;
}

} // namespace project_doubles
