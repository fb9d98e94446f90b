// Class objects: the run-time representative of every class that script code
// can create by name.
//
// A class object knows the class's script name, creates instances, carries
// the instance member maps and answers the access question of script member
// access (CanAccess). Each library publishes its class objects through its
// inner-class table (Cy_InnerClassTable.cpp for lumbase); the platform
// library reads the table, stores the table's name into the class object and
// registers it.
//
// A script class is declared with the singleton pattern below:
//
//   // Cy_Foo.h
//   class Cy_Foo : public Cy_Object {
//       CY_DECLARE_CLASS_OBJECT(Cy_Foo)      // nested Cy_Foo::Cy_FooClassObject,
//   public:                                  // Cy_Foo::GetClassObject(), and
//       ...                                  // Cy_Foo's type identity
//   };
//
//   // Cy_Foo.cpp
//   CY_IMPLEMENT_CLASS_OBJECT(Cy_Foo, Cy_Object, classFlags)
//
// 1. The class object is created while the library loads (with the class's
//    own name, "Cy_Foo") and held by its global with one reference until the
//    library unloads.
// 2. Instances take their type identity from it: Cy_Foo::_TypeName() is the
//    class object's current name pointer and _TypeCode() that pointer's
//    value, so both change once, when the registering library renames the
//    class object, and are compared only after that.
// 3. The class object's own type is "<Class>ClassObject", then
//    "ClassObjectBase", then "Object".
// 4. CreateInstanceObject makes a new instance (count 0) with new Class and
//    hands it the class object (SetClassObjectBase). A class that creates
//    its instances differently uses CY_IMPLEMENT_CLASS_OBJECT_NO_CREATE and
//    defines Cy_Foo::Cy_FooClassObject::CreateInstanceObject itself.
#pragma once

#include "lumbase/object/Cy_ClassPublication.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_Variant;

class Cy_ClassObjectBase : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_ClassObjectBase();
    explicit Cy_ClassObjectBase(const char* name);
    ~Cy_ClassObjectBase() override;

    const char* GetTypeName() const override;
    // Copies another class object's name, counted references and data
    // (fields below); anything that is not a class object is ignored.
    void FromObject(const Cy_Object* other) override;
    // The class name as a STRING; 1.
    int ConvToValue(Cy_Variant& out) const override;

    // --- the operations class objects add, in their fixed order -----------
    // 0 refuses the member to a caller of that relation, 1 allows it.
    virtual int CanAccess(const Cy_XString& name, CY_OBJECT_RELATION relation) const;
    // A new class object of the same kind that copied this one (count 0).
    virtual Cy_ClassObjectBase* GetCloneObj() = 0;
    // Releases the counted references and resets the value word.
    virtual void ClearData();
    virtual void SetBaseObject(const Cy_Object* base);
    virtual void SetPlatformObject(const Cy_Object* platform);
    // A new instance (count 0), or null for a class that makes none.
    virtual Cy_Object* CreateInstanceObject() const;
    virtual int32_t CreateComponentInstance(Cy_Object* a, Cy_Object* b, Cy_Object* c, Cy_Object* d);
    virtual const Cy_ObjectMapPtr& GetInstanceObjPropertyMap() const;
    virtual const Cy_ObjectMapPtr& GetInstanceObjMethodMap() const;
    virtual const char* GetStyleTypeName() const;

    // --- fields, for the registering library and the script engine --------
    // The script class name; the text is not owned and must outlive the
    // class object (static text, or the registry's row name).
    const char* GetClassName() const { return m_name; }
    void SetClassName(const char* name) { m_name = name; }
    uint32_t GetClassFlags() const { return m_classFlags; }
    void SetClassFlags(uint32_t flags) { m_classFlags = flags; }
    uint32_t GetStatus() const { return m_status; }
    void SetStatus(uint32_t status) { m_status = status; }
    // The class object this class derives from at script level, when its
    // owner set one; typed null values walk this chain.
    Cy_ClassObjectBase* GetBaseClassObject() const;
    void SetBaseClassObject(Cy_ClassObjectBase* base) { m_baseObject = base; }
    Cy_Object* GetBaseObjectRef() const { return m_baseObject.Get(); }
    int32_t GetBaseValue() const { return m_baseValue; }
    void SetBaseValue(int32_t value) { m_baseValue = value; }
    Cy_Object* GetSharedObject(int which) const;
    void SetSharedObject(int which, Cy_Object* object);
    const Cy_XString& GetClassText() const { return m_text; }
    void SetClassText(const Cy_XString& text) { m_text = text; }

    // The name of a class object for type identity: its current name, or
    // fallback when there is no class object (memory ran out at load).
    // Inline: every type check of a class with a class object reads it,
    // from every library.
    static const char* NameOf(const Cy_ClassObjectBase* classObject, const char* fallback)
    {
        return classObject && classObject->m_name ? classObject->m_name : fallback;
    }

