// The kit's image manager: icons by command id, each in the widths it was
// given, with its hot, checked and disabled forms. Icons handed in are
// copied (the caller keeps and destroys its handle); the manager owns its
// copies. Command bars, docking panes and buttons draw their images from a
// manager (the process's shared one, XTPImageManager(), unless they own
// one).
//
// CXTPImageManagerIcon is one icon of one width: its pixels (32-bit straight
// alpha) for each state, drawn through a DC. The disabled form is made from
// the normal one when none is given: grey, at reduced opacity.
// LoadBitmapFromResource reads a PNG (or bitmap) resource into a bitmap.
#pragma once

#include "lummfc/gdi/CBitmap.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CImageList.h"
#include "lumstrings/strings/CString.h"

#include <map>
#include <memory>
#include <vector>

enum XTPImageState {
    xtpImageNormal,
    xtpImageDisabled,
    xtpImageHot,
    xtpImageChecked,
    xtpImagePressed,
};

class CXTPImageManager;

class CXTPImageManagerIcon {
public:
    CXTPImageManagerIcon(UINT nID, int nWidth, int nHeight);
    ~CXTPImageManagerIcon();
    CXTPImageManagerIcon(const CXTPImageManagerIcon&) = delete;
    CXTPImageManagerIcon& operator=(const CXTPImageManagerIcon&) = delete;

    UINT GetID() const { return m_nID; }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    CSize GetExtent() const { return CSize(m_nWidth, m_nHeight); }

    // Copies the icon's pixels as the normal form; FALSE for a handle that
    // is no icon (nothing changes then).
    BOOL SetIcon(HICON hIcon);
    BOOL SetHotIcon(HICON hIcon);
    BOOL SetCheckedIcon(HICON hIcon);
    BOOL SetDisabledIcon(HICON hIcon);
    BOOL SetPressedIcon(HICON hIcon);
    // The form for a state as a new icon handle the caller destroys; a
    // missing form falls back (hot, checked and pressed to normal, disabled
    // to the made disabled form); null when the icon has no pixels.
    HICON CreateIcon(XTPImageState imageState = xtpImageNormal) const;
    // A form from straight-alpha pixels of any size (scaled to the icon's).
    BOOL SetFormFromPixels(const uint8_t* bgra, int width, int height, XTPImageState imageState);
    // Whether a form of that state was given (or made).
    BOOL HasState(XTPImageState imageState) const;

    // Makes the disabled form from the normal one: each pixel's grey
    // level moved toward light (clrDisabledLight) or, for
    // CreateDisabledIconDrak, toward dark (clrDisabledDark); -1 takes the
    // kit's default shade. Replaces a disabled form given before.
    void CreateDisabledIcon(COLORREF clrDisabledLight = COLORREF(-1), COLORREF clrDisabledDark = COLORREF(-1));
    void CreateDisabledIconDrak(COLORREF clrDisabledLight = COLORREF(-1), COLORREF clrDisabledDark = COLORREF(-1));

    // Draws the state's form with its top-left corner at pt, scaled to
    // szIcon when given (cx > 0).
    void Draw(CDC* pDC, CPoint pt, XTPImageState imageState = xtpImageNormal, CSize szIcon = CSize(0, 0)) const;

    // Reads a PNG resource (type "PNG", else RT_BITMAP) from the resource
    // chain into a new bitmap the caller owns (attach it to a CBitmap);
    // *pbAlphaBitmap tells whether any pixel is not opaque. Null when no
    // such resource exists or its bytes are no picture.
    static HBITMAP LoadBitmapFromResource(LPCWSTR lpszResource, BOOL* pbAlphaBitmap);
    static HBITMAP LoadBitmapFromResource(UINT nIDResource, BOOL* pbAlphaBitmap);

private:
    // Straight-alpha B, G, R, A pixels, m_nWidth × m_nHeight, or empty.
    using Pixels = std::vector<uint8_t>;
    friend class CXTPImageManager;
    // Takes pixels of another size, scaled to the icon's by nearest pixel.
    void TakePixels(const uint8_t* bgra, int width, int height, int stride, XTPImageState imageState);
    const Pixels* FormFor(XTPImageState imageState) const;
    void MakeDisabled(bool dark, COLORREF clrShade);

    Pixels& FormSlot(XTPImageState imageState);
    void ForgetDrawn();
    // The forms as drawn made again at the next draw, a made disabled form
    // made again as it was.
    void Refresh();

