// The form designer's undo bookkeeping (FormUndo.h).
#include "lumide/formdesigner/edits/FormUndo.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignkit/designsurface/overlays/Cy_GraphicPathLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_TransformLayout.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/undo/CTiUndoItemList.h"
#include "lumide/options/COptDesign.h"
#include "lumide/options/ConfigFile.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace lumide::formundo {

namespace FormUndoDetail {

// Design actions the refresh after a group cares about.
constexpr int kCreated = 1;
constexpr int kDeleted = 2;
constexpr int kLayoutEntry = 10;
constexpr int kFormLayout = 13;
constexpr int kSubEditSwitch = 15;
constexpr int kContainerLayout = 16;

// A null element and one without a name attribute both give "", which keeps a null pointer from
// ever reaching the std::string constructor.
std::string LayoutNameOf(_xmlNode* element)
{
    const char* name = element ? Cy_XmlNode(element).GetAttrStr("name") : nullptr;
    return name ? name : "";
}

// Adds one record's effect to marks. Flags are set here and never cleared, so a group gathers
// those of all its records, while layoutName keeps the name from the last record that set one. The
// mode decides how an action reads: 16 raises its own flag in sub-edit mode only, and 1, 2 and 13
// raise theirs only outside it.
void Classify(const CTiUndoItem& group, int index, int undo, bool subEditActive, GroupMarks& marks)
{
    const int action = group.GetAction(index);
    if (subEditActive) {
        if (action == kContainerLayout)
            marks.subLayoutsChanged = true;
        else if (action == kSubEditSwitch)
            marks.repeat = true;
        else {
            // In sub-edit mode any action other than 15 and 16 ends here, a plain value change
            // included.
            marks.selectLayout = true;
            marks.layoutName = LayoutNameOf(group.GetXmlNode(index, 1));
        }
        return;
    }
    if (action == kCreated || action == kDeleted)
        marks.componentsChanged = true;
    else if (action == kFormLayout)
        marks.formLayoutsChanged = true;
    else if (action == kLayoutEntry) {
        // The name comes from the side the command brings back: side 1, before the change, for
        // undo, and side 0, after it, for redo.
        marks.selectLayout = true;
        marks.layoutName = LayoutNameOf(group.GetXmlNode(index, undo ? 1 : 0));
    }
}

// Whether the sub-edit groups applied now differ from those the last save
// saw. An emptied list has nothing to differ by; a list whose save point
// was lost differs for good.
bool SubEditChanged(const CTiUndoItemList& subEdit)
{
    // Both numbers are positions in the same list. Saved at position 2 and then undone by one
    // group, the list compares 2 with 1 and counts as changed; one redo makes them equal again.
    return subEdit.Count() > 0 && subEdit.GetSavePoint() != subEdit.GetCurrentPos();
}

// Whether a save (or a lost save point) happened after the session's first
// sub-edit group.
bool SavedInside(const CTiUndoItemList& subEdit) { return subEdit.Count() > 0 && subEdit.GetSavePoint() != -1; }

// The sub-edit list emptied for the next session, which starts as saved.
void EmptySubEdit(CTiUndoItemList& subEdit)
{
    // The list is cleared first so that the save point is taken from the emptied list's cursor;
    // taken earlier, it would name a position among groups that are gone.
    subEdit.Clear();
    (void)subEdit.SetSavePoint();
}

// Locks the pending group for a scope.
class PendingLock {
public:
    explicit PendingLock(CTiUndoItem& pending) : m_pending(pending) { m_pending.Lock(); }
    ~PendingLock() { m_pending.Unlock(); }
    // A copy would unlock the group a second time for a single Lock.
    PendingLock(const PendingLock&) = delete;
    PendingLock& operator=(const PendingLock&) = delete;

private:
    CTiUndoItem& m_pending;
};

}  // namespace FormUndoDetail

using namespace FormUndoDetail;

bool IsAppliedArea(int area) { return area == 1 || (area >= 21 && area <= 26); }

CTiUndoItemList& ActiveList(CTiUndoItemList& main, CTiUndoItemList& subEdit, bool subEditActive)
{
    return subEditActive ? subEdit : main;
}

// A null form counts as not being in sub-edit mode, so callers end up with the main list.
bool IsSubEditActive(Cy_PIDFormBase* form) { return form && form->GetSubEditLayoutPtr() && form->IsSubEdit(); }

