// Type codes of the least form and frame classes.
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"

CY_IMPLEMENT_TYPE(Cy_FormBase, Cy_Component, "FormBase")
CY_IMPLEMENT_TYPE(Cy_FrameBase, Cy_FormBase, "FrameBase")
