// What the non-visual script objects of a component library ask of their
// application: a dataset that loads itself from a URL through the
// application's transaction road, and an object template that makes
// objects of a class named at run time. The platform global answers them;
// the lower areas reach them through Cy_AppScriptObjectsOf.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/AppServices/Cy_ServiceSlot.h"

#include <cstdint>

class Cy_ClassObjectBase;
class Cy_FormBase;
class Cy_NormalDataset;
class Cy_Service;

class Cy_AppScriptObjects {
public:
    // Loads the answer's dataset responseId ("output" or the first when
    // empty) of url into target, for form (null: the application). -1 when
    // the request cannot be built or may not go there; else the load
    // manager's result (a synchronous load has filled target on return).
    [[nodiscard]] virtual int32_t LoadDatasetUrl(Cy_FormBase* form, Cy_NormalDataset* target, const Cy_XString& url,
                                                 const Cy_XString& responseId, const Cy_XString& arguments,
                                                 Cy_Service* service, int32_t async, int32_t dataType) = 0;
    // The class object of a class name as the application's class registry
    // resolves it for its own type definition; null when nothing provides
    // the class.
    virtual Cy_ClassObjectBase* RequestClassObject(const Cy_XString& name) = 0;

protected:
    ~Cy_AppScriptObjects() = default;
};

// The script-object services of an application; null for none, or before
// any platform global registered the service.
inline Cy_AppScriptObjects* Cy_AppScriptObjectsOf(Cy_PlatformGlobal* global)
{
    return Cy_ServiceSlot<Cy_AppScriptObjects>::Find(global);
}
