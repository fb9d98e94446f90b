// The project tree as the loader tests compare it: one line an item,
// "type text", indented two blanks a level, with " *" after an item whose
// project object carries an engine object when asked.
#pragma once

#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignmodel/project/CTiObject.h"

#include <string>

namespace project_doubles {

inline std::string DumpTree(const CTiTreeCtrl& tree, HTREEITEM item, bool markObjects = false, int depth = 0)
{
    CTiObject* project = tree.GetItemData(item);
    std::string out = std::string(depth * 2, ' ') + std::to_string(tree.GetItemType(item)) + " " +
                      tree.GetItemText(item).GetString() +
                      (markObjects && project && project->GetObject() ? " *" : "") + "\n";
    for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child))
        out += DumpTree(tree, child, markObjects, depth + 1);
    return out;
}

} // namespace project_doubles
