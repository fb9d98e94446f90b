// The script page's member list (MemberList.h).
#include "lumide/formdesigner/script/MemberList.h"

#include "lumide/formdesigner/script/CQDPlatformScriptModule.h"

#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/ScriptLib/Cy_UserInstanceObject.h"
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include <algorithm>
#include <cstring>

namespace lumide::formscript {

namespace {

// Tree flags that keep a node out of the list.
constexpr int32_t kSkippedNodeFlags = 0xa8;
// Joined with the mask above in AddTreeEntries; a single bit shared with a node's m_access is
// enough to drop the node.
constexpr int32_t kSkippedNodeFlagsHigh = 0x10030000;

// Folds the ASCII letters only and does not depend on the locale; bytes of multi-byte characters
// pass through unchanged.
char FoldCase(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// <0, 0, >0 as a sorts before, with or after b.
int CompareEntryNames(const Cy_XString& a, const Cy_XString& b)
{
    const char* x = a.GetString();
    const char* y = b.GetString();
    // There is no length test: the loop ends at the first difference or at the terminator both
    // share. "ab" against "abc" differs at index 2, where 0 minus 'c' is negative, so the shorter
    // name sorts first.
    for (size_t i = 0;; ++i) {
        // Through unsigned char, bytes from 0x80 up sort after ASCII even where char is signed.
        const int cx = static_cast<unsigned char>(FoldCase(x[i]));
        const int cy = static_cast<unsigned char>(FoldCase(y[i]));
        if (cx != cy)
            return cx - cy;
        if (cx == 0)
            break;
    }
    // Reached only when the names are equal apart from case. "Name" then sorts before "name", as
    // 'N' is the smaller byte, and 0 is left for identical names; Add, Remove and Find rely on
    // that to tell the two apart.
    return std::strcmp(x, y);
}

// Icon 3 with tooltip "tip" gives "3;tip". The icon is written as a number, so the first semicolon
// is the separator even when the tooltip holds others; EditorNames and EditorTooltips cut there.
CString FormatValue(int icon, const CString& tooltip)
{
    CString value(std::to_string(icon).c_str());
    value += u';';
    value += tooltip;
    return value;
}

// Object trees of linked forms are walked this deep at most.
constexpr int kMaxLinkedDepth = 256;

void AddLinkedChildren(MemberList& list, Cy_Object* container, const Cy_XString& name,
                       const MemberListSwitches& switches, int depth)
{
    // The root comes in at depth 0, so depths 0 to 256 are walked and 257 turns back. This bounds
    // the recursion on a very deep tree.
    if (!container || depth > kMaxLinkedDepth)
        return;
    const char* own = container->GetName();
    // A container without a name never matches, but its children are still walked below.
    const bool named = own && name.Compare(own) == 0;
    const int count = container->GetChildCount();
    for (int i = 0; i < count; ++i) {
        Cy_Object* child = container->GetChild(i);
        if (!child)
            continue;
        // The walk goes on whether or not this container matched, since a container of that name
        // may sit further down. It comes before the child itself is added, so when both levels
        // offer the same name the deeper one keeps its icon and tooltip.
        AddLinkedChildren(list, child, name, switches, depth + 1);
        const int code = IsObjectType(child);
        const char* childName = child->GetName();
        if (!named || !childName || !*childName || (switches.hideUnavailable && GetShowModeType(code) == 2))
            continue;
        list.Add(Cy_XString(childName), GetObjectTypeTooltip(code, CString(), CString()),
                 GetIntellisenseType(switches.mark1, switches.mark2, switches.mark3, code, kMemberObject));
    }
}

// One build: the list and the switches it is made under.
class Builder {
public:
    // The switches are copied, so one build works under one set of them; the port is only
    // referenced and must outlive the builder.
    Builder(MemberListPort& port, MemberListSwitches switches) : m_port(port), m_switches(switches) {}

    // Show mode 2 counts as unavailable, and only while hideUnavailable is on; with it off no code
    // is hidden.
    bool Hidden(int code) const { return m_switches.hideUnavailable && GetShowModeType(code) == 2; }
    int Icon(int code, int kind) const
    {
        return GetIntellisenseType(m_switches.mark1, m_switches.mark2, m_switches.mark3, code, kind);
    }
    // Does not test Hidden, so callers that must respect availability test it first or use
    // AddUnlessHidden. A name already in the list stays as it is, which makes the order of the
    // calls in a build matter.
    void Add(const Cy_XString& name, int code, int kind, const CString& first = CString())
    {
        m_list.Add(name, GetObjectTypeTooltip(code, first, CString()), Icon(code, kind));
    }
    void AddUnlessHidden(const Cy_XString& name, int code, int kind)
    {
        if (!name.IsEmpty() && !Hidden(code))
            Add(name, code, kind);
    }

    MemberListPort& m_port;
    MemberListSwitches m_switches;
    MemberList m_list;
};

int NodeCount(const Cy_ScriptVariableNodeArray& nodes)
{
    return nodes.Get() ? nodes.Get()->GetCount() : 0;
}

// Collects bare pointers out of the array, so the caller keeps the array in TreeNodes::held for as
// long as the pointers are used.
void Append(std::vector<Cy_ScriptVariableNode*>& to, const Cy_ScriptVariableNodeArray& nodes, bool topFunctionsOnly)
{
    for (int i = 0; i < NodeCount(nodes); ++i) {
        Cy_ScriptVariableNode* node = nodes.GetAt(i);
        if (!node)
            continue;
        // With topFunctionsOnly a node must be a method whose parent is of kind 0; methods inside
        // a class and nodes without a parent are dropped.
        if (topFunctionsOnly &&
            (node->m_kind != kMemberMethod || !node->m_parent || node->m_parent->m_kind != 0))
            continue;
        to.push_back(node);
    }
}

// The tree nodes visible at the caret, held while in use.
struct TreeNodes {
    std::vector<Cy_ScriptVariableNodeArray> held;
    // Pointers taken from the arrays in held, in the order they were asked for. An earlier node
    // wins over a later one of the same name.
    std::vector<Cy_ScriptVariableNode*> nodes;
    // The temporary module of the application script, set only when there is such a script. It is
    // kept here so that it is still there when AddTreeEntries reads the nodes of its tree.
    Cy_ObjectPtrT<CQDPlatformScriptModule> application;
};

// A class node's base-class child, or null.
const Cy_ScriptVariableNode* BaseClassOf(const Cy_ScriptVariableNode& node)
{
    // The first named child of the base kind is taken; a base child with an empty name does not
    // count.
    for (int i = 0; i < node.GetChildNodeCount(); ++i)
        if (const Cy_ScriptVariableNode* child = node.GetChildNode(i);
            child && child->m_kind == CY_SCRIPTVAR_BASE_CLASS && !child->m_name.IsEmpty())
            return child;
    return nullptr;
}

// The first dotted part of a qualifier.
Cy_XString FirstPart(const Cy_XString& qualifier)
{
    Cy_XStrArray parts;
    // "application.a.b" gives "application"; a qualifier without parts gives the empty string.
    const int count = parts.Parse(qualifier.GetString(), qualifier.GetLength(), ".", 0x5C, 1, 1, 1, 1, 0);
    return count > 0 ? parts.GetAt(0) : Cy_XString();
}

// The innermost class of path's text around position that names a base
// class (a child of the base kind), or null.
const Cy_ScriptVariableNode* EnclosingDerivedClass(const Cy_ScriptVariableNode& root, const Cy_XString& path,
                                                   int position)
{
    const Cy_ScriptVariableNode* found = nullptr;
    std::vector<const Cy_ScriptVariableNode*> pending;
    // Only the top nodes of this file start the walk: positions are offsets in a file's own text
    // and mean nothing against the nodes of another.
    for (int i = 0; i < root.GetChildNodeCount(); ++i)
        if (const Cy_ScriptVariableNode* child = root.GetChildNode(i); child && child->m_fileName == path)
            pending.push_back(child);
    while (!pending.empty()) {
        const Cy_ScriptVariableNode* node = pending.back();
        pending.pop_back();
        // Only what holds the place is walked into.
        if (node->m_end < 0 || position <= node->m_position || position >= node->m_end)
            continue;
        // A parent is taken off the stack before its children are pushed, so a nested class that
        // fits overwrites the outer one and the innermost remains.
        if (node->m_kind == CY_SCRIPTVAR_CLASS && BaseClassOf(*node))
            found = node;
        for (int i = 0; i < node->GetChildNodeCount(); ++i)
            if (const Cy_ScriptVariableNode* child = node->GetChildNode(i))
                pending.push_back(child);
    }
    return found;
}

// The tree's names for a script file's view; false where the build ends.
// Inside a class that names its base, the base's members come from the
// engine's class object in place of the class itself, its base's name and
// the text's top-level names.
bool GatherScriptFileNodes(Builder& b, CQDPlatformScriptModule& module, const Cy_XString& qualifier, int position,
                           TreeNodes& tree)
{
    if (qualifier.Compare("this") == 0)
        return false;
    const Cy_XString path = b.m_port.DocumentPath();
    Cy_Object* application = b.m_port.ApplicationObject();
    // The array goes into held before its nodes are appended, so what the pointers were taken from
    // lasts beyond this call.
    const auto ask = [&](Cy_Object* context, const Cy_XString& expression) {
        tree.held.push_back(module.GetRootNode().GetAccessibleList(context, expression, path, position));
        Append(tree.nodes, tree.held.back(), false);
    };
    // Only a bare name gets the derived class treatment; after a qualifier such as "a." the tree
    // is asked in the ordinary way.
    const Cy_ScriptVariableNode* derived =
        qualifier.IsEmpty() ? EnclosingDerivedClass(module.GetRootNode(), path, position) : nullptr;
    if (derived) {
        // Cannot be null here, as EnclosingDerivedClass returns only classes for which BaseClassOf
        // found a child.
        const Cy_ScriptVariableNode* base = BaseClassOf(*derived);
        // Filtered by hand in place of Append: the class itself, its base child and the nodes
        // directly under a parent of kind 0 are left out.
        tree.held.push_back(module.GetRootNode().GetAccessibleList(nullptr, qualifier, path, position));
        for (int i = 0; tree.held.back().Get() && i < tree.held.back()->GetCount(); ++i) {
            Cy_ScriptVariableNode* node = tree.held.back().GetAt(i);
            if (node && node != derived && node != base && !(node->m_parent && node->m_parent->m_kind == 0))
                tree.nodes.push_back(node);
        }
        tree.held.push_back(Cy_ScriptVariableNode::GetClassMemberList(b.m_port.ClassObject(base->m_name)));
        Append(tree.nodes, tree.held.back(), false);
    } else {
        ask(nullptr, qualifier);
        // The second question depends on what the first one gave, so the order matters.
        // "application.a" is asked both ways even when the first answer had names.
        if (application && (tree.nodes.empty() || FirstPart(qualifier).Compare("application") == 0))
            ask(application, qualifier);
    }
    // Done for both branches above, so the application's names are offered inside a derived class
    // too.
    if (application && qualifier.IsEmpty())
        ask(application, Cy_XString("application"));
    // True even when no node was found, unlike the form's path in GatherTreeNodes; the later steps
    // of the build can still fill the list.
    return true;
}

// False where the build ends.
bool GatherTreeNodes(Builder& b, CQDPlatformScriptModule& module, Cy_Object* form, const Cy_XString& qualifier,
                     int position, TreeNodes& tree)
{
    const Cy_XString path = b.m_port.DocumentPath();
    if (b.m_switches.scriptFileRules)
        return GatherScriptFileNodes(b, module, qualifier, position, tree);
    tree.held.push_back(module.GetRootNode().GetAccessibleList(form, qualifier, path, position));
    Append(tree.nodes, tree.held.back(), false);
    // A bare name may also be a member of the form or a function of the application script, so
    // both are asked for besides the names in scope.
    if (qualifier.IsEmpty()) {
        tree.held.push_back(module.GetRootNode().GetAccessibleList(form, Cy_XString("this"), path, position));
        Append(tree.nodes, tree.held.back(), false);
        const MemberApplicationScript script = b.m_port.ApplicationScript();
        // Ends the whole build, although nodes of the form's script may already have been
        // gathered.
        if (!script.hasRoot)
            return false;
        if (script.hasScript) {
            // A module of its own, since parsing into the view's module would replace the tree
            // whose nodes were just collected.
            tree.application = new CQDPlatformScriptModule;
            tree.application->SetScriptInfo(script.path, Cy_XString(), 0);
            // A failure here ends the build as well, even though the form's own script was parsed
            // without one.
            if (b.m_port.ParseScript(*tree.application, script.text) < 0) {
                b.m_port.Output(0, kIdsFailToParseScript, Cy_XString("Fail to parse script."));
                return false;
            }
            // The caret is not in this text, so position 0 is passed, and Append then keeps only
            // the top-level functions.
            tree.held.push_back(tree.application->GetRootNode().GetAccessibleList(b.m_port.ApplicationObject(),
                                                                                  Cy_XString(), script.path, 0));
            Append(tree.nodes, tree.held.back(), true);
        }
    }
    // For a form, a qualifier the tree knows nothing about stops here; its object, attributes and
    // linked forms are not looked at.
    return !tree.nodes.empty();
}

// The object the qualifier denotes from the form: "this" is the form, each
// further part a child or an object-valued property.
Cy_Object* ResolveQualifier(Cy_Object* form, const Cy_XString& qualifier)
{
    Cy_XStrArray parts;
    const int count = parts.Parse(qualifier.GetString(), qualifier.GetLength(), ".", 0x5C, 1, 1, 1, 1, 0);
    Cy_Object* current = form;
    // Lives across the rounds, while value ends with each one; current is read from holder for
    // that reason.
    Cy_Variant holder;
    for (int i = 0; current && i < count; ++i) {
        const Cy_XString& part = parts.GetAt(i);
        if (i == 0 && part.Compare("this") == 0)
            continue;
        // A child object is tried before a property, so it wins when both carry the same name.
        if (Cy_Object* child = current->GetChildObject(part.GetString())) {
            current = child;
            continue;
        }
        Cy_Variant value;
        if (current->GetProperty(part, value) < 0)
            return nullptr;
        holder = value;
        // A value that is not an object sets current to null, which ends the loop and makes the
        // result null, whether or not parts remain.
        current = holder.Deref().GetTag() == CY_VT_OBJECT ? holder.Deref().GetObjectRaw() : nullptr;
    }
    return current;
}

// The members of the script classes of a user instance the qualifier
// denotes; the instance, or null.
Cy_UserInstanceObject* AddUserClassMembers(Builder& b, Cy_Object* form, const Cy_XString& qualifier)
{
    // A bare name denotes no instance. The null result also tells AddTreeEntries to skip its
    // access test.
    if (qualifier.IsEmpty())
        return nullptr;
    auto* instance = CyObjectAs<Cy_UserInstanceObject>(ResolveQualifier(form, qualifier));
    if (!instance)
        return nullptr;
    Cy_ClassObjectBase* own = instance->GetClassObjectBase();
    // The code of the instance's own class decides below whether members are hidden, for those
    // inherited from base classes too; the entries themselves are added with code 0.
    const int code = IsObjectType(own);
    int steps = 0;
    // Goes from the instance's own class up to its bases, so a redefined member is listed as the
    // derived class has it and the base's entry is refused by Add. The step limit ends the walk
    // even if the chain were to loop.
    for (Cy_ClassObjectBase* c = own; c && steps < kMaxLinkedDepth; c = c->GetBaseClassObject(), ++steps) {
        auto* userClass = CyObjectAs<Cy_UserClassObject>(c);
        if (!userClass)
            continue;
        const auto* members =
            dynamic_cast<const Cy_VariableArrayObject*>(userClass->GetUserObject(Cy_UserClassObject::kTemplateSlot));
        const auto* access =
            dynamic_cast<const Cy_VariableArrayObject*>(userClass->GetUserObject(Cy_UserClassObject::kAccessSlot));
        for (int i = 0; members && i < members->GetCount(); ++i) {
            const Cy_Variable* entry = members->GetPtrAt(i);
            if (!entry || entry->name.IsEmpty())
                continue;
            // A member is dropped only when it has an entry in the access table and CanAccess
            // answers 0; one without an entry is kept.
            if (access && access->Lookup(entry->name.GetString()) && userClass->CanAccess(entry->name, 0) == 0)
                continue;
            if (b.Hidden(code))
                continue;
            int kind = kMemberProperty;
            const Cy_Variant& value = entry->value.Deref();
            // A function object makes a method, other objects are left out, and a value that is
            // not an object makes a property.
            if (value.GetTag() == CY_VT_OBJECT) {
                if (!CyObjectAs<Cy_JFunctionObject>(value.GetObjectRaw()))
                    continue;
                kind = kMemberMethod;
            }
            b.Add(entry->name, 0, kind);
        }
    }
    return instance;
}

// The style rows of the object a "style" path started from: visible ones
// added as properties, those not shown in the property view removed.
void AddStyleRows(Builder& b, Cy_Object* owner)
{
    const Cy_ObjectMapPtr& map = owner->GetObjPropertyMap();
    for (int i = 0; i < CyObjMapCount(map); ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i);
        if (!row || !row->item.name || (row->info.flags & 0xa0u) != 0 || (row->info.flags & 0x10010000u) != 0)
            continue;
        const int code = row->info.designFlag;
        if (b.Hidden(code))
            continue;
        // Remove takes out names the tree has already added, so this function has to run after
        // AddTreeEntries. A row that is shown in the property view but is no visible style
        // property is neither added nor removed.
        if (!isVisibleProp(&row, false))
            b.m_list.Remove(Cy_XString(row->item.name));
        else if (isVisibleStyleProp(&row, true))
            b.Add(Cy_XString(row->item.name), code, kMemberProperty);
    }
}

// The tree's nodes as entries; false where the build ends.
bool AddTreeEntries(Builder& b, const TreeNodes& tree, const Cy_UserInstanceObject* instance)
{
    for (Cy_ScriptVariableNode* node : tree.nodes) {
        if (node->m_name.IsEmpty() || node->m_kind == CY_SCRIPTVAR_SCOPE ||
            (node->m_access & (kSkippedNodeFlags | kSkippedNodeFlagsHigh)) != 0)
            continue;
        // The node's own code holds unless one of two cases below replaces it: a property or
        // variable directly under a kind 0 node or a method takes the code of its declared type,
        // and a method with a parent takes 1.
        int code = node->m_detail;
        const int parentKind = node->m_parent ? node->m_parent->m_kind : -1;
        if ((node->m_kind == kMemberProperty || node->m_kind == kMemberVariable) &&
            (parentKind == 0 || parentKind == kMemberMethod)) {
            // No value means the type could not be judged at all, and the whole build ends, not
            // just this entry.
            const std::optional<int> typeCode = b.m_port.DeclaredTypeCode(node->m_type);
            if (!typeCode)
                return false;
            code = *typeCode;
        } else if (node->m_kind == kMemberMethod && node->m_parent) {
            code = 1;
        }
        if (b.Hidden(code))
            continue;
        // With the default switches (mark2 1, hideUnavailable on) nodes of this kind are dropped;
        // with mark2 at 0 they stay in either view.
        if (node->m_kind == kMemberHiddenTreeKind && (b.m_switches.hideUnavailable || b.m_switches.scriptFileRules) &&
            b.m_switches.mark2)
            continue;
        // For a script instance the class has the last word: a name it answers 0 for is left out
        // even though the tree offers it.
        if (instance && instance->GetClassObjectBase() &&
            instance->GetClassObjectBase()->CanAccess(node->m_name, 0) == 0)
            continue;
        b.Add(node->m_name, code, node->m_kind);
    }
    return true;
}

}  // namespace

// ---- the list ----

// The order is total (case folded, then byte-wise), so the place of a name
// is found by halving; the result is the one a walk from the first entry
// gives.
std::vector<MemberListEntry>::iterator MemberList::PlaceOf(const Cy_XString& name)
{
    // Gives the first entry not sorting before name: the entry itself when present, else the place
    // to insert at, which may be the end. It needs m_entries sorted by CompareEntryNames, so
    // insertions go through Add and an entry's name must not be changed in place.
    return std::lower_bound(m_entries.begin(), m_entries.end(), name,
                            [](const MemberListEntry& entry, const Cy_XString& key) {
                                return CompareEntryNames(entry.name, key) < 0;
                            });
}

int MemberList::Add(const Cy_XString& name, const CString& tooltip, int icon)
{
    const auto at = PlaceOf(name);
    if (at != m_entries.end() && CompareEntryNames(at->name, name) == 0)
        return 0;
    // Inserting at the found place keeps the order without a later sort. It may move the entries,
    // so a pointer from an earlier Find must not be used afterwards.
    m_entries.insert(at, MemberListEntry{name, FormatValue(icon, tooltip)});
    return 1;
}

int MemberList::Remove(const Cy_XString& name)
{
    const auto at = PlaceOf(name);
    if (at == m_entries.end() || CompareEntryNames(at->name, name) != 0)
        return 0;
    m_entries.erase(at);
    return 1;
}

// The pointer leads into the vector and holds until the next Add or Remove. The value may be
// rewritten through it, the name may not, because the order rests on it.
MemberListEntry* MemberList::Find(const Cy_XString& name)
{
    const auto at = PlaceOf(name);
    return at != m_entries.end() && CompareEntryNames(at->name, name) == 0 ? &*at : nullptr;
}

// Entries "Abs" with icon 3 and "Max" with icon 5 give "Abs?3 Max?5".
std::u16string MemberList::EditorNames() const
{
    std::u16string names;
    for (const MemberListEntry& entry : m_entries) {
        // An empty text is a sufficient test for the first entry, since each entry adds at least
        // its question mark.
        if (!names.empty())
            names += u' ';
        names += CString(entry.name.GetString()).str();
        names += u'?';
        const int semicolon = entry.value.Find(u';');
        names += semicolon < 0 ? entry.value.str() : entry.value.str().substr(0, size_t(semicolon));
    }
    return names;
}

std::u16string MemberList::EditorTooltips() const
{
    std::u16string tips;
    // A flag is needed here because a tooltip may be empty. Tooltips "" and "b" must give ";b";
    // testing tips for emptiness would lose the separator and shift "b" to the first name.
    bool first = true;
    for (const MemberListEntry& entry : m_entries) {
        if (!first)
            tips += u';';
        first = false;
        const int semicolon = entry.value.Find(u';');
        // For a value such as "3;" the start equals the length, for which substr gives an empty
        // text and does not throw.
        if (semicolon >= 0)
            tips += entry.value.str().substr(size_t(semicolon) + 1);
    }
    return tips;
}

void AddLinkedFormChildren(MemberList& list, Cy_Object* container, const Cy_XString& name,
                           const MemberListSwitches& switches)
{
    AddLinkedChildren(list, container, name, switches, 0);
}

// ---- the editor control ----

void CodeEditMemberListEditor::ClearMemberString()
{
    m_editor.ClearMemberString();
}

int CodeEditMemberListEditor::GetCurrentPos()
{
    return m_editor.GetCurrentPos();
}

Cy_XString CodeEditMemberListEditor::GetText()
{
    return Cy_XString(m_editor.GetText().ToUtf8().c_str());
}

// On failure both outputs keep what the caller had in them; they are assigned only after the
// control has answered.
bool CodeEditMemberListEditor::GetAutoCompleteWord(int position, Cy_XString& word, Cy_XString& qualifier)
{
    CString w, q;
    if (!m_editor.GetAutoCompleteWord(position, w, q))
        return false;
    word = Cy_XString(w.ToUtf8().c_str());
    qualifier = Cy_XString(q.ToUtf8().c_str());
    return true;
}

void CodeEditMemberListEditor::AddMemberString(const std::u16string& names, const std::u16string& tooltips,
                                               int popupSize)
{
    m_editor.AddMemberString(names.c_str(), tooltips.c_str(), popupSize);
}

// ---- the port's defaults ----

long MemberListPort::ParseScript(CQDPlatformScriptModule& module, const Cy_XString& text)
{
    return module.ParseVariables(text);
}

namespace {

// The walk of the qualifier's parts over the form item's component items:
// the item of the last completed part, and where a part "style" stopped it
// (-1: it did not).
struct ItemWalk {
    CTiObject* item = nullptr;
    int stylePart = -1;
    Cy_XStrArray parts;
};

// "a.b.style.c" looks up "a", then "a.b", and stops with stylePart 2 and the item of "a.b". With
// "style" as the first part nothing is looked up and the item stays null.
ItemWalk WalkItems(CTiFDLItem* formItem, const Cy_XString& qualifier)
{
    ItemWalk walk;
    const int count =
        qualifier.IsEmpty() ? 0 : walk.parts.Parse(qualifier.GetString(), qualifier.GetLength(), ".", 0x5C, 1, 1, 1, 1, 0);
    Cy_XString path;
    for (int k = 0; k < count; ++k) {
        const Cy_XString& part = walk.parts.GetAt(k);
        if (part.Compare("style") == 0) {
            walk.stylePart = k;
            break;
        }
        if (k > 0)
            path += ".";
        path += part;
        // Each round asks the form item for the whole path so far and replaces the last answer. If
        // the final lookup finds nothing the item is null, even when a shorter path had one.
        walk.item = path.IsEmpty() || path.Compare("this") == 0 ? formItem : formItem->FindObjectItem(path.GetString());
    }
    if (count == 0)
        walk.item = formItem;
    return walk;
}

}  // namespace

// Tells two kinds of failure apart: a null object with ends false lets the build go on and try the
// linked forms, while ends true stops it.
MemberQualifierObject MemberListPort::QualifierObject(const Cy_XString& qualifier)
{
    MemberQualifierObject result;
    CTiFDLItem* formItem = FormItem();
    if (!formItem) {
        if (qualifier.IsEmpty() || qualifier.Compare("this") == 0) {
            result.object = DesignForm();
            result.itemObject = true;
        }
        return result;
    }
    ItemWalk walk = WalkItems(formItem, qualifier);
    if (!walk.item)
        return result;
    Cy_Object* object = walk.item->GetObject();
    if (!object) {
        // An item was found but has no object to list, so the build ends rather than falling back
        // to linked forms.
        result.ends = true;
        return result;
    }
    result.itemObject = walk.stylePart < 0;
    if (walk.stylePart >= 0) {
        result.styleOwner = object;
        // Starts at the "style" part itself, which is read as a property of the item's object. For
        // "a.style.b" the rounds read "style" from the object of "a", then "b" from what that
        // gave.
        for (int k = walk.stylePart; k < walk.parts.GetCount(); ++k) {
            Cy_Variant value;
            // A property that cannot be read stops the walk with the object reached so far as the
            // result; one that reads but holds no object ends the build below.
            if (object->GetProperty(walk.parts.GetAt(k), value) < 0)
                break;
            const Cy_Variant& held = value.Deref();
            Cy_Object* next = held.GetTag() == CY_VT_OBJECT ? held.GetObjectRaw() : nullptr;
            if (!next) {
                result.ends = true;
                return result;
            }
            object = next;
        }
    }
    result.object = object;
    return result;
}

std::vector<MemberAttribute> MemberListPort::QualifierAttributes(const Cy_XString& qualifier)
{
    std::vector<MemberAttribute> attributes;
    CTiFDLItem* formItem = FormItem();
    if (!formItem)
        return attributes;
    const ItemWalk walk = WalkItems(formItem, qualifier);
    // A path through "style" has left the item's element, so its attributes do not apply.
    if (!walk.item || walk.stylePart >= 0 || !walk.item->GetNode())
        return attributes;
    Cy_Object* object = walk.item->GetObject();
    const Cy_XmlNode element(walk.item->GetNode());
    for (int i = 0; i < element.GetAttrCount(); ++i) {
        const char* name = element.GetAttrID(i);
        if (!name || !*name)
            continue;
        MemberAttribute attribute{Cy_XString(name), std::nullopt};
        // Without an object, or without a row for the name, the code stays empty, and that is how
        // the build recognises a user property.
        if (const _MAP_OBJPROP_INFO* row = object ? CTiObject::FindPropInfo(object, name) : nullptr)
            attribute.code = row->info.designFlag;
        attributes.push_back(attribute);
    }
    return attributes;
}

std::vector<MemberCandidate> MemberListPort::ObjectMembers(Cy_Object* object)
{
    std::vector<MemberCandidate> members;
    // Only null members and null names are stopped here; an empty name passes and is dropped later
    // by AddUnlessHidden.
    const auto add = [&members](Cy_Object* member) {
        if (member && member->GetName())
            members.push_back(MemberCandidate{Cy_XString(member->GetName()), IsObjectType(member)});
    };
    // Only the design form itself is split into components, invisible objects and bind items; any
    // other object, another form included, is listed by its children.
    if (object && object == DesignForm()) {
        if (auto* form = CyObjectAs<Cy_FormBase>(object)) {
            for (int i = 0; i < form->GetComponentObjectCount(); ++i)
                add(form->GetComponentObject(i));
            for (int i = 0; i < form->GetInvisibleObjectCount(); ++i)
                add(form->GetInvisibleObject(i));
            for (int i = 0; i < form->GetBindItemObjectCount(); ++i)
                add(form->GetBindItemObject(i));
            return members;
        }
    }
    const int count = object ? object->GetChildCount() : 0;
    for (int i = 0; i < count; ++i)
        add(object->GetChild(i));
    return members;
}

// ---- the build ----

std::optional<MemberList> CollectMemberList(MemberListEditor& editor, MemberListPort& port)
{
    if (port.IsReadOnly())
        return std::nullopt;
    editor.ClearMemberString();
    const int position = editor.GetCurrentPos();
    Cy_XString word, qualifier;
    if (!editor.GetAutoCompleteWord(position, word, qualifier))
        return std::nullopt;

    CQDPlatformScriptModule* module = port.ScriptModule();
    if (!module)
        return std::nullopt;
    // Parsed anew for each request, so the positions in the tree match the text the caret position
    // belongs to.
    if (port.ParseScript(*module, editor.GetText()) < 0) {
        port.Output(0, kIdsFailToParseScript, Cy_XString("Fail to parse script."));
        return std::nullopt;
    }
    Builder b(port, port.Switches());
    const bool scriptFile = b.m_switches.scriptFileRules;
    Cy_Object* form = port.DesignForm();
    // A script file's build goes on without either object, so form may be null in the steps below.
    if (!scriptFile && (!port.ApplicationObject() || !form))
        return std::nullopt;

    // Declared at this level because AddTreeEntries still reads the nodes after the gathering is
    // done.
    TreeNodes tree;
    if (!GatherTreeNodes(b, *module, form, qualifier, position, tree))
        return std::nullopt;
    // Comes before the tree's entries: Add keeps the first entry of a name, so an instance's
    // member is shown with the icon chosen from its value.
    const Cy_UserInstanceObject* instance = AddUserClassMembers(b, form, qualifier);
    if (!AddTreeEntries(b, tree, instance))
        return std::nullopt;

    // The object the qualifier denotes: its style rows, its members as
    // objects, its element's attributes as properties.
    const MemberQualifierObject target = port.QualifierObject(qualifier);
    if (target.ends)
        return std::nullopt;
    const bool itemObject = target.itemObject;
    // The rows are read from the object before "style", not from the style object, and only when
    // the path ended on a Cy_StyleObject.
    if (target.styleOwner && CyObjectAs<Cy_StyleObject>(target.object))
        AddStyleRows(b, target.styleOwner);
    if (target.object) {
        for (const MemberCandidate& member : port.ObjectMembers(target.object))
            b.AddUnlessHidden(member.name, member.code, kMemberObject);
    } else if (!qualifier.IsEmpty()) {
        // A name no item has may be a container inside a linked form.
        const char* text = qualifier.GetString();
        // The components are searched by the last part alone: "a.b" looks for containers named
        // "b", and a qualifier without a dot is used whole.
        const char* dot = std::strrchr(text, '.');
        const Cy_XString last(dot ? dot + 1 : text);
        for (Cy_Object* component : port.LinkedFormComponents())
            AddLinkedFormChildren(b.m_list, component, last, b.m_switches);
    }
    if (qualifier.IsEmpty()) {
        const std::optional<std::vector<MemberCandidate>> globals = port.ApplicationGlobals();
        // No value ends the build, while an empty vector just adds nothing.
        if (!globals)
            return std::nullopt;
        for (const MemberCandidate& global : *globals)
            b.AddUnlessHidden(global.name, global.code, kMemberObject);
    }
    if (itemObject || (scriptFile && !qualifier.IsEmpty())) {
        for (const MemberAttribute& attribute : port.QualifierAttributes(qualifier)) {
            if (attribute.name.CompareNoCase("id") == 0)
                continue;
            // A script file's user property has no availability row to
            // judge it by: it stays.
            const int code = attribute.code.value_or(0);
            if (b.Hidden(code) && !(scriptFile && !attribute.code))
                continue;
            b.Add(attribute.name, code, kMemberProperty, attribute.code ? CString() : CString(u"User Property"));
        }
    }
    if (qualifier.IsEmpty() && scriptFile) {
        b.Add(Cy_XString("application"), 1, kMemberObject);
    } else if (qualifier.IsEmpty()) {
        // A script function named by an event attribute shows as a method
        // of that event's availability, or goes when the event is hidden.
        for (const MemberEventHandler& handler : port.EventHandlers()) {
            // Needs the tree's entries in place, as a handler without an entry in the list is
            // passed over and not added.
            MemberListEntry* entry = b.m_list.Find(handler.handler);
            if (!entry)
                continue;
            // The value is rewritten in place because Add would refuse a name already listed.
            // After Remove the entry pointer is no longer valid, and it is not used again in this
            // round.
            if (b.Hidden(handler.code))
                b.m_list.Remove(handler.handler);
            else
                entry->value = FormatValue(b.Icon(handler.code, kMemberMethod),
                                           GetObjectTypeTooltip(handler.code, CString(), CString()));
        }
        // Added last, so a name of the same spelling that is already listed keeps its own entry.
        b.Add(Cy_XString("this"), 1, kMemberProperty);
        b.Add(Cy_XString("application"), 1, kMemberProperty);
    }
    // The list is a member of the builder, not a local variable, so without the move it would be
    // copied.
    return std::move(b.m_list);
}

int BuildMemberList(MemberListEditor& editor, MemberListPort& port)
{
    std::optional<MemberList> list = CollectMemberList(editor, port);
    if (!list)
        return 0;
    // Both texts come from the same list in the same order, which is what ties a tooltip to its
    // name. An empty list is handed over too and counts as success.
    editor.AddMemberString(list->EditorNames(), list->EditorTooltips(), port.Switches().popupSize);
    return 1;
}

}  // namespace lumide::formscript
