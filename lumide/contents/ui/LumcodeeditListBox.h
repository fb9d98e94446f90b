// CLumcodeeditListBox: the list of item identifiers on the left of the
// contents editors' items page. The kit's edit list with three changes:
//   1. the toolbar shows the IDE's own 14 x 12 icons (bitmap 474);
//   2. rows are not added or deleted by the list: New (or an edit with no
//      row selected) sends 8024 to the dialog three parents up (list, page,
//      page tab control, dialog), Delete sends 8025 to the parent, and the
//      owning dialog makes or drops the item, its row and its element;
//   3. every typed identifier passes the identifier rules and must differ
//      from every other row (case-sensitive) before the list takes it; an
//      accepted new name of an existing row sends 8026 to the parent, which
//      writes it into the item's element.
// Notifications to the notify window (owner, else parent) are WM_COMMAND
// with the list's id: 10031 renamed, 10032 refused or unchanged, 10033 a
// new row, 10051 a row to edit when the list style has flag 0x80.
#pragma once

#include "lumuikit/controls/CXTPEditListBox.h"
#include "lummfc/gdi/CImageList.h"

inline constexpr UINT kItemListAddItem = 8024;
inline constexpr UINT kItemListDeleteItem = 8025;
inline constexpr UINT kItemListRenamed = 8026;
inline constexpr int kItemListIcons = 474;

class CLumcodeeditListBox : public CXTPEditListBox {
public:
    CLumcodeeditListBox();
    ~CLumcodeeditListBox() override;

    void Initialize(bool bAutoFont = true) override;
    void BeginItemEdit(BOOL bNewItem = FALSE) override;
    void DeleteCurrentItem() override;

    CImageList m_imageList;

protected:
    void OnLabelEditEnd();
    LUM_DECLARE_MESSAGE_MAP()

private:
    // The text's refusal shown; true when the text may name a row.
    bool AcceptsName(const CString& text, bool newRow);
};
