// CXTPHeaderCtrl: the kit's column header. It subclasses a list's header
// (the list's child with id 0) or is created on its own, keeps which
// column shows the sort arrow and in which direction, and draws its items
// in the kit's look: faces, dividers, the sort arrow, the item image
// after the bitmap margin. Hit testing, tracking and the notifications
// stay the framework header's.
#pragma once

#include "lummfc/controls/CHeaderCtrl.h"

class CXTPHeaderCtrl : public CHeaderCtrl {
    LUM_DECLARE_DYNAMIC(CXTPHeaderCtrl)

public:
    CXTPHeaderCtrl();
    ~CXTPHeaderCtrl() override;

    // Shows the sort arrow on a column (-1: on none) pointing up for an
    // ascending sort; the other columns lose theirs.
    void SetSortImage(int column, BOOL ascending);
    // The column with the sort arrow (-1 for none) and its direction.
    int GetSortedCol(BOOL* ascending = nullptr) const;
    BOOL GetAscending() const { return m_ascending; }
    // Whether the sort arrow is drawn at all (it is by default).
    void ShowSortArrow(BOOL show);
    // Pixels between an item's edge and its image (HDM_SETBITMAPMARGIN).
    int SetBitmapMargin(int margin);
    int GetBitmapMargin() const { return m_bitmapMargin; }
    // The kit theme by number; the header draws the light or the dark
    // face of the tab themes (13 dark, else light).
    void SetTheme(int theme);
    int GetTheme() const { return m_theme; }

    // The text or image of one item in the kit's look; a derived header
    // may draw its own items.
    virtual void DrawItem(CDC* dc, int index, const CRect& rect, BOOL pressed);

protected:
    void OnPaint();
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LUM_DECLARE_MESSAGE_MAP()

private:
    int m_sortedColumn = -1;
    BOOL m_ascending = TRUE;
    BOOL m_showSortArrow = TRUE;
    int m_bitmapMargin = 3;
    int m_theme = 0;
    int m_pressed = -1;
};
