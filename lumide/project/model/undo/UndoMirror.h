// What the project tree's undo mirrors share: one replayed step as the
// mirrors read it, and the element at a step's sequence.
#pragma once

#include <string>

#include "platform/window/WinControls.h"

struct _xmlNode;
class CTiFileItem;
class CTiUndoItem;

namespace lumide::project {

class CQDFilterTreeModel;

// The undo actions the mirrors follow.
inline constexpr int kStepAdded = 1;
inline constexpr int kStepRemoved = 2;
inline constexpr int kStepPropertySet = 3;
inline constexpr int kStepContents = 4;
inline constexpr int kStepTheme = 7;
inline constexpr int kStepPropertyChanged = 8;
inline constexpr int kStepAttributeAdded = 9;
inline constexpr int kStepAttributeRemoved = 10;
inline constexpr int kStepFormStyleAdded = 29;
inline constexpr int kStepFormStyleRemoved = 30;

struct UndoStep {
    // The file whose step it is: the owner of every member it names.
    CTiFileItem* file;
    CTiUndoItem* group;
    int index;
    bool undo;
    int area;
    int action;

    // Whether the step takes its object out of the tree (an addition
    // undone or a removal redone) or puts it in.
    bool Removes() const { return (action == kStepAdded) == undo; }
    // The last id of the step's id list (of path, when given: the list as
    // the file reads it).
    std::string LastId() const;
    static std::string LastIdOf(const std::string& path);
};

// The element child of the container at the sequence, or null.
_xmlNode* ElementAt(_xmlNode* container, int sequence);
// The first child of parent of the type, or null.
HTREEITEM ChildOfType(const CQDFilterTreeModel& tree, HTREEITEM parent, int type);

} // namespace lumide::project
