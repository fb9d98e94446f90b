// Cy_AppletDefinition: what the control asks of its component's form
// definition without depending on the component's declaration (which
// builds on the control): the attributes the definition gave the
// component, kept by the component as they were written.
#pragma once

#include "lumbase/text/Cy_XString.h"

class Cy_AppletDefinition {
public:
    // The attribute of that name, matched as written; the empty text when
    // the definition has none.
    virtual Cy_XString DefinitionAttribute(const Cy_XString& name) const = 0;

protected:
    ~Cy_AppletDefinition() = default;
};
