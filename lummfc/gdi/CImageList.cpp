// CImageList: images cut from bitmaps, drawn through a DC with their mask
// and blend styles, and the drag image window.
#include "lummfc/gdi/CImageList.h"

#include "lummfc/gdi/CDC.h"
#include "gdi/DcState_p.h"
#include "platform/window/Icon.h"
#include "platform/window/WinLayered.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <new>
#include <utility>

// The address of this struct is the HIMAGELIST itself, so a handle is valid from Create to
// DeleteImageList. Each vector in images holds cx × cy × 4 bytes; the drawing and copying code
// computes offsets from that size without checking it again.
struct CImageList::Data {
    int cx = 0, cy = 0;
    UINT flags = 0;
    COLORREF background = CLR_NONE;
    // Straight-alpha pixels, cx × cy × 4 each.
    std::vector<std::vector<uint8_t>> images;
};

namespace {

// Lets FromHandle turn a bare handle back into its CImageList. The mutex covers the map alone: a
// pointer found here is good only while that CImageList lives and keeps its data.
struct ListRegistry {
    std::mutex mutex;
    std::map<HIMAGELIST, CImageList*> lists;
};

ListRegistry& Registry()
{
    static ListRegistry* registry = new ListRegistry;  // outlives static destructors of callers
    return *registry;
}

using Pixels = std::vector<uint8_t>;

// A top-down bitmap holding the pixels premultiplied, for AlphaBlend.
bool PremultipliedBitmap(const uint8_t* straight, int cx, int cy, CBitmap& out)
{
    if (!out.CreateBitmap(cx, cy, 1, 32, straight))
        return false;
    // AC_SRC_ALPHA blending expects colours already multiplied by their alpha, while the lists
    // keep them straight: white at alpha 128 has to become about 128, 128, 128, 128.
    out.PremultiplyAlpha();
    return true;
}

// Mixes a colour into every shown pixel of an image by `percent`.
void Blend(Pixels& image, COLORREF colour, int percent)
{
    const int keep = 100 - percent;
    for (size_t i = 0; i + 3 < image.size(); i += 4) {
        // Transparent pixels stay as they are, and alpha is never changed, so the blend keeps the
        // image's outline.
        if (image[i + 3] == 0)
            continue;
        // Adding 50 before dividing by 100 rounds to nearest: 10 mixed with 20 at 25 percent is
        // (750 + 500 + 50) / 100 = 13, where plain division would give 12. The bytes run B, G, R.
        image[i] = uint8_t((image[i] * keep + GetBValue(colour) * percent + 50) / 100);
        image[i + 1] = uint8_t((image[i + 1] * keep + GetGValue(colour) * percent + 50) / 100);
        image[i + 2] = uint8_t((image[i + 2] * keep + GetRValue(colour) * percent + 50) / 100);
    }
}

// The image's size taken from a bigger or smaller picture by nearest pixel.
Pixels Resample(const uint8_t* pixels, int width, int height, int cx, int cy)
{
    Pixels out(size_t(cx) * size_t(cy) * 4, 0);
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x) {
            // Takes the source pixel under the centre of the target pixel. From width 4 to cx 2, x
            // = 0 gives 1 * 4 / 4 = 1 and x = 1 gives 3 * 4 / 4 = 3. As 2x + 1 stays below 2cx, sx
            // stays below width; the 64-bit product avoids overflow.
            const int sx = int(int64_t(2 * x + 1) * width / (2 * int64_t(cx)));
            const int sy = int(int64_t(2 * y + 1) * height / (2 * int64_t(cy)));
            std::memcpy(&out[(size_t(y) * cx + x) * 4], pixels + (size_t(sy) * width + sx) * 4, 4);
        }
    return out;
}

// ---- The drag image ----

