// Completion lists: what the IDE offers at a place of a script, read from
// the variable tree (the declarations visible there) and, for a dotted
// expression, from the object model of a design-time context (the members
// of the object the expression denotes).
//
// A dotted expression is resolved one of two ways:
//   1. typed: the first name was declared with a type (var ds : Dataset);
//      the type is looked up on the context and each further part follows
//      the declared type of the property it names;
//   2. untyped: each part is looked up on the object the one before it
//      gave, starting at the context ("this" is the context itself).
#include "lumscripttool/Variables/Cy_ScriptVariableNode.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/ScriptLib/Cy_JBooleanObject.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/ScriptLib/Cy_JNumberObject.h"
#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/ScriptLib/Cy_JStringObject.h"
#include "lumbase/ScriptLib/Cy_UserInstanceObject.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <cstring>
#include <string>
#include <unordered_set>

namespace {

// Member rows with any of these flag bits are never offered.
constexpr uint32_t kHiddenProperty = 0x10000088;
constexpr uint32_t kHiddenMethod = 0x10000080;
// Also hidden when an object is listed by its own maps.
constexpr uint32_t kHiddenOwnProperty = 0x800;
// The access bits a member node carries over from its row.
constexpr uint32_t kAccessBits = 0x30000;
// Access levels of a script class's accessor table, as access bits.
constexpr int32_t kProtectedBits = 0x10000;
constexpr int32_t kPrivateBits = 0x20000;

// Name lookups walk parents and global objects; a chain of classes or
// instances walks super objects. Either stops after this many steps or on
// an object met before, so a ring among them ends the walk.
constexpr int kMaxHops = 64;

class VisitedObjects {
public:
    // False once the object was met before or the steps are used up.
    bool Enter(const Cy_Object* object)
    {
        if (!object || m_count == kMaxHops)
            return false;
        for (int i = 0; i < m_count; ++i)
            if (m_objects[i] == object)
                return false;
        m_objects[m_count++] = object;
        return true;
    }

private:
    const Cy_Object* m_objects[kMaxHops] = {};
    int m_count = 0;
};

bool SameValue(const Cy_Variant& a, const Cy_Variant& b)
{
    const Cy_Variant& x = a.Deref();
    const Cy_Variant& y = b.Deref();
    if (x.GetTag() != y.GetTag())
        return false;
    switch (x.GetTag()) {
    case CY_VT_EMPTY:
    case CY_VT_NULL:
        return true;
    case CY_VT_OBJECT:
        return x.GetObjectRaw() == y.GetObjectRaw();
    case CY_VT_BOOLEAN:
    case CY_VT_INT32:
        return x.ToInt32(0, 0) == y.ToInt32(0, 0);
    case CY_VT_DOUBLE:
        return x.ToDouble(0, 0) == y.ToDouble(0, 0);
    default:
        return x.ToString() == y.ToString();
    }
}

// The value of name as seen from object: its own variable, child or
// property, else its parent's, else its global object's. False when the
// name is refused or a property reads back as the object that has it.
bool LookUpName(const Cy_Object* object, const Cy_XString& name, Cy_Variant& value)
{
    VisitedObjects visited;
    while (visited.Enter(object)) {
        Cy_Variant holder;
        Cy_Object::_InvokeFuncInfo info{};
        const int found = object->GetObjectByName(name, &holder, info, 0);
        switch (found) {
        case 1:
        case 3:
        case 257:
        case 259:
            (void)object->GetVariable(name, value, 0);
            return true;
        case CY_MAP_PROPERTY:
            (void)object->GetProperty(name, value);
            return !SameValue(value, holder);
        case CY_MAP_METHOD:
        case CY_NO_VARIABLE:
            return false;
        case CY_NOT_FOUND: {
            const Cy_Object* next = object->GetParentObject();
            if (!next) {
                next = object->GetGlobalObject();
                if (next == object)
                    next = nullptr;
            }
            if (!next)
                return true;
            object = next;
            break;
        }
        default:
            return true;
        }
    }
    // A ring or an endless chain: nothing found.
    return true;
}

Cy_Object* ObjectIn(const Cy_Variant& value)
{
    const Cy_Variant& held = value.Deref();
    return held.GetTag() == CY_VT_OBJECT ? held.GetObjectRaw() : nullptr;
}

Cy_JFunctionObject* FunctionIn(const Cy_Variant& value)
{
    return CyObjectAs<Cy_JFunctionObject>(ObjectIn(value));
}

// A function value that is called, not read like a property.
bool IsPlainFunction(const Cy_Variant& value)
{
    const Cy_JFunctionObject* function = FunctionIn(value);
    if (!function)
        return false;
    const int32_t kind = function->GetFunctionKind();
    return kind != CY_JFUNC_GETTER && kind != CY_JFUNC_SETTER && kind != CY_JFUNC_ACCESSOR;
}

bool NamedOneOf(const Cy_JFunctionObject& function, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (function.GetFunctionName() == name)
            return true;
    return false;
}

// The member nodes of one list, each name once.
class MemberList {
public:
    explicit MemberList(Cy_ScriptVariableNodeArray& result) : m_result(result) {}

