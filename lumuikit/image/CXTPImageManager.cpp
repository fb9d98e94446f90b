// The image manager and its icons.
//
// An icon keeps each form as its own copy of straight-alpha pixels at the
// icon's size; a form handed in at another size is scaled by nearest
// pixel. Drawing goes through an icon handle made from the form on first
// use and kept until the form changes.
#include "lumuikit/image/CXTPImageManager.h"

#include "lummfc/resource/ResourceModule.h"
#include "platform/debug/KeptForever.h"
#include "platform/window/Icon.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr COLORREF kDefaultLightShade = RGB(255, 255, 255);
constexpr COLORREF kDefaultDarkShade = RGB(48, 48, 48);

// Nearest-pixel copy of a source of any size into width × height.
std::vector<uint8_t> ScaledPixels(const uint8_t* bgra, int sourceWidth, int sourceHeight, int stride, int width,
                                  int height)
{
    // Integer division picks the source pixel at or before the exact spot. Going from 32 to 16
    // wide, x = 5 reads source column 5 * 32 / 16 = 10; going from 16 to 32 wide it reads column
    // 2. The last index stays below the source side, because (width - 1) * sourceWidth / width is
    // less than sourceWidth. The stride is in bytes, so one cell can be read out of a wider
    // picture.
    std::vector<uint8_t> out(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        const int sy = y * sourceHeight / height;
        for (int x = 0; x < width; ++x) {
            const int sx = x * sourceWidth / width;
            std::memcpy(&out[(static_cast<size_t>(y) * width + x) * 4],
                        bgra + static_cast<size_t>(sy) * stride + static_cast<size_t>(sx) * 4, 4);
        }
    }
    return out;
}

// The range of an accepted side. The setters also use it to tell whether a size was given: a side
// of 0, the default, fails the test and the source's own size is taken instead.
bool ValidSide(int side)
{
    return side >= 1 && side <= 256;
}

// The id of image i: the caller's, or the index itself without a list.
UINT CommandOf(const UINT* pCommands, int i)
{
    return pCommands != nullptr ? pCommands[i] : static_cast<UINT>(i);
}

}  // namespace

// ---- one icon ----

CXTPImageManagerIcon::CXTPImageManagerIcon(UINT nID, int nWidth, int nHeight)
    : m_nID(nID), m_nWidth(std::clamp(nWidth, 1, 256)), m_nHeight(std::clamp(nHeight, 1, 256))
{
}

CXTPImageManagerIcon::~CXTPImageManagerIcon()
{
    ForgetDrawn();
}

// Destroys the handles of all five states and nulls each slot, so that the next Draw makes a new
// one and no handle is destroyed twice.
void CXTPImageManagerIcon::ForgetDrawn()
{
    for (HICON& icon : m_drawn) {
        if (icon != nullptr)
            ::DestroyIcon(icon);
        icon = nullptr;
    }
}

void CXTPImageManagerIcon::Refresh()
{
    ForgetDrawn();
    // Only a disabled form computed here is computed again, from the current normal pixels and
    // with the tone and shade of last time. One handed in by a caller has m_disabledMade false and
    // stays.
    if (m_disabledMade)
        MakeDisabled(m_disabledDark, m_disabledShade);
}

CXTPImageManagerIcon::Pixels& CXTPImageManagerIcon::FormSlot(XTPImageState imageState)
{
    switch (imageState) {
    case xtpImageDisabled:
        return m_disabled;
    case xtpImageHot:
        return m_hot;
    case xtpImageChecked:
        return m_checked;
    case xtpImagePressed:
        return m_pressed;
    // The normal form, and also the answer for a value outside the enumeration, so there is always
    // a slot to refer to.
    default:
        return m_normal;
    }
}

void CXTPImageManagerIcon::TakePixels(const uint8_t* bgra, int width, int height, int stride,
                                      XTPImageState imageState)
{
    FormSlot(imageState) = ScaledPixels(bgra, width, height, stride, m_nWidth, m_nHeight);
    // A disabled form handed in is no longer a made one: from here on Refresh leaves it alone and
    // a new normal form does not clear it.
    if (imageState == xtpImageDisabled)
        m_disabledMade = false;
    // A made disabled form follows a new normal one.
    if (imageState == xtpImageNormal && m_disabledMade)
        m_disabled.clear();
    // All five handles go, not just the one for imageState. A state without a form of its own has
    // the normal picture cached under its own index, which would go stale when the normal form
    // changes.
    ForgetDrawn();
}