int CommitGroup(CTiUndoItem*& pending, CTiUndoItemList& list)
{
    // A null pending pointer is answered like an empty group: -1, with the list and the pointer
    // left as they were.
    if (!pending || pending->Count() == 0)
        return -1;
    (void)list.AddUndoItem(pending, 1);
    // The pushed object is the list's from here on, so it is not deleted. The pointer is passed by
    // reference, so the caller's own pointer moves on to the new group; a reference taken to the
    // old group before the call still names the pushed one.
    pending = new CTiUndoItem();
    return 0;
}

bool IsUndoModified(const CTiUndoItemList& main, const CTiUndoItemList& subEdit, bool subEditActive)
{
    // The main list counts in both modes, since it may already have been modified when sub-edit
    // mode was entered; the sub-edit list counts only while the mode is on.
    return (subEditActive && SubEditChanged(subEdit)) || main.IsModified() != 0;
}

void SetUndoSavePoint(CTiUndoItemList& main, CTiUndoItemList& subEdit)
{
    (void)main.SetSavePoint();
    (void)subEdit.SetSavePoint();
}

Cy_XString RenamedObjectPath(const Cy_XString& path, const Cy_XString& before, const Cy_XString& after)
{
    const std::string text = path.GetString() ? path.GetString() : "";
    const std::string old = before.GetString() ? before.GetString() : "";
    // This wraps around when old is longer than text. The size comparison in the next statement
    // comes before each use of cut and keeps the wrapped value from being used.
    const size_t cut = text.size() - old.size();
    // For path "Form.div.btn0" and before "btn0" the sizes 13 and 4 give cut 9, and character 8 is
    // the dot, so after "btn1" yields "Form.div.btn1". "Form.xbtn0" has an "x" in front of the
    // match and is kept whole, because "btn0" is only part of its last segment.
    const bool ends = !old.empty() && text.size() >= old.size() && text.compare(cut, old.size(), old) == 0 &&
                      (cut == 0 || text[cut - 1] == '.');
    if (!ends)
        return path;
    return Cy_XString((text.substr(0, cut) + (after.GetString() ? after.GetString() : "")).c_str());
}

// subEditActive is a single answer for the whole group: a record that changes the mode while it is
// applied does not change how the records after it are classified.
GroupMarks ApplyGroup(CTiUndoItem& group, int undo, bool subEditActive, const ApplyRecord& apply)
{
    GroupMarks marks;
    const int count = group.Count();
    for (int step = 0; step < count; ++step) {
        // With three records, undo visits 2, 1, 0 and redo visits 0, 1, 2. Later records may build
        // on earlier ones, so undo has to unwind them from the end.
        const int index = undo ? count - 1 - step : step;
        if (!IsAppliedArea(group.GetArea(index)))
            continue;
        // Without a callback nothing is applied, yet the records are still classified and the
        // marks come back.
        if (apply)
            apply(group, index, undo);
        Classify(group, index, undo, subEditActive, marks);
    }
    return marks;
}

int RunUndoCommand(CTiUndoItemList& main, CTiUndoItemList& subEdit, CTiUndoItem& pending, int undo,
                   const std::function<bool()>& subEditActive, const ApplyRecord& apply,
                   const std::function<void(const GroupMarks&)>& refresh)
{
    // The list is looked up anew at each use, because applying a group can change the mode. An
    // empty subEditActive stands for the main list.
    const auto active = [&]() -> CTiUndoItemList& { return ActiveList(main, subEdit, subEditActive && subEditActive()); };
    // Each repeat follows a cursor that moved one group on, so they end. A
    // repeat that finds no group still answers for the one applied.
    for (int applied = 0;; applied = 1) {
        // A sub-edit list holding an edit in container A and then a switch from A to B shows why
        // this is a loop: undo applies the switch, whose mark asks for a repeat, and the second
        // round undoes the edit in A, all in one command.
        CTiUndoItemList& list = active();
        CTiUndoItem* group = undo ? list.GetUndoItem() : list.GetRedoItem();
        if (!group)
            return applied;
        GroupMarks marks;
        int moved = 0;
        {
            // The refresh runs under the lock as well, so changes it sets off in the form are not
            // recorded as new edits.
            PendingLock lock(pending);
            marks = ApplyGroup(*group, undo, subEditActive && subEditActive(), apply);
            if (refresh)
                refresh(marks);
            // The cursor moves only now, because it is what the group was found by.
            CTiUndoItemList& now = active();
            moved = undo ? now.MoveNextUndo() : now.MoveNextRedo();
        }
        // If the cursor did not move, a repeat would fetch the same group again and never end, so
        // the mark alone is not enough.
        if (!marks.repeat || !moved)
            return 1;
    }
}