    // False for a name listed or excluded before.
    bool Claim(const char* name) { return m_names.insert(name ? name : "").second; }

    void Add(int32_t kind, const char* name, int32_t access, int32_t detail)
    {
        Cy_ScriptVariableNodePtr node = Cy_ScriptVariableNodePtr::Fresh(new Cy_ScriptVariableNode);
        if (!node)
            return;
        node->m_kind = kind;
        node->m_name = name;
        node->m_access = access;
        node->m_detail = detail;
        (void)m_result.Add(node);
    }

    // Rows of a property map and a method map; a hidden row's name is kept
    // out of every later list too.
    void AddRows(const Cy_ObjectMapPtr& properties, const Cy_ObjectMapPtr& methods, uint32_t hiddenProperty)
    {
        for (int i = 0; i < CyObjMapCount(properties); ++i)
            if (const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(properties, i))
                if (Claim(row->item.name) && !(row->info.flags & hiddenProperty))
                    Add(CY_SCRIPTVAR_VAR, row->item.name, int32_t(row->info.flags & kAccessBits), row->info.designFlag);
        for (int i = 0; i < CyObjMapCount(methods); ++i)
            if (const _MAP_OBJMETHOD_INFO* row = CyObjMapMethodAt(methods, i))
                if (Claim(row->item.name) && !(row->info.accessFlags & kHiddenMethod))
                    Add(CY_SCRIPTVAR_FUNCTION, row->item.name, int32_t(row->info.accessFlags & kAccessBits),
                        row->info.methodFlag);
    }

    // The entries of a variable table (a script class's members, an
    // instance's variables), those refused aside.
    template <class Refused>
    void AddVariables(const Cy_VariableArrayObject* table, Refused&& refused, const Cy_UserClassObject* access)
    {
        for (int i = 0; table && i < table->GetCount(); ++i) {
            const Cy_Variable* entry = table->GetPtrAt(i);
            if (!entry || refused(entry->name) || !Claim(entry->name.GetString()))
                continue;
            int32_t bits = 0;
            if (access) {
                const int level = AccessLevel(*access, entry->name);
                bits = level == 1 ? kProtectedBits : level == 2 ? kPrivateBits : 0;
            }
            Add(IsPlainFunction(entry->value) ? CY_SCRIPTVAR_FUNCTION : CY_SCRIPTVAR_VAR, entry->name.GetString(),
                bits, 0);
        }
    }

private:
    static int AccessLevel(const Cy_UserClassObject& userClass, const Cy_XString& name)
    {
        const auto* table =
            dynamic_cast<const Cy_VariableArrayObject*>(userClass.GetUserObject(Cy_UserClassObject::kAccessSlot));
        const Cy_Variable* entry = table ? table->Lookup(name.GetString()) : nullptr;
        return entry ? entry->value.ToInt32(0, 0) : 0;
    }