struct DragState {
    // Null when no drag runs; DragEnter, DragMove, DragLeave and DragShowNolock refuse on that.
    CImageList* list = nullptr;
    // A copy of the pixels, so the drag goes on unchanged when the list's images are replaced or
    // removed meanwhile.
    Pixels image;
    int cx = 0, cy = 0;
    POINT hotSpot{0, 0};
    // In client coordinates of lock, or in screen coordinates when lock is null. It is converted
    // anew for each show, so it follows a lock window that has moved.
    POINT point{0, 0};
    HWND lock = nullptr;
    HWND window = nullptr;
    bool shown = false;
};

// One state for the whole process, taken without a lock of its own: a new drag has to end the old
// one first, as BeginDrag does.
DragState& Drag()
{
    static DragState state;
    return state;
}

POINT ToScreen(HWND lock, POINT point)
{
    if (lock)
        ClientToScreen(lock, &point);
    return point;
}

LRESULT DragWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Passes the hit test on to the window below, which would otherwise never see the pointer
    // while the image sits under it.
    if (message == WM_NCHITTEST)
        return HTTRANSPARENT;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The layered window showing the image half transparent.
bool ShowDragWindow(DragState& d)
{
    // The class is registered once, at the first show. A failure is remembered as well: the atom
    // stays 0 and later calls return false.
    static const ATOM registered = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = &DragWindowProc;
        wc.lpszClassName = u"LumDragImage";
        return RegisterClassExW(&wc);
    }();
    if (!registered)
        return false;
    const POINT screen = ToScreen(d.lock, d.point);
    // The hot spot, not the corner, lies under the pointer: screen point (200, 150) with hot spot
    // (8, 8) puts the window at (192, 142).
    const POINT at{screen.x - d.hotSpot.x, screen.y - d.hotSpot.y};
    // The first show creates the window and uploads the pixels; later ones only move it. IsWindow
    // notices a window that was destroyed from elsewhere and has it made again.
    if (!d.window || !IsWindow(d.window)) {
        // Disabled, so the pointer looks through it to the window (and the
        // drop target) under it.
        d.window = CreateWindowExW(WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW | WS_EX_TOPMOST |
                                       WS_EX_NOACTIVATE,
                                   u"LumDragImage", u"", WS_POPUP | WS_DISABLED, at.x, at.y, d.cx, d.cy, nullptr,
                                   nullptr, nullptr, nullptr);
        if (!d.window)
            return false;
        CDC memory;
        CBitmap bitmap;
        if (!memory.CreateCompatibleDC(nullptr) || !PremultipliedBitmap(d.image.data(), d.cx, d.cy, bitmap))
            return false;
        CBitmap* old = memory.SelectObject(&bitmap);
        const SIZE size{d.cx, d.cy};
        const POINT origin{0, 0};
        // 160 of 255 scales the image's own alpha, so an opaque pixel shows at about 63 percent
        // and a transparent one stays invisible.
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, 160, AC_SRC_ALPHA};
        // The layered window keeps its own copy of the picture, so the DC and bitmap can go at the
        // end of this block.
        UpdateLayeredWindow(d.window, nullptr, &at, &size, memory.m_hDC, &origin, 0, &blend, ULW_ALPHA);
        // The bitmap is destroyed before the DC, being declared after it, so it must not be
        // selected any more by then.
        memory.SelectObject(old);
    } else {
        SetWindowPos(d.window, HWND_TOPMOST, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    }
    // Shown without activation, so the focus stays with the window where the drag began.
    ShowWindow(d.window, SW_SHOWNOACTIVATE);
    d.shown = true;
    return true;
}

// The window and the image survive, so a later DragEnter or DragShowNolock only has to move and
// show it again.
void HideDragWindow(DragState& d)
{
    if (d.window && IsWindow(d.window))
        ShowWindow(d.window, SW_HIDE);
    d.shown = false;
}

}  // namespace

CImageList::~CImageList() { DeleteImageList(); }

// Null before Create and after DeleteImageList, which is why the members test the result first.
CImageList::Data* CImageList::DataOf() const { return reinterpret_cast<Data*>(m_hImageList); }

