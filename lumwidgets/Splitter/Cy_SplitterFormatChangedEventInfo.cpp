// Cy_SplitterFormatChangedEventInfo's class object and member maps.
#include "lumwidgets/Splitter/Cy_SplitterFormatChangedEventInfo.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_SplitterFormatChangedEventInfo, Cy_EventInfo, 0, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_SplitterFormatChangedEventInfo, Cy_EventInfo, {}, {})
