// The contents editors' three small modal dialogs:
//   CDlgBindInner   "Inner Bind Dataset" (235): the component's column
//                   properties in a grid under "InnerBind", each picking a
//                   column of the bound dataset; OK hands back the pairs.
//   CDlgBsDispText  the display text picker (350): the columns of a
//                   service's dataset with check boxes; the text box shows
//                   the ticked ones joined by ":".
//   CDlgEditEarc    "Elliptical Arc" (379): the five values of an arc.
// Each takes its inputs as members before the modal loop and gives its
// results after OK; none writes anything itself.
#pragma once

#include "lumide/contents/core/ArcValues.h"
#include "lumide/contents/core/DisplayTextModel.h"
#include "lumide/contents/core/InnerBindModel.h"
#include "lumide/wizards/base/QDResizeDialog.h"

#include "lumdesignkit/controls/caption/CLumcodeeditControl.h"
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lummfc/controls/CListCtrl.h"
#include "lummfc/dialog/CDialog.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CDlgBindInner : public CQDResizeDialog {
public:
    explicit CDlgBindInner(CWnd* pParent = nullptr);
    ~CDlgBindInner() override;

    Cy_Object* m_pComponent = nullptr;
    Cy_Object* m_pDataset = nullptr;
    // After IDOK: the (property, value) pairs, one per grid row, in order.
    std::vector<std::pair<std::string, std::string>> m_pairs;
    // The property pane's grid, whose show modes the grid takes.
    const CTiPropGrid* m_pModeGrid = nullptr;

    BOOL OnInitDialog() override;
    CTiPropGrid& Grid() { return m_wndGrid; }

protected:
    void OnOK() override;
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    LRESULT OnGridNotify(WPARAM wParam, LPARAM lParam);
    LUM_DECLARE_MESSAGE_MAP()

private:
    lumide::contents::InnerBindModel m_model;
    CTiPropGrid m_wndGrid;
};

class CDlgBsDispText : public CQDResizeDialog {
public:
    explicit CDlgBsDispText(CWnd* pParent = nullptr);
    ~CDlgBsDispText() override;

    _xmlNode* m_pColumnInfo = nullptr;
    // In: the current text; after IDOK: the chosen one.
    std::string m_strDispText;

    BOOL OnInitDialog() override;
    CListCtrl& List() { return m_wndList; }

protected:
    void OnOK() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    std::unique_ptr<lumide::contents::DisplayTextModel> m_model;
    CListCtrl m_wndList;
    bool m_filling = false;
};

class CDlgEditEarc : public CDialog {
public:
    explicit CDlgEditEarc(CWnd* pParent = nullptr);
    ~CDlgEditEarc() override;

    lumide::contents::ArcValues m_values;

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;

private:
    std::array<CLumcodeeditControl, 5> m_fields;
};
