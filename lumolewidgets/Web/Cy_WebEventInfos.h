// The web browser's three event infos: "WebErrorEventInfo" (url, frame of
// a navigation that failed), "WebLoadCompEventInfo" (url of the page whose
// load completed) and "WebTitleChangeEventInfo" (the page's new title),
// each filled by the browser's FireEvent from the control event's
// arguments (Make): NavigateError's second and third, DocumentComplete's
// second, TitleChange's first, as text.
#pragma once

#include "lumolewidgets/Base/Cy_AxWrappedEventInfo.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_WebLoadCompEventInfo : public Cy_AxWrappedEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_WebLoadCompEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    using Cy_AxWrappedEventInfo::Cy_AxWrappedEventInfo;
    // A new info (count 0) with its url from the arguments; null when
    // memory ran out.
    static Cy_EventInfo* Make(const Cy_XString& id, const Cy_VariableArray* args);
    Cy_XString m_strUrl;
};

class Cy_WebErrorEventInfo : public Cy_AxWrappedEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_WebErrorEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    using Cy_AxWrappedEventInfo::Cy_AxWrappedEventInfo;
    // A new info (count 0) with its url and frame from the arguments; null
    // when memory ran out.
    static Cy_EventInfo* Make(const Cy_XString& id, const Cy_VariableArray* args);
    Cy_XString m_strUrl;
    Cy_XString m_strFrame;
};

class Cy_WebTitleChangeEventInfo : public Cy_AxWrappedEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_WebTitleChangeEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    using Cy_AxWrappedEventInfo::Cy_AxWrappedEventInfo;
    // A new info (count 0) with its title from the arguments; null when
    // memory ran out.
    static Cy_EventInfo* Make(const Cy_XString& id, const Cy_VariableArray* args);
    Cy_XString m_strTitle;
};
