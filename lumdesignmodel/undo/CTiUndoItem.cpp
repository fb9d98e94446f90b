// CTiUndoItem: the writers of each action family and the getters that read
// a group back for replay.
#include "lumdesignmodel/undo/CTiUndoItem.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumstrings/collections/Collections.h"

#include <cstdlib>
#include <initializer_list>
#include <libxml/tree.h>

namespace {

// An attribute appended (or replaced) with an empty text for null: -1 when
// libxml2 refuses it. The group's elements come from no form definition,
// so the form-definition helpers are not needed here.
int AddAttr(_xmlNode* element, const char* name, const char* value)
{
    // No element means nothing to do, which is not the -1 of a refused attribute.
    if (!element)
        return 0;
    Cy_XmlNode node(element);
    return node.SetAttrStr(name, value ? value : "") ? node.GetAttrCount() : -1;
}

// Deep enough for any designed form; a parent ring made by a faulty
// object ends here.
constexpr int kMaxParentWalk = 1024;

// Takes plain ints so that the different action enums can share it; the same number may occur in
// more than one of them.
bool IsOneOf(int action, std::initializer_list<int> accepted)
{
    for (int value : accepted)
        if (value == action)
            return true;
    return false;
}

// The identifier path: every named object from the outermost down, joined
// with ".".
Cy_XString IdentifierPath(Cy_Object* object)
{
    Cy_XString path;
    // The walk goes from the object outwards, so each name found is put in front: "b", then "d.b",
    // then "f.d.b".
    for (int step = 0; object && step < kMaxParentWalk; ++step, object = object->GetParentObject()) {
        const char* name = object->GetName();
        // An unnamed object adds no segment, so the path has no empty part between two dots.
        if (!name || !*name)
            continue;
        Cy_XString joined(name);
        if (!path.IsEmpty()) {
            joined += ".";
            joined += path;
        }
        path = joined;
    }
    return path;
}

// The identifier for objects kept in a flat list; a null object gives an empty name.
Cy_XString OwnName(Cy_Object* object)
{
    return Cy_XString(object ? object->GetName() : "");
}

Cy_XString Number(int value)
{
    return Cy_XString::FromInteger(value);
}

// Appends one action and its parts; every step after a failed append is a
// no-op and the result stays 0 (the action appended so far stays).
class ActionWriter {
public:
    // Appends the Undo element at once, so callers check their arguments before making a writer: a
    // refused call must leave no element behind. A null root leaves m_undo null, and the later
    // steps then do nothing.
    ActionWriter(_xmlNode* root, int area, int action)
    {
        m_undo = root ? Cy_XmlNode(root).AppendChild("Undo") : nullptr;
        Attr("Area", Number(area));
        Attr("Action", Number(action));
    }
    // Returns the writer for chaining; a refused attribute is remembered in m_failed and shows up
    // in Result.
    ActionWriter& Attr(const char* name, const Cy_XString& value)
    {
        if (m_undo && AddAttr(m_undo, name, value) < 0)
            m_failed = true;
        return *this;
    }
    ActionWriter& Attr(const char* name, int value) { return Attr(name, Number(value)); }

