// The composite animation's pages of the animation pane: the members list
// (dialog 1746), which adds and removes members and switches the pane to
// editing one, and the templates list (dialog 1747), which the pane shows
// for every other animation and which stays empty.
//
// Row i of the members list stands for entry i of the composite's "items",
// in that order.
#pragma once

#include "lumide/wizards/base/QDResizeDialog.h"

#include "lummfc/controls/CListCtrl.h"

#include "lumbase/text/Cy_XString.h"

class Cy_Object;

namespace lumide::animation {

class CBarAnimation;

class CDlgAniCompositeItems : public CQDResizeDialog {
    LUM_DECLARE_DYNAMIC(CDlgAniCompositeItems)

public:
    static constexpr UINT IDD = 1746;
    static constexpr int kIdList = 1294;
    static constexpr int kIdAdd = 1077;
    static constexpr int kIdRemove = 1052;
    static constexpr UINT kCommandTransition = 29401;
    static constexpr UINT kCommandProperty = 29402;
    static constexpr UINT kCommandLast = 29410;

    explicit CDlgAniCompositeItems(CBarAnimation* pane);

    // The rows of a composite's members (a project item stands for its
    // engine object).
    void Fill(Cy_Object* composite);
    int AddRow(Cy_Object* member);
    int DeleteRow(int index);
    void SetRowText(Cy_Object* member, const CString& name);
    void EnableControls(BOOL enable);

    // Whether "+" offers anything: a shown animation and a type definition
    // that declares components.
    bool CanAdd() const;
    void OnAdd();
    // Adds a member of the command's class under the first free name.
    void OnCreateMember(UINT id);
    void OnRemove();
    void OnSelectionChanged();

    int RowCount() const;
    CString RowText(int row) const;
    int SelectedRow() const;
    void SelectRow(int row);

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    CBarAnimation* m_pane;
    CListCtrl m_list;
    bool m_filling = false;
};

class CDlgAniTemplates : public CQDResizeDialog {
    LUM_DECLARE_DYNAMIC(CDlgAniTemplates)

public:
    static constexpr UINT IDD = 1747;
    static constexpr int kIdList = 1294;

    explicit CDlgAniTemplates(CBarAnimation* pane);
    void Load(Cy_Object*) {}
    void EnableControls(BOOL enable);
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    CBarAnimation* m_pane;
    CListCtrl m_list;
};

}  // namespace lumide::animation