namespace {

// Shared by the five setters below. Every test comes before the icon is touched, so a refused
// handle leaves its forms as they were.
BOOL SetIconForm(CXTPImageManagerIcon& icon, HICON hIcon, XTPImageState imageState)
{
    plat::IconPixels pixels;
    if (hIcon == nullptr || !plat::GetIconPixels(hIcon, pixels) || !ValidSide(pixels.width) ||
        !ValidSide(pixels.height))
        return FALSE;
    return icon.SetFormFromPixels(pixels.bgra.data(), pixels.width, pixels.height, imageState);
}

}  // namespace

// Takes rows without padding, width * 4 bytes each. The caller must supply width * height * 4
// bytes and sides of at least 1.
BOOL CXTPImageManagerIcon::SetFormFromPixels(const uint8_t* bgra, int width, int height, XTPImageState imageState)
{
    TakePixels(bgra, width, height, width * 4, imageState);
    return TRUE;
}

BOOL CXTPImageManagerIcon::SetIcon(HICON hIcon)
{
    return SetIconForm(*this, hIcon, xtpImageNormal);
}

BOOL CXTPImageManagerIcon::SetHotIcon(HICON hIcon)
{
    return SetIconForm(*this, hIcon, xtpImageHot);
}

BOOL CXTPImageManagerIcon::SetCheckedIcon(HICON hIcon)
{
    return SetIconForm(*this, hIcon, xtpImageChecked);
}

BOOL CXTPImageManagerIcon::SetDisabledIcon(HICON hIcon)
{
    return SetIconForm(*this, hIcon, xtpImageDisabled);
}

BOOL CXTPImageManagerIcon::SetPressedIcon(HICON hIcon)
{
    return SetIconForm(*this, hIcon, xtpImagePressed);
}

// Looks at the slot alone, with no fallback and without making anything. The disabled state
// therefore answers FALSE until a form is given or FormFor has made one.
BOOL CXTPImageManagerIcon::HasState(XTPImageState imageState) const
{
    return !const_cast<CXTPImageManagerIcon*>(this)->FormSlot(imageState).empty();
}

// Chooses the pixels for a state: its own form, else the normal one, else null. A missing disabled
// form is made here on first request, which is why a const method writes to the icon. The pointer
// refers to the icon's own storage, so it must not be kept across a change of form.
const CXTPImageManagerIcon::Pixels* CXTPImageManagerIcon::FormFor(XTPImageState imageState) const
{
    auto* self = const_cast<CXTPImageManagerIcon*>(this);
    if (imageState == xtpImageDisabled && m_disabled.empty() && !m_normal.empty())
        self->MakeDisabled(false, COLORREF(-1));
    const Pixels& form = self->FormSlot(imageState);
    if (!form.empty())
        return &form;
    return m_normal.empty() ? nullptr : &m_normal;
}

// Makes a new handle on each call and never gives out one from m_drawn, so the caller can destroy
// it without upsetting later draws.
HICON CXTPImageManagerIcon::CreateIcon(XTPImageState imageState) const
{
    const Pixels* form = FormFor(imageState);
    return form != nullptr ? plat::CreateIconFromPixels(m_nWidth, m_nHeight, form->data()) : nullptr;
}