    // A child element holding a deep copy of source (nothing when null).
    _xmlNode* Holder(const char* name, const char* type, _xmlNode* source)
    {
        // A null m_undo passes through Child as null, so no check is needed here.
        _xmlNode* holder = Child(m_undo, name);
        // The type decides which getter will read the holder later; a holder without one is passed
        // over by the getters that check it.
        if (holder && type)
            AddAttr(holder, "Type", type);
        if (holder && source)
            Copy(holder, source);
        return holder;
    }
    // Writes both holders even when one side is null. An insertion thus has an empty PreVal and a
    // PostVal with the copy, and GetXmlNode gives null for the empty side.
    void Xml(_xmlNode* before, _xmlNode* after, const char* type = "XML")
    {
        Holder("PreVal", type, before);
        Holder("PostVal", type, after);
    }
    // Writes a holder with one Property child carrying Name and Value; without withProperty the
    // holder keeps its type but stays empty.
    void Prop(const char* holderName, const Cy_XString& name, const Cy_XString& value, bool withProperty = true)
    {
        _xmlNode* holder = Holder(holderName, "Prop", nullptr);
        if (!holder || !withProperty)
            return;
        _xmlNode* property = Child(holder, "Property");
        if (property) {
            AddAttr(property, "Name", name);
            AddAttr(property, "Value", value);
        }
    }
    void Props(const Cy_XString& name, const Cy_XString& oldValue, const Cy_XString& newValue)
    {
        Prop("PreVal", name, oldValue);
        Prop("PostVal", name, newValue);
    }
    // Stores plain text in a holder typed "XML", the type GetXmlValue looks for.
    void Text(const char* holderName, const Cy_XString& text)
    {
        if (_xmlNode* holder = Holder(holderName, "XML", nullptr))
            Cy_XmlNode(holder).SetValue(text, CY_XML_VALUE_TEXT);
    }
    // 1 needs both the Undo element and no failure noted on the way.
    int Result() const { return m_undo && !m_failed ? 1 : 0; }

private:
    // A null parent is passed on quietly, since the failure that caused it was already noted or
    // Result sees the null m_undo; a failed append is noted here.
    _xmlNode* Child(_xmlNode* parent, const char* name)
    {
        if (!parent)
            return nullptr;
        _xmlNode* child = Cy_XmlNode(parent).AppendChild(name);
        if (!child)
            m_failed = true;
        return child;
    }
    void Copy(_xmlNode* holder, _xmlNode* source)
    {
        // The copy goes under a new element named like the source, so the holder's first child is
        // the recorded element itself. The source stays with the caller.
        const char* name = Cy_XmlNode(source).GetName();
        _xmlNode* copy = Child(holder, name && *name ? name : "Node");
        Cy_XmlNode target(copy);
        if (copy && !Cy_XmlNode(source).CopyAllTo(&target))
            m_failed = true;
    }

    // Belongs to the document's tree; the writer does not free it.
    _xmlNode* m_undo = nullptr;
    bool m_failed = false;
};

// Reads the leading decimal digits; null or a text without digits gives 0.
int ToInteger(const char* text)
{
    return text ? static_cast<int>(std::strtol(text, nullptr, 10)) : 0;
}

} // namespace

CTiUndoItem::CTiUndoItem() : m_document(new Cy_XmlDoc)
{
    // The root gets the name that LoadXML later asks for.
    if (m_document && m_document->CreateLibXml2())
        if (_xmlNode* root = m_document->GetRootNode())
            Cy_XmlNode(root).SetName(Cy_XString("UndoItemList"));
}

CTiUndoItem::~CTiUndoItem()
{
    // The entries belong to the grid contents editor; only the list is
    // emptied here.
    if (m_cellList && m_cellList->GetSize() > 0)
        m_cellList->SetSize(0, -1);
    m_cellList = nullptr;
}

// Null without a document; writers given this root then return 0 and add nothing.
_xmlNode* CTiUndoItem::Root() const
{
    return m_document ? m_document->GetRootNode() : nullptr;
}

// Records whole elements for the design actions. The checks come before the writer because making
// one already changes the group.
int CTiUndoItem::Add(__qd_act_area area, __qd_action_design action, Cy_Object* object, int sequence, _xmlNode* before,
                     _xmlNode* after)
{
    if (m_locked || area != 1 || !object)
        return 0;
    if (!IsOneOf(action, {1, 2, 6, 7, 9, 10, 11, 13, 14, 16, 18, 21, 22, 24, 25}))
        return 0;
    // 1 and 21 record something that did not exist before, 2 and 22 something that no longer
    // exists after; exactly one side may be given.
    if ((action == 1 || action == 21) && (before || !after))
        return 0;
    if ((action == 2 || action == 22) && (!before || after))
        return 0;
    // 7 and 25 replace one state with another and need both.
    if ((action == 7 || action == 25) && (!before || !after))
        return 0;
    ActionWriter writer(Root(), 1, action);
    // These two are stored without an ID; object is still required above.
    if (action == 7 || action == 25) {
        writer.Attr("Sequence", sequence);
        writer.Xml(before, after);
        return writer.Result();
    }
    writer.Attr("ID", IdentifierPath(object));
    if (action == 1 || action == 21 || action == 2 || action == 22) {
        writer.Attr("Sequence", sequence);
        writer.Xml(before, after);
    } else if (action == 6 || action == 24) {
        // The caller's sequence is not stored for these actions: 0 is written instead.
        writer.Attr("Sequence", 0);
        writer.Xml(before, after, "Contents");
    } else {
        // Left here are 9, 10, 11, 13, 14, 16 and 18, told apart from 6 and 24 by the holder type.
        writer.Attr("Sequence", 0);
        writer.Xml(before, after, "Layouts");
    }
    return writer.Result();
}

