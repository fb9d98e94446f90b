// Cy_Splitter: the script classes "Splitter", "HSplitter" and "VSplitter"
// (one class object serves all three), a visual component. Its class object
// is built when the library loads and is what the class table hands the
// platform library. The members come with the class's behaviour.
#pragma once

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_Splitter : public Cy_Component {
    CY_DECLARE_WIDGET_CLASS(Cy_Splitter, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    // A splitter is a separator to assistive tools, whatever the child.
    int GetAccessibleRole(int child) override;
};
