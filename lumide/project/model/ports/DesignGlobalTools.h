// The design-time engines as the project tree's builders see them: the
// global variables, images and components a tree item stands for are
// registered with the engines of every screen, so that forms opened in
// design mode find them. The engine tools of the IDE implement it; without one nothing is
// registered.
#pragma once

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
};

} // namespace lumide::project
