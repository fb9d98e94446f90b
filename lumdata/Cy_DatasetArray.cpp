// The dataset list's type registration.
#include "lumdata/Cy_DatasetArray.h"

CY_IMPLEMENT_ARRAY_TYPE(Cy_DatasetArrayObject, "DatasetArray")