void CXTPImageManagerIcon::MakeDisabled(bool dark, COLORREF clrShade)
{
    if (m_normal.empty())
        return;
    const COLORREF shade = clrShade != COLORREF(-1) ? clrShade : dark ? kDefaultDarkShade : kDefaultLightShade;
    // Each pixel's grey level, moved half way to the shade; the light form
    // is also a little transparent, so it reads as inactive on any face.
    m_disabled.resize(m_normal.size());
    for (size_t i = 0; i + 3 < m_normal.size(); i += 4) {
        // The weights for blue, green and red add up to 100, so grey stays within 0 to 255, and so
        // does its mean with the shade. Opaque pure red gives 255 * 30 / 100 = 76. With the
        // default light shade each channel becomes (76 + 255) / 2 = 165 and alpha 255 * 3 / 4 =
        // 191; with the default dark shade each becomes (76 + 48) / 2 = 62 and alpha stays 255.
        const int grey = (m_normal[i] * 11 + m_normal[i + 1] * 59 + m_normal[i + 2] * 30) / 100;
        m_disabled[i] = static_cast<uint8_t>((grey + GetBValue(shade)) / 2);
        m_disabled[i + 1] = static_cast<uint8_t>((grey + GetGValue(shade)) / 2);
        m_disabled[i + 2] = static_cast<uint8_t>((grey + GetRValue(shade)) / 2);
        m_disabled[i + 3] = dark ? m_normal[i + 3] : static_cast<uint8_t>(m_normal[i + 3] * 3 / 4);
    }
    m_disabledMade = true;
    m_disabledDark = dark;
    // The shade is kept as it was passed, so -1 stays -1 and Refresh picks the default again.
    m_disabledShade = clrShade;
    // Only the disabled handle is stale, as no other form changed here.
    if (m_drawn[xtpImageDisabled] != nullptr) {
        ::DestroyIcon(m_drawn[xtpImageDisabled]);
        m_drawn[xtpImageDisabled] = nullptr;
    }
}

void CXTPImageManagerIcon::CreateDisabledIcon(COLORREF clrDisabledLight, COLORREF)
{
    MakeDisabled(false, clrDisabledLight);
}

void CXTPImageManagerIcon::CreateDisabledIconDrak(COLORREF, COLORREF clrDisabledDark)
{
    MakeDisabled(true, clrDisabledDark);
}

void CXTPImageManagerIcon::Draw(CDC* pDC, CPoint pt, XTPImageState imageState, CSize szIcon) const
{
    if (pDC == nullptr)
        return;
    const Pixels* form = FormFor(imageState);
    if (form == nullptr)
        return;
    // A size equal to the icon's own counts as unscaled and so uses the cached handle. Any other
    // size is scaled, made into an icon and destroyed again on every draw.
    const bool scaled = szIcon.cx > 0 && szIcon.cy > 0 && (szIcon.cx != m_nWidth || szIcon.cy != m_nHeight);
    if (scaled) {
        if (!ValidSide(szIcon.cx) || !ValidSide(szIcon.cy))
            return;
        const std::vector<uint8_t> pixels =
            ScaledPixels(form->data(), m_nWidth, m_nHeight, m_nWidth * 4, szIcon.cx, szIcon.cy);
        HICON icon = plat::CreateIconFromPixels(szIcon.cx, szIcon.cy, pixels.data());
        pDC->DrawIcon(pt, icon);
        ::DestroyIcon(icon);
        return;
    }
    // The form drawn is the one FormFor chose (a missing hot form draws
    // the normal one), cached under the state asked for.
    HICON& cached = m_drawn[std::clamp<int>(imageState, 0, 4)];
    if (cached == nullptr)
        cached = plat::CreateIconFromPixels(m_nWidth, m_nHeight, form->data());
    pDC->DrawIcon(pt, cached);
}

namespace {

// The bytes of resource `name` of `type` along the resource chain.
bool FindResourceBytes(LPCWSTR name, LPCWSTR type, const void** data, DWORD* size)
{
    HINSTANCE module = AfxFindResourceHandle(name, type);
    HRSRC found = ::FindResourceW(module, name, type);
    if (found == nullptr)
        return false;
    HGLOBAL loaded = ::LoadResource(module, found);
    *data = loaded != nullptr ? ::LockResource(loaded) : nullptr;
    *size = ::SizeofResource(module, found);
    return *data != nullptr && *size > 0;
}

}  // namespace

