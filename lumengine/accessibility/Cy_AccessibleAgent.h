// The accessibility agent: an exported class the script API module's
// interface names, with a constructor and a destructor only. Nothing in
// the runtime makes one.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumv8base/text/Cy_XString.h"

namespace lumrt {

class LUMRT_API Cy_AccessibleAgent {
public:
    Cy_AccessibleAgent();
    virtual ~Cy_AccessibleAgent();
    Cy_AccessibleAgent(const Cy_AccessibleAgent&) = delete;
    Cy_AccessibleAgent& operator=(const Cy_AccessibleAgent&) = delete;

private:
    Cy_XString m_text;
};

}  // namespace lumrt
