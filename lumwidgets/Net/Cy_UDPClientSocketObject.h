// Cy_UDPClientSocketObject: a non-visual object with a class object of its
// own, built when the library loads, but no row of the class table: scripts
// meet it only as what its component gives them. The members come with the
// class's behaviour.
#pragma once

#include "lumbase/object/Cy_EventObject.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_UDPClientSocketObject : public Cy_EventSinkObject {
    CY_DECLARE_WIDGET_CLASS(Cy_UDPClientSocketObject, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
};
