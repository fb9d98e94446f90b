// The buttons at the right end of a row's value: the kit's "..." (id 100)
// and drop-down (id 101) buttons that the row's flags make, and any a row
// adds itself (its own ids, a caption, an icon, a tooltip). They are not
// windows: the view draws them over the selected row's value, finds the
// one under the mouse and hands a press to the row
// (CXTPPropertyGridItem::OnInplaceButtonDown). Each row owns its list.
#pragma once

#include "lummfc/gdi/CGeometry.h"
#include "lummfc/object/CCmdTarget.h"
#include "lumstrings/strings/CString.h"

#include <memory>
#include <vector>

class CXTPPropertyGridItem;

class CXTPPropertyGridInplaceButton : public CCmdTarget {
    LUM_DECLARE_DYNAMIC(CXTPPropertyGridInplaceButton)

public:
    explicit CXTPPropertyGridInplaceButton(UINT nID);

    UINT GetID() const { return m_nID; }
    CXTPPropertyGridItem* GetItem() const { return m_pItem; }
    CString GetCaption() const { return m_strCaption; }
    void SetCaption(const CString& strCaption) { m_strCaption = strCaption; }
    CString GetTooltip() const { return m_strTooltip; }
    void SetTooltip(const CString& strTooltip) { m_strTooltip = strTooltip; }
    // An image of the grid's image manager, -1 for none.
    int GetIconIndex() const { return m_nIconIndex; }
    void SetIconIndex(int nIconIndex) { m_nIconIndex = nIconIndex; }
    // Width in pixels; a captioned button grows to its text when drawn.
    int GetWidth() const { return m_nWidth; }
    void SetWidth(int nWidth) { m_nWidth = nWidth > 0 ? nWidth : 1; }
    BOOL IsHyperlink() const { return FALSE; }
    // Where the view last placed it (view coordinates); empty while hidden.
    CRect GetRect() const { return m_rcButton; }
    BOOL IsHot() const;
    BOOL IsPressed() const;

private:
    friend class CXTPPropertyGridInplaceButtons;
    friend class CXTPPropertyGridView;
    UINT m_nID;
    CXTPPropertyGridItem* m_pItem = nullptr;
    CString m_strCaption;
    CString m_strTooltip;
    int m_nIconIndex = -1;
    int m_nWidth = 15;
    CRect m_rcButton;
};

class CXTPPropertyGridInplaceButtons {
public:
    explicit CXTPPropertyGridInplaceButtons(CXTPPropertyGridItem* pItem) : m_pItem(pItem) {}
    ~CXTPPropertyGridInplaceButtons();
    CXTPPropertyGridInplaceButtons(const CXTPPropertyGridInplaceButtons&) = delete;
    CXTPPropertyGridInplaceButtons& operator=(const CXTPPropertyGridInplaceButtons&) = delete;

    // Takes the button (placed left of the kit's own); answers it. A
    // button whose id is already there replaces nothing: the new one is
    // deleted and the existing one answered.
    CXTPPropertyGridInplaceButton* AddButton(CXTPPropertyGridInplaceButton* pButton);
    void Remove(UINT nID);
    void RemoveAll();
    int GetCount() const { return static_cast<int>(m_buttons.size()); }
    // Left to right; null outside the list.
    CXTPPropertyGridInplaceButton* GetAt(int nIndex) const;
    CXTPPropertyGridInplaceButton* Find(UINT nID) const;

private:
    CXTPPropertyGridItem* m_pItem;
    std::vector<std::unique_ptr<CXTPPropertyGridInplaceButton>> m_buttons;
};
