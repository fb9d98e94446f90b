// Cy_Sign: the script class "Sign", a visual component that takes a drawn
// signature. Its class object is built when the library loads and is what
// the class table hands the platform library. The members come with the
// class's behaviour.
#pragma once

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

// The formats a signature is saved in; "BMP,Mono" is one keyword.
extern Cy_EnumInfo g_Enum_ImageFormat;
// What the component shows of its signed value: the image or the text.
extern Cy_EnumInfo g_Enum_DisplaySignedType;
// When the signature reaches its binding: on every change or after the
// focus leaves.
extern Cy_EnumInfo g_Enum_BindUpdateType;

class Cy_Sign : public Cy_Component {
    CY_DECLARE_WIDGET_CLASS(Cy_Sign, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
};
