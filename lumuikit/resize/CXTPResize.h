// CXTPResize: the anchor bookkeeping of a window whose children follow its
// size. Each registered child has two anchor points, one for its top-left
// and one for its bottom-right corner; each point gives, per axis, the
// fraction (0 to 1) of the holder's growth that the corner moves by. (0, 0)
// keeps a corner where it is, (1, 1) moves it with the holder's
// bottom-right corner, (0.5, 0) keeps it centred horizontally.
//
// The holder (a dialog, form view, property page or any window) mixes this
// class in, calls Init once its children exist and Size on every WM_SIZE.
// It also keeps the holder's minimum size (the size at Init: the template's
// size for a dialog), a size grip for a resizable top-level window, and the
// holder's placement in the profile by section (ResizePlacement.h).
//
// The layout rule, for a child registered (or reset) while the holder's
// laid-out size was S0 with rectangle R0, at a new laid-out size S:
//   left   = R0.left   + round(topLeft.x     * (S.cx - S0.cx))
//   top    = R0.top    + round(topLeft.y     * (S.cy - S0.cy))
//   right  = R0.right  + round(bottomRight.x * (S.cx - S0.cx))
//   bottom = R0.bottom + round(bottomRight.y * (S.cy - S0.cy))
// so a layout depends only on the size, never on the sizes passed before.
#pragma once

#include "lummfc/gdi/CGeometry.h"
#include "lumstrings/strings/CString.h"
#include "platform/window/WinDef.h"

#include <memory>
#include <vector>

class CWnd;
class CXTPResizeGrip;

// One anchor point: per axis, the fraction of the growth a corner follows.
class CXTPResizePoint {
public:
    CXTPResizePoint() = default;
    CXTPResizePoint(float cx, float cy) : x(cx), y(cy) {}

    float x = 0.0f;
    float y = 0.0f;
};

// The kit's resize options (the constructors' flags; 0 is the usual set).
enum XTPResizeFlags : UINT {
    xtpResizeNoSizeGrip = 0x0001,    // no size grip in the corner
    xtpResizeNoMinSize = 0x0002,     // the holder may shrink below its first size
    xtpResizeNoHorizontal = 0x0004,  // the width stays the first width
    xtpResizeNoVertical = 0x0008,    // the height stays the first height
};

class CXTPResize {
public:
    CXTPResize(CWnd* pWnd, UINT nFlags = 0);
    virtual ~CXTPResize();
    CXTPResize(const CXTPResize&) = delete;
    CXTPResize& operator=(const CXTPResize&) = delete;

    // Anchors the child `nID` of the holder (or, with a window, that window,
    // wherever it sits) at its present rectangle. Registering a child again
    // replaces its anchors. FALSE when there is no such window.
    BOOL SetResize(UINT nID, const CXTPResizePoint& topLeft, const CXTPResizePoint& bottomRight);
    BOOL SetResize(UINT nID, HWND hWnd, const CXTPResizePoint& topLeft, const CXTPResizePoint& bottomRight);
    // Drops the anchors of child `nID`; FALSE when it had none.
    BOOL RemoveResize(UINT nID);
    // The child `nID` was moved by its owner: its present rectangle becomes
    // the one its anchors start from. FALSE when it has no anchors.
    BOOL ResetResizePos(UINT nID);

    // The holder's smallest (and, when set, largest) size; the first size by
    // default once Init ran. A zero extent means no bound on that axis.
    void SetMinSize(CSize size) { m_szMin = size; }
    CSize GetMinSize() const { return m_szMin; }
    void SetMaxSize(CSize size) { m_szMax = size; }
    CSize GetMaxSize() const { return m_szMax; }
    UINT GetFlags() const { return m_nFlags; }

    // Placement by profile section: SavePlacement stores the holder's
    // rectangle and state; LoadPlacement restores a stored one (a rectangle
    // off every monitor comes back onto the primary work area); FALSE when
    // nothing whole is stored, leaving the holder as it is.
    // AutoLoadPlacement loads and remembers the section, so the holder
    // saves its placement there when it is destroyed.
    BOOL SavePlacement(LPCWSTR pszSection);
    BOOL LoadPlacement(LPCWSTR pszSection);
    BOOL AutoLoadPlacement(LPCWSTR pszSection);

    // The resize set-up: the holder's present size becomes its first and
    // (unless the flags say otherwise) minimum size, and the size grip is
    // made. Runs once; later calls do nothing.
    virtual void Init();
    // Lays the anchored children out for the holder's present size.
    void Size();

protected:
    // Init with the size the holder's children are laid out for now (a
    // form view's or a page's template size, whatever its window's size).
    void InitAt(CSize first);
    // The size the children are laid out for: the holder's client size,
    // held at the first size on an axis the flags fix, and for a holder
    // that scrolls (a form view) never below the first size.
    CSize LayoutSize() const;
    // The clamp of a holder's new window size to its bounds (the holder's
    // WM_WINDOWPOSCHANGING); the holder's WM_GETMINMAXINFO is asked first,
    // so a derived minimum takes part.
    void ClampWindowPos(WINDOWPOS* pos) const;
    // The bounds of a holder's WM_GETMINMAXINFO.
    void FillMinMaxInfo(MINMAXINFO* info) const;
    // WM_DESTROY of the holder: the placement goes to the remembered section.
    void SaveAutoPlacement();

    bool IsInitialised() const { return m_bInitialised; }
    // Where the holder's content origin sits in its client area: (0, 0),
    // or minus the scroll position of a holder that scrolls.
    virtual CPoint GetLayoutOffset() const { return CPoint(0, 0); }
    // Set by a holder that scrolls when it is smaller than its first size.
    bool m_bScrollsBelowFirstSize = false;

private:
    struct Item {
        UINT id = 0;
        HWND hwnd = nullptr;
        CXTPResizePoint topLeft;
        CXTPResizePoint bottomRight;
        CRect origin;      // in its parent's client coordinates, less the layout offset
        CSize originSize;  // the holder's layout size when origin was taken
        bool beforeInit = false;  // taken before Init: at the first size
    };

    HWND Holder() const;
    Item* FindItem(UINT nID);
    // The window's rectangle in its parent's client coordinates.
    static CRect RectInParent(HWND hwnd);
    // Takes the item's present rectangle as its origin.
    void TakeOrigin(Item& item);
    void PlaceGrip();

    CWnd* m_pWnd;
    UINT m_nFlags;
    bool m_bInitialised = false;
    CSize m_szFirst;
    CSize m_szLast;
    CSize m_szMin;
    CSize m_szMax;
    std::vector<Item> m_items;
    std::unique_ptr<CXTPResizeGrip> m_pGrip;
    CString m_strAutoSection;
};
