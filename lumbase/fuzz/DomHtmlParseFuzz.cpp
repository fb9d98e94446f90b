// Fuzzes the DOM's parse of outside HTML ("text/html") and the node objects
// over the result (DomFuzz_p.h says what it hunts for).
#include "DomFuzz_p.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    xmlSetExternalEntityLoader(&domfuzz::NoOutsideResource);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    domfuzz::Exercise(data, size, "text/html");
    return 0;
}
