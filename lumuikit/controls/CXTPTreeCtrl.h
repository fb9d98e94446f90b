// CXTPTreeCtrlBase and CXTPTreeCtrl: the framework tree control with the
// kit's tree base (CXTPTreeBase). CXTPTreeCtrlBase routes the window's
// messages, its reflected notifications and both bases' hooks to the
// tree base; CXTPTreeCtrl is the kit tree the IDE's trees derive from.
#pragma once

#include "lumuikit/controls/CXTPTreeBase.h"

class CXTPTreeCtrlBase : public CTreeCtrl, public CXTPTreeBase {
    LUM_DECLARE_DYNAMIC(CXTPTreeCtrlBase)

public:
    CXTPTreeCtrlBase();
    ~CXTPTreeCtrlBase() override;

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class CXTPTreeCtrl : public CXTPTreeCtrlBase {
    LUM_DECLARE_DYNCREATE(CXTPTreeCtrl)

public:
    CXTPTreeCtrl();
    ~CXTPTreeCtrl() override;
};