HBITMAP CXTPImageManagerIcon::LoadBitmapFromResource(LPCWSTR lpszResource, BOOL* pbAlphaBitmap)
{
    // Cleared first, so that every failing return below leaves the flag defined.
    if (pbAlphaBitmap != nullptr)
        *pbAlphaBitmap = FALSE;
    const void* data = nullptr;
    DWORD size = 0;
    if (lpszResource == nullptr ||
        (!FindResourceBytes(lpszResource, u"PNG", &data, &size) &&
         !FindResourceBytes(lpszResource, RT_BITMAP, &data, &size)))
        return nullptr;
    CBitmap bitmap;
    if (!bitmap.LoadFromMemory(data, size))
        return nullptr;
    if (pbAlphaBitmap != nullptr)
        *pbAlphaBitmap = bitmap.HasAlpha() ? TRUE : FALSE;
    // Detach takes the handle away from the local CBitmap, which would otherwise delete it on
    // return.
    return static_cast<HBITMAP>(bitmap.Detach());
}

HBITMAP CXTPImageManagerIcon::LoadBitmapFromResource(UINT nIDResource, BOOL* pbAlphaBitmap)
{
    return LoadBitmapFromResource(MAKEINTRESOURCEW(nIDResource), pbAlphaBitmap);
}

// ---- the manager ----

CXTPImageManager::CXTPImageManager() : m_clrMask(RGB(255, 0, 255)) {}

CXTPImageManager::~CXTPImageManager() = default;

// Finds or makes the icon for a command and width. The height is not part of the key: it counts
// only when the icon is new, and an existing icon keeps its height and scales new pixels to it.
// The manager keeps ownership of the result.
CXTPImageManagerIcon* CXTPImageManager::IconFor(UINT nIDCommand, int nWidth, int nHeight)
{
    std::unique_ptr<CXTPImageManagerIcon>& icon = m_icons[nIDCommand][nWidth];
    if (icon == nullptr)
        icon = std::make_unique<CXTPImageManagerIcon>(nIDCommand, nWidth, nHeight);
    return icon.get();
}

BOOL CXTPImageManager::SetIcon(HICON hIcon, UINT nIDCommand, CSize szIcon, XTPImageState imageState)
{
    // Waiting pictures with this command are decoded before the new form is stored. Left waiting,
    // they would be cut later and overwrite it.
    Resolve(nIDCommand);
    plat::IconPixels pixels;
    if (hIcon == nullptr || !plat::GetIconPixels(hIcon, pixels) || !ValidSide(pixels.width) ||
        !ValidSide(pixels.height))
        return FALSE;
    const int width = ValidSide(szIcon.cx) ? szIcon.cx : pixels.width;
    // Without a height, the icon's proportions are kept: a 48 x 24 icon at width 16 becomes 16 *
    // 24 / 48 = 8 high. A very flat icon can round down to 0, which the next test refuses.
    const int height = ValidSide(szIcon.cy) ? szIcon.cy : pixels.height * width / pixels.width;
    if (!ValidSide(height))
        return FALSE;
    IconFor(nIDCommand, width, height)->TakePixels(pixels.bgra.data(), pixels.width, pixels.height,
                                                    pixels.width * 4, imageState);
    return TRUE;
}

BOOL CXTPImageManager::SetIcons(CImageList& imageList, const UINT* pCommands, int nCount, CSize szIcon,
                                XTPImageState imageState)
{
    if (!imageList.IsCreated() || nCount < 0 || imageList.GetImageCount() < nCount)
        return FALSE;
    ResolveCommands(pCommands, nCount);
    const int sourceWidth = imageList.GetWidth();
    const int sourceHeight = imageList.GetHeight();
    const int width = ValidSide(szIcon.cx) ? szIcon.cx : sourceWidth;
    const int height = ValidSide(szIcon.cy) ? szIcon.cy : sourceHeight;
    if (!ValidSide(width) || !ValidSide(height) || sourceWidth < 1 || sourceHeight < 1)
        return FALSE;
    for (int i = 0; i < nCount; ++i) {
        const uint8_t* pixels = imageList.GetImagePixels(i);
        // An image without pixels is passed over: its command keeps what it had, and the call
        // still succeeds.
        if (pixels == nullptr)
            continue;
        IconFor(CommandOf(pCommands, i), width, height)->TakePixels(pixels, sourceWidth, sourceHeight, sourceWidth * 4,
                                                         imageState);
    }
    return TRUE;
}

BOOL CXTPImageManager::SetIcons(CBitmap& bmpIcons, const UINT* pCommands, int nCount, CSize szIcon,
                                XTPImageState imageState, COLORREF clrMask)
{
    if (bmpIcons.IsEmpty() || nCount < 0)
        return FALSE;
    ResolveCommands(pCommands, nCount);
    return CutStrip(bmpIcons, pCommands, nCount, szIcon, imageState, clrMask);
}

