// Placeholder instances: what a placeholder class (Cy_DummyClassObject)
// makes. A class whose metadata says "UIComponent" makes Cy_DummyComponents,
// any other class Cy_DummyObjects. They stand in for a class that exists
// only as script code:
//   - every declared property keeps its value in the instance's own reserved
//     table (Cy_DummyReserved); style properties hold a style value the
//     first read makes;
//   - the declared members show through member maps that the class builds
//     once for all its instances (declared rows first, then the base's);
//   - a component takes CSS as its declared CSS type, makes the sub-controls
//     its metadata asks for and draws a black frame with its name in it;
//   - with a base class, the instance carries an instance of it as its
//     super object and forwards what it does not declare.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include <cstdint>
#include <memory>
#include <vector>

class Cy_DummyClassObject;
class Cy_StyleProperty;
class Cy_VisualObject;

// The reserved value table of one placeholder instance: values by property
// name in the order they were first stored. A style property's entry holds
// a style property that belongs to the instance.
class Cy_DummyReserved {
public:
    Cy_DummyReserved();
    ~Cy_DummyReserved();
    Cy_DummyReserved(const Cy_DummyReserved&) = delete;
    Cy_DummyReserved& operator=(const Cy_DummyReserved&) = delete;

    bool Has(const char* name) const { return Find(name) != nullptr; }

    // The named accessors of the declared rows. row is the instance map's
    // row of the name (null for none); styleOwner the component whose style
    // values are made, null for a non-visual object, which never makes one.
    int32_t Get(const _MAP_OBJPROP_INFO* row, Cy_VisualObject* styleOwner, const char* name, Cy_Variant& value);
    int32_t Set(const _MAP_OBJPROP_INFO* row, Cy_VisualObject* styleOwner, const char* name,
                const Cy_Variant& value);

private:
    struct Entry {
        Cy_XString name;
        Cy_Variant value;
        std::unique_ptr<Cy_StyleProperty> style;
    };
    Entry* Find(const char* name) const;
    Entry& Add(const char* name);

    std::vector<std::unique_ptr<Entry>> m_entries;
};

// What both instance classes share, given the instance as a Cy_Object.
namespace CyDummy {

// The names an instance keeps for itself, never forwarded to its super
// object (geometry, CSS class and inline style).
bool IsOwnName(const char* name);
// One attribute of the instance's element in a form definition.
int32_t LoadPropertyItem(Cy_Object& self, const char* name, const char* text);
// What the inherited accessors do: the super object's member by name.
int32_t GetInherited(const Cy_Object* super, const char* name, Cy_Variant& value);
int32_t SetInherited(Cy_Object* super, const char* name, const Cy_Variant& value);
int32_t CallInherited(Cy_Object* super, const char* name, const Cy_Variant* args, int argc, Cy_Variant& result);
// Stores the declared defaults: a row with a default sets it by name, any
// other row gets an empty entry (styleOwner as for Cy_DummyReserved).
void SetDefaults(Cy_Object& self, const Cy_DummyClassObject* classObject, Cy_DummyReserved& reserved,
                 Cy_VisualObject* styleOwner);

}  // namespace CyDummy

