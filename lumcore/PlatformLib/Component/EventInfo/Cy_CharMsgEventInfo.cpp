// The character-message event info: its type identity.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_CharMsgEventInfo.h"

CY_IMPLEMENT_TYPE(Cy_CharMsgEventInfo, Cy_WinMsgEventInfo, "CharMsgEventInfo")

Cy_CharMsgEventInfo::~Cy_CharMsgEventInfo()
{
    m_textRecord = nullptr;
}

const char* Cy_CharMsgEventInfo::GetTypeName() const { return _TypeName(); }