// Cuts a single row of cells, each as high as the whole bitmap. It leaves the waiting pictures
// alone, so that Resolve can call it for a picture it has just decoded; the public setters resolve
// first.
BOOL CXTPImageManager::CutStrip(CBitmap& bmpIcons, const UINT* pCommands, int nCount, CSize szIcon,
                                XTPImageState imageState, COLORREF clrMask)
{
    if (bmpIcons.IsEmpty() || nCount < 0)
        return FALSE;
    const int cellHeight = bmpIcons.GetHeight();
    const int cellWidth = ValidSide(szIcon.cx) ? szIcon.cx : cellHeight;
    // Only whole cells count: a strip 80 wide with cells of 16 holds 5, so nCount 6 is refused
    // before any icon is changed.
    if (!ValidSide(cellWidth) || !ValidSide(cellHeight) || bmpIcons.GetWidth() / cellWidth < nCount)
        return FALSE;
    // A picture without alpha is keyed by the mask colour (the manager's
    // when none is given); one with alpha keeps it unless a key is given.
    const COLORREF key = clrMask != CLR_NONE ? clrMask : bmpIcons.HasAlpha() ? CLR_NONE : m_clrMask;
    const int stride = bmpIcons.GetWidth() * 4;
    std::vector<uint8_t> cell(static_cast<size_t>(cellWidth) * cellHeight * 4);
    for (int i = 0; i < nCount; ++i) {
        // Cells lie side by side, so cell i starts i * cellWidth pixels into the top row, while
        // each step down is a full row of the strip. With cells of 16 in a strip 80 wide, cell 2
        // starts at byte 128 and its next row 320 bytes further on.
        const uint8_t* origin = bmpIcons.GetPixels() + static_cast<size_t>(i) * cellWidth * 4;
        for (int y = 0; y < cellHeight; ++y) {
            uint8_t* row = &cell[static_cast<size_t>(y) * cellWidth * 4];
            std::memcpy(row, origin + static_cast<size_t>(y) * stride, static_cast<size_t>(cellWidth) * 4);
            for (int x = 0; x < cellWidth; ++x) {
                uint8_t* px = row + x * 4;
                // Pixels are stored blue first, hence the reversed indexes. A match becomes fully
                // transparent black. The others are forced opaque only under the manager's own
                // mask colour; under a key the caller gave they keep their alpha.
                if (key != CLR_NONE && RGB(px[2], px[1], px[0]) == key)
                    px[0] = px[1] = px[2] = px[3] = 0;
                else if (key != CLR_NONE && clrMask == CLR_NONE)
                    px[3] = 255;
            }
        }
        IconFor(CommandOf(pCommands, i), cellWidth, ValidSide(szIcon.cy) ? szIcon.cy : cellHeight)
            ->TakePixels(cell.data(), cellWidth, cellHeight, cellWidth * 4, imageState);
    }
    return TRUE;
}

BOOL CXTPImageManager::SetIcons(UINT nIDResBitmap, const UINT* pCommands, int nCount, CSize szIcon,
                                XTPImageState imageState, COLORREF clrMask)
{
    BOOL alpha = FALSE;
    HBITMAP loaded = CXTPImageManagerIcon::LoadBitmapFromResource(nIDResBitmap, &alpha);
    if (loaded == nullptr)
        return FALSE;
    CBitmap bitmap;
    bitmap.Attach(loaded);
    return SetIcons(bitmap, pCommands, nCount, szIcon, imageState, clrMask);
}

BOOL CXTPImageManager::SetIconsOnDemand(const void* data, size_t size, const UINT* pCommands, int nCount,
                                        CSize szIcon)
{
    if (data == nullptr || size == 0 || pCommands == nullptr || nCount <= 0 || szIcon.cx < 0)
        return FALSE;
    Waiting picture{data, size, static_cast<int>(szIcon.cx), std::vector<UINT>(pCommands, pCommands + nCount)};
    // The same picture handed over again (a bar reset while hidden) waits once.
    std::erase_if(m_waiting, [&picture](const Waiting& earlier) {
        // Pictures are compared by address and size, not by content. The earlier entry is the one
        // removed, so the repeated picture moves to the end of the queue: A, B, then A again
        // leaves B, A.
        return earlier.data == picture.data && earlier.size == picture.size &&
               earlier.cellWidth == picture.cellWidth && earlier.commands == picture.commands;
    });
    m_waiting.push_back(std::move(picture));
    return TRUE;
}

