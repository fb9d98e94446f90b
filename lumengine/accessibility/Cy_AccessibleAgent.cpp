// The accessibility agent's two members.
#include "lumengine/accessibility/Cy_AccessibleAgent.h"

namespace lumrt {

Cy_AccessibleAgent::Cy_AccessibleAgent() = default;

Cy_AccessibleAgent::~Cy_AccessibleAgent() = default;

}  // namespace lumrt
