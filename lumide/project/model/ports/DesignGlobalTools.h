// The design-time engines as the project tree's builders see them: the
// global variables, images and components a tree item stands for are
// registered with the engines of every screen, so that forms opened in
// design mode find them. The engine tools of the IDE implement it; without one nothing is
// registered.
#pragma once

#include "lumbase/object/Cy_Object.h"

class Cy_PlatformGlobal;
struct _xmlNode;

namespace lumide::project {

class DesignGlobalTools {
public:
    virtual ~DesignGlobalTools() = default;
    // A variable (16) or image (18) item was added for element, whose
    // element name and item text are given.
    virtual void AddGlobalItem(_xmlNode* element, const char* elementName, const char* itemName) = 0;
    // A component was added to the type definition; -1 when the engines'
    // type definition refused it.
    virtual int AddComponent(_xmlNode* component) = 0;
    // A new engine object for an item of the type standing for element
    // (frames, datasets, variables, images, global objects, tray popup
    // items), below parent; null when the engines make none. Failures are
    // reported through the engines' own system-error path. Held by the
    // answer, so that creation cannot drop the last reference.
    virtual Cy_ObjectPtr CreateItemObject(int type, _xmlNode* element, Cy_Object* parent) = 0;
    // The engines rebuilt for the active application's screens, the
    // screenless one loading its file.
    virtual void SetupForApplication(const char* adlPath) = 0;
    // The engine of a screen (null: the screenless one), started when
    // create is set; null when there is none.
    virtual Cy_PlatformGlobal* GetPlatformGlobal(const char* screen, bool create) = 0;
    // Every engine released: the project closed.
    virtual void ReleaseEngines() = 0;
    // A component of the type definition got another module file.
    virtual void ModifyComponent(const char*, const char*) {}
    // A global item (element name "Dataset", "Variable", "Image", or the
    // object's class) gone from every engine, or built again there from
    // its element under a new (or the same) name.
    virtual void DeleteGlobalItem(const char*, const char*) {}
    virtual void UpdateGlobalItem(_xmlNode*, const char*, const char*, const char*) {}
    // The global dataset of the id shows every row again in every engine.
    virtual void ClearDatasetFilter(const char*) {}
    // A component module the type definition names (by name, "lumsheet"),
    // loaded with its classes registered in every engine, now and later;
    // false when it cannot be loaded or the engines take no modules.
    virtual bool LoadComponentModule(const char*) { return false; }
};

} // namespace lumide::project
