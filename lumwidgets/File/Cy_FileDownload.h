// Cy_FileDownload: the script class "FileDownload", a visual component. Its
// class object is built when the library loads and is what the class table
// hands the platform library. The members come with the class's behaviour.
#pragma once

#include "lumwidgets/Display/Cy_Static.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_FileDownload : public Cy_Static {
    CY_DECLARE_WIDGET_CLASS(Cy_FileDownload, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
};
