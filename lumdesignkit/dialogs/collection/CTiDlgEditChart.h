// CTiDlgEditChart: the collection editor of a chart's series (dialog
// 3027), also used to pick a single sub-object of a component (the single-
// object flag). Added series are named "chartseries%02d" after the number
// of rows, and a rename is compared with every row, the edited one
// included, as stored forms may already hold such names. A style row's
// change rebuilds the element's "style" text for the pseudo state chosen
// in the combo box.
#pragma once

#include "lumdesignkit/dialogs/collection/CTiDlgEditCollection.h"
#include "lummfc/controls/CComboBox.h"

class CTiDlgEditChart : public CTiDlgEditCollection {
    LUM_DECLARE_DYNAMIC(CTiDlgEditChart)

public:
    explicit CTiDlgEditChart(CWnd* pParent = nullptr);
    ~CTiDlgEditChart() override;

    int m_bSingleObject = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    int CollectionEditType() const override { return 120; }
    const char16_t* UnnamedFormat() const override { return u"chartseries%02d"; }
    bool RefuseLabel(const CString& text) override;
    void OnRowSelected(int row) override;
    int ApplyChange(CTiPropGridItem* row) override;
    void OnSplitMoved(int distance) override;
    void OnAdd() override;
    void OnBnClickedOk() override;
    void FillPseudoCombo(Cy_Object* element);
    // The rebuilt "style" text with one value changed; 0 when the element
    // has no style rows to read.
    int ApplyStyleChange(Cy_Object* element, const CString& name, const CString& value);

    LUM_DECLARE_MESSAGE_MAP()

    CComboBox m_comboPseudo;
};
