// Change lists of a saved application definition: from the undo records
// between the previous and the new save point, the objects added, edited
// and deleted since the last save, as an XML list whose root holds
// "Added", "Edited", "Deleted" and "Temp" (scratch). Entries are named
// after the undo area of the object ("Widget", "Dataset", ...), carry the
// object's "id", in "Edited" its "_oldid" when it was renamed and the
// value each changed property had at the last save, in "Deleted" the id
// it had then (a widget's with the attributes it had).
#pragma once

struct _xmlNode;
class CTiFileItem;
class CTiUndoItem;

namespace lumide::project {

// Fills root from the item's undo groups between the two save points
// (forward when records were added since, backward when the user undid
// past the old save point); nothing for equal points or a missing item
// or root.
void BuildChangeList(CTiFileItem* item, int previousSavePoint, int currentSavePoint, _xmlNode* root);
// One record entered as done / as taken back by undo.
void RecordChangeForward(_xmlNode* root, CTiUndoItem* group, int index);
void RecordChangeBackward(_xmlNode* root, CTiUndoItem* group, int index);
// The first child of parent named name (any for "" or null) whose id (or,
// with matchOldId, its "_oldid" when not empty) equals id without case;
// null for a null parent or an empty id.
_xmlNode* FindChangeEntry(_xmlNode* parent, const char* name, const char* id, bool matchOldId);

} // namespace lumide::project
