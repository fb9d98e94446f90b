// The character-message event info: its type identity and its own copy
// of the texts once the firing ends.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_CharMsgEventInfo.h"

CY_IMPLEMENT_TYPE(Cy_CharMsgEventInfo, Cy_WinMsgEventInfo, "CharMsgEventInfo")

Cy_CharMsgEventInfo::~Cy_CharMsgEventInfo()
{
    m_textRecord = nullptr;
}

const char* Cy_CharMsgEventInfo::GetTypeName() const { return _TypeName(); }

void Cy_CharMsgEventInfo::KeepTextRecord()
{
    if (!m_textRecord || m_textRecord == &m_keptRecord)
        return;
    m_keptRecord = *m_textRecord;
    m_textRecord = &m_keptRecord;
}
