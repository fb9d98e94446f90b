// Cy_NormalDatasetObject: the script class "Dataset", a dataset. Its class
// object is built when the library loads and is what the class table hands
// the platform library. The members come with the class's behaviour.
#pragma once

#include "lumdata/Cy_Dataset.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_NormalDatasetObject : public Cy_NormalDataset {
    CY_DECLARE_WIDGET_CLASS(Cy_NormalDatasetObject, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
};
