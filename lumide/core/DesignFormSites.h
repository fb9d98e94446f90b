// DesignFormSites: the sites a design form is made over, one reference a
// concern, as the canvas that makes the form holds them (the form view
// hands them to its canvas; FormViewAssembly.cpp implements them). A form
// or canvas made without them gets NoDesignFormSites(), the answers of
// none.
#pragma once

#include "lumide/core/DesignFormFrameSite.h"
#include "lumide/core/DesignFormPaneSite.h"
#include "lumide/core/DesignResourceSite.h"
#include "lumide/core/NoSite.h"

namespace lumide {

struct DesignFormSites {
    DesignFormFrameSite& frame;
    DesignResourceSite& resources;
    DesignFormPaneSite& panes;
};

inline DesignFormSites NoDesignFormSites()
{
    return DesignFormSites{NoSite<DesignFormFrameSite>(), NoSite<DesignResourceSite>(), NoSite<DesignFormPaneSite>()};
}

}  // namespace lumide
