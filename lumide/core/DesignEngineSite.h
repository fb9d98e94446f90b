// DesignEngineSite: what loading and showing a form on the design canvas
// needs of the IDE's design-time engines and of the project: an engine
// global per screen, the one host callback object, the definition's
// upgrade, service URLs as paths and the open's progress. The assembly
// implements it over the main frame's engine tools and the project pane's
// model; made without one, there is no engine, URLs stay as they are and
// a definition is taken as it is.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <optional>

class CTiFDLItem;
class Cy_PlatformEventHandler;
class Cy_PlatformGlobal;

namespace lumide {

class DesignEngineSite {
public:
    virtual ~DesignEngineSite() = default;
    // The design-time engine global of a screen (empty: the default one),
    // made when needed; null without engines.
    virtual Cy_PlatformGlobal* PlatformGlobal(const Cy_XString& /*screen*/) { return nullptr; }
    // The designer's one host callback object, given to every form.
    virtual Cy_PlatformEventHandler* EventHandler() { return nullptr; }
    // The definition's version checked and upgraded with the user's
    // consent; 0 refuses the form. None: the canvas's own check (a form
    // needs a Form under FDL).
    virtual std::optional<int> ConfirmUpgrade(CTiFDLItem* /*item*/) { return std::nullopt; }
    // A project URL (perhaps service-prefixed) as a file path.
    virtual Cy_XString ResolveServiceUrl(const Cy_XString& url) { return url; }
    // One of the load's two stages ended (the definition built, the styles
    // applied): the open's progress moves on.
    virtual void LoadStageDone() {}
};

}  // namespace lumide