// Records a property change as text. A width going from 10 to 20 gives a PreVal with Property Name
// "width", Value "10", and a PostVal with Value "20"; GetXmlPropAttr reads them back.
int CTiUndoItem::Add(__qd_act_area area, __qd_action_design action, Cy_Object* object, Cy_XString name,
                     Cy_XString oldValue, Cy_XString newValue, Cy_XString pseudo)
{
    if (m_locked || area != 1 || !object || !IsOneOf(action, {3, 4, 12, 15, 19, 20, 23}))
        return 0;
    ActionWriter writer(Root(), 1, action);
    writer.Attr("ID", IdentifierPath(object)).Attr("Pseudo", pseudo);
    writer.Props(name, oldValue, newValue);
    return writer.Result();
}

int CTiUndoItem::Add(__qd_act_area area, __qd_action_design action, Cy_Object* object, Cy_XString name,
                     Cy_XString oldValue, Cy_XString newValue, _xmlNode* contents, Cy_XString pseudo)
{
    if (m_locked || area != 1 || !object || action != 5)
        return 0;
    // A grid property with its formats replays as a property change.
    ActionWriter writer(Root(), 1, 3);
    writer.Attr("ID", IdentifierPath(object)).Attr("Pseudo", pseudo);
    // Sits beside PreVal and PostVal, directly under the Undo element, where GetXmlFormats looks
    // for it; it has no type.
    writer.Holder("Contents", nullptr, contents);
    writer.Props(name, oldValue, newValue);
    return writer.Result();
}

// Stores numbers and the path but no PreVal or PostVal, so GetXmlUndoNode gives null for this
// action. The sequence is stored as -1.
int CTiUndoItem::Add(__qd_act_area area, __qd_action_design action, Cy_Object* object, int subAction)
{
    if (m_locked || area != 1 || !object || action != 8)
        return 0;
    ActionWriter writer(Root(), 1, 8);
    writer.Attr("SubAction", subAction).Attr("ID", IdentifierPath(object)).Attr("Sequence", -1);
    return writer.Result();
}

// Takes a ready-made identifier instead of an object.
int CTiUndoItem::Add(__qd_act_area area, __qd_action_design action, const Cy_XString& id, int sequence,
                     _xmlNode* before, _xmlNode* after)
{
    if (m_locked || area != 1 || id.IsEmpty())
        return 0;
    // 26 comes with the new element alone, 27 with the old one alone; any other mix is refused.
    if (!(action == 26 && !before && after) && !(action == 27 && before && !after))
        return 0;
    ActionWriter writer(Root(), 1, action);
    writer.Attr("ID", id).Attr("Sequence", sequence);
    writer.Xml(before, after);
    return writer.Result();
}

int CTiUndoItem::Add(__qd_act_area area, __qd_action_design action, const Cy_XString& id, const Cy_XString& name,
                     Cy_XString oldValue, Cy_XString newValue)
{
    if (m_locked || area != 1 || action != 28 || id.IsEmpty())
        return 0;
    // The record names the bind item; the property's name is in its values.
    ActionWriter writer(Root(), 1, 28);
    writer.Attr("ID", id);
    writer.Props(name, oldValue, newValue);
    return writer.Result();
}

// Position and identifier are the whole record; unlike the overloads above, an empty id is
// accepted.
int CTiUndoItem::Add(__qd_act_area area, __qd_action_design action, const Cy_XString& id, int sequence)
{
    if (m_locked || area != 1 || (action != 29 && action != 30))
        return 0;
    ActionWriter writer(Root(), 1, action);
    writer.Attr("ID", id).Attr("Sequence", sequence);
    return writer.Result();
}

// The area is not looked at: the action is stored under area 1 whatever was passed.
int CTiUndoItem::Add(__qd_act_area, __qd_action_design action, Cy_Object* object, Cy_XString name, _xmlNode* before,
                     _xmlNode* after)
{
    if (m_locked || !object || action != 17)
        return 0;
    ActionWriter writer(Root(), 1, 17);
    writer.Attr("ID", IdentifierPath(object)).Attr("Sequence", 0);
    // The name goes on the holder, not on the copied element, so it is kept even when before or
    // after is null. GetXmlAttrInitProp reads it there.
    if (_xmlNode* pre = writer.Holder("PreVal", "InitValue", before))
        AddAttr(pre, "Name", name);
    if (_xmlNode* post = writer.Holder("PostVal", "InitValue", after))
        AddAttr(post, "Name", name);
    return writer.Result();
}

