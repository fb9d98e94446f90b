// Cy_FrameSet: the script class "FrameSet", a frame. Its class object is
// built when the library loads and is what the class table hands the
// platform library. The members come with the class's behaviour.
#pragma once

#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_FrameSet : public Cy_FrameBase {
    CY_DECLARE_WIDGET_CLASS(Cy_FrameSet, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
};
