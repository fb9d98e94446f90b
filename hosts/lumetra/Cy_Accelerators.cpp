// Table 109: Alt with '?' and Alt with '/' give command 104, which no
// window acts on; the key messages still reach the window.
#include "Cy_Accelerators.h"

#include <iterator>

namespace lumrt {

namespace {

const ACCEL kTable109[] = {
    {FALT, u'?', kAcceleratorCommand},
    {FALT, u'/', kAcceleratorCommand},
};

}  // namespace

HACCEL LoadProgramAccelerators(int id)
{
    if (id != kAcceleratorTableId)
        return nullptr;
    return CreateAcceleratorTableW(kTable109, int(std::size(kTable109)));
}

}  // namespace lumrt
