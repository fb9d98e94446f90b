// Cy_ApplicationMenu: the script class "ApplicationMenu", the application's
// menu. Its class object is built when the library loads and is what the
// class table hands the platform library. The members come with the class's
// behaviour.
#pragma once

#include "lumwidgets/Framework/Cy_WidgetClass.h"
#include "lumwidgets/Menu/Cy_Menu.h"

class Cy_ApplicationMenu : public Cy_Menu {
    CY_DECLARE_WIDGET_CLASS(Cy_ApplicationMenu, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
};
