// The runtime's own memory call over the shared pool.
#include "lummem/CyMem.h"

namespace lumrt {

void CyMemFreeHeapNode(void* node)
{
    // A text block's node is one pool block; its count is already zero
    // when the last reference lets it go.
    CyMemFree(node);
}

}  // namespace lumrt
