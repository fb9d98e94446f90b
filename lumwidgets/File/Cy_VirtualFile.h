// Cy_VirtualFile: the script class "VirtualFile", a non-visual object. Its
// class object is built when the library loads and is what the class table
// hands the platform library. The members come with the class's behaviour.
#pragma once

#include "lumbase/object/Cy_EventObject.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_VirtualFile : public Cy_EventSinkObject {
    // The class object answers the calls made on the class itself
    // (VirtualFile.getFileList(), ...) from member tables of its own.
    CY_DECLARE_WIDGET_CLASS_WITH(Cy_VirtualFile, Cy_ClassObjectBase, CY_DECLARE_MEMBER_MAPS())
    CY_DECLARE_MEMBER_MAPS()
};
