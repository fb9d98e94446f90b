// Cy_UserInstanceObject: an instance of a script-defined class. It holds its
// own copies of the class's instance members (method functions bound to the
// instance), a counted super object (the instance of the base class, or a
// native object for a native base), and resolves names, properties and
// calls on itself first and then on its super object.
//
// The chain of one `new`: the most-derived instance is the outer object of
// every instance below it and the `this` of every method call made through
// any of them; each super object knows its derived object.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <cstdint>

class Cy_UserInstanceObject : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_UserInstanceObject() = default;

    const char* GetTypeName() const override;
    // The class name as a STRING; 1 (0 without a class).
    int ConvToValue(Cy_Variant& out) const override;
    // The class name.
    int ConvToString(Cy_XString& out) const override;
    // -2 when the class refuses the name to the relation; 1 for an own
    // member (a reference); then the native members; then the super
    // object, asked with relation 3 for 2 so that a base class's private
    // members stay hidden from the derived class.
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override;
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override;
    using Cy_Object::CallMethod;
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override;
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const override;
    int32_t SetVariable(const Cy_XString& name, const Cy_Variant& value) override;
    using Cy_Object::AddVariable;
    int32_t AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags) override;
    int32_t DelVariable(const Cy_XString& name) override;

    Cy_Object* GetParentObject() const override { return m_parent; }
    void SetParentObject(const Cy_Object* parent) override { m_parent = const_cast<Cy_Object*>(parent); }
    Cy_Object* GetSuperObject() const override { return m_super.Get(); }
    void SetSuperObject(const Cy_Object* super) override;
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_class.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override;
    Cy_Object* GetRunBaseObject() const override { return m_runBase; }
    void SetRunBaseObject(Cy_Object* base) override;
    Cy_Object* GetModuleContext() const override { return m_moduleContext; }
    void SetModuleContext(Cy_Object* context) override { m_moduleContext = context; }
    Cy_Object* GetDerivedObject() const override { return m_derived; }
    void SetDerivedObject(const Cy_Object* derived) override { m_derived = const_cast<Cy_Object*>(derived); }
    Cy_Object* GetGlobalObject() const override;
    int GetNextEnumerable(int index, Cy_XString& name, int visibleOnly) const override;
    int32_t SetOverrideMethods(Cy_Object* source) override;
    // The member or property "name" as text (kept until the next call);
    // null when the instance has none.
    const char* GetName() const override;
    void SetName(const char* name) override;
    // Data binding belongs to the super object when there is one.
    Cy_BindEvent* GetBindEvent() const override;
    void SetBindEvent(const Cy_BindEvent* bind) override;
    int NotifyBindColumn(Cy_XString columnId, Cy_Object* source, int a, int b, int c) override;
    Cy_Variant GetBindableProperties() override;
    // Makes the own members from the class's template (methods as new
    // function objects bound to this instance), then creates the super
    // object's members the same way.
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;

    Cy_Object* GetOuterObject() const { return m_outer ? m_outer : const_cast<Cy_UserInstanceObject*>(this); }
    void SetOuterObject(Cy_Object* outer) { m_outer = outer; }
    const Cy_VariableArray& GetMembers() const { return m_members; }

protected:
    void OnDestroy() override;

private:
    Cy_VariableArray m_members;
    Cy_ObjectPtrT<Cy_ClassObjectBase> m_class;
    Cy_Object* m_outer = nullptr;  // not counted
    Cy_ObjectPtr m_super;
    Cy_Object* m_runBase = nullptr;        // not counted
    Cy_Object* m_moduleContext = nullptr;  // not counted
    Cy_Object* m_derived = nullptr;        // not counted
    Cy_Object* m_parent = nullptr;         // not counted
    // Used only without a super object; the binding layer owns it.
    Cy_BindEvent* m_bindEvent = nullptr;
    mutable Cy_XString m_name;
};