    UINT m_nID;
    int m_nWidth;
    int m_nHeight;
    Pixels m_normal, m_hot, m_checked, m_disabled, m_pressed;
    bool m_disabledMade = false;
    bool m_disabledDark = false;
    COLORREF m_disabledShade = COLORREF(-1);
    // Icons of the forms as drawn, made on first draw (index: XTPImageState).
    mutable HICON m_drawn[5] = {};
};

class CXTPImageManager {
public:
    CXTPImageManager();
    ~CXTPImageManager();
    CXTPImageManager(const CXTPImageManager&) = delete;
    CXTPImageManager& operator=(const CXTPImageManager&) = delete;

    // Copies the icon as the form of `imageState` of command nIDCommand at
    // its width (szIcon.cx when given, else the icon's own); FALSE for a
    // handle that is no icon.
    BOOL SetIcon(HICON hIcon, UINT nIDCommand, CSize szIcon = CSize(0, 0), XTPImageState imageState = xtpImageNormal);
    // Image i of the list (or of the bitmap cut into cells of szIcon) as
    // the icon of pCommands[i], or of id i when pCommands is null; FALSE
    // when the list or bitmap has fewer images than nCount.
    BOOL SetIcons(CImageList& imageList, const UINT* pCommands, int nCount, CSize szIcon,
                  XTPImageState imageState = xtpImageNormal);
    BOOL SetIcons(CBitmap& bmpIcons, const UINT* pCommands, int nCount, CSize szIcon,
                  XTPImageState imageState = xtpImageNormal, COLORREF clrMask = CLR_NONE);
    // The bitmap or PNG resource nIDResBitmap cut into cells of szIcon.
    BOOL SetIcons(UINT nIDResBitmap, const UINT* pCommands, int nCount, CSize szIcon,
                  XTPImageState imageState = xtpImageNormal, COLORREF clrMask = CLR_NONE);

    // The cells of a picture's bytes (PNG or another format the codecs
    // read), as the icons of pCommands[i], decoded only when one of those
    // commands' icons is first asked for (or another set touches one):
    // toolbars hand their strips over at start-up, while most of them are
    // hidden. The bytes must outlive the manager (a linked resource).
    // Cells are szIcon.cx wide (the picture's height when 0); a picture
    // with fewer cells gives its cells to the first commands. FALSE (and
    // nothing kept) for a null picture or command list or a bad count.
    BOOL SetIconsOnDemand(const void* data, size_t size, const UINT* pCommands, int nCount, CSize szIcon = CSize(0, 0));

    // The icon of the command whose width is nWidth, else the nearest
    // wider one, else the widest narrower; null when the command has none.
    CXTPImageManagerIcon* GetImage(UINT nIDCommand, int nWidth = 16) const;
    BOOL Lookup(UINT nIDCommand) const;
    void RemoveIcon(UINT nIDCommand);
    void RemoveAll();
    // Shows every image afresh (after a new skin or theme): each icon's
    // forms as drawn are made again at their next draw, and the disabled
    // forms the manager made are made again from the normal ones; given
    // forms and pictures still waiting to be decoded stay as they are.
    void RefreshAll();
    // The number of commands with an icon.
    int GetCount() const;
    BOOL IsEmpty() const { return GetCount() == 0; }

    // The mask colour for bitmaps with no alpha (magenta by default).
    COLORREF GetMaskColor() const { return m_clrMask; }
    void SetMaskColor(COLORREF clrMask) { m_clrMask = clrMask; }

private:
    CXTPImageManagerIcon* IconFor(UINT nIDCommand, int nWidth, int nHeight);
    BOOL CutStrip(CBitmap& bmpIcons, const UINT* pCommands, int nCount, CSize szIcon, XTPImageState imageState,
                  COLORREF clrMask);
    // Decodes every waiting picture that holds an icon of the command (all
    // of them for 0), oldest first, so a later set of the command wins.
    void Resolve(UINT nIDCommand, bool bAll = false) const;
    void ResolveCommands(const UINT* pCommands, int nCount);

    // A picture waiting to be decoded: its bytes, cell width (0: its
    // height) and the command of each cell.
    struct Waiting {
        const void* data;
        size_t size;
        int cellWidth;
        std::vector<UINT> commands;
    };
    mutable std::vector<Waiting> m_waiting;

    // Command id -> width -> icon.
    std::map<UINT, std::map<int, std::unique_ptr<CXTPImageManagerIcon>>> m_icons;
    COLORREF m_clrMask;
};

// The process's shared image manager.
CXTPImageManager* XTPImageManager();