// The handle is only compared as a key and never dereferenced, so a stale or foreign value that is
// not in the map gives null.
CImageList* CImageList::FromHandle(HIMAGELIST list)
{
    ListRegistry& r = Registry();
    std::lock_guard lock(r.mutex);
    auto it = r.lists.find(list);
    return it == r.lists.end() ? nullptr : it->second;
}

BOOL CImageList::Create(int cx, int cy, UINT flags, int, int)
{
    // The product is taken in 64 bits: 70000 × 70000 would overflow an int and could slip under
    // the limit. Bad sizes are refused before the old list is touched.
    if (cx <= 0 || cy <= 0 || int64_t(cx) * cy > CBitmap::kMaxPixels)
        return FALSE;
    // A second Create drops the previous images and handle, so indices and handles kept from
    // before no longer apply.
    DeleteImageList();
    Data* data = new (std::nothrow) Data;
    if (!data)
        return FALSE;
    data->cx = cx;
    data->cy = cy;
    data->flags = flags;
    m_hImageList = reinterpret_cast<HIMAGELIST>(data);
    ListRegistry& r = Registry();
    std::lock_guard lock(r.mutex);
    // Entered last, when the data is filled in, so that FromHandle cannot hand out a half-made
    // list.
    r.lists[m_hImageList] = this;
    return TRUE;
}

BOOL CImageList::DeleteImageList()
{
    if (!m_hImageList)
        return FALSE;
    // A drag started from this list must end here, or GetDragImage would go on returning a pointer
    // to a list without data.
    if (Drag().list == this)
        EndDrag();
    {
        ListRegistry& r = Registry();
        std::lock_guard lock(r.mutex);
        // The handle leaves the map before its memory is freed. In the other order a lookup could
        // find a dead list, or a new one at the same address could have its entry erased.
        r.lists.erase(m_hImageList);
    }
    delete DataOf();
    m_hImageList = nullptr;
    return TRUE;
}

int CImageList::Add(const CBitmap& bitmap, COLORREF mask)
{
    Data* d = DataOf();
    if (!d || bitmap.IsEmpty())
        return -1;
    // The strip's size is read once: each read asks the bitmap's owner
    // under its lock.
    const int width = bitmap.GetWidth();
    // A bitmap lower than the list's images leaves the remaining rows transparent, since the tiles
    // start out zeroed; a higher one is cut off.
    const int rows = std::min(d->cy, bitmap.GetHeight());
    // As many whole images as fit: a strip narrower than one gives none.
    const int count = width / d->cx;
    if (count <= 0)
        return -1;
    const int first = GetImageCount();
    // CLR_NONE switches the colour key off even in a list with ILC_MASK; the overload with a mask
    // bitmap relies on this.
    const bool masked = (d->flags & ILC_MASK) && mask != CLR_NONE;
    const uint8_t maskB = GetBValue(mask), maskG = GetGValue(mask), maskR = GetRValue(mask);
    const uint8_t* source = bitmap.GetPixels();
    const bool keepAlpha = (d->flags & ILC_COLOR32) && bitmap.HasAlpha();
    for (int n = 0; n < count; ++n) {
        Pixels image(size_t(d->cx) * d->cy * 4, 0);
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < d->cx && n * d->cx + x < width; ++x) {
                // Skips y rows of the strip, then n whole tiles: with width 48, cx 16, n = 2, y =
                // 1 and x = 3 the pixel is 48 + 32 + 3 = 83, at byte 332.
                const uint8_t* from = &source[(size_t(y) * width + n * d->cx + x) * 4];
                uint8_t* to = &image[(size_t(y) * d->cx + x) * 4];
                std::memcpy(to, from, 4);
                if (!keepAlpha)
                    to[3] = 0xFF;
                // Must follow the opaque fill above, which would otherwise make a keyed pixel
                // visible again. Only exact matches of the three colour bytes count.
                if (masked && from[0] == maskB && from[1] == maskG && from[2] == maskR)
                    std::memset(to, 0, 4);
            }
        d->images.push_back(std::move(image));
    }
    return first;
}

