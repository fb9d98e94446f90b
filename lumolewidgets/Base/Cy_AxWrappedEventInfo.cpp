// The wrapped components' event-info base: the event id text and the
// argument list the info was made with.
#include "lumolewidgets/Base/Cy_AxWrappedEventInfo.h"

Cy_AxWrappedEventInfo::Cy_AxWrappedEventInfo(const Cy_XString& id, const Cy_VariableArray* args) : m_eventIdText(id)
{
    // The list is shared with the event sink, as the host's infos share it,
    // so what a handler writes to a by-reference argument goes back to the
    // control.
    if (args)
        m_variables = *args;
}

int32_t Cy_AxWrappedEventInfo::get_id(Cy_Variant& out) const
{
    out.Set(m_eventIdText);
    return 0;
}

int32_t Cy_AxWrappedEventInfo::set_id(const Cy_Variant& value)
{
    m_eventIdText = value.Deref().ToString();
    return 0;
}
