// Type code of the least frame class.
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"

CY_IMPLEMENT_TYPE(Cy_FrameBase, Cy_FormBase, "FrameBase")