    Cy_ScriptVariableNodeArray& m_result;
    std::unordered_set<std::string> m_names;
};

const Cy_VariableArrayObject* ClassMembers(const Cy_UserClassObject& userClass)
{
    return dynamic_cast<const Cy_VariableArrayObject*>(userClass.GetUserObject(Cy_UserClassObject::kTemplateSlot));
}

// The members of an instance of a built-in value constructor (Boolean,
// Number, Object, String): a fresh value linked to the constructor's
// prototype lists its maps.
void AddValueMembers(const Cy_JFunctionObject& constructor, MemberList& members)
{
    Cy_ObjectPtrT<Cy_JObjectObject> value;
    if (constructor.GetFunctionName() == "Boolean")
        value = new Cy_JBooleanObject;
    else if (constructor.GetFunctionName() == "Number")
        value = new Cy_JNumberObject;
    else if (constructor.GetFunctionName() == "Object")
        value = new Cy_JObjectObject;
    else if (constructor.GetFunctionName() == "String")
        value = new Cy_JStringObject;
    if (!value)
        return;
    value->LinkPrototype(&constructor);
    members.AddRows(value->GetObjPropertyMap(), value->GetObjMethodMap(), kHiddenProperty);
    value->Destroy();
}

// The members of a class and of its bases: a script class's own table, a
// built-in class's property and method rows.
void AddClassChainMembers(Cy_ClassObjectBase* classObject, MemberList& members)
{
    VisitedObjects chain;
    for (Cy_ClassObjectBase* c = classObject; c && chain.Enter(c); c = c->GetBaseClassObject()) {
        if (auto* userClass = CyObjectAs<Cy_UserClassObject>(c))
            members.AddVariables(ClassMembers(*userClass), [](const Cy_XString&) { return false; }, userClass);
        else
            members.AddRows(c->GetInstanceObjPropertyMap(), c->GetInstanceObjMethodMap(), kHiddenProperty);
    }
}

// The typed walk: type names the class of parts[0]'s value.
void ListTyped(Cy_Object* context, Cy_XString type, const Cy_XStrArray& parts, MemberList& members)
{
    const int count = parts.GetCount();
    for (int part = 0; part < count; ++part) {
        Cy_Variant value;
        if (!LookUpName(context, type, value))
            return;
        const bool last = part == count - 1;
        Cy_Object* found = ObjectIn(value);
        if (Cy_JFunctionObject* constructor = CyObjectAs<Cy_JFunctionObject>(found)) {
            if (last)
                AddValueMembers(*constructor, members);
            return;
        }
        Cy_ClassObjectBase* classObject = CyObjectAs<Cy_ClassObjectBase>(found);
        if (!classObject)
            return;
        if (last) {
            AddClassChainMembers(classObject, members);
            return;
        }
        Cy_XString next;
        VisitedObjects chain;
        for (Cy_ClassObjectBase* c = classObject; c && chain.Enter(c) && next.IsEmpty(); c = c->GetBaseClassObject()) {
            if (CyObjectAs<Cy_UserClassObject>(c))
                continue;
            const _MAP_OBJPROP_INFO* row = CyObjMapFindProp(c->GetInstanceObjPropertyMap(), parts.GetAt(part + 1));
            if (row && !(row->info.flags & kHiddenProperty) && row->info.typeName)
                next = row->info.typeName;
        }
        if (next.IsEmpty())
            return;
        type = next;
    }
}

// The untyped walk from the context, then the members of what it reached.
void ListUntyped(Cy_Object* context, const Cy_XStrArray& parts, MemberList& members)
{
    Cy_Variant value;
    value.SetObjectValue(context, 0);
    for (int part = 0; part < parts.GetCount(); ++part) {
        if (part == 0 && parts.GetAt(0) == "this")
            continue;
        Cy_Object* current = ObjectIn(value);
        if (!current)
            return;
        Cy_Variant found;
        if (!LookUpName(current, parts.GetAt(part), found))
            return;
        value = found;
    }
    Cy_Object* object = ObjectIn(value);
    if (!object)
        return;
    if (Cy_JFunctionObject* function = CyObjectAs<Cy_JFunctionObject>(object)) {
        // A built-in constructor offers its static members; other functions nothing.
        if (!NamedOneOf(*function, {"Boolean", "Date", "Number", "Object", "String", "Function", "Array"}))
            return;
        const Cy_VariableArrayObject* statics = function->GetMembers().Get();
        for (int i = 0; statics && i < statics->GetCount(); ++i)
            if (const Cy_Variable* entry = statics->GetPtrAt(i); entry && members.Claim(entry->name.GetString()))
                members.Add(IsPlainFunction(entry->value) ? CY_SCRIPTVAR_FUNCTION : CY_SCRIPTVAR_VAR,
                            entry->name.GetString(), 0, 1);
        return;
    }
    VisitedObjects chain;
    if (auto* userClass = CyObjectAs<Cy_UserClassObject>(object)) {
        for (Cy_ClassObjectBase* c = userClass; c && chain.Enter(c); c = c->GetBaseClassObject()) {
            object = c;
            if (auto* user = CyObjectAs<Cy_UserClassObject>(c))
                members.AddVariables(ClassMembers(*user), [](const Cy_XString&) { return false; }, nullptr);
        }
    } else if (CyObjectAs<Cy_UserInstanceObject>(object)) {
        for (Cy_Object* o = object; o && chain.Enter(o); o = o->GetSuperObject()) {
            object = o;
            auto* instance = CyObjectAs<Cy_UserInstanceObject>(o);
            if (!instance)
                break;
            const Cy_ClassObjectBase* classObject = instance->GetClassObjectBase();
            members.AddVariables(
                instance->GetMembers().Get(),
                [classObject](const Cy_XString& name) { return classObject && classObject->CanAccess(name, 0) == 0; },
                nullptr);
        }
    }
    members.AddRows(object->GetObjPropertyMap(), object->GetObjMethodMap(), kHiddenProperty | kHiddenOwnProperty);
}

// The declared type of name, from the innermost scope out: the first
// non-empty one, without a leading "lumetra.".
Cy_XString DeclaredType(const Cy_ScriptVariableNode* place, const Cy_XString& name)
{
    for (const Cy_ScriptVariableNode* scope = place->m_parent; scope; scope = scope->m_parent)
        for (int i = scope->GetChildNodeCount() - 1; i >= 0; --i) {
            const Cy_ScriptVariableNode* node = scope->GetChildNode(i);
            if (!node || node->m_name != name || node->m_type.IsEmpty())
                continue;
            static const char kPrefix[] = "lumetra.";
            const Cy_XString& type = node->m_type;
            if (std::strncmp(type.GetString(), kPrefix, sizeof kPrefix - 1) == 0)
                return type.Mid(int(sizeof kPrefix - 1));
            return type;
        }
    return Cy_XString();
}

bool IsScope(int32_t kind)
{
    return kind == CY_SCRIPTVAR_FUNCTION || kind == CY_SCRIPTVAR_CLASS || kind == CY_SCRIPTVAR_BLOCK ||
           kind == CY_SCRIPTVAR_GETTER || kind == CY_SCRIPTVAR_SETTER;
}

// The last of node's children from first on that start at or before
// position (and belong to fileName, when given); null when none does.
const Cy_ScriptVariableNode* LastAtOrBefore(const Cy_ScriptVariableNode& node, int first, int position,
                                            const Cy_XString* fileName)
{
    const Cy_ScriptVariableNode* last = nullptr;
    for (int i = first; i < node.GetChildNodeCount(); ++i) {
        const Cy_ScriptVariableNode* child = node.GetChildNode(i);
        if (!child || child->m_position > position || (fileName && child->m_fileName != *fileName))
            break;
        last = child;
    }
    return last;
}

}  // namespace