// Records whole elements for the basic actions; here the area is stored as given.
int CTiUndoItem::Add(__qd_act_area area, __qd_action_basic action, Cy_Object* object, int sequence, _xmlNode* before,
                     _xmlNode* after, int localSequence)
{
    if (m_locked || !IsOneOf(action, {1, 2, 4, 5, 6, 31, 32}))
        return 0;
    // Same rule as for the design actions: 1 and 31 need after alone, 2 and 32 before alone, 5 and
    // 6 both. Action 4 may have either side null.
    if ((action == 1 || action == 31) && (before || !after))
        return 0;
    if ((action == 2 || action == 32) && (!before || after))
        return 0;
    if ((action == 5 || action == 6) && (!before || !after))
        return 0;
    // These areas name objects that live in one flat list: their own name
    // is the identifier.
    Cy_XString id = IsOneOf(area, {5, 6, 7, 8, 9}) ? OwnName(object) : IdentifierPath(object);
    ActionWriter writer(Root(), area, action);
    switch (action) {
    case 4:
        writer.Attr("ID", id).Attr("Sequence", 0);
        writer.Xml(before, after, "Contents");
        break;
    // Stored without an ID: the two sequence numbers are its position.
    case 5:
        writer.Attr("Sequence", sequence).Attr("LocalSeq", localSequence);
        writer.Xml(before, after);
        break;
    // Found again by the ID alone, so no sequence is written and GetSequence gives 0.
    case 6:
        writer.Attr("ID", id);
        writer.Xml(before, after);
        break;
    // The insertions and removals: 1, 2, 31 and 32.
    default:
        writer.Attr("ID", id).Attr("Sequence", sequence).Attr("LocalSeq", localSequence);
        writer.Xml(before, after);
    }
    return writer.Result();
}

namespace {

// Shared by the two property overloads, which differ in where the id comes from; they check the
// action before calling.
int WritePropertyAction(_xmlNode* root, int area, int action, const Cy_XString& id, const Cy_XString& name,
                        const Cy_XString& oldValue, const Cy_XString& newValue)
{
    // Action 8 reaches the writer of 3 and is stored as 3.
    ActionWriter writer(root, area, action == 8 ? 3 : action);
    writer.Attr("ID", id);
    // 9 has no old value: its PreVal is empty and untyped. 10 has no new value: its PostVal is
    // typed "Prop" but has no Property. GetXmlPropNode gives null for the empty side in both
    // cases.
    if (action == 9) {
        writer.Holder("PreVal", nullptr, nullptr);
        writer.Prop("PostVal", name, newValue);
    } else if (action == 10) {
        writer.Prop("PreVal", name, oldValue);
        writer.Prop("PostVal", name, newValue, false);
    } else {
        writer.Props(name, oldValue, newValue);
    }
    return writer.Result();
}

} // namespace

int CTiUndoItem::Add(__qd_act_area area, __qd_action_basic action, Cy_Object* object, Cy_XString name,
                     Cy_XString oldValue, Cy_XString newValue, int)
{
    if (m_locked || !IsOneOf(action, {3, 8, 9, 10, 33}))
        return 0;
    // Areas 6 and 9 use the object's own name here, the others the full path. The element overload
    // above has a longer list of own-name areas.
    Cy_XString id = area == 6 || area == 9 ? OwnName(object) : IdentifierPath(object);
    return WritePropertyAction(Root(), area, action, id, name, oldValue, newValue);
}

// Takes a ready-made id, and refuses 9 and 10, which the object overload accepts.
int CTiUndoItem::Add(__qd_act_area area, __qd_action_basic action, Cy_XString id, Cy_XString name,
                     Cy_XString oldValue, Cy_XString newValue, int)
{
    if (m_locked || !IsOneOf(action, {3, 8, 33}))
        return 0;
    return WritePropertyAction(Root(), area, action, id, name, oldValue, newValue);
}

// Records a whole text before and after, without an ID; GetXmlValue reads each side back.
int CTiUndoItem::Add(__qd_act_area area, __qd_action_basic action, Cy_XString& oldText, Cy_XString& newText, int)
{
    if (m_locked || action != 7)
        return 0;
    ActionWriter writer(Root(), area, 7);
    writer.Text("PreVal", oldText);
    writer.Text("PostVal", newText);
    return writer.Result();
}

