// The objects of one application by name, as its global variables keep
// them: the "all" collection the application object holds, new instances
// of the classes registered by name, and the notice that the global
// variables were loaded. The platform global answers them; the lower areas
// reach them through Cy_AppObjectsOf.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/AppServices/Cy_ServiceSlot.h"

class Cy_Object;

class Cy_AppObjects {
public:
    // The "all" collection: an empty name is ignored and an existing name
    // keeps its entry (0); 1 when added. Remove answers 1 when the name was
    // there.
    virtual int AddAllList(const char* name, Cy_Object* object) = 0;
    virtual int RemoveAllList(const char* name) = 0;
    virtual Cy_Object* FindAllList(const char* name) const = 0;
    // A new instance of the class registered under a name, or null.
    virtual Cy_Object* CreateClassInstance(const char* className) = 0;
    // Tells the application's scripts that the global variables of a
    // document were loaded.
    virtual void FireLoadingGlobalVariables(const Cy_XString& url) = 0;

protected:
    ~Cy_AppObjects() = default;
};

// The objects of an application; null for none, or before any platform
// global registered the service.
inline Cy_AppObjects* Cy_AppObjectsOf(Cy_PlatformGlobal* global)
{
    return Cy_ServiceSlot<Cy_AppObjects>::Find(global);
}
