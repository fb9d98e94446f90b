// Cy_NormalDatasetObject's class object and member maps.
#include "lumwidgets/Dataset/Cy_NormalDatasetObject.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_NormalDatasetObject, Cy_NormalDataset, 0, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_NormalDatasetObject, Cy_NormalDataset, {}, {})
