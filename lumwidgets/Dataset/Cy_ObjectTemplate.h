// Cy_ObjectTemplate: the script class "ObjectTemplate", an object template.
// Its class object is built when the library loads and is what the class
// table hands the platform library. The members come with the class's
// behaviour.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_ObjectTemplate : public Cy_Object {
    CY_DECLARE_WIDGET_CLASS(Cy_ObjectTemplate, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
};