Cy_ScriptVariableNodeArray Cy_ScriptVariableNode::GetAccessibleList(Cy_Object* context, const Cy_XString& expression,
                                                                    const Cy_XString& fileName, int position) const
{
    Cy_ScriptVariableNodeArray result;
    if (m_parent)
        return result;

    // The place: the innermost node at or before position, entering every
    // scope that starts before it.
    int first = 0;
    while (first < GetChildNodeCount() && (!GetChildNode(first) || GetChildNode(first)->m_fileName != fileName))
        ++first;
    if (first == GetChildNodeCount())
        return result;
    const Cy_ScriptVariableNode* place = LastAtOrBefore(*this, first, position, &fileName);
    if (!place)
        place = GetChildNode(first);
    // A body that closed at or before the place is not entered.
    while (IsScope(place->m_kind) && place->GetChildNodeCount() > 0 && (place->m_end < 0 || position < place->m_end)) {
        const Cy_ScriptVariableNode* inner = LastAtOrBefore(*place, 0, position, nullptr);
        if (!inner)
            break;
        place = inner;
    }

    Cy_XStrArray parts;
    if (!expression.IsEmpty())
        (void)parts.Parse(expression.GetString(), expression.GetLength(), ".", 92, 1, 1, 1, 1, 0);
    if (parts.GetCount() == 0) {
        for (const Cy_ScriptVariableNode* scope = place->m_parent; scope; scope = scope->m_parent)
            for (int i = scope->GetChildNodeCount() - 1; i >= 0; --i)
                (void)result.Add(scope->GetChildNode(i));
        return result;
    }
    if (!context)
        return result;

    MemberList members(result);
    const Cy_XString type = DeclaredType(place, parts.GetAt(0));
    if (!type.IsEmpty())
        ListTyped(context, type, parts, members);
    else
        ListUntyped(context, parts, members);
    return result;
}

Cy_ScriptVariableNodeArray Cy_ScriptVariableNode::GetClassMemberList(Cy_ClassObjectBase* classObject)
{
    Cy_ScriptVariableNodeArray result;
    MemberList members(result);
    AddClassChainMembers(classObject, members);
    return result;
}
