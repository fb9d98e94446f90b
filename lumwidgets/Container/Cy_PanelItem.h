// Cy_PanelItem: the script class "PanelItem", one item of a panel, a named
// content item. Its class object is built when the library loads and is
// what the class table hands the platform library. The members come with
// the class's behaviour.
#pragma once

#include "lumcore/PlatformLib/Component/Cy_ContentsItem_Interface.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_PanelItem : public Cy_ContentsItem_Interface {
    CY_DECLARE_WIDGET_CLASS(Cy_PanelItem, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
};
