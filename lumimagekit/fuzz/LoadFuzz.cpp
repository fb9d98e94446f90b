// Hunts for crashes, leaks, hangs, reads outside the bytes and allocations
// past the image limit when a picture is loaded from any bytes: the
// detection and every reader behind it (the platform's decoders, PSD, PCX,
// the EPS preview, libraw, OpenJPEG, libmng), held to the kit's laws
// (LoadLaws.h). (Drawing has tests of its own; a DC would bring the font
// set's process state in.)
#include "LoadLaws.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    load_laws::LowerTheLimit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4 << 20)
        return 0;
    load_laws::LoadUnderTheLaws(data, size);
    return 0;
}