int CanUndoOnForm(Cy_PIDFormBase* form, const CTiUndoItemList& main, const CTiUndoItemList& subEdit, int redo)
{
    // The transform is asked before the graphic path, in the same order as in RunFormUndoCommand,
    // so that the answer and the command concern the same history. An overlay that exists but is
    // not in use falls through to the lists.
    if (Cy_TransformLayout* transform = form ? form->GetTransformLayoutPtr() : nullptr; transform && form->IsTransforming())
        return transform->CanUndo(redo ? 1 : 0);
    if (Cy_GraphicPathLayout* path = form ? form->GetGraphicpathLayoutPtr() : nullptr;
        path && form->IsFocusGraphicpathLayout())
        return path->CanUndo(redo ? 1 : 0);
    const CTiUndoItemList& list = IsSubEditActive(form) ? subEdit : main;
    return (redo ? list.GetRedoItem() : list.GetUndoItem()) ? 1 : 0;
}

int RunFormUndoCommand(Cy_PIDFormBase* form, CTiUndoItemList& main, CTiUndoItemList& subEdit, CTiUndoItem& pending,
                       int undo, const ApplyRecord& apply, const std::function<void(const GroupMarks&)>& refresh)
{
    // doUndo takes the direction the other way round from this function: 0 for undo and 1 for
    // redo.
    if (Cy_TransformLayout* transform = form ? form->GetTransformLayoutPtr() : nullptr; transform && form->IsTransforming()) {
        (void)transform->doUndo(undo ? 0 : 1);
        // The 0 does not mean that nothing happened; it says that no group of the two lists was
        // applied, so neither apply nor refresh was called.
        return 0;
    }
    if (Cy_GraphicPathLayout* path = form ? form->GetGraphicpathLayoutPtr() : nullptr;
        path && form->IsFocusGraphicpathLayout()) {
        (void)path->doUndo(undo ? 0 : 1);
        return 0;
    }
    return RunUndoCommand(main, subEdit, pending, undo, [form] { return IsSubEditActive(form); }, apply, refresh);
}

int MergeSubEditUndo(CTiUndoItem*& pending, CTiUndoItemList& main, CTiUndoItemList& subEdit, int noPush, int skip)
{
    if (skip || !pending)
        return 0;
    {
        // The scope has to close before CommitGroup below, which replaces the group this lock
        // refers to.
        PendingLock lock(*pending);
        if (subEdit.GetUndoItem())
            for (int i = 0; i <= subEdit.GetCurrentPos(); ++i)
                pending->AddUndoItem(subEdit.GetUndoItem(i));
    }
    // A save inside the mode saw sub-edit groups the main list does not
    // hold: its save point then names no main state, unless the form is
    // still as saved and the merged group takes the place of that save.
    const bool savedInside = SavedInside(subEdit);
    // Worked out before the commit, since pushing a group moves the main list on from its save
    // point. Example: a save at sub-edit position 1 followed by one more group compares 1 with 2,
    // so asSaved is false and the main save point is given up.
    const bool asSaved = savedInside && !SubEditChanged(subEdit) && !main.IsModified();
    // An empty pending group is not pushed and counts as 0, just as noPush does.
    const int pushed = noPush ? 0 : CommitGroup(pending, main) == 0 ? 1 : 0;
    if (savedInside)
        (void)(pushed && asSaved ? main.SetSavePoint() : main.SetSavePointLost());
    EmptySubEdit(subEdit);
    return pushed;
}

