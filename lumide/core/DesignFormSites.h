// DesignFormSites: the sites a design form is made over, one reference a
// concern, as the canvas that makes the form holds them (the form view
// hands them to its canvas; FormViewAssembly.cpp implements them). Each
// member left out gets the answers of none.
#pragma once

#include "lumide/core/DesignFormFrameSite.h"
#include "lumide/core/DesignFormPaneSite.h"
#include "lumide/core/DesignResourceSite.h"
#include "lumide/core/NoSite.h"

namespace lumide {

struct DesignFormSites {
    DesignFormFrameSite& frame = NoSite<DesignFormFrameSite>();
    DesignResourceSite& resources = NoSite<DesignResourceSite>();
    DesignFormPaneSite& panes = NoSite<DesignFormPaneSite>();
};

}  // namespace lumide
