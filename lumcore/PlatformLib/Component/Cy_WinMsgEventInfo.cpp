// The window-message event info: its type identity and the record pointer.
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"

CY_IMPLEMENT_TYPE(Cy_WinMsgEventInfo, Cy_EventInfo, "WinMsgEventInfo")

Cy_WinMsgEventInfo::Cy_WinMsgEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record) : m_messageArgument(record)
{
    m_words[0] = m_words[1] = 0;
}

Cy_WinMsgEventInfo::~Cy_WinMsgEventInfo()
{
    m_messageArgument = nullptr;
    m_words[0] = m_words[1] = 0;
}

const char* Cy_WinMsgEventInfo::GetTypeName() const { return _TypeName(); }
