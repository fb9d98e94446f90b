// DesignResourceSite: what the design form needs of the IDE's resources
// and engines: the component information of a class, the program's
// pictures and cursors, the design-time engine of the default screen and
// the project's cached one. The assembly implements it; the canvas hands
// it to the form it makes. A form made without one gets the answers below:
// no component information, the program's linked-in pictures and cursors,
// and no engine but the form's own.
#pragma once

#include "platform/window/WinDef.h"

#include <optional>
#include <string>

class Cy_PlatformGlobal;

namespace lumide {

class DesignResourceSite {
public:
    virtual ~DesignResourceSite() = default;
    // The "defaultwidth"/"defaultheight" text of a class's component
    // information into out; false when the class has no entry.
    virtual bool ComponentInfo(const char* /*className*/, const char* /*attribute*/, std::string& /*out*/)
    {
        return false;
    }
    // A program resource of type RCDATA: whether it was found, its bytes
    // in bytes. None: the program's linked-in pictures.
    virtual std::optional<bool> FindResource(int /*id*/, std::string& /*bytes*/) { return std::nullopt; }
    // The program's cursor of a resource number (null: none). None: the
    // program's linked-in cursors.
    virtual std::optional<HCURSOR> ProgramCursor(int /*id*/) { return std::nullopt; }
    // The design-time engine of the default screen (null: none, when
    // answered). None: the form's own engine where it has one, else no
    // engine.
    virtual std::optional<Cy_PlatformGlobal*> DefaultGlobal() { return std::nullopt; }
    // The project's cached engine global, asked when there is no default
    // one; null without.
    virtual Cy_PlatformGlobal* ProjectGlobal() { return nullptr; }
};

}  // namespace lumide
