// The form's bind list: the `Bind` element of the form definition and its
// `BindItem` children, added, restored, deleted and copied with their undo
// records, kept in step with the "Bind" folder of the project tree; the
// edits of a bind row of the property grid; and the bound and effect marks
// of the components' tree items.
//
// The list's rules:
//   1. `Bind` is made on the first addition, as the last child of `Form`,
//      and stays when its last item goes.
//   2. A `BindItem` always carries id, compid, propid, datasetid and
//      columnid, in that order; an empty value is written as "".
//   3. Ids compare exactly. A new id is "item" and the smallest number from
//      0 that no bind item uses.
//   4. An insertion records action 26 and a deletion action 27, both with
//      the item's index among the children of `Bind`, so undoing a deletion
//      puts the item back where it was.
// What belongs to the canvas host (its undo group, the main frame's list
// beside the bind items, the project pane's tree, the attribute edits of
// the property pane) comes through BindItemsPort.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "platform/window/WinControls.h"

#include <functional>
#include <string>
#include <vector>

struct _xmlNode;
class CTiFDLItem;
class CTiObject;
class CTiUndoItem;
class CXTPPropertyGridItem;
class Cy_Object;
class Cy_PIDFormBase;

namespace lumide::formbindings {

inline constexpr int kActionBindInserted = 26;
inline constexpr int kActionBindDeleted = 27;
// Project tree item types of the bind folder and its items.
inline constexpr int kBindFolderItem = 45;
inline constexpr int kBindItemItem = 46;
// The two mark bits of a component's tree item.
inline constexpr int kBoundMark = 1;
inline constexpr int kEffectMark = 2;

class BindItemsPort {
public:
    virtual ~BindItemsPort() = default;
    // Actions 26 and 27: the item's id and index (-1: appended), a copy of
    // the element before (deletions) or the element after (insertions).
    virtual void RecordBindItem(int /*action*/, const Cy_XString& /*id*/, int /*index*/, _xmlNode* /*before*/,
                                _xmlNode* /*after*/)
    {
    }
    // The main frame keeps a list of integers beside the bind items; the
    // entry at index goes with the item.
    virtual void RemoveBindListEntry(int /*index*/) {}
    // One attribute of a bind item changed by an edit (recorded as action
    // 28 by the property edits); here the attribute is only written.
    virtual int SetBindItemAttribute(CTiFDLItem* form, _xmlNode* element, const char* attribute, const char* value);
    // The pending undo group closed.
    virtual void CommitUndoGroup() {}
    // The "Bind" folder below the form's tree item, made when missing with
    // create; null without a tree or a tree item.
    virtual HTREEITEM BindFolder(CTiFDLItem* form, bool create);
    // A bind item's tree item appended to the folder; null when not made.
    virtual HTREEITEM AddBindTreeItem(CTiFDLItem* form, HTREEITEM folder, const char* id, _xmlNode* element);
    virtual void DeleteTreeItem(CTiFDLItem* form, HTREEITEM item);
    // The object's tree item marks become set | (old & ~clear).
    virtual void SetTreeItemMarks(CTiObject* object, int set, int clear);
    // The property grid's bind rows listed again (when it shows them) and
    // the pane's rows refreshed.
    virtual void RefreshBindRows() {}
};

// The port of a canvas host without a project pane: records go into the
// undo group given (when there is one), tree work goes to the form item's
// own tree.
class UndoGroupBindPort : public BindItemsPort {
public:
    explicit UndoGroupBindPort(CTiUndoItem* group) : m_group(group) {}
    void RecordBindItem(int action, const Cy_XString& id, int index, _xmlNode* before, _xmlNode* after) override;

private:
    CTiUndoItem* m_group;
};

// The form's `Bind` element; with create it is appended to `Form` when
// missing. Null without a form element.
_xmlNode* BindElement(CTiFDLItem* form, bool create);
// The first `BindItem` whose id is id (exactly); null when none.
_xmlNode* FindBindItemById(CTiFDLItem* form, const char* id);
int IsBindItemIdUsed(CTiFDLItem* form, const char* id);
Cy_XString MakeBindItemId(CTiFDLItem* form);
// The element's index among the children of `Bind`; -1 when it is none.
int BindItemIndex(CTiFDLItem* form, _xmlNode* element);

// A new `BindItem` at position (-1 appends), recorded and listed in the
// tree: 1, or 0 when `Bind` or the item cannot be made, or the tree item
// cannot be.
int AddBindItem(CTiFDLItem* form, const char* id, const char* compid, const char* propid, const char* datasetid,
                const char* columnid, int position, BindItemsPort& port);
// Undo and redo: the recorded element's values inserted again at position.
int RestoreBindItem(CTiFDLItem* form, const char* id, _xmlNode* element, int position, BindItemsPort& port);
// The element removed from `Bind` (recorded with its index), the main
// frame's entry and its tree item with it: 1, or 0 when it is not there.
int DeleteBindItemElement(CTiFDLItem* form, _xmlNode* element, BindItemsPort& port);
// The first item of the id removed as above: 1, or 0 when absent.
int DeleteBindItem(CTiFDLItem* form, const char* id, BindItemsPort& port);

// A component was copied (the design form's copy notification): every
// item bound to the source's dotted id is added again for the target under
// a new id. 0, or -1 when a dotted id is empty.
int CopyBindings(CTiFDLItem* form, const Cy_XString& sourceDottedId, const Cy_XString& targetDottedId,
                 BindItemsPort& port);

// The bind path of a property id: "style.x" is stored as "x"; exactly
// "style." stays.
std::string BindPropertyId(const char* propid);

// A bind row of the property grid edited for the selected components
// (their dotted ids in selection order). Empty dataset and column remove
// the items of that property; otherwise the first item of each component
// is changed and components without one get a new item. The group is
// committed. 0, or -1 when `Bind` cannot be made.
int ApplyBindRowEdit(CTiFDLItem* form, const char* propid, const char* datasetid, const char* columnid,
                     const std::vector<Cy_XString>& selectedDottedIds, BindItemsPort& port);

// The same from the property grid's bind row (anything else does
// nothing: -1) for the selected project objects of the form.
int ApplyBindRowEdit(CTiFDLItem* form, CXTPPropertyGridItem* row, const std::vector<CTiObject*>& selected,
                     BindItemsPort& port);

// After the bind item editor rewrote `Bind`: the previous items recorded as
// deleted, the present ones as inserted (index -1), the tree's folder made
// again, the marks recomputed over the design form and the bind rows
// refreshed. previous is the root of the editor's copy of the old content.
int ReplaceBindItemsFromEditor(CTiFDLItem* form, _xmlNode* previous, BindItemsPort& port,
                               Cy_PIDFormBase* designForm = nullptr);

// Replays the bind record index of the group (actions 26 and 27) with the
// given direction (undo 1, redo 0): 1 when it acted.
int ReplayBindRecord(CTiFDLItem* form, CTiUndoItem& group, int index, int undo, BindItemsPort& port);

// The object's dotted id below the design form: the ids of its
// containers and its own, joined by ".".
Cy_XString DottedIdOf(Cy_PIDFormBase* designForm, Cy_Object* object);

// --- marks ----------------------------------------------------------------------------------
// Whether an item of the form binds the dotted id with a property and a
// dataset.
int HasBoundBindItem(CTiFDLItem* form, const Cy_XString& dottedId);
// Bit 0 from the object's dataset properties (106, 107 set) or a complete
// bind item; bit 1 from an effect property holding an effect (never set by
// the engine's static rows, see the .cpp).
void UpdateBindMarks(CTiFDLItem* form, CTiObject* object, BindItemsPort& port);
// After a property of type 106, 107 or 111 changed.
void UpdateBindMarksForProperty(CTiFDLItem* form, CTiObject* object, const char* property, BindItemsPort& port);
// The form item and every visual component's item, then the effect mark of
// every component an animation of the form targets.
void RefreshAllBindMarks(CTiFDLItem* form, Cy_PIDFormBase* designForm, BindItemsPort& port);

// --- the bind state and the bind-information popup --------------------------------------------
// The design form's bind overlay shown; when there is nothing to show it
// is hidden again and the output pane gets "No bind item to show.". 1 when
// shown.
int ShowBindState(Cy_PIDFormBase* designForm, const std::function<void(const Cy_XString& line)>& addMessage);

// One entry of the popup: its text and the name it stands for (an
// invisible object of the form, or empty).
struct BindInfoEntry {
    Cy_XString text;
    Cy_XString stored;
};
inline constexpr int kBindInfoDataset = 1;
inline constexpr int kBindInfoEffect = 2;
inline constexpr int kBindInfoGestureSet = 3;
// The first popup command; entry n is kBindInfoFirstCommand + n.
inline constexpr unsigned kBindInfoFirstCommand = 34374;
// The entries of the popup of a component's bind mark of the kind, in
// order: its dataset (1), effect (2) or gesture-set (3) properties, then
// for 2 the animations that target it, for 1 its complete bind items.
std::vector<BindInfoEntry> BindInfoEntries(CTiFDLItem* form, Cy_PIDFormBase* designForm, Cy_Object* component,
                                           int kind);
// An entry chosen: the first invisible object named exactly as it stands
// for becomes the invisible selection. Its index, or -1 when nothing was
// selected.
int SelectBindInfoEntry(Cy_PIDFormBase* designForm, const BindInfoEntry& entry);

}  // namespace lumide::formbindings
