// The undo replay steps that every editor of a project file shares (the
// project-wide items here, the form designer above): an attribute set back
// from an action's before or after property, element children removed or
// re-inserted at a recorded position. A position that no longer exists
// changes nothing.
#pragma once

struct _xmlNode;
class CTiUndoItem;

// Sets the attribute the action's before (undo) or after (redo) property
// names to that property's value, in place (added last when absent).
void TiReplayAttribute(_xmlNode* element, const CTiUndoItem& group, int index, int undo);
// Removes the element child at the position; 0 when there is none.
int TiRemoveChildAt(_xmlNode* container, int sequence);
// Inserts a deep copy of the stored element at the position (appended
// when the position is not below the count); the copy, or null.
_xmlNode* TiInsertCopyAt(_xmlNode* container, _xmlNode* stored, int sequence);
// The first element child whose "id" equals id without case, or null.
_xmlNode* TiFindChildById(_xmlNode* container, const char* id);
// The target becomes a copy of the source in place (name, attributes and
// children). Child elements standing for the same object as one of the
// source's (same tag and id) are kept and made copies in their turn, so
// that what holds those nodes keeps live elements.
void TiCopyInto(_xmlNode* target, _xmlNode* source);
