// The undo area a property edit of a project tree object is recorded
// under, by the object's item type and the kind of the file that holds it.
#pragma once

namespace lumide::project {

// ownerType: the item type of the owning file item (21 application, 11
// global variables, 38 form, 1 type definition). -1 for item types whose
// edits the project pane does not write.
int PropertyUndoArea(int itemType, int ownerType);

} // namespace lumide::project