// Gives the same record as action 6 of the object overload, for callers that already have the id.
int CTiUndoItem::Add(__qd_act_area area, __qd_action_basic action, Cy_XString id, _xmlNode* before, _xmlNode* after)
{
    if (m_locked || action != 6 || !before || !after)
        return 0;
    ActionWriter writer(Root(), area, 6);
    writer.Attr("ID", id);
    writer.Xml(before, after);
    return writer.Result();
}

// Takes one element; the action decides which side it belongs to.
int CTiUndoItem::Add(__qd_act_area area, __qd_action_gridctse action, Cy_XString& id, _xmlNode* element,
                     int localSequence)
{
    if (m_locked || !IsOneOf(action, {1, 2, 10}))
        return 0;
    ActionWriter writer(Root(), area, action);
    writer.Attr("ID", id).Attr("Sequence", -1).Attr("LocalSeq", localSequence);
    // 1 puts the element in PostVal, after an empty PreVal; 2 and 10 put it in PreVal and leave
    // PostVal empty.
    if (action == 1) {
        writer.Holder("PreVal", "XML", nullptr);
        // Without an element there is no PostVal at all, and GetXmlUndoNode gives null for it.
        if (element)
            writer.Holder("PostVal", "XML", element);
    } else {
        writer.Xml(element, nullptr);
    }
    return writer.Result();
}

// Records a change of format by its two ids, with no PreVal or PostVal.
int CTiUndoItem::Add(__qd_act_area area, __qd_action_gridctse action, Cy_XString& oldFormat, Cy_XString& newFormat,
                     int localSequence)
{
    if (m_locked || action != 3)
        return 0;
    ActionWriter writer(Root(), area, 3);
    writer.Attr("OldFormatID", oldFormat).Attr("NewFormatID", newFormat).Attr("LocalSeq", localSequence);
    return writer.Result();
}

int CTiUndoItem::Add(__qd_act_area area, __qd_action_gridctse action, Cy_XString id, CPtrArray* cells, int count,
                     int last)
{
    if (m_locked)
        return 0;
    // The pointer is kept, not the contents, and nothing of the list goes into the XML. The list
    // has to live as long as this item, whose destructor empties it; a later call puts another
    // list in its place.
    m_cellList = cells;
    if (!IsOneOf(action, {4, 5, 6, 8, 9}))
        return 0;
    ActionWriter writer(Root(), area, action);
    writer.Attr("ID", id);
    // The last argument has two uses: the merge mode for 8 and 9, the local sequence for 4, 5 and
    // 6.
    if (action == 8 || action == 9)
        writer.Attr("Mode", last);
    else
        writer.Attr("Count", count).Attr("LocalSeq", last);
    return writer.Result();
}

// Records a property change of one grid cell: band, sequence and sub-cell index say which, the two
// holders say what.
int CTiUndoItem::Add(__qd_act_area area, __qd_action_gridctse action, Cy_XString id, int band, int sequence,
                     Cy_XString name, Cy_XString oldValue, Cy_XString newValue, int subCellIndex)
{
    if (m_locked || action != 7)
        return 0;
    ActionWriter writer(Root(), area, 7);
    writer.Attr("ID", id).Attr("GridItem", band).Attr("Sequence", sequence).Attr("SubCellIndex", subCellIndex);
    writer.Props(name, oldValue, newValue);
    return writer.Result();
}

int CTiUndoItem::Count() const
{
    return static_cast<int>(Actions().size());
}

// Keeps the Undo elements in a vector so that access by index need not walk the siblings each
// time. The root and its first and last child, as seen at the previous call, tell whether the
// vector still fits.
const std::vector<_xmlNode*>& CTiUndoItem::Actions() const
{
    _xmlNode* root = Root();
    if (!root) {
        m_actions.clear();
        m_actionsTaken = false;
        return m_actions;
    }
    // Another root or another first child means the list is not a continuation of the old one, so
    // it is read afresh.
    if (!m_actionsTaken || root != m_actionsRoot || root->children != m_actionsFirst) {
        m_actions.clear();
        for (_xmlNode* action = Cy_XmlNode(root).GetFirstChild(); action; action = Cy_XmlNode(action).GetNext())
            m_actions.push_back(action);
    } else if (root->last != m_actionsLast) {
        _xmlNode* action = m_actions.empty() ? Cy_XmlNode(root).GetFirstChild() : Cy_XmlNode(m_actions.back()).GetNext();
        for (; action; action = Cy_XmlNode(action).GetNext())
            m_actions.push_back(action);
    }
    m_actionsRoot = root;
    m_actionsFirst = root->children;
    m_actionsLast = root->last;
    m_actionsTaken = true;
    return m_actions;
}