protected:
    const char* m_name = nullptr;   // 1: script class name (not owned)
    Cy_ObjectPtr m_baseObject;      // 2: released by ClearData
    int32_t m_baseValue = 0;        // 3: reset by ClearData
    uint32_t m_classFlags = 0;      // 4
    uint32_t m_status = 0;          // 5
    Cy_ObjectPtr m_sharedObject1;   // 6: released by ClearData
    Cy_ObjectPtr m_sharedObject2;   // 7: released by ClearData
    Cy_XString m_text;              // 8: released by the destructor
};

using Cy_ClassObjectBasePtr = Cy_ObjectPtrT<Cy_ClassObjectBase>;

// The default script-class object that Cy_Object::CreateUserClassObject
// makes. The script engine gives it its behaviour; lumbase keeps its storage:
// the base fields and five counted references released by the destructor.
class Cy_UserClassObject : public Cy_ClassObjectBase {
    CY_DECLARE_TYPE()
public:
    // name is stored, not copied: the caller keeps the text alive.
    explicit Cy_UserClassObject(const char* name);
    ~Cy_UserClassObject() override;

    const char* GetTypeName() const override;
    Cy_ClassObjectBase* GetCloneObj() override;

    Cy_Object* GetUserObject(int which) const;
    void SetUserObject(int which, Cy_Object* object);
    static constexpr int kUserObjectCount = 5;

    // --- the behaviour the script engine gives it (ScriptLib/Cy_UserClassObject.cpp)
    // The slots: the constructor function, the instance-member template, the
    // implemented names, the access map (member name to level 1 protected or
    // 2 private) and the static members.
    enum : int { kConstructorSlot, kTemplateSlot, kImplementsSlot, kAccessSlot, kStaticSlot };
    void FromObject(const Cy_Object* other) override;
    // The class name.
    int ConvToString(Cy_XString& out) const override;
    int CanAccess(const Cy_XString& name, CY_OBJECT_RELATION relation) const override;
    Cy_Object* CreateInstanceObject() const override;
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override;
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const override;
    int32_t SetVariable(const Cy_XString& name, const Cy_Variant& value) override;
    using Cy_ClassObjectBase::AddVariable;
    int32_t AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags) override;
    int32_t DelVariable(const Cy_XString& name) override;

protected:
    Cy_ObjectPtr m_userObjects[kUserObjectCount];
};

// The holder of a class object singleton: takes one reference when the
// library loads and releases it when the library unloads.
class Cy_ClassObjectHolder {
public:
    explicit Cy_ClassObjectHolder(Cy_ClassObjectBase* classObject);
    ~Cy_ClassObjectHolder();
    Cy_ClassObjectHolder(const Cy_ClassObjectHolder&) = delete;
    Cy_ClassObjectHolder& operator=(const Cy_ClassObjectHolder&) = delete;

    Cy_ClassObjectBase* Get() const { return m_classObject; }

private:
    Cy_ClassObjectBase* m_classObject;
};

// --- the singleton pattern ----------------------------------------------------

// In the body of the instance class Class.
#define CY_DECLARE_CLASS_OBJECT(Class)                                  \
public:                                                                 \
    class Class##ClassObject : public Cy_ClassObjectBase {              \
        CY_DECLARE_TYPE()                                               \
    public:                                                             \
        Class##ClassObject();                                           \
        const char* GetTypeName() const override;                       \
        Cy_ClassObjectBase* GetCloneObj() override;                     \
        Cy_Object* CreateInstanceObject() const override;               \
        const Cy_ObjectMapPtr& GetInstanceObjPropertyMap() const override; \
        const Cy_ObjectMapPtr& GetInstanceObjMethodMap() const override;   \
    };                                                                  \
    /* The singleton (null only when memory ran out at load). */        \
    static Class##ClassObject* GetClassObject();                        \
    CY_DECLARE_TYPE()

