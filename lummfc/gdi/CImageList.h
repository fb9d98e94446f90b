// CImageList: a list of equal-sized images (tree and list icons, toolbar
// buttons, tab images) cut from bitmaps, each with its mask, and drawn
// through a DC; and the one drag image of the process (BeginDrag ...
// EndDrag) that a tree or list drag shows under the pointer.
//
// Images are kept as 32-bit straight-alpha pixels (B, G, R, A, top-down).
// A mask colour (ILC_MASK) makes its pixels transparent; without ILC_COLOR32
// or when the bitmap carries no alpha, the other pixels are opaque. The
// handle (HIMAGELIST) names the list's data while the list lives, so
// controls may keep it and find the list again through FromHandle.
//
// The drag image is a layered, caption-less top-level window showing the
// image half transparent, moved with the pointer in screen coordinates.
#pragma once

#include "lummfc/gdi/CBitmap.h"
#include "lummfc/gdi/CGeometry.h"

#include <cstdint>
#include <memory>
#include <vector>

struct _IMAGELIST;
using HIMAGELIST = _IMAGELIST*;

enum : UINT {
    ILC_MASK = 0x0001,
    ILC_COLOR = 0x0000,
    ILC_COLOR4 = 0x0004,
    ILC_COLOR8 = 0x0008,
    ILC_COLOR16 = 0x0010,
    ILC_COLOR24 = 0x0018,
    ILC_COLOR32 = 0x0020,
};
// Draw styles. ILD_FOCUS blends a quarter, ILD_SELECTED half of the
// highlight colour (COLOR_HIGHLIGHT) over the image; ILD_MASK draws the
// mask alone (black where the image shows, white where it is transparent).
enum : UINT {
    ILD_NORMAL = 0x0000,
    ILD_TRANSPARENT = 0x0001,
    ILD_BLEND25 = 0x0002,
    ILD_FOCUS = 0x0002,
    ILD_BLEND50 = 0x0004,
    ILD_SELECTED = 0x0004,
    ILD_BLEND = 0x0004,
    ILD_MASK = 0x0010,
    ILD_IMAGE = 0x0020,
};
inline constexpr COLORREF CLR_NONE = 0xFFFFFFFF;
inline constexpr COLORREF CLR_DEFAULT = 0xFF000000;

struct IMAGEINFO {
    HBITMAP hbmImage;
    HBITMAP hbmMask;
    int Unused1;
    int Unused2;
    RECT rcImage;
};

class CWnd;

class CImageList {
public:
    CImageList() = default;
    ~CImageList();
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    HIMAGELIST m_hImageList = nullptr;
    operator HIMAGELIST() const { return m_hImageList; }
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    // The list that owns the handle, null for none.
    static CImageList* FromHandle(HIMAGELIST list);

    // The images' size and kind; `initial` and `grow` are kept for the
    // callers' sake and do not limit the list.
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    BOOL DeleteImageList();
    // Cuts the bitmap into images of the list's width, left to right, and
    // appends the whole ones; with the mask flag, pixels of the mask colour
    // (RGB, 0x00BBGGRR) become transparent. The first new index, or -1
    // (also for a bitmap narrower than one image).
    int Add(const CBitmap& bitmap, COLORREF mask);
    int Add(CBitmap* bitmap, COLORREF mask) { return bitmap ? Add(*bitmap, mask) : -1; }
    // With a monochrome-style mask bitmap: its non-black pixels mark the
    // transparent ones (a null mask keeps every pixel).
    int Add(CBitmap* bitmap, CBitmap* mask);
    // An icon made by plat::CreateIconFromPixels, scaled to the list's size
    // by nearest pixel when it differs.
    int Add(HICON icon);
    BOOL Replace(int index, CBitmap* bitmap, CBitmap* mask);
    int Replace(int index, HICON icon);
    // Removes one image, or every image for -1.
    BOOL Remove(int index);
    // Grows with transparent images or cuts the list to count.
    BOOL SetImageCount(UINT count);
    // A new icon of image index (the caller destroys it), null for none.
    HICON ExtractIcon(int index) const;

    int GetImageCount() const;
    bool IsCreated() const { return m_hImageList != nullptr; }
    UINT GetFlags() const;
    int GetWidth() const;
    int GetHeight() const;
    BOOL GetIconSize(int* cx, int* cy) const;
    BOOL GetImageInfo(int index, IMAGEINFO* info) const;
    COLORREF SetBkColor(COLORREF colour);
    COLORREF GetBkColor() const;
    // The pixels of image i (cx × cy × 4, straight alpha), or null.
    const uint8_t* GetImagePixels(int index) const;

    // Draws image index with its top-left at point: ILD_NORMAL over the
    // list's background colour when it has one (CLR_NONE: as
    // ILD_TRANSPARENT), ILD_TRANSPARENT through the mask and alpha, the
    // blend styles over that, ILD_MASK the mask alone.
    BOOL Draw(CDC* dc, int index, POINT point, UINT style) const;
    BOOL DrawEx(CDC* dc, int index, POINT point, SIZE size, COLORREF background, COLORREF foreground,
                UINT style) const;

    // The drag image: image index with its hot spot (the point of the
    // image that follows the pointer).
    BOOL BeginDrag(int index, CPoint hotSpot);
    static void EndDrag();
    // Shows the drag image at point, in the client coordinates of the lock
    // window (screen coordinates for a null one).
    static BOOL DragEnter(HWND lock, CPoint point);
    static BOOL DragEnter(CWnd* lock, CPoint point);
    static BOOL DragLeave(HWND lock);
    static BOOL DragLeave(CWnd* lock);
    // Moves it, in the coordinates DragEnter was given.
    static BOOL DragMove(CPoint point);
    static BOOL DragShowNolock(BOOL show);
    // The list that holds the drag image (null when no drag runs), and
    // the pointer's position and hot spot.
    static CImageList* GetDragImage(POINT* point, POINT* hotSpot);
    // The drag image's window (null when hidden or no drag runs): tests
    // look at where and what it shows.
    static HWND GetDragWindow();

private:
    struct Data;
    Data* DataOf() const;
};

// The handle forms the controls call.
int ImageList_GetImageCount(HIMAGELIST list);
BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy);
BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style);
