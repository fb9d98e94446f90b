// The drawing helpers the tree-list control and its pop-up windows share:
// CTreeListDC, an off-screen context over a target that draws only the
// target's clip box and copies it back when destroyed, and
// CTreeListResource, the scope under which the control's classes register
// and its pictures and cursors load from this library's resources.
#pragma once

#include "lummfc/gdi/CBitmap.h"
#include "lummfc/gdi/CDC.h"

#include <cstdint>

// The width of one picture slot of a row (item image, check box), which
// painting and hit testing both step by.
inline constexpr int kTreeListSlot = 16;

class CTreeListDC : public CDC {
public:
    // Callers draw with the target's coordinates; only the clip box is
    // kept off screen. A printer context is drawn into directly.
    explicit CTreeListDC(CDC* target);
    ~CTreeListDC() override;
    CTreeListDC(const CTreeListDC&) = delete;
    CTreeListDC& operator=(const CTreeListDC&) = delete;

    // The box being drawn (target coordinates).
    const CRect& GetClip() const { return m_clip; }
    // False when the target is drawn into directly.
    bool IsOffScreen() const { return m_offScreen; }
    // The context that callers draw into: this one off screen, else the
    // target itself.
    CDC* Drawing() { return m_offScreen ? this : m_target; }

private:
    CDC* m_target;
    CRect m_clip;
    CBitmap m_bitmap;
    CBitmap* m_oldBitmap = nullptr;
    bool m_offScreen = false;
};

class CTreeListResource {
public:
    CTreeListResource();
    ~CTreeListResource();
    CTreeListResource(const CTreeListResource&) = delete;
    CTreeListResource& operator=(const CTreeListResource&) = delete;

    // The library's module for the control's cursors (registered once).
    static HINSTANCE Module();

private:
    HINSTANCE m_previous;
};

// The control's cursor ids.
constexpr int TL_IDC_BUTTON = 3009;
constexpr int TL_IDC_CHECK = 3010;
constexpr int TL_IDC_DROP = 3012;
constexpr int TL_IDC_LOCK = 3014;
constexpr int TL_IDC_DIVIDER = 3015;
constexpr int TL_IDC_DIVIDER_HIDDEN = 3016;
constexpr int TL_IDC_NODROP = 3017;
// The control's pictures.
constexpr int TL_IDB_BK_DISABLED = 3002;
constexpr int TL_IDB_BK = 3003;
constexpr int TL_IDB_CHECKS = 3004;
constexpr int TL_IDB_HEADER_IMAGES = 3005;
constexpr int TL_IDB_SORT_ARROWS = 3006;
constexpr int TL_IDB_ITEM_IMAGES = 3007;
constexpr int TL_IDB_LOCKS = 3008;

HCURSOR TreeListCursor(int id);

// Whether layered windows may be used; a test switch turns them off so the
// plain road is taken too.
bool TreeListLayeredAvailable();
void SetTreeListLayeredAvailable(bool available);
// Registers a window class of the default procedure once; false when that
// failed.
bool RegisterTreeListClass(LPCWSTR name, UINT style, int backgroundColour);
