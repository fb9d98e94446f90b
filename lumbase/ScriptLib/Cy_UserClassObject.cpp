// The script engine's side of Cy_UserClassObject (declared with the other
// class objects in the object model): access levels, static members and
// instance creation for classes declared in script text. The class pass of
// the interpreter fills the slots; `new` asks for instances.
#include "lumbase/object/Cy_ClassObjectBase.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/ScriptLib/Cy_UserInstanceObject.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "ScriptLib/Cy_ScriptRuntime_p.h"

namespace {

Cy_VariableArrayObject* Table(const Cy_UserClassObject* c, int slot)
{
    return dynamic_cast<Cy_VariableArrayObject*>(c->GetUserObject(slot));
}

Cy_VariableArrayObject* TableCreated(Cy_UserClassObject* c, int slot)
{
    if (Cy_VariableArrayObject* table = Table(c, slot))
        return table;
    Cy_ObjectPtrT<Cy_VariableArrayObject> made(new Cy_VariableArrayObject);
    if (made)
        c->SetUserObject(slot, made);
    return made.Get();
}

}  // namespace

int Cy_UserClassObject::ConvToString(Cy_XString& out) const
{
    out = Cy_XString(m_name);
    return 1;
}

int Cy_UserClassObject::CanAccess(const Cy_XString& name, CY_OBJECT_RELATION relation) const
{
    const Cy_VariableArrayObject* access = Table(this, kAccessSlot);
    if (!access)
        return 1;
    const Cy_Variable* entry = access->Lookup(name.GetString());
    const int level = entry ? entry->value.ToInt32() : -1;
    if (level < 0 || level > 2)
        return 1;
    switch (relation) {
    case 0:
    case 1: return level == 0;
    case 2: return 1;
    case 3: return level != 2;
    default: return 1;
    }
}

Cy_Object* Cy_UserClassObject::CreateInstanceObject() const
{
    // Handed over with count 0, as every CreateInstanceObject does.
    auto* instance = new Cy_UserInstanceObject;
    if (!instance)
        return nullptr;
    instance->SetClassObjectBase(this);
    if (Cy_ClassObjectBase* base = GetBaseClassObject()) {
        Cy_ObjectPtr super(base->CreateInstanceObject());
        if (!super) {
            Cy_ObjectPtr dropped(instance);
            instance->Destroy();
            return nullptr;
        }
        instance->SetSuperObject(super);
    }
    return instance;
}

void Cy_UserClassObject::FromObject(const Cy_Object* other)
{
    Cy_ClassObjectBase::FromObject(other);
    const auto* source = dynamic_cast<const Cy_UserClassObject*>(other);
    if (!source || source == this)
        return;
    if (const auto* ctor = dynamic_cast<const Cy_JFunctionObject*>(source->GetUserObject(kConstructorSlot))) {
        Cy_ObjectPtrT<Cy_JFunctionObject> copy(new Cy_JFunctionObject);
        if (copy) {
            copy->FromObject(ctor);
            SetUserObject(kConstructorSlot, copy);
        }
    }
    SetUserObject(kTemplateSlot, source->GetUserObject(kTemplateSlot));
    SetUserObject(kImplementsSlot, source->GetUserObject(kImplementsSlot));
    SetUserObject(kAccessSlot, source->GetUserObject(kAccessSlot));
    const Cy_VariableArrayObject* statics = Table(source, kStaticSlot);
    if (statics && statics != Table(this, kStaticSlot))
        if (Cy_VariableArrayObject* mine = TableCreated(this, kStaticSlot))
            for (int k = 0; k < statics->GetCount(); ++k)
                if (const Cy_Variable* entry = statics->GetPtrAt(k))
                    (void)mine->SetValue(entry->name.GetString(), entry->value);
}

int Cy_UserClassObject::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                        CY_OBJECT_RELATION relation) const
{
    if (const Cy_VariableArrayObject* statics = Table(this, kStaticSlot))
        if (Cy_Variable* member = const_cast<Cy_VariableArrayObject*>(statics)->Lookup(name.GetString())) {
            if (holder)
                holder->SetReference(&member->value);
            return 1;
        }
    return Cy_ClassObjectBase::GetObjectByName(name, holder, info, relation);
}

int32_t Cy_UserClassObject::GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const
{
    const Cy_VariableArrayObject* statics = Table(this, kStaticSlot);
    Cy_Variable* member = statics ? const_cast<Cy_VariableArrayObject*>(statics)->Lookup(name.GetString()) : nullptr;
    if (!member)
        return CY_NOT_FOUND;
    if (byReference)
        out.SetReference(&member->value);
    else
        out.SetValue(member->value);
    return CY_OK;
}

int32_t Cy_UserClassObject::SetVariable(const Cy_XString& name, const Cy_Variant& value)
{
    Cy_VariableArrayObject* statics = Table(this, kStaticSlot);
    Cy_Variable* member = statics ? statics->Lookup(name.GetString()) : nullptr;
    if (!member)
        return CY_NOT_FOUND;
    member->value.SetValue(value);
    return CY_OK;
}

int32_t Cy_UserClassObject::AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags)
{
    if (!(flags & 0x3))
        return CY_NOT_FOUND;
    Cy_VariableArrayObject* statics = TableCreated(this, kStaticSlot);
    if (!statics)
        return CY_NOT_FOUND;
    Cy_Variant copy;
    copy.SetValue(value);
    const int index = statics->SetValue(name.GetString(), Cy_Variant::_CyNullVariant);
    Cy_Variable* stored = statics->GetPtrAt(index);
    if (!stored)
        return CY_NOT_FOUND;
    stored->value = copy;
    stored->value.SetVarAttrib(uint8_t(flags & 0xFF));
    return CY_OK;
}

int32_t Cy_UserClassObject::DelVariable(const Cy_XString& name)
{
    Cy_VariableArrayObject* statics = Table(this, kStaticSlot);
    const Cy_Variable* member = statics ? statics->Lookup(name.GetString()) : nullptr;
    if (!member)
        return CY_NO_MEMBER;
    if (member->value.GetVarAttrib() & 0x2)
        return CY_NOT_FOUND;
    CyScriptMemberLeaving(member);
    return statics->Remove(name.GetString()) ? CY_OK : CY_NOT_FOUND;
}

int32_t Cy_UserClassObject::CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    Cy_VariableArrayObject* statics = Table(this, kStaticSlot);
    const Cy_Variable* member = statics ? statics->Lookup(name.GetString()) : nullptr;
    if (!member)
        return Cy_ClassObjectBase::CallMethod(name, args, argc, result);
    // A static function is called with the class as `this`; any other
    // static member is no method.
    const Cy_Variant& value = member->value.Deref();
    auto* function = value.GetTag() == CY_VT_OBJECT ? dynamic_cast<Cy_JFunctionObject*>(value.GetObjectRaw()) : nullptr;
    if (!function)
        return CY_NOT_FOUND;
    return function->CallMethod(function->GetOwner(), this, nullptr, args, argc, result);
}
