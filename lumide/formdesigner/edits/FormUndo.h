// The form designer's undo bookkeeping over its two lists (the main list
// and the one of sub-edit mode, which the form view owns) and the canvas
// host's pending group, into which every recorder writes. What changes the
// form itself (applying one record, refreshing tabs, panes and titles)
// stays with the view and the host; these functions decide which list a
// group goes to, in which order records are applied and when the pending
// group is locked, and keep the save point.
//
// The protocol:
//   1. Recorders write into the pending group; a commit pushes it onto the
//      sub-edit list while the sub-edit overlay is active, else onto the
//      main list (redo groups after the cursor dropped), and a new empty
//      pending group takes its place. An empty group is never pushed.
//   2. While a group is applied (undo, redo, a discarded sub-edit) the
//      pending group is locked, so the notifications the design form sends
//      meanwhile record nothing; it is unlocked afterwards on every road.
//   3. Undo applies a group's records last to first, redo first to last;
//      only records of area 1 (form design) and 21 to 26 (inner datasets)
//      are applied, and the cursor moves in any case.
//   4. Leaving sub-edit mode either merges every sub-edit group up to the
//      cursor into one main-list group, or undoes them; the sub-edit list is
//      emptied either way.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <functional>
#include <string>
#include <vector>

class CTiUndoItem;
class CTiUndoItemList;
class Cy_Object;
class Cy_PIDFormBase;
struct _xmlAttr;
struct _xmlNode;

