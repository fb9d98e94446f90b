// How the class registry, forms and components of one application find
// classes by name: the application's class registry, the type definition
// an empty type-definition name stands for, the component classes a type
// definition lists, and the module agents that make classes no library
// registered, with the metadata (object-info files) that describes classes
// no library registered. The platform global answers them; the lower areas reach them
// through Cy_ClassLookupOf.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/AppServices/Cy_ServiceSlot.h"

#include <cstdint>

class Cy_ClassObjectBase;
class Cy_ClassObjectManager;
class Cy_ModuleAgent;
class Cy_ObjectInfoManager;
class Cy_TypeDefinitionContext;
class Cy_ValueTableHolder;

// Where public visual classes are offered to scripts as constructors.
class Cy_ClassNameSpace {
public:
    virtual ~Cy_ClassNameSpace() = default;
    virtual void AddClassInfo(const char* name, Cy_ClassObjectBase* classObject) = 0;
    // The same for a name the caller keeps as a text for the process: the
    // space may share it rather than copy it.
    virtual void AddSharedClassInfo(const Cy_XString& name, Cy_ClassObjectBase* classObject)
    {
        AddClassInfo(name.GetString(), classObject);
    }
};

class Cy_ClassLookup {
public:
    // The application's class registry.
    virtual Cy_ClassObjectManager& GetClassObjectManager() = 0;
    // The name of the application's own type definition, which an empty
    // type-definition name stands for.
    virtual const Cy_XString& GetTypeDefinitionName() const = 0;
    // The class name of the component that the named type definition
    // (empty: the application's own) lists under an id; empty when none.
    virtual Cy_XString FindComponentClassName(const Cy_XString& typeDefinition, const Cy_XString& id) = 0;
    // A class object for a class name, made by the module agent of the
    // named type definition; null when no agent provides it.
    virtual Cy_ClassObjectBase* GetModuleClassObject(const Cy_XString& typeDefinition,
                                                     const Cy_XString& className) = 0;
    // The module agent of a type definition (empty: the application's
    // own), or null.
    virtual Cy_ModuleAgent* GetModuleAgent(const Cy_XString& name) const = 0;
    // The type-definition context of a name (empty: the application's
    // own) as the process shares it; null when none was loaded.
    virtual Cy_TypeDefinitionContext* GetTypeDefinitionContext(const Cy_XString& name) const = 0;
    // Not owned; where classes resolved through a module are published.
    virtual Cy_ClassNameSpace* GetNameSpaceObject() const = 0;
    // The object-info metadata, and the enumeration and unit tables it
    // registered by id (null for an unknown id). A table stored under an
    // id replaces an earlier one: 0, or -1 when memory runs out.
    virtual Cy_ObjectInfoManager& GetObjectInfoManager() = 0;
    virtual Cy_ValueTableHolder* FindEnumInfo(const char* id) const = 0;
    virtual Cy_ValueTableHolder* FindUnitInfo(const char* id) const = 0;
    virtual int32_t SetEnumInfo(const char* id, Cy_ValueTableHolder* table) = 0;
    virtual int32_t SetUnitInfo(const char* id, Cy_ValueTableHolder* table) = 0;

protected:
    ~Cy_ClassLookup() = default;
};

// The class lookup of an application; null for none, or before any
// platform global registered the service.
inline Cy_ClassLookup* Cy_ClassLookupOf(Cy_PlatformGlobal* global)
{
    return Cy_ServiceSlot<Cy_ClassLookup>::Find(global);
}