// The marks of the undone groups are dropped and no refresh is called, so bringing the panes up to
// date is left to the caller. Switch records need no repeat here, because the loop takes back
// every group anyway.
void DiscardSubEditUndo(CTiUndoItem& pending, CTiUndoItemList& main, CTiUndoItemList& subEdit, const ApplyRecord& apply)
{
    // The form goes back to what it was on entering the mode; a save inside
    // it kept sub-edit changes the form no longer has.
    const bool savedInside = SavedInside(subEdit);
    {
        PendingLock lock(pending);
        // Each group as Undo takes it back, its last record first: two
        // records of one value (a move's position, then its second form)
        // leave the first one's before value.
        while (CTiUndoItem* group = subEdit.GetUndoItem()) {
            (void)ApplyGroup(*group, 1, true, apply);
            // A cursor that stays put would hand out the same group again without end.
            if (!subEdit.MoveNextUndo())
                break;
        }
    }
    if (savedInside)
        (void)main.SetSavePointLost();
    EmptySubEdit(subEdit);
}

int RecordSubEditSwitch(CTiUndoItem*& pending, CTiUndoItemList& subEdit, Cy_Object* from, const Cy_XString& fromPath,
                        const Cy_XString& toPath)
{
    // With nothing to undo in the sub-edit list, no edit lies before the switch that undo could
    // return to, so none is recorded.
    if (!pending || !subEdit.GetUndoItem())
        return 0;
    if (!pending->Add(1, __qd_action_design{kSubEditSwitch}, from, Cy_XString(""), fromPath, toPath, Cy_XString("")))
        return 0;
    // Records already waiting in the pending group are committed in the same group as the switch.
    return CommitGroup(pending, subEdit) == 0 ? 1 : 0;
}

