// The form view's script module: the variable tree of the form's script and
// the availability questions the member list asks of it.
#include "lumide/formdesigner/script/CQDPlatformScriptModule.h"

#include "lumbase/ScriptLib/Cy_UserInstanceObject.h"
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

// Answers completion questions about a form's script from a variable tree and from the live design
// objects. ParseVariables has to run first, since GetAccessibleNames and IsNameAvailable read the
// tree it fills. IsPathAvailable does not use the tree: it resolves a dotted expression object by
// object from the form and tests the built-in base of each object it reaches. Both availability
// questions answer 1 when nothing speaks against the name.
CY_IMPLEMENT_TYPE(CQDPlatformScriptModule, Cy_ScriptCompileModule, "CQDPlatformScriptModule")

namespace {

// Answers of GetObjectByName.
constexpr int kFoundProperty = 17;
constexpr int kFoundVariable = 257;
// Both variable answers are read the same way, through GetVariable; a property answer goes through
// GetProperty instead.
constexpr int kFoundVariableByReference = 259;
constexpr int kNotFound = -1;

// A chain of super objects is bounded: a cycle must not hang the editor.
constexpr int kMaxChain = 256;

// The first object up the super chain of object that is not of typeCode.
Cy_Object* FirstOutside(Cy_Object* object, uintptr_t typeCode)
{
    // Null comes back both when the chain ends and when 256 objects have been tried, so callers
    // must handle a missing base.
    for (int step = 0; object && step < kMaxChain; ++step) {
        if (!object->IsInstanceOf(typeCode))
            return object;
        object = object->GetSuperObject();
    }
    return nullptr;
}

// Resolves name from lookup as a script would: the object, then its
// parents, then its global object. Leaves value alone when nothing answers.
void ResolvePart(Cy_Object* lookup, const Cy_XString& name, Cy_Variant& value)
{
    for (int step = 0; lookup && step < kMaxChain; ++step) {
        Cy_Object::_InvokeFuncInfo info{};
        const int found = lookup->GetObjectByName(name, nullptr, info, 0);
        if (found == kFoundProperty) {
            lookup->GetProperty(name, value);
            return;
        }
        if (found == kFoundVariable || found == kFoundVariableByReference) {
            lookup->GetVariable(name, value, 0);
            return;
        }
        // Any other answer means the name was found as something that is not read as a value here,
        // so the search stops and value keeps what it held.
        if (found != kNotFound)
            return;
        Cy_Object* next = lookup->GetParentObject();
        // The global object is tried once the parents run out. When lookup is already its own
        // global object, next becomes null and the loop ends.
        if (!next) {
            Cy_Object* global = lookup->GetGlobalObject();
            next = global != lookup ? global : nullptr;
        }
        lookup = next;
    }
}

} // namespace

CQDPlatformScriptModule::~CQDPlatformScriptModule()
{
    // Clearing here drops the nodes while the module is still whole, before its members and its
    // base class are destroyed.
    m_root.Clear();
}

const char* CQDPlatformScriptModule::GetTypeName() const
{
    return _TypeName();
}

long CQDPlatformScriptModule::ParseVariables(const Cy_XString& text)
{
    // Line offset 0 keeps the base line the view gave.
    SetScriptInfo(GetFileName(), text.GetString(), text.GetLength(), 0, GetScriptType());
    // The new text is set before this point and scanned after it, so nodes of the previous text
    // cannot mix with the new ones.
    m_root.Clear();
    return ParseScriptVariables(&m_root);
}

Cy_ScriptVariableNodeArray CQDPlatformScriptModule::GetAccessibleNames(Cy_Object* object, const Cy_XString& qualifier,
                                                                       int position) const
{
    Cy_ScriptVariableNodeArray names = m_root.GetAccessibleList(object, qualifier, GetFileName(), position);
    const bool empty = !names.Get() || names.Get()->GetCount() == 0;
    // The retry is limited to a non-empty qualifier, because with an empty one it would repeat the
    // same call.
    if (empty && !qualifier.IsEmpty())
        names = m_root.GetAccessibleList(object, Cy_XString(), GetFileName(), position);
    return names;
}

int CQDPlatformScriptModule::IsNameAvailable(Cy_Object* form, const Cy_XString& qualifier, int position,
                                             const Cy_XString& name) const
{
    const Cy_ScriptVariableNodeArray names = GetAccessibleNames(form, qualifier, position);
    const int count = names.Get() ? names.Get()->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        const Cy_ScriptVariableNode* node = names.GetAt(i);
        // The first node with the name decides, and later duplicates are not looked at.
        if (node && node->m_name.Compare(name.GetString()) == 0)
            return node->m_detail != 0 ? 1 : 0;
    }
    return 1;
}

int CQDPlatformScriptModule::IsPathAvailable(Cy_Object* form, const Cy_XString& expression) const
{
    if (!form || expression.IsEmpty())
        return 1;
    Cy_XStrArray parts;
    const int count = parts.Parse(expression.GetString(), expression.GetLength(), ".", 0x5C, 1, 1, 1, 1, 0);
    Cy_Variant current;
    for (int i = 0; i < count; ++i) {
        Cy_Object* lookup = form;
        // From the second part on, the lookup starts at the object the previous part gave. For
        // "this.Div00.text", "this" gives the form, Div00 is looked up from the form, and text
        // from Div00. If the value so far is not an object, nothing more can be checked and the
        // path counts as available.
        if (i > 0) {
            lookup = current.ToObject();
            if (!lookup)
                return 1;
        }
        const Cy_XString& part = parts.GetAt(i);
        // "this" is special only as the first part; later in the expression it is resolved like
        // any other name.
        if (i == 0 && part.Compare("this") == 0)
            current.SetObject(form, 0);
        else
            ResolvePart(lookup, part, current);
        if (Cy_Object* object = current.ToObject()) {
            // A script-defined object is judged by the built-in type beneath it, and one without
            // such a base is passed over. The first restricted object ends the walk with 0.
            Cy_Object* base = GetBuiltInBase(object);
            if (base && GetShowModeType(IsObjectType(base)) != 0)
                return 0;
        }
    }
    return 1;
}

Cy_Object* GetBuiltInBase(Cy_Object* object)
{
    if (!object)
        return nullptr;
    // The script class test comes first, and each branch skips only objects of its own kind while
    // climbing.
    if (object->IsInstanceOf(Cy_UserClassObject::_TypeCode()))
        return FirstOutside(object, Cy_UserClassObject::_TypeCode());
    if (object->IsInstanceOf(Cy_UserInstanceObject::_TypeCode()))
        return FirstOutside(object, Cy_UserInstanceObject::_TypeCode());
    return object;
}