int CImageList::Add(CBitmap* bitmap, CBitmap* mask)
{
    // Appends the tiles without a colour key first, then clears pixels in the new tiles only. A
    // result of 0 or more also proves that the list's data exists.
    const int first = bitmap ? Add(*bitmap, CLR_NONE) : -1;
    Data* d = DataOf();
    if (first < 0 || !mask || mask->IsEmpty())
        return first;
    // The mask's non-black pixels mark what is transparent.
    const uint8_t* m = mask->GetPixels();
    const int width = mask->GetWidth();
    const int rows = std::min(d->cy, mask->GetHeight());
    for (int i = first; i < GetImageCount(); ++i)
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < d->cx; ++x) {
                // The mask is laid out as a strip like the bitmap, so its tiles count from the
                // first new image: with first = 5, i = 6 and cx = 16, x = 3 reads mask column 19.
                const int mx = (i - first) * d->cx + x;
                // Where the mask is narrower than the strip, the image pixels stay as they were
                // added.
                if (mx >= width)
                    continue;
                const uint8_t* p = m + (size_t(y) * width + mx) * 4;
                if (p[0] | p[1] | p[2])
                    std::memset(&d->images[size_t(i)][(size_t(y) * d->cx + x) * 4], 0, 4);
            }
    return first;
}

int CImageList::Add(HICON icon)
{
    Data* d = DataOf();
    plat::IconPixels pixels;
    if (!d || !plat::GetIconPixels(icon, pixels) || pixels.width <= 0 || pixels.height <= 0)
        return -1;
    // The icon's own alpha is kept whatever the list's flags say, and no mask colour applies.
    d->images.push_back(Resample(pixels.bgra.data(), pixels.width, pixels.height, d->cx, d->cy));
    return GetImageCount() - 1;
}

BOOL CImageList::Replace(int index, CBitmap* bitmap, CBitmap* mask)
{
    Data* d = DataOf();
    if (!d || index < 0 || index >= GetImageCount() || !bitmap)
        return FALSE;
    // The new image is appended first, so a failing Add leaves the old one in place.
    const int added = Add(bitmap, mask);
    if (added < 0)
        return FALSE;
    d->images[size_t(index)] = std::move(d->images[size_t(added)]);
    // Cuts off everything just appended, as only the strip's first tile is used. With 5 images and
    // a strip of 3, added is 5: image 5 moves to index, and the list shrinks from 8 back to 5.
    d->images.resize(size_t(added));
    return TRUE;
}

int CImageList::Replace(int index, HICON icon)
{
    Data* d = DataOf();
    if (!d || index < -1 || index >= GetImageCount())
        return -1;
    const int added = Add(icon);
    // Index -1 means append, so the new image stays at the end and its index is returned.
    if (added < 0 || index == -1)
        return added;
    d->images[size_t(index)] = std::move(d->images[size_t(added)]);
    d->images.resize(size_t(added));
    return index;
}

BOOL CImageList::Remove(int index)
{
    Data* d = DataOf();
    if (!d)
        return FALSE;
    if (index == -1) {
        d->images.clear();
        return TRUE;
    }
    if (index < 0 || index >= GetImageCount())
        return FALSE;
    // Later images move down by one, so indices that callers keep above this one must be adjusted.
    d->images.erase(d->images.begin() + index);
    return TRUE;
}

BOOL CImageList::SetImageCount(UINT count)
{
    Data* d = DataOf();
    // At most 1 GiB of pixels in all.
    if (!d || uint64_t(count) * uint64_t(d->cx) * uint64_t(d->cy) * 4 > (uint64_t(1) << 30))
        return FALSE;
    // The zeroed tile fills only added places; existing images keep their pixels. For 16 × 16
    // images of 1024 bytes the limit above allows 1048576 of them.
    d->images.resize(count, Pixels(size_t(d->cx) * d->cy * 4, 0));
    return TRUE;
}

