// Galleries: CXTPControlGalleryItems, a counted collection of items that
// several galleries may share (a toolbar's combo and the mini toolbar's
// show the same fonts); CXTPControlGalleryItem, one item (a caption, an
// id, data, or a label heading a section); CXTPControlGallery, the
// control (type 10) that shows a collection as rows of the item size and
// executes the item clicked (its id, or the gallery's with the item
// selected).
#pragma once

#include "lumuikit/commandbars/CXTPControl.h"

#include <vector>

class CXTPControlGallery;
class CXTPControlGalleryItems;

class CXTPControlGalleryItem : public CCmdTarget {
public:
    CXTPControlGalleryItem();
    ~CXTPControlGalleryItem() override;

    void InternalAddRef() { ++m_nRefs; }
    void InternalRelease();

    int GetID() const { return m_nId; }
    void SetID(int nId) { m_nId = nId; }
    CString GetCaption() const { return m_strCaption; }
    void SetCaption(LPCWSTR lpszCaption) { m_strCaption = lpszCaption ? lpszCaption : u""; }
    CString GetToolTip() const { return m_strToolTip; }
    void SetToolTip(LPCWSTR lpszToolTip) { m_strToolTip = lpszToolTip ? lpszToolTip : u""; }
    DWORD_PTR GetData() const { return m_dwData; }
    void SetData(DWORD_PTR dwData) { m_dwData = dwData; }
    BOOL IsLabel() const { return m_bLabel; }
    BOOL GetEnabled() const { return m_bEnabled; }
    void SetEnabled(BOOL bEnabled) { m_bEnabled = bEnabled; }
    int GetIndex() const;
    CXTPControlGalleryItems* GetItems() const { return m_pItems; }

    // ---- virtual, in this order ----
    // The item's size (its collection's item size; a label is one text
    // row across the gallery).
    virtual CSize GetSize();
    // Draws the item in rcItem of pGallery.
    virtual void Draw(CDC* pDC, CXTPControlGallery* pGallery, CRect rcItem, BOOL bEnabled, BOOL bSelected,
                      BOOL bPressed, BOOL bChecked);

protected:
    friend class CXTPControlGalleryItems;
    int m_nRefs = 1;
    int m_nId = 0;
    CString m_strCaption;
    CString m_strToolTip;
    DWORD_PTR m_dwData = 0;
    BOOL m_bLabel = FALSE;
    BOOL m_bEnabled = TRUE;
    CXTPControlGalleryItems* m_pItems = nullptr;
};

class CXTPControlGalleryItems : public CCmdTarget {
public:
    // A new collection under the id with one reference, the caller's.
    static CXTPControlGalleryItems* CreateItems(CXTPCommandBars* pCommandBars, int nId);
    ~CXTPControlGalleryItems() override;

    void InternalAddRef() { ++m_nRefs; }
    void InternalRelease();

    int GetID() const { return m_nId; }
    // Items: a plain one (caption, id), one the caller made (its
    // reference handed over) at nIndex (-1: the end), or a label.
    CXTPControlGalleryItem* AddItem(LPCWSTR lpszCaption, int nId = -1);
    CXTPControlGalleryItem* AddItem(CXTPControlGalleryItem* pItem, int nId = -1);
    CXTPControlGalleryItem* InsertItem(int nIndex, CXTPControlGalleryItem* pItem, int nId = -1);
    CXTPControlGalleryItem* AddLabel(LPCWSTR lpszCaption);
    void Remove(int nIndex);
    void RemoveAll();
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    CXTPControlGalleryItem* GetItem(int nIndex) const;
    CSize GetItemSize() const { return m_szItem; }
    void SetItemSize(CSize szItem) { m_szItem = szItem; }

private:
    CXTPControlGalleryItems() = default;
    int m_nRefs = 1;
    int m_nId = 0;
    CSize m_szItem{20, 20};
    std::vector<CXTPControlGalleryItem*> m_items;
};

class CXTPControlGallery : public CXTPControl {
    LUM_DECLARE_DYNCREATE(CXTPControlGallery)
public:
    CXTPControlGallery();
    ~CXTPControlGallery() override;

    // The items shown (a reference taken; null shows none).
    void SetItems(CXTPControlGalleryItems* pItems);
    CXTPControlGalleryItems* GetItems() const { return m_pItems; }
    void ShowLabels(BOOL bShowLabels) { m_bShowLabels = bShowLabels; }
    BOOL IsShowLabels() const { return m_bShowLabels; }
    void SetControlSize(CSize size);
    // The item last chosen or selected, -1 for none.
    int GetSelectedItem() const { return m_nSelected; }
    void SetSelectedItem(int nItem) { m_nSelected = nItem; }
    // The item under a point of the bar's client area, or -1.
    int HitTestItem(CPoint point) const;
    // An item's rectangle in the bar's client area (the rows from the top).
    CRect GetItemRect(int nItem) const;

    CSize GetSize(CDC* pDC) override;
    void Draw(CDC* pDC) override;
    void OnClick(BOOL bKeyboard = FALSE, CPoint pt = CPoint(0, 0)) override;
    void Copy(CXTPControl* pControl, BOOL bRecursive = FALSE) override;

protected:
    CXTPControlGalleryItems* m_pItems = nullptr;
    BOOL m_bShowLabels = TRUE;
    int m_nSelected = -1;
};