void CXTPImageManager::ResolveCommands(const UINT* pCommands, int nCount)
{
    if (m_waiting.empty())
        return;
    for (int i = 0; i < nCount; ++i)
        Resolve(CommandOf(pCommands, i));
}

// Works in two passes. Due pictures are first moved out of m_waiting in their order, then decoded
// and cut, so each is tried at most once and the list is not changed while it is walked. A picture
// that cannot be decoded is dropped without a report.
void CXTPImageManager::Resolve(UINT nIDCommand, bool bAll) const
{
    if (m_waiting.empty())
        return;
    std::vector<Waiting> due;
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        if (bAll || std::find(it->commands.begin(), it->commands.end(), nIDCommand) != it->commands.end()) {
            due.push_back(std::move(*it));
            it = m_waiting.erase(it);
        } else {
            ++it;
        }
    }
    // Only a manager made non-const waits for pictures (SetIconsOnDemand).
    auto* self = const_cast<CXTPImageManager*>(this);
    for (Waiting& picture : due) {
        CBitmap strip;
        if (!strip.LoadFromMemory(picture.data, picture.size) || strip.GetHeight() < 1)
            continue;
        const int cell = picture.cellWidth > 0 ? picture.cellWidth : strip.GetHeight();
        // Limits the count to what the strip holds, since CutStrip refuses a strip that is too
        // short. With 5 commands and a strip 48 wide in cells of 16, the first 3 commands get
        // icons.
        const int count = std::min(static_cast<int>(picture.commands.size()), strip.GetWidth() / cell);
        self->CutStrip(strip, picture.commands.data(), count, CSize(cell, strip.GetHeight()), xtpImageNormal, CLR_NONE);
    }
}

CXTPImageManagerIcon* CXTPImageManager::GetImage(UINT nIDCommand, int nWidth) const
{
    Resolve(nIDCommand);
    const auto command = m_icons.find(nIDCommand);
    if (command == m_icons.end() || command->second.empty())
        return nullptr;
    const auto& widths = command->second;
    // The map is ordered by width, so lower_bound finds the exact width or the next wider one.
    // With widths 16 and 32, asking for 24 gives 32, and asking for 48 finds none and falls to the
    // last entry, 32.
    const auto wider = widths.lower_bound(nWidth);
    if (wider != widths.end())
        return wider->second.get();
    return widths.rbegin()->second.get();
}

void CXTPImageManager::RefreshAll()
{
    for (auto& [command, widths] : m_icons)
        for (auto& [width, icon] : widths)
            icon->Refresh();
}

BOOL CXTPImageManager::Lookup(UINT nIDCommand) const
{
    return GetImage(nIDCommand) != nullptr;
}

void CXTPImageManager::RemoveIcon(UINT nIDCommand)
{
    // Decoding first keeps a waiting picture from bringing the removed command back later. The
    // other commands in that picture get their icons now.
    Resolve(nIDCommand);
    m_icons.erase(nIDCommand);
}

void CXTPImageManager::RemoveAll()
{
    // Waiting pictures are dropped undecoded, so they cannot refill the map. Icon pointers
    // obtained from GetImage are invalid after this.
    m_waiting.clear();
    m_icons.clear();
}

int CXTPImageManager::GetCount() const
{
    // Commands in waiting pictures count too, and how many cells a picture has is known only once
    // it is decoded. Asking for the count, or IsEmpty, therefore decodes everything still waiting.
    Resolve(0, true);
    return static_cast<int>(m_icons.size());
}

CXTPImageManager* XTPImageManager()
{
    // Never destroyed: its icons are the window layer's, whose tables may
    // be gone by the time the process's statics are torn down.
    static CXTPImageManager* manager = plat::KeptForever(new CXTPImageManager);
    return manager;
}
