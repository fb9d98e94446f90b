// Type identities of the dataset event informations.
#include "lumdata/Cy_DatasetEventInfo.h"

CY_IMPLEMENT_TYPE(Cy_DSLoadEventInfo, Cy_EventInfo, "lumetra.DSLoadEventInfo")
CY_IMPLEMENT_TYPE(Cy_DSRowPosChangeEventInfo, Cy_EventInfo, "lumetra.DSRowPosChangeEventInfo")
CY_IMPLEMENT_TYPE(Cy_DSRowsetChangeEventInfo, Cy_EventInfo, "lumetra.DSRowsetChangeEventInfo")
CY_IMPLEMENT_TYPE(Cy_DSColChangeEventInfo, Cy_EventInfo, "lumetra.DSColChangeEventInfo")

const char* Cy_DSLoadEventInfo::GetTypeName() const { return _TypeName(); }
const char* Cy_DSRowPosChangeEventInfo::GetTypeName() const { return _TypeName(); }
const char* Cy_DSRowsetChangeEventInfo::GetTypeName() const { return _TypeName(); }
const char* Cy_DSColChangeEventInfo::GetTypeName() const { return _TypeName(); }