namespace lumide::formundo {

// Applies record index of the group to the form: undo 1, redo 0.
using ApplyRecord = std::function<void(CTiUndoItem& group, int index, int undo)>;

// What the records of one applied group ask of the refresh that follows it.
struct GroupMarks {
    bool componentsChanged = false;   // a component was created or deleted
    bool formLayoutsChanged = false;  // a Layout element of the form changed
    bool subLayoutsChanged = false;   // a container's Layout element, in sub-edit mode
    bool selectLayout = false;        // the layout named layoutName is to be selected
    std::string layoutName;
    bool repeat = false;  // the group switched the sub-edit container: run the command again
};

// Whether the view applies records of the area.
bool IsAppliedArea(int area);

// The list Undo, Redo and a commit use now.
CTiUndoItemList& ActiveList(CTiUndoItemList& main, CTiUndoItemList& subEdit, bool subEditActive);

// Whether the design form edits inside one container: its sub-edit
// overlay exists and is on.
bool IsSubEditActive(Cy_PIDFormBase* form);

// Pushes the pending group onto the list and makes a new empty one: 0, or
// -1 when the group holds no record (nothing changes).
int CommitGroup(CTiUndoItem*& pending, CTiUndoItemList& list);

// Whether the form differs from what it was at its last save. A save in
// sub-edit mode sees the sub-edit groups applied then: undoing one of them
// afterwards is a change, and so is cancelling the mode; finishing it as
// saved is none. Emptied, the sub-edit list starts the next session as
// saved.
bool IsUndoModified(const CTiUndoItemList& main, const CTiUndoItemList& subEdit, bool subEditActive);
// After a save: both lists' save points become their cursors.
void SetUndoSavePoint(CTiUndoItemList& main, CTiUndoItemList& subEdit);

// The path undo finds a renamed object under: the record's path ends with
// the id before the change, but the object bears the one after it. A path
// that does not end with the before id (a whole segment) is kept.
Cy_XString RenamedObjectPath(const Cy_XString& path, const Cy_XString& before, const Cy_XString& after);

// Applies the group's records in the direction's order and says what they
// changed.
GroupMarks ApplyGroup(CTiUndoItem& group, int undo, bool subEditActive, const ApplyRecord& apply);

// The Undo (undo 1) or Redo command over the lists: the group at the
// active list's cursor (after it for redo) applied with the pending group
// locked, refresh told the group's marks, the cursor of the list active
// afterwards moved; again while a group asks for it. 1 when a group was
// applied, 0 when there was none.
int RunUndoCommand(CTiUndoItemList& main, CTiUndoItemList& subEdit, CTiUndoItem& pending, int undo,
                   const std::function<bool()>& subEditActive, const ApplyRecord& apply,
                   const std::function<void(const GroupMarks&)>& refresh);

// CanUndo (redo 0) and CanRedo of the form view. While the design form
// transforms, and while its graphic-path overlay has the focus, the
// overlay's own history answers; else the active list.
int CanUndoOnForm(Cy_PIDFormBase* form, const CTiUndoItemList& main, const CTiUndoItemList& subEdit, int redo);
// The Undo and Redo commands of the form view: an overlay that keeps its
// own history takes the command (0); else RunUndoCommand over the list
// the form's mode chooses.
int RunFormUndoCommand(Cy_PIDFormBase* form, CTiUndoItemList& main, CTiUndoItemList& subEdit, CTiUndoItem& pending,
                       int undo, const ApplyRecord& apply, const std::function<void(const GroupMarks&)>& refresh);

// Leaving sub-edit mode with its changes kept: the records of every
// sub-edit group up to the cursor join the pending group in order, which
// is pushed onto the main list unless noPush is set; the sub-edit list is
// emptied. Nothing at all with skip. 1 when a group was pushed.
int MergeSubEditUndo(CTiUndoItem*& pending, CTiUndoItemList& main, CTiUndoItemList& subEdit, int noPush,
                     int skip);

// Leaving sub-edit mode with its changes dropped: every sub-edit group up
// to the cursor undone as Undo does it, newest first, the sub-edit list
// emptied; the main list keeps its groups.
void DiscardSubEditUndo(CTiUndoItem& pending, CTiUndoItemList& main, CTiUndoItemList& subEdit,
                        const ApplyRecord& apply);

// Sub-edit mode moved from one container to another: when the sub-edit
// list has something to undo, a switch record (action 15, before the
// dotted id left, after the one entered) is pushed onto it, so undoing
// past it takes the group before along. 1 when recorded.
int RecordSubEditSwitch(CTiUndoItem*& pending, CTiUndoItemList& subEdit, Cy_Object* from, const Cy_XString& fromPath,
                        const Cy_XString& toPath);

// Attribute places of value records. A value record holds the engine's
// values, which cannot tell an attribute the element lacked from one it
// held with that value. The edit that records them marks each side's
// <Property>: Absent="1" when the element had no such attribute on that
// side, else (before side) Place="n", the attribute's place among the
// element's attributes. Records without the marks replay as before.
//
// The attribute moved to the place among the element's attributes (kept
// where it is for a place below 0 or past the end).
void MoveAttributeTo(_xmlNode* element, _xmlAttr* attribute, int place);
// The names of the element's attributes in their order.
std::vector<std::string> AttributeNames(_xmlNode* element);
// Marks the value records (actions 3 and 23) from index from on whose
// attribute is a plain name: before holds the element's attribute names
// before the edit, element is the element after it.
void NoteAttributePlaces(CTiUndoItem& group, int from, const std::vector<std::string>& before, _xmlNode* element);
// After record index was applied to element (undo: pre 1, redo 0): an
// attribute the side marks absent goes, one with a place goes back there.
void RestoreAttributePlace(const CTiUndoItem& group, int index, int pre, _xmlNode* element);
// Whether record index left its element as it was: the attribute absent
// on both sides (an engine value set without writing the element). Its
// replay sets the engine's value and keeps the element's attributes.
bool LeftTheElement(const CTiUndoItem& group, int index);

// The undo limit of a form view's lists: the configured "undomax" of the
// design options, or the option's own default while the options are
// unread (the field is 0 then; no list holds fewer than one group).
int DesignUndoLimit();

// The place of an element among its parent's elements, kept on the before
// side of record index (Place="n" on its PreVal) so that Undo of its
// removal puts it back there; RecordedPlace answers it for the side, or -1
// for a record without one (put back last, as before).
void NoteElementPlace(CTiUndoItem& group, int index, _xmlNode* element);
int RecordedPlace(const CTiUndoItem& group, int index, int pre);

}  // namespace lumide::formundo
