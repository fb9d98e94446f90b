// The application object of one application and the settings the lower
// areas read from it (accessibility, the frame move type, the wait
// cursor, the quick-view mode of the start). The platform global answers them; the lower areas reach them
// through Cy_AppSettingsOf.
#pragma once

#include "lumcore/PlatformLib/AppServices/Cy_ServiceSlot.h"

#include <cstdint>

class Cy_LayoutManager;
class Cy_Object;
class Cy_Variant;
class Cy_XString;

class Cy_AppSettings {
public:
    // The application object, held by the platform global until it goes.
    virtual Cy_Object* GetApplicationObject() = 0;
    // One of the application object's settings by its property name; 0
    // with the value, -1 while there is no application object.
    virtual int32_t ReadApplicationSetting(const char* property, Cy_Variant& out) const = 0;
    // Whether loads show the wait cursor: the application's setting, or
    // what a start without an application object uses.
    virtual int32_t UseWaitCursor() const = 0;
    // The quick-view mode the process was started in (1: quick view); 0
    // without a command line.
    virtual int32_t GetQuickViewMode() const = 0;
    // Where the application keeps its files: the folder it was loaded
    // from, the cache folder and the application's key from the command
    // line (empty without one).
    virtual const Cy_XString& GetBaseFolder() const = 0;
    virtual Cy_XString GetCacheDir() const = 0;
    // The application's component folder as the command line gave it
    // (empty when it gave none).
    virtual Cy_XString GetComponentPath() const = 0;
    virtual Cy_XString GetKey() const = 0;
    // The name of the application's locale (empty when it has none); the
    // text is left as it is without an application.
    virtual void GetLocaleString(Cy_XString& text) const = 0;
    // The application's layout manager (its screens and their layouts);
    // null for none.
    virtual Cy_LayoutManager* GetLayoutManager() const = 0;

protected:
    ~Cy_AppSettings() = default;
};

// The settings of an application; null for none, or before any platform
// global registered the service.
inline Cy_AppSettings* Cy_AppSettingsOf(Cy_PlatformGlobal* global)
{
    return Cy_ServiceSlot<Cy_AppSettings>::Find(global);
}
