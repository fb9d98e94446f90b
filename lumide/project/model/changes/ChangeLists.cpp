// Change lists of saved application definitions, built from undo records
// only. An "Edited" entry's attributes are named after properties: a name
// that is no XML name cannot be an attribute and is passed over.
#include "lumide/project/model/changes/ChangeLists.h"

#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/lookup/TreeLookups.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/undo/CTiUndoItemList.h"

#include <libxml/tree.h>

#include <algorithm>
#include <string>

namespace lumide::project {

namespace change_lists {

constexpr const char* kAdded = "Added";
constexpr const char* kEdited = "Edited";
constexpr const char* kDeleted = "Deleted";
constexpr const char* kTemp = "Temp";
constexpr const char* kOldId = "_oldid";

const xmlChar* X(const char* text)
{
    return reinterpret_cast<const xmlChar*>(text);
}

// New sections go to the end of the root, so the order of the first calls fixes the order of the
// sections. With create false a missing section comes back as null.
_xmlNode* Section(_xmlNode* root, const char* name, bool create)
{
    _xmlNode* section = FirstChildNamed(root, name);
    if (!section && create)
        section = xmlNewChild(root, nullptr, X(name), nullptr);
    return section;
}

// Unlinking must come first: xmlFreeNode does not detach the node, and its parent and siblings
// would keep pointers to freed memory. The entry's attributes and children are freed with it.
void Remove(_xmlNode* entry)
{
    xmlUnlinkNode(entry);
    xmlFreeNode(entry);
}

_xmlNode* Append(_xmlNode* section, const char* name, const std::string& id)
{
    _xmlNode* entry = xmlNewChild(section, nullptr, X(name), nullptr);
    SetAttributeText(entry, "id", id.c_str());
    return entry;
}

// xmlValidateName returns 0 for a valid name; its second argument of 0 disallows surrounding
// blanks.
bool IsAttributeName(const std::string& name)
{
    return !name.empty() && xmlValidateName(X(name.c_str()), 0) == 0;
}

// One record as the recorders read it: its entry name and the object's id.
struct Record {
    const char* name;
    std::string id;
    int action;
    std::string property;
    std::string before;
    std::string after;
};

// Fills the record from one undo entry. On false the record may be partly filled, with its action
// unset, so callers must drop it. The property and both values are set for action 3 alone.
bool ReadRecord(CTiUndoItem* group, int index, Record& record)
{
    record.name = GetUndoAreaElementName(group->GetArea(index));
    if (!record.name || !*record.name)
        return false;
    std::string ids = group->GetIDList(index).GetString();
    // The object's own id is the part after the last dot: "a.b.w1" gives "w1", and a list without
    // a dot is taken whole.
    const size_t dot = ids.rfind('.');
    record.id = dot == std::string::npos ? ids : ids.substr(dot + 1);
    record.action = group->GetAction(index);
    if (record.action == 3) {
        record.property = group->GetXmlAttrID(index, 1).GetString();
        if (record.property.empty())
            record.property = group->GetXmlAttrID(index, 0).GetString();
        // Value slot 1 holds the state before the change and slot 0 the state after it.
        record.before = group->GetXmlAttrVal(index, 1).GetString();
        record.after = group->GetXmlAttrVal(index, 0).GetString();
    }
    // An element record without an id list is named by its element.
    if (record.id.empty() && (record.action == 1 || record.action == 2))
        record.id = AttributeOf(group->GetXmlNode(index, record.action == 2 ? 1 : 0), "id");
    // Actions 4 and 5 have no case of their own in the recorders and end in their default branch
    // as contents changes.
    return record.action >= 1 && record.action <= 5;
}

// The entry's saved value of a property, kept from the first change.
void KeepSavedValue(_xmlNode* entry, const std::string& property, const std::string& value)
{
    // The existing attribute wins: for changes A to B and then B to C the entry keeps A, the value
    // at the save.
    if (IsAttributeName(property) && !xmlHasProp(entry, X(property.c_str())))
        SetAttributeText(entry, property.c_str(), value.c_str());
}

void RecordPropertyChange(_xmlNode* root, const Record& record, const std::string& saved)
{
    _xmlNode* added = Section(root, kAdded, true);
    // An object created since the save has no saved values to keep; its "Added" entry already
    // covers later property changes.
    if (FindChangeEntry(added, record.name, record.id.c_str(), false))
        return;
    _xmlNode* edited = Section(root, kEdited, true);
    _xmlNode* entry = FindChangeEntry(edited, record.name, record.id.c_str(), false);
    if (!entry)
        entry = Append(edited, record.name, record.id);
    KeepSavedValue(entry, record.property, saved);
}

// A rename from one id to the next (forward: old to new; backward: the
// later id back to the earlier).
void RecordRename(_xmlNode* root, const char* name, const std::string& from, const std::string& to)
{
    // An object that did not exist at the save needs no "_oldid", so its entry just takes the new
    // id.
    if (_xmlNode* entry = FindChangeEntry(Section(root, kAdded, true), name, from.c_str(), false)) {
        SetAttributeText(entry, "id", to.c_str());
        return;
    }
    _xmlNode* edited = Section(root, kEdited, true);
    _xmlNode* entry = FindChangeEntry(edited, name, from.c_str(), false);
    if (!entry)
        entry = Append(edited, name, from);
    // Set at the first rename and then left alone: a to b to c ends with id c and "_oldid" a. The
    // "id" must follow each step, because later records look the entry up by the current id.
    if (AttributeOf(entry, kOldId).empty())
        SetAttributeText(entry, kOldId, from.c_str());
    SetAttributeText(entry, "id", to.c_str());
}

void RecordContentsChange(_xmlNode* root, const Record& record)
{
    // An entry in either section already marks the object as changed, so repeated contents changes
    // add nothing.
    if (FindChangeEntry(Section(root, kAdded, true), record.name, record.id.c_str(), false) ||
        FindChangeEntry(Section(root, kEdited, true), record.name, record.id.c_str(), false))
        return;
    Append(Section(root, kEdited, true), record.name, record.id);
}

// An object created or deleted since the save leaves "Edited": its entry
// goes, and the id it had at the save (its "_oldid") names it from then on.
// The entry's copy is kept in "Temp" when asked.
std::string TakeEditedEntry(_xmlNode* root, const Record& record, bool keepCopy)
{
    std::string id = record.id;
    _xmlNode* entry = FindChangeEntry(Section(root, kEdited, true), record.name, record.id.c_str(), false);
    if (!entry)
        return id;
    if (keepCopy) {
        _xmlNode* temp = Section(root, kTemp, true);
        // "Temp" is emptied first, so its first element child is the entry taken last.
        while (temp->children)
            Remove(temp->children);
        xmlAddChild(temp, xmlCopyNode(entry, 1));
    }
    // Read before the entry is freed below. An entry renamed from w1 to w2 returns w1; without a
    // rename the record's own id is returned.
    const std::string oldId = AttributeOf(entry, kOldId);
    if (!oldId.empty())
        id = oldId;
    Remove(entry);
    return id;
}

// The target already has its own id from Append, so both id attributes are left out. A null source
// copies nothing.
void CopyAttributes(_xmlNode* from, _xmlNode* to)
{
    for (xmlAttr* attr = from ? from->properties : nullptr; attr; attr = attr->next) {
        const std::string name = reinterpret_cast<const char*>(attr->name);
        if (name == "id" || name == kOldId)
            continue;
        // xmlNodeGetContent returns an allocated string and xmlSetProp stores its own copy, so the
        // value is freed here.
        xmlChar* value = xmlNodeGetContent(reinterpret_cast<xmlNode*>(attr));
        xmlSetProp(to, attr->name, value);
        xmlFree(value);
    }
}

} // namespace change_lists

// A null or empty id matches nothing, while a null or empty name accepts any element. Ids are
// compared ignoring case. With matchOldId an entry is known by its "_oldid" and falls back to "id"
// when it has none, so a renamed entry is then not found by its new id.
_xmlNode* FindChangeEntry(_xmlNode* parent, const char* name, const char* id, bool matchOldId)
{
    if (!parent || !id || !*id)
        return nullptr;
    for (_xmlNode* child = parent->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        if (name && *name && CompareStr(reinterpret_cast<const char*>(child->name), name) != 0)
            continue;
        std::string key = matchOldId ? AttributeOf(child, change_lists::kOldId) : std::string();
        if (key.empty())
            key = AttributeOf(child, "id");
        if (CompareStrNoCase(key.c_str(), id) == 0)
            return child;
    }
    return nullptr;
}

void RecordChangeForward(_xmlNode* root, CTiUndoItem* group, int index)
{
    using namespace change_lists;
    Record record;
    if (!root || !group || !ReadRecord(group, index, record))
        return;
    // All three sections are created even if the record fills just one of them, since
    // ApplyApplicationChangeList refuses a list that lacks any.
    _xmlNode* added = Section(root, kAdded, true);
    _xmlNode* edited = Section(root, kEdited, true);
    _xmlNode* deleted = Section(root, kDeleted, true);
    switch (record.action) {
    case 1:
        Append(added, record.name, record.id);
        break;
    case 2: {
        // Created and deleted after the save: the two cancel out and leave no trace in the list.
        if (_xmlNode* entry = FindChangeEntry(added, record.name, record.id.c_str(), false)) {
            Remove(entry);
            break;
        }
        // Must be asked before TakeEditedEntry removes the entry. It also tells whether "Temp"
        // holds this object's copy or one left by an earlier deletion.
        const bool wasEdited = FindChangeEntry(edited, record.name, record.id.c_str(), false) != nullptr;
        // TakeEditedEntry runs before the new entry is appended, so the deletion is listed under
        // the id the object had at the save.
        _xmlNode* entry = Append(deleted, record.name, TakeEditedEntry(root, record, true));
        if (CompareStr(record.name, "Widget") == 0)
            CopyAttributes(wasEdited ? xmlFirstElementChild(Section(root, kTemp, true)) : group->GetXmlNode(index, 1),
                           entry);
        break;
    }
    case 3:
        if (record.property == "id")
            RecordRename(root, record.name, record.before, record.after);
        else
            RecordPropertyChange(root, record, record.before);
        break;
    default:
        RecordContentsChange(root, record);
        break;
    }
}

// Mirror of RecordChangeForward for records that have been undone since the save: an undone
// creation counts as a deletion, an undone deletion as an addition, and the value after the change
// is the saved one.
void RecordChangeBackward(_xmlNode* root, CTiUndoItem* group, int index)
{
    using namespace change_lists;
    Record record;
    if (!root || !group || !ReadRecord(group, index, record))
        return;
    _xmlNode* added = Section(root, kAdded, true);
    Section(root, kEdited, true); // the sections stand in their order
    _xmlNode* deleted = Section(root, kDeleted, true);
    switch (record.action) {
    case 1: {
        // The deletion of this object was undone first and listed it as added. Undoing its
        // creation as well brings it back to not existing, as at the save, so the entry goes.
        if (_xmlNode* entry = FindChangeEntry(added, record.name, record.id.c_str(), false)) {
            Remove(entry);
            break;
        }
        Append(deleted, record.name, TakeEditedEntry(root, record, false));
        break;
    }
    case 2:
        Append(added, record.name, record.id);
        break;
    // Undoing A to B after a save at B leaves A in the document, so B is kept as the saved value
    // and a rename runs from the later id to the earlier.
    case 3:
        if (record.property == "id")
            RecordRename(root, record.name, record.after, record.before);
        else
            RecordPropertyChange(root, record, record.after);
        break;
    default:
        RecordContentsChange(root, record);
        break;
    }
}

// Compares two positions in the undo list. Equal positions leave the root without any sections.
void BuildChangeList(CTiFileItem* item, int previousSavePoint, int currentSavePoint, _xmlNode* root)
{
    if (!item || !root || previousSavePoint == currentSavePoint)
        return;
    CTiUndoItemList& list = item->GetUndoList();
    if (previousSavePoint < currentSavePoint) {
        // The group at the previous save point is already part of that save, so the walk starts
        // one after it: from 3 to 5 reads groups 4 and 5. A previous point of -1 starts at group
        // 0.
        for (int at = std::max(previousSavePoint + 1, 0); at <= currentSavePoint; ++at) {
            CTiUndoItem* group = list.GetUndoItem(at);
            if (!group)
                break;
            for (int index = 0; index < group->Count(); ++index)
                RecordChangeForward(root, group, index);
        }
        return;
    }
    const int last = list.Count() - 1;
    // Going back from 5 to 3 reads groups 5 and 4, leaving out 3, which still holds. The start is
    // capped at the last group in the list.
    for (int at = std::min(previousSavePoint, last); at >= std::max(currentSavePoint + 1, 0); --at) {
        CTiUndoItem* group = list.GetUndoItem(at);
        if (!group)
            break;
        // Records inside a group are also taken last to first, since rename chains and the first
        // kept value depend on meeting the change nearest the save first.
        for (int index = group->Count() - 1; index >= 0; --index)
            RecordChangeBackward(root, group, index);
    }
}

} // namespace lumide::project