HICON CImageList::ExtractIcon(int index) const
{
    const uint8_t* pixels = GetImagePixels(index);
    return pixels ? plat::CreateIconFromPixels(GetWidth(), GetHeight(), pixels) : nullptr;
}

int CImageList::GetImageCount() const { return DataOf() ? int(DataOf()->images.size()) : 0; }
UINT CImageList::GetFlags() const { return DataOf() ? DataOf()->flags : 0; }
int CImageList::GetWidth() const { return DataOf() ? DataOf()->cx : 0; }
int CImageList::GetHeight() const { return DataOf() ? DataOf()->cy : 0; }

BOOL CImageList::GetIconSize(int* cx, int* cy) const
{
    if (!DataOf() || !cx || !cy)
        return FALSE;
    *cx = GetWidth();
    *cy = GetHeight();
    return TRUE;
}

// Images are stored apart rather than in one shared bitmap, so the rectangle starts at 0, 0 for
// each index and both bitmap handles are null.
BOOL CImageList::GetImageInfo(int index, IMAGEINFO* info) const
{
    if (!info || !GetImagePixels(index))
        return FALSE;
    *info = IMAGEINFO{nullptr, nullptr, 0, 0, RECT{0, 0, GetWidth(), GetHeight()}};
    return TRUE;
}

COLORREF CImageList::SetBkColor(COLORREF colour)
{
    if (!DataOf())
        return CLR_NONE;
    return std::exchange(DataOf()->background, colour);
}

COLORREF CImageList::GetBkColor() const { return DataOf() ? DataOf()->background : CLR_NONE; }

// Also serves the other members as the index check. The pointer leads into the list's own storage,
// so it must not be kept across calls that replace, remove or resize images.
const uint8_t* CImageList::GetImagePixels(int index) const
{
    const Data* d = DataOf();
    return d && index >= 0 && index < int(d->images.size()) ? d->images[size_t(index)].data() : nullptr;
}

BOOL CImageList::Draw(CDC* dc, int index, POINT point, UINT style) const
{
    const Data* d = DataOf();
    return d ? DrawEx(dc, index, point, SIZE{d->cx, d->cy}, CLR_DEFAULT, CLR_DEFAULT, style) : FALSE;
}

BOOL CImageList::DrawEx(CDC* dc, int index, POINT point, SIZE size, COLORREF background, COLORREF foreground,
                        UINT style) const
{
    const Data* d = DataOf();
    const uint8_t* pixels = GetImagePixels(index);
    if (!dc || !pixels)
        return FALSE;
    // The size can only crop, not stretch: for 16 × 16 images, (8, 20) draws 8 × 16, and zero or
    // less means the full extent.
    const int cx = size.cx > 0 ? std::min(size.cx, d->cx) : d->cx;
    const int cy = size.cy > 0 ? std::min(size.cy, d->cy) : d->cy;
    // The list's own pixels unless a style changes them.
    Pixels changed;
    const uint8_t* shown = pixels;
    if (style & ILD_MASK) {
        // Black where the image shows, white where it is transparent.
        changed.assign(pixels, pixels + size_t(d->cx) * d->cy * 4);
        for (size_t i = 0; i < changed.size(); i += 4) {
            const uint8_t v = changed[i + 3] ? 0 : 255;
            changed[i] = changed[i + 1] = changed[i + 2] = v;
            // Opaque throughout, so the mask's white parts are painted too and overwrite what was
            // on the DC.
            changed[i + 3] = 255;
        }
        shown = changed.data();
    } else {
        const COLORREF highlight = foreground == CLR_DEFAULT || foreground == CLR_NONE ? GetSysColor(COLOR_HIGHLIGHT)
                                                                                       : foreground;
        if (style & (ILD_BLEND50 | ILD_BLEND25)) {
            changed.assign(pixels, pixels + size_t(d->cx) * d->cy * 4);
            // Works on the copy, so the list's image stays unchanged. When both blend bits are
            // set, the half blend wins.
            Blend(changed, highlight, (style & ILD_BLEND50) ? 50 : 25);
            shown = changed.data();
        }
        const COLORREF back = background == CLR_DEFAULT ? d->background : background;
        // The background has to be filled before the image is blended over it. ILD_TRANSPARENT or
        // CLR_NONE leaves what the DC already shows.
        if (!(style & ILD_TRANSPARENT) && back != CLR_NONE) {
            // FillSolidRect sets the DC's background colour as a side effect, so the caller's
            // colour is saved and put back.
            const COLORREF savedBk = dc->GetBkColor();
            dc->FillSolidRect(point.x, point.y, cx, cy, back);
            dc->SetBkColor(savedBk);
        }
    }
    CDC::State& state = *dc->GetState();
    // Only the position is mapped to device coordinates. The stride stays that of the full image
    // even when cx is cropped, or the rows would shear.
    lummfc::gdi::BlendStraight(state, state.DX(point.x), state.DY(point.y), shown, cx, cy, size_t(d->cx) * 4, 255);
    return TRUE;
}