// In one source file: Class::GetClassObject(), the one class object,
// made on first use and, through a constant of the file, while the
// library loads, so it exists before any instance is asked for.
#define CY_IMPLEMENT_CLASS_OBJECT_SINGLETON(Class)                                                       \
    Class::Class##ClassObject* Class::GetClassObject()                                                   \
    {                                                                                                    \
        static Cy_ClassObjectHolder holder(new Class##ClassObject);                                      \
        return static_cast<Class##ClassObject*>(holder.Get());                                           \
    }                                                                                                    \
    namespace {                                                                                          \
    [[maybe_unused]] const Cy_ClassObjectBase* const g_loadClassObject_##Class = Class::GetClassObject(); \
    }

// In one source file: the class object, its singleton and the instance
// class's type identity; Base is the instance class's direct named base.
// CreateInstanceObject is left to the class.
#define CY_IMPLEMENT_CLASS_OBJECT_NO_CREATE(Class, Base, classFlags)                                  \
    Class::Class##ClassObject::Class##ClassObject() : Cy_ClassObjectBase(#Class)                     \
    {                                                                                                  \
        m_classFlags = (classFlags);                                                                   \
    }                                                                                                  \
    CY_IMPLEMENT_TYPE(Class::Class##ClassObject, Cy_ClassObjectBase, #Class "ClassObject")             \
    const char* Class::Class##ClassObject::GetTypeName() const { return _TypeName(); }                \
    Cy_ClassObjectBase* Class::Class##ClassObject::GetCloneObj()                                       \
    {                                                                                                  \
        Class##ClassObject* clone = new Class##ClassObject;                                            \
        if (clone)                                                                                     \
            clone->FromObject(this);                                                                   \
        return clone;                                                                                  \
    }                                                                                                  \
    const Cy_ObjectMapPtr& Class::Class##ClassObject::GetInstanceObjPropertyMap() const               \
    {                                                                                                  \
        return Class::GetPropertyMapList();                                                            \
    }                                                                                                  \
    const Cy_ObjectMapPtr& Class::Class##ClassObject::GetInstanceObjMethodMap() const                 \
    {                                                                                                  \
        return Class::GetMethodMapList();                                                              \
    }                                                                                                  \
    CY_IMPLEMENT_CLASS_OBJECT_SINGLETON(Class)                                                         \
    CY_IMPLEMENT_TYPE_WITH(Class, Base, Cy_ClassObjectBase::NameOf(Class::GetClassObject(), #Class))

// The same with the default CreateInstanceObject: new Class (count 0), handed
// this class object.
#define CY_IMPLEMENT_CLASS_OBJECT(Class, Base, classFlags)                       \
    CY_IMPLEMENT_CLASS_OBJECT_NO_CREATE(Class, Base, classFlags)                 \
    Cy_Object* Class::Class##ClassObject::CreateInstanceObject() const           \
    {                                                                            \
        Class* instance = new Class;                                             \
        if (instance)                                                            \
            instance->SetClassObjectBase(this);                                  \
        return instance;                                                         \
    }

// --- lumbase's inner classes ----------------------------------------------------

// The class objects behind lumbase's inner-class rows: "Buffer"
// (Cy_BufferedObject.cpp) and "UserEvent" (defined with Cy_EventObject, as
// Cy_EventObject::GetClassObject()).
Cy_ClassObjectBase* CyBufferClassObject();
Cy_ClassObjectBase* CyEventClassObject();

// The inner-class table every library that contributes script classes
// exports; indexes outside the table answer null (names, class objects) or
// -1 (status, group).
extern "C" {
int32_t GetInnerClassMapCount();
const char* GetInnerClassName(int32_t index);
Cy_ClassObjectBase* CreateInnerClass(int32_t index);
int32_t GetInnerClassStatEx(int32_t index);
int32_t GetInnerClassGroup(int32_t index);
}