class Cy_DummyObject : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_DummyObject();
    ~Cy_DummyObject() override;

    // The class's name; the root object's type name without a class.
    const char* GetTypeName() const override;
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override;
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override;
    int32_t LoadPropertyItem(const char* name, const char* value) override;
    Cy_Object* GetParentObject() const override { return m_parent; }
    void SetParentObject(const Cy_Object* parent) override { m_parent = const_cast<Cy_Object*>(parent); }
    Cy_Object* GetSuperObject() const override { return m_super.Get(); }
    void SetSuperObject(const Cy_Object* super) override;
    Cy_ClassObjectBase* GetClassObjectBase() const override;
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override;
    const char* GetName() const override;
    void SetName(const char* name) override { m_name = name; }

    int GetObjPropMapCount() const override;
    const Cy_ObjectMapPtr& GetObjPropertyMap() const override;
    _MAP_OBJPROP_INFO* GetObjPropInfo(int index) const override;
    _MAP_OBJPROP_INFO* FindObjPropInfo(const char* name) const override;
    int GetObjMethodMapCount() const override;
    const Cy_ObjectMapPtr& GetObjMethodMap() const override;
    _MAP_OBJMETHOD_INFO* GetObjMethodInfo(int index) const override;
    _MAP_OBJMETHOD_INFO* FindObjMethodInfo(const char* name) const override;

    // The accessors every declared row of a non-visual placeholder class
    // carries: 0, or -1 when a read finds nothing stored.
    int32_t get_reserved(const char* name, Cy_Variant& value) const;
    int32_t set_reserved(const char* name, const Cy_Variant& value);
    // The accessors of the base's rows that belong to a class this
    // instance is not: they reach the super object by name (-5 without one).
    int32_t get_inherited(const char* name, Cy_Variant& value) const;
    int32_t set_inherited(const char* name, const Cy_Variant& value);
    int32_t call_inherited(const char* name, const Cy_Variant* args, int argc, Cy_Variant& result);

protected:
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;

private:
    Cy_XString m_name;
    Cy_Object* m_parent = nullptr;
    Cy_ObjectPtr m_super;
    Cy_ObjectPtrT<Cy_DummyClassObject> m_class;
    mutable Cy_DummyReserved m_reserved;
};

class Cy_DummyComponent : public Cy_Component {
    CY_DECLARE_TYPE()
public:
    Cy_DummyComponent();
    ~Cy_DummyComponent() override;

    // The class's name; "Component" without a class.
    const char* GetTypeName() const override;
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override;
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override;
    int32_t LoadPropertyItem(const char* name, const char* value) override;
    // Also lets the base instance resolve its styles through this
    // placeholder.
    void SetSuperObject(const Cy_Object* super) override;
    Cy_ClassObjectBase* GetClassObjectBase() const override;
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override;

    int GetObjPropMapCount() const override;
    const Cy_ObjectMapPtr& GetObjPropertyMap() const override;
    _MAP_OBJPROP_INFO* GetObjPropInfo(int index) const override;
    _MAP_OBJPROP_INFO* FindObjPropInfo(const char* name) const override;
    int GetObjMethodMapCount() const override;
    const Cy_ObjectMapPtr& GetObjMethodMap() const override;
    _MAP_OBJMETHOD_INFO* GetObjMethodInfo(int index) const override;
    _MAP_OBJMETHOD_INFO* FindObjMethodInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // The declared CSS type (or the class name), chosen among
    // "Type[property=value],Other" alternatives by the instance's values.
    Cy_XString GetCSSObjTypeName() const override;
    void ClearStyleProperty() override;
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* baseForm) override;
    // The name in black 9-point arial, and a black frame: 0 when drawn, -1
    // without a painter or with an empty area.
    int32_t OnDrawClient(Cy_Object* painter) override;
    int32_t OnDrawNC(Cy_Object* painter) override;

    // The accessors every declared row of a visual placeholder class
    // carries: 0, or -1 when a read finds nothing stored.
    int32_t get_reserved(const char* name, Cy_Variant& value) const;
    int32_t set_reserved(const char* name, const Cy_Variant& value);
    // As the placeholder object's.
    int32_t get_inherited(const char* name, Cy_Variant& value) const;
    int32_t set_inherited(const char* name, const Cy_Variant& value);
    int32_t call_inherited(const char* name, const Cy_Variant* args, int argc, Cy_Variant& result);

protected:
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    void OnDestroy() override;
    int32_t OnCreated() override;

private:
    void CreateSubControls();

    Cy_ObjectPtrT<Cy_DummyClassObject> m_class;
    mutable Cy_DummyReserved m_reserved;
};