void CTiUndoItem::ClearActList()
{
    // Has to go with the removal: a new node may get the address of a freed one, and comparing
    // pointers in Actions would then take the old list for current.
    ForgetActions();
    if (_xmlNode* root = Root())
        Cy_XmlNode(root).RemoveAllChild(root);
}

Cy_XmlNode CTiUndoItem::GetRootNode() const
{
    return Cy_XmlNode(Root());
}

// Replaces this group's actions with copies of the other's. Copying onto itself is refused, since
// the clearing below would empty the source first.
void CTiUndoItem::CopyUndoItem(CTiUndoItem* other)
{
    _xmlNode* root = Root();
    if (!other || other == this || !root || !other->Root())
        return;
    ForgetActions();
    Cy_XmlNode target(root);
    target.Clear(root);
    Cy_XmlNode(other->Root()).CopyAllTo(&target);
}

// Appends copies of the other's actions behind this group's own. Adding a group to itself is
// refused: the walk would keep meeting the copies it had just appended.
void CTiUndoItem::AddUndoItem(CTiUndoItem* other)
{
    _xmlNode* root = Root();
    if (!other || other == this || !root || !other->Root())
        return;
    // The actions join this group; the root's own name and (empty)
    // attributes are copied by CopyAllTo first and change nothing.
    for (_xmlNode* action = Cy_XmlNode(other->Root()).GetFirstChild(); action;
         action = Cy_XmlNode(action).GetNext()) {
        // Plain appends need no ForgetActions, because Actions notices the new last child. If a
        // copy fails, the actions added before it stay.
        _xmlNode* copy = Cy_XmlNode(root).AppendChild("Undo");
        Cy_XmlNode target(copy);
        if (!copy || !Cy_XmlNode(action).CopyAllTo(&target))
            return;
    }
}

int CTiUndoItem::LoadXML(const char* text, int length)
{
    // Cleared before anything is checked, so a refused text leaves an empty group and not the
    // former actions.
    ClearActList();
    Cy_ObjectPtrT<Cy_XmlDoc> parsed(new Cy_XmlDoc);
    if (!parsed || !text || length < 0 || !parsed->LoadXML(text, length))
        return 0;
    // The text is parsed into a document of its own, which is taken over only when its root has
    // the right name.
    _xmlNode* root = parsed->GetRootNode();
    if (!root || CompareStr(Cy_XmlNode(root).GetName(), "UndoItemList") != 0)
        return 0;
    m_document = parsed;
    // The remembered nodes belong to the former document, so they are dropped along with it.
    ForgetActions();
    return 1;
}

int CTiUndoItem::SaveXML(Cy_XString& text) const
{
    return m_document && m_document->SaveXML(text, Cy_XString("utf-8"), 1) == 1 ? 1 : 0;
}

// The range check for the getters below: an index outside the group gives null, which each turns
// into its own default.
_xmlNode* CTiUndoItem::Action(int index) const
{
    const std::vector<_xmlNode*>& actions = Actions();
    return index >= 0 && static_cast<size_t>(index) < actions.size() ? actions[static_cast<size_t>(index)] : nullptr;
}

const char* CTiUndoItem::Attribute(int index, const char* name) const
{
    _xmlNode* action = Action(index);
    return action ? Cy_XmlNode(action).GetAttrStr(name) : nullptr;
}

// An index outside the group gives 0.
int CTiUndoItem::GetArea(int index) const
{
    return ToInteger(Attribute(index, "Area"));
}

int CTiUndoItem::GetAction(int index) const
{
    return ToInteger(Attribute(index, "Action"));
}

int CTiUndoItem::GetSubAction(int index) const
{
    return ToInteger(Attribute(index, "SubAction"));
}

// -3 stands for no such action; an action that stores no GridItem gives 0.
int CTiUndoItem::GetGridBand(int index) const
{
    return Action(index) ? ToInteger(Attribute(index, "GridItem")) : -3;
}

