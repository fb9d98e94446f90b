// CTiDlgEditItems: the collection editor of generic item collections
// (dialog 3025), among them a composite animation's items, for which Add
// offers a menu of the animation kinds. Names of added items take the
// smallest free number ("item%02d", "<kind>%02d"); a rename to a text some
// row has is refused without a word. Under a project owner (item type 36)
// a row stands for its element through the project object of that
// element; Cancel first restores the popup menus' inner datasets.
#pragma once

#include "lumbase/text/Cy_XStrArray.h"
#include "lumdesignkit/dialogs/collection/CTiDlgEditCollection.h"

class CTiDlgEditItems : public CTiDlgEditCollection {
    LUM_DECLARE_DYNAMIC(CTiDlgEditItems)

public:
    explicit CTiDlgEditItems(CWnd* pParent = nullptr);
    ~CTiDlgEditItems() override;

    // The kinds the Add button offers (command 10001 + n for kind n).
    const std::vector<CString>& GetAddTypes() const { return m_addTypes; }
    // Adds an element of kind n of the Add menu, as its command does.
    void AddOfType(int n);

    static constexpr UINT kAddTypeFirst = 10001;

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    int CollectionEditType() const override { return 108; }
    const char16_t* UnnamedFormat() const override { return u"item%02d"; }
    Cy_Object* RowDataFor(Cy_Object* element) override;
    bool RefuseLabel(const CString& text) override;
    int ApplyChange(CTiPropGridItem* row) override;
    bool PassesOnGridCode(WPARAM code) const override
    {
        return code == XTP_PGN_FILL_FORMCOMP_LIST || code == XTP_PGN_INPLACEBUTTONDOWN;
    }
    void OnAdd() override;
    void OnAddType(UINT nID);
    // The smallest free "<prefix>%02d" (caseless: compared without case).
    CString FreeName(const CString& prefix, bool caseless) const;
    // A new project object standing for an element, held by the dialog.
    Cy_Object* WrapElement(Cy_Object* element);
    bool IsAnimationClass(const char* typeName) const;
    void RestorePopupDatasets();

    LUM_DECLARE_MESSAGE_MAP()

    std::vector<CString> m_addTypes;
};
