// The do-nothing ends of a vertex stream, for the containers that are only
// a source or only a sink.
#include "lumengine/graphics/geometry/Cy_VGVertexContainer.h"

namespace lumrt {

void Cy_VGVertexContainer::PushVertex(double, double, uint32_t) {}

void Cy_VGVertexContainer::Generate(Cy_VGVertexContainer&, bool) {}

}  // namespace lumrt