// ---- The drag image ----

BOOL CImageList::BeginDrag(int index, CPoint hotSpot)
{
    const uint8_t* pixels = GetImagePixels(index);
    if (!pixels)
        return FALSE;
    // Done after the index check, so a bad index does not disturb a drag already running. No
    // window appears until DragEnter or DragShowNolock.
    EndDrag();
    DragState& d = Drag();
    d.list = this;
    d.cx = GetWidth();
    d.cy = GetHeight();
    d.image.assign(pixels, pixels + size_t(d.cx) * d.cy * 4);
    d.hotSpot = hotSpot;
    return TRUE;
}

void CImageList::EndDrag()
{
    DragState& d = Drag();
    if (d.window && IsWindow(d.window))
        DestroyWindow(d.window);
    // Resets the whole state, which marks the drag as over and frees the pixel copy. Calling it
    // with no drag running does no harm.
    d = DragState{};
}

BOOL CImageList::DragEnter(HWND lock, CPoint point)
{
    DragState& d = Drag();
    if (!d.list)
        return FALSE;
    d.lock = lock;
    d.point = point;
    return ShowDragWindow(d);
}

BOOL CImageList::DragLeave(HWND)
{
    DragState& d = Drag();
    if (!d.list)
        return FALSE;
    HideDragWindow(d);
    return TRUE;
}

BOOL CImageList::DragMove(CPoint point)
{
    DragState& d = Drag();
    if (!d.list)
        return FALSE;
    d.point = point;
    // While hidden, only the point is stored, so the image reappears at the latest position.
    return d.shown ? ShowDragWindow(d) : TRUE;
}

BOOL CImageList::DragShowNolock(BOOL show)
{
    DragState& d = Drag();
    if (!d.list)
        return FALSE;
    if (show)
        return ShowDragWindow(d);
    HideDragWindow(d);
    return TRUE;
}

// With no drag running the state is at its defaults, so both points come back as 0, 0 and the
// result is null. Either pointer may be null.
CImageList* CImageList::GetDragImage(POINT* point, POINT* hotSpot)
{
    DragState& d = Drag();
    if (point)
        *point = d.point;
    if (hotSpot)
        *hotSpot = d.hotSpot;
    return d.list;
}

HWND CImageList::GetDragWindow()
{
    DragState& d = Drag();
    return d.shown ? d.window : nullptr;
}

int ImageList_GetImageCount(HIMAGELIST list)
{
    // Goes through the registry, so an unknown handle counts as an empty list.
    CImageList* l = CImageList::FromHandle(list);
    return l ? l->GetImageCount() : 0;
}

BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy)
{
    CImageList* l = CImageList::FromHandle(list);
    return l ? l->GetIconSize(cx, cy) : FALSE;
}

BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style)
{
    CImageList* l = CImageList::FromHandle(list);
    return l ? l->Draw(CDC::FromHandle(dc), index, POINT{x, y}, style) : FALSE;
}
