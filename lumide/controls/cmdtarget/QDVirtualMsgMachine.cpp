// CQDVirtualMsgMachine (QDVirtualMsgMachine.h).
#include "lumide/controls/cmdtarget/QDVirtualMsgMachine.h"

LUM_IMPLEMENT_DYNAMIC(CQDVirtualMsgMachine, CCmdTarget)

LUM_BEGIN_MESSAGE_MAP(CQDVirtualMsgMachine, CCmdTarget)
LUM_END_MESSAGE_MAP()

CQDVirtualMsgMachine::~CQDVirtualMsgMachine() = default;

BOOL CQDVirtualMsgMachine::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
