// Placeholder class objects: class objects built from object-info metadata
// for classes that exist only as script code. A placeholder answers the
// registry like a compiled class object: a name, member tables built from
// the metadata, a CSS type name (its style type name) and a CSS control
// name (its style name).
//
// The rows of its tables are built one by one and point into the metadata
// document; the class holds that document, and the enumeration and unit
// tables its rows name, by counted reference for as long as it lives, so a
// later document or the global's close cannot pull them away. Clones share
// the tables, the rows and what they point at.
//
// Its type name stays "ClassObject"; IsInstanceOf("DummyClassObject") tells
// a placeholder apart.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <vector>

class Cy_ClassLookup;
class Cy_ObjectInfoRecord;
class Cy_XmlComponent;
class Cy_XmlNode;

// The rows of one placeholder class and everything they point into.
class Cy_DummyClassRows : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_DummyClassRows();
    ~Cy_DummyClassRows() override;
    const char* GetTypeName() const override;

    _MAP_OBJPROP_INFO* NewProperty();
    _MAP_OBJMETHOD_INFO* NewMethod();
    _MAP_OBJPSEUDO_INFO* NewPseudo();
    // Keeps an object alive with the rows (the metadata document, a value
    // table).
    void Keep(Cy_Object* object);

private:
    std::deque<_MAP_OBJPROP_INFO> m_properties;
    std::deque<_MAP_OBJMETHOD_INFO> m_methods;
    std::deque<_MAP_OBJPSEUDO_INFO> m_pseudos;
    std::vector<Cy_ObjectPtr> m_kept;
};

// Property flags and codes the metadata sets.
enum : uint32_t {
    CY_PROPFLAG_BIND = 0x02,
    CY_PROPFLAG_EXPR = 0x04,
    CY_PROPFLAG_STYLE = 0x08,
    CY_PROPFLAG_HIDDEN = 0x20,
    CY_PROPFLAG_UNUSED = 0x80,
    CY_PROPFLAG_INITONLY = 0x200,
    CY_PROPFLAG_REFERENCE = 0x2000,
    CY_PROPFLAG_CONTROL = 0x4000,
    CY_PROPFLAG_DEPRECATED = 0x10000000,
};

class Cy_DummyClassObject : public Cy_ClassObject {
    CY_DECLARE_TYPE()
public:
    Cy_DummyClassObject();
    ~Cy_DummyClassObject() override;

    // Fills this fresh class object from a record: 1, or 0 without a record
    // or a global.
    [[nodiscard]] int BuildFromObjectInfo(const Cy_ObjectInfoRecord* record, Cy_PlatformGlobal* global,
                                          Cy_ModuleAgent* agent);
    // For the module agent: a new placeholder (count 0) built from the
    // Object registered under the component's class name; null when either
    // is missing, nothing is registered, or that class is already being
    // built further up the call chain (a class that inherits from itself).
    static Cy_DummyClassObject* GetClassObjectFromObjectInfo(const Cy_XmlComponent* component,
                                                             Cy_PlatformGlobal* global, Cy_ModuleAgent* agent);
    // Publishes the class in the script name space under its type name;
    // 1 when it was handed on.
    int PublishClassName(Cy_PlatformGlobal* global);

    Cy_ClassObjectBase* GetCloneObj() override;
    // A placeholder component (instance kind 1) or object of this class,
    // with an instance of the base class as its super object; none without
    // a module agent, or when the base class makes no instance.
    Cy_Object* CreateInstanceObject() const override;
    // The declared rows only.
    const Cy_ObjectMapPtr& GetInstanceObjPropertyMap() const override { return m_properties; }
    const Cy_ObjectMapPtr& GetInstanceObjMethodMap() const override { return m_methods; }
    // The CSS type name, or "".
    const char* GetStyleTypeName() const override;

    const Cy_XString& GetCssTypeName() const { return m_cssTypeName; }
    const Cy_ObjectMapPtr& GetPseudoMap() const { return m_pseudos; }
    // 1 for a visual component, 0 for a non-visual object.
    int GetInstanceKind() const { return GetAccessWord() == 1 ? 1 : 0; }

    // The maps every instance reads: the declared rows, then the base's
    // rows of other names (the base class's instances' maps, or those of a
    // plain component or object without a base). A base's row whose
    // accessors belong to a class the instances are not is a copy whose
    // accessors hand it on to the base instance. Built on first request
    // under a lock of their own, then shared by every instance and clone
    // made after.
    const Cy_ObjectMapPtr& GetInstancePropertyMap() const;
    const Cy_ObjectMapPtr& GetInstanceMethodMap() const;
    // The pseudo states instances answer, sorted for lookup, the "enabled"
    // row standing for the unnamed default state: null and 0 when the class
    // declares none.
    _MAP_OBJPSEUDO_INFO* GetInstancePseudoMap() const;
    int GetInstancePseudoCount() const;

private:
    // The map an instance takes after its declared rows: the base class's
    // instances' map, or a plain component's or object's without a base.
    const Cy_ObjectMapPtr& BaseInstanceMap(bool methods) const;
    void BuildProperty(const Cy_XmlNode& element, const Cy_ClassLookup& classes);
    void BuildEvent(const Cy_XmlNode& element);
    void BuildMethod(const Cy_XmlNode& element);
    void BuildPseudoStates(const Cy_XmlNode& pseudoInfo);
    int AddPseudo(const char* name, const char* text);

    Cy_XString m_cssTypeName;
    Cy_ObjectPtrT<Cy_DummyClassRows> m_rows;
    Cy_ObjectMapPtr m_properties;
    Cy_ObjectMapPtr m_methods;
    Cy_ObjectMapPtr m_pseudos;
    // What instances read; filled on their first request.
    mutable std::vector<_MAP_OBJPSEUDO_INFO> m_flatPseudos;
    mutable std::atomic<bool> m_flatPseudosBuilt{false};
    mutable Cy_ObjectMapPtr m_instanceProperties;
    mutable Cy_ObjectMapPtr m_instanceMethods;
};

// The pseudo-state code of a name known to style sheets (1 to 20, exact),
// -1 for any other name, the empty one included.
int32_t CyPseudoCodeOf(const char* name);
