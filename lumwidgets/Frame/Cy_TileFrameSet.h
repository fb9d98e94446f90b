// Cy_TileFrameSet: the script class "TileFrameSet", a frame. Its class
// object is built when the library loads and is what the class table hands
// the platform library. The members come with the class's behaviour.
#pragma once

#include "lumwidgets/Frame/Cy_FrameSet.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_TileFrameSet : public Cy_FrameSet {
    CY_DECLARE_WIDGET_CLASS(Cy_TileFrameSet, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
};