// -1 for no such action, 0 for an action stored without a sequence. Some actions store -1
// themselves, so -1 alone does not prove the index wrong.
int CTiUndoItem::GetSequence(int index) const
{
    return Action(index) ? ToInteger(Attribute(index, "Sequence")) : -1;
}

int CTiUndoItem::GetLocalSequence(int index) const
{
    return Action(index) ? ToInteger(Attribute(index, "LocalSeq")) : -1;
}

int CTiUndoItem::GetCount(int index) const
{
    return Action(index) ? ToInteger(Attribute(index, "Count")) : -1;
}

int CTiUndoItem::GetMergeMode(int index) const
{
    return Action(index) ? ToInteger(Attribute(index, "Mode")) : -1;
}

// Unlike the getters above, a missing attribute gives -1 too, so 0 means a stored index of 0.
int CTiUndoItem::GetSubCellIndex(int index) const
{
    const char* text = Attribute(index, "SubCellIndex");
    return text && *text ? ToInteger(text) : -1;
}

Cy_XString CTiUndoItem::GetIDList(int index) const
{
    return Cy_XString(Attribute(index, "ID"));
}

Cy_XString CTiUndoItem::GetXmlPseudoStr(int index) const
{
    return Cy_XString(Attribute(index, "Pseudo"));
}

Cy_XString CTiUndoItem::GetOldFormatID(int index) const
{
    return Cy_XString(Attribute(index, "OldFormatID"));
}

Cy_XString CTiUndoItem::GetNewFormatID(int index) const
{
    return Cy_XString(Attribute(index, "NewFormatID"));
}

_xmlNode* CTiUndoItem::GetXmlFormats(int index) const
{
    _xmlNode* action = Action(index);
    return action ? Cy_XmlNode(action).GetChild("Contents", 0) : nullptr;
}

// A nonzero pre picks the state before the action, 0 the state after. The node is still part of
// the group's tree and goes with it when the group is cleared.
_xmlNode* CTiUndoItem::GetXmlUndoNode(int index, int pre) const
{
    _xmlNode* action = Action(index);
    return action ? Cy_XmlNode(action).GetChild(pre ? "PreVal" : "PostVal", 0) : nullptr;
}

namespace {

// False for a null holder or one without a type; upper and lower case count as equal.
bool TypeIs(_xmlNode* holder, std::initializer_list<const char*> types)
{
    const char* type = holder ? Cy_XmlNode(holder).GetAttrStr("Type") : nullptr;
    for (const char* candidate : types)
        if (type && CompareStrNoCase(type, candidate) == 0)
            return true;
    return false;
}

} // namespace

// Null when the holder is of another type, and also when a "Prop" holder has no Property in it.
_xmlNode* CTiUndoItem::GetXmlPropNode(int index, int pre) const
{
    _xmlNode* holder = GetXmlUndoNode(index, pre);
    return TypeIs(holder, {"Prop"}) ? Cy_XmlNode(holder).GetFirstChild() : nullptr;
}

// The writers store "Name" and "Value" on the Property, so these are the attributes to ask for.
Cy_XString CTiUndoItem::GetXmlPropAttr(int index, int pre, const char* attribute) const
{
    _xmlNode* property = GetXmlPropNode(index, pre);
    return Cy_XString(property ? Cy_XmlNode(property).GetAttrStr(attribute) : nullptr);
}

// Reads the holder itself and not its child, the place where action 17 puts the name.
Cy_XString CTiUndoItem::GetXmlAttrInitProp(int index, int pre) const
{
    _xmlNode* holder = GetXmlUndoNode(index, pre);
    return Cy_XString(holder ? Cy_XmlNode(holder).GetAttrStr("Name") : nullptr);
}

// The reading side of the text action: the text lies in the holder directly, with no child element
// between.
Cy_XString CTiUndoItem::GetXmlValue(int index, int pre) const
{
    _xmlNode* holder = GetXmlUndoNode(index, pre);
    return Cy_XString(TypeIs(holder, {"XML"}) ? Cy_XmlNode(holder).GetValue() : nullptr);
}

_xmlNode* CTiUndoItem::GetXmlNode(int index, int pre) const
{
    _xmlNode* holder = GetXmlUndoNode(index, pre);
    // These types hold a copied element as first child. "Prop" is left out because its child is a
    // Property, which GetXmlPropNode returns.
    if (!TypeIs(holder, {"XML", "Contents", "Layouts", "InitValue"}))
        return nullptr;
    return Cy_XmlNode(holder).GetFirstChild();
}
