// CanvasSites: the sites of the main frame a design canvas is made with,
// held together because the form view that makes the canvas holds them
// too and passes them on as they are. Each member left out gets the
// answers of none.
#pragma once

#include "lumide/core/ComponentImageSite.h"
#include "lumide/core/DesignEngineSite.h"
#include "lumide/core/FrameShellSite.h"
#include "lumide/core/NoSite.h"
#include "lumide/core/ProjectItemSite.h"
#include "lumide/core/PropertyPaneSite.h"

namespace lumide {

struct CanvasSites {
    FrameShellSite& shell = NoSite<FrameShellSite>();
    ComponentImageSite& images = NoSite<ComponentImageSite>();
    DesignEngineSite& engine = NoSite<DesignEngineSite>();
    ProjectItemSite& project = NoSite<ProjectItemSite>();
    PropertyPaneSite& pane = NoSite<PropertyPaneSite>();
};

}  // namespace lumide
