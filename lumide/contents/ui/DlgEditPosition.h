// CDlgEditPosition: the form designer's "Position Editor" (dialog 518) over
// one component's position2 members, each a check box, an edit box and a
// unit list. The component moves as the user works; every close puts the
// starting values back, and after IDOK ChangeList() holds what the caller
// writes with undo.
#pragma once

#include "lumide/contents/core/position/PositionEditModel.h"

#include "lummfc/dialog/CDialog.h"
#include "lummfc/gdi/CBitmap.h"

class Cy_Object;

class CDlgEditPosition : public CDialog {
public:
    CDlgEditPosition(Cy_Object* object, CWnd* pParent = nullptr);
    ~CDlgEditPosition() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    const lumide::contents::PositionEditModel::Changes& ChangeList() const { return m_model.ChangeList(); }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void RefreshRow(int k);
    void CommitRow(int k);
    std::string UnitText(int k) const;

    lumide::contents::PositionEditModel m_model;
    CBitmap m_picture;
};
