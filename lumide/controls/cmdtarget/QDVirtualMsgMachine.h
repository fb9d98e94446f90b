// CQDVirtualMsgMachine: the base of the IDE's managers that are not windows
// but answer menu and toolbar commands (the view, generate, archive and
// source-control managers). Each carries its own message map of command
// and update handlers; the main frame decides which command ids it hands
// to which manager through OnCmdMsg and goes on with its own handling when
// the manager answers FALSE.
#pragma once

#include "lummfc/object/CCmdTarget.h"

class CQDVirtualMsgMachine : public CCmdTarget {
    LUM_DECLARE_DYNAMIC(CQDVirtualMsgMachine)
public:
    CQDVirtualMsgMachine() = default;
    ~CQDVirtualMsgMachine() override;

    // The command target's own lookup: the derived class's map decides.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    LUM_DECLARE_MESSAGE_MAP()
};
