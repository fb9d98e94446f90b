// The pool is the C heap: every library links this one copy, which is what
// makes cross-library frees safe.
#include "lummempool/CyMemPool.h"

#include <cstdlib>

extern "C" {

void* CyMemAlloc(size_t size)
{
    return std::malloc(size ? size : 1);
}

void CyMemFree(void* block)
{
    std::free(block);
}

void* CyMemRealloc(void* block, size_t size)
{
    return std::realloc(block, size ? size : 1);
}

void StartDump() {}
void EndDump() {}
}