namespace {

constexpr int kValueAction = 3;
constexpr int kInvValueAction = 23;

// A name with a dot does not name an attribute of the element itself, so no place can be kept for
// it.
bool IsPlainName(const std::string& name)
{
    return !name.empty() && name.find('.') == std::string::npos;
}

// Counted from 0, as MoveAttributeTo counts, so a result can be stored as a mark and used there
// later.
int PlaceOf(const std::vector<std::string>& names, const std::string& name)
{
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

void SetMark(_xmlNode* property, const char* mark, const std::string& value)
{
    if (property)
        (void)xmlSetProp(property, reinterpret_cast<const xmlChar*>(mark),
                         reinterpret_cast<const xmlChar*>(value.c_str()));
}

std::string Mark(_xmlNode* property, const char* mark)
{
    // xmlGetProp returns an allocated copy, which is freed once its text has been taken over. A
    // missing mark and an empty one both read as "".
    xmlChar* value = property ? xmlGetProp(property, reinterpret_cast<const xmlChar*>(mark)) : nullptr;
    std::string text = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

}  // namespace

// Relinks the node inside libxml2's doubly linked attribute list, so its value and address stay
// the same. Example: with a, b, c, d, moving d to place 1 finds b there and gives a, d, b, c.
void MoveAttributeTo(_xmlNode* element, _xmlAttr* attribute, int place)
{
    // The parent test matters because relinking an attribute of another element would damage the
    // lists of both.
    if (!element || !attribute || place < 0 || attribute->parent != element)
        return;
    xmlAttr* at = element->properties;
    for (int i = 0; at && i < place; ++i)
        at = at->next;
    // An attribute already at its place must not go on: inserted before itself, it would end up
    // linked to itself.
    if (!at || at == attribute)
        return;
    // Out of the list...
    if (attribute->prev)
        attribute->prev->next = attribute->next;
    else
        element->properties = attribute->next;
    if (attribute->next)
        attribute->next->prev = attribute->prev;
    // ...and in again before the one at the place.
    attribute->prev = at->prev;
    attribute->next = at;
    // at->prev still names the old neighbour here, which is why it is overwritten last.
    if (at->prev)
        at->prev->next = attribute;
    else
        element->properties = attribute;
    at->prev = attribute;
}

std::vector<std::string> AttributeNames(_xmlNode* element)
{
    std::vector<std::string> names;
    for (xmlAttr* at = element ? element->properties : nullptr; at; at = at->next)
        names.emplace_back(reinterpret_cast<const char*>(at->name));
    return names;
}

// The caller takes before ahead of the edit and calls this after it. Example: with before id,
// left, top, an edit that adds width marks its before side Absent, so undo removes width again. An
// edit that removes top marks the before side Place 2 and the after side Absent, so undo puts top
// back third and redo removes it.
void NoteAttributePlaces(CTiUndoItem& group, int from, const std::vector<std::string>& before, _xmlNode* element)
{
    if (!element)
        return;
    const std::vector<std::string> after = AttributeNames(element);
    // Passing the group's count from before the edit as from limits the marks to that edit's
    // records; a negative from covers the whole group.
    for (int index = std::max(from, 0); index < group.Count(); ++index) {
        const int action = group.GetAction(index);
        if (action != kValueAction && action != kInvValueAction)
            continue;
        const Cy_XString recorded = group.GetXmlAttrID(index, 1);
        const std::string name = recorded.GetString() ? recorded.GetString() : "";
        // An id change renames the path the replay finds the element by;
        // a position text stands for the sides, which its replay writes
        // again from the engine.
        if (!IsPlainName(name) || name == "id" || name == "position" || name == "position1" || name == "position2")
            continue;
        _xmlNode* pre = group.GetXmlPropNode(index, 1);
        const int place = PlaceOf(before, name);
        if (place < 0)
            SetMark(pre, "Absent", "1");
        else
            SetMark(pre, "Place", std::to_string(place));
        // The after side gets no Place, so redo leaves an attribute wherever its replay put it.
        if (PlaceOf(after, name) < 0)
            SetMark(group.GetXmlPropNode(index, 0), "Absent", "1");
    }
}

void RestoreAttributePlace(const CTiUndoItem& group, int index, int pre, _xmlNode* element)
{
    _xmlNode* property = group.GetXmlPropNode(index, pre);
    if (!element || !property)
        return;
    const Cy_XString recorded = group.GetXmlAttrID(index, pre);
    const std::string name = recorded.GetString() ? recorded.GetString() : "";
    if (!IsPlainName(name))
        return;
    const auto* attributeName = reinterpret_cast<const xmlChar*>(name.c_str());
    // The replay may have written the engine's value as an attribute the element did not have on
    // this side, so it is taken off again.
    if (Mark(property, "Absent") == "1") {
        (void)xmlUnsetProp(element, attributeName);
        return;
    }
    const std::string place = Mark(property, "Place");
    if (place.empty())
        return;
    const long at = std::strtol(place.c_str(), nullptr, 10);
    // The range is checked before the cast to int. An attribute the element lacks comes back null
    // from xmlHasProp, and MoveAttributeTo then does nothing.
    if (at >= 0 && at < 65536)
        MoveAttributeTo(element, xmlHasProp(element, attributeName), static_cast<int>(at));
}

bool LeftTheElement(const CTiUndoItem& group, int index)
{
    _xmlNode* pre = group.GetXmlPropNode(index, 1);
    _xmlNode* post = group.GetXmlPropNode(index, 0);
    return pre && post && Mark(pre, "Absent") == "1" && Mark(post, "Absent") == "1";
}

int DesignUndoLimit()
{
    COptDesignGeneral& general = GetOptionItems().designGeneral;
    if (general.undomax >= 1)
        return general.undomax;
    // The row is found by the address of the field it describes, so the default stays defined in
    // the option table alone.
    for (const lumide::ConfigAttr& row : general.Attrs())
        if (row.number == &general.undomax)
            return row.numberDefault;
    return 1;
}

// Has to run while the element still hangs in its parent, since the place is counted from its
// siblings. With children text, A, text, B the place of B is 1.
void NoteElementPlace(CTiUndoItem& group, int index, _xmlNode* element)
{
    if (!element || !element->parent || index < 0 || index >= group.Count())
        return;
    int place = 0;
    // Only elements count, so whitespace text between them does not shift the place.
    for (_xmlNode* at = element->parent->children; at && at != element; at = at->next)
        if (at->type == XML_ELEMENT_NODE)
            ++place;
    SetMark(group.GetXmlUndoNode(index, 1), "Place", std::to_string(place));
}

int RecordedPlace(const CTiUndoItem& group, int index, int pre)
{
    const std::string place = Mark(group.GetXmlUndoNode(index, pre), "Place");
    if (place.empty())
        return -1;
    const long at = std::strtol(place.c_str(), nullptr, 10);
    // The bound keeps the value within int; a negative or larger number is answered like a missing
    // mark.
    return at >= 0 && at < (1L << 30) ? static_cast<int>(at) : -1;
}

}  // namespace lumide::formundo
