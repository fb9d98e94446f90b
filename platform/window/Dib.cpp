// Memory DCs and 32-bit DIB sections in a process table.
#include "platform/window/WinDib.h"

#include "platform/error/LastError.h"
#include "window/Dib_p.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace {

// Keeps memory DCs and 32-bit bitmaps in one process-wide table, with handles that are map keys
// rather than addresses. A DC starts with its own 1 x 1 bitmap. SelectObject swaps another one in,
// and BitBlt then works on whatever the two DCs currently hold. The link is stored on both sides,
// as the DC's bitmap id and the bitmap's selectedInto, so code that changes one must change the
// other. Functions that look into the table hold its mutex for the whole call.
struct Bitmap {
    int width = 1;
    int height = 1;
    bool topDown = false;
    std::vector<uint32_t> pixels;
    uintptr_t selectedInto = 0;  // the DC holding it, 0 for none
    bool stock = false;          // a DC's default bitmap: goes with its DC
};

// Both ids are equal while the default bitmap is selected. `bitmap` follows SelectObject, while
// `stock` stays fixed so that DeleteDC can find the default bitmap again.
struct MemoryDc {
    uintptr_t bitmap = 0;
    uintptr_t stock = 0;
};

// Handles of their own ranges, far from region and window handles, so a
// handle of one kind never names an object of another.
constexpr uintptr_t kDcBase = uintptr_t{0x7D1B} << 32;
// The shift by 32 needs a 64-bit uintptr_t. IsDibHandle relies on bitmap ids staying within the
// 2^32 values from here.
constexpr uintptr_t kBitmapBase = uintptr_t{0x7D1C} << 32;

// The methods do not lock. The caller must already hold `mutex`, which is not recursive, and keep
// it while using a returned pointer, since another thread could erase the entry.
class DibTable {
public:
    std::mutex mutex;
    std::map<uintptr_t, MemoryDc> dcs;
    std::map<uintptr_t, std::unique_ptr<Bitmap>> bitmaps;
    uintptr_t nextDc = kDcBase + 4;
    uintptr_t nextBitmap = kBitmapBase + 4;

    MemoryDc* Dc(HDC dc)
    {
        auto it = dcs.find(reinterpret_cast<uintptr_t>(dc));
        return it == dcs.end() ? nullptr : &it->second;
    }
    Bitmap* FindBitmap(uintptr_t id)
    {
        auto it = bitmaps.find(id);
        return it == bitmaps.end() ? nullptr : it->second.get();
    }
    // Ids go up by 4 and are not handed out again after a deletion, so a stale handle finds
    // nothing instead of a newer bitmap.
    uintptr_t AddBitmap(std::unique_ptr<Bitmap> bitmap)
    {
        const uintptr_t id = nextBitmap;
        nextBitmap += 4;
        bitmaps[id] = std::move(bitmap);
        return id;
    }
};

DibTable& Table()
{
    static DibTable* table = new DibTable;  // outlives static destructors of callers
    return *table;
}

// Answers null when memory runs out, whether for the object or its pixels, so callers need no
// catch. Pixels start as zero, and the vector is not resized afterwards, which keeps addresses
// into it stable for the bitmap's life.
std::unique_ptr<Bitmap> MakeBitmap(int width, int height, bool topDown)
{
    auto bitmap = std::unique_ptr<Bitmap>(new (std::nothrow) Bitmap);
    if (!bitmap)
        return nullptr;
    bitmap->width = width;
    bitmap->height = height;
    bitmap->topDown = topDown;
    try {
        bitmap->pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return bitmap;
}

// The pixel at a top-down position.
uint32_t& At(Bitmap& bitmap, int x, int y)
{
    // Bottom-up bitmaps store the last row first: with height 4, y 0 is stored row 3 and y 3 is
    // stored row 0. Nothing checks the range here, so callers clip first.
    const int row = bitmap.topDown ? y : bitmap.height - 1 - y;
    return bitmap.pixels[static_cast<size_t>(row) * static_cast<size_t>(bitmap.width) + static_cast<size_t>(x)];
}

// Returns false so that a failing function can set the error and return in one statement.
bool Invalid()
{
    plat::SetLastError(plat::ERROR_INVALID_HANDLE);
    return false;
}

}  // namespace

HDC CreateCompatibleDC(HDC /*dc*/)
{
    DibTable& t = Table();
    std::lock_guard lock(t.mutex);
    // GDI's default bitmap: 1 x 1, owned by the DC.
    auto stock = MakeBitmap(1, 1, true);
    if (!stock) {
        plat::SetLastError(plat::ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    const uintptr_t id = t.nextDc;
    t.nextDc += 4;
    stock->selectedInto = id;
    stock->stock = true;
    const uintptr_t stockId = t.AddBitmap(std::move(stock));
    // The new DC holds its default bitmap from the start, matching the selectedInto set above.
    t.dcs[id] = {stockId, stockId};
    return reinterpret_cast<HDC>(id);
}

BOOL DeleteDC(HDC dc)
{
    DibTable& t = Table();
    std::lock_guard lock(t.mutex);
    MemoryDc* memory = t.Dc(dc);
    if (!memory)
        return Invalid();
    // Released before the default bitmap is examined: if that is the one selected, its
    // selectedInto must be 0 by then or it would be kept. A bitmap made by CreateDIBSection
    // survives and becomes free to select or delete.
    if (Bitmap* bitmap = t.FindBitmap(memory->bitmap))
        bitmap->selectedInto = 0;
    const Bitmap* stock = t.FindBitmap(memory->stock);
    if (stock && stock->selectedInto == 0)
        t.bitmaps.erase(memory->stock);
    // Last, because `memory` points into this entry.
    t.dcs.erase(reinterpret_cast<uintptr_t>(dc));
    return TRUE;
}

HBITMAP CreateDIBSection(HDC /*dc*/, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD offset)
{
    if (bits)
        *bits = nullptr;
    const BITMAPINFOHEADER* header = info ? &info->bmiHeader : nullptr;
    // INT32_MIN is refused because its magnitude does not fit the int height. A negative height
    // means top-down rows: -20 gives 20 rows with topDown set.
    const bool valid = header && header->biSize >= sizeof(BITMAPINFOHEADER) && header->biPlanes == 1 &&
                       header->biBitCount == 32 && header->biCompression == BI_RGB && usage == DIB_RGB_COLORS &&
                       header->biWidth > 0 && header->biHeight != 0 && header->biHeight != INT32_MIN &&
                       section == nullptr && offset == 0;
    const int64_t height = valid ? std::abs(int64_t{header->biHeight}) : 0;
    // The product is taken in 64 bits, so large dimensions are compared with the limit without
    // overflowing. A null header also leaves here, before it is read below.
    if (!valid || int64_t{header->biWidth} * height > kMaxDibPixels) {
        plat::SetLastError(plat::ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto bitmap = MakeBitmap(header->biWidth, static_cast<int>(height), header->biHeight < 0);
    if (!bitmap) {
        plat::SetLastError(plat::ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    // Taken before the move below empties `bitmap`. Moving the unique_ptr leaves the pixels where
    // they are, so the address still holds.
    void* pixels = bitmap->pixels.data();
    DibTable& t = Table();
    std::lock_guard lock(t.mutex);
    const uintptr_t id = t.AddBitmap(std::move(bitmap));
    if (bits)
        *bits = pixels;
    return reinterpret_cast<HBITMAP>(id);
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object)
{
    DibTable& t = Table();
    std::lock_guard lock(t.mutex);
    MemoryDc* memory = t.Dc(dc);
    const uintptr_t id = reinterpret_cast<uintptr_t>(object);
    Bitmap* bitmap = t.FindBitmap(id);
    if (!memory || !bitmap) {
        Invalid();
        return nullptr;
    }
    const uintptr_t dcId = reinterpret_cast<uintptr_t>(dc);
    // A bitmap can be in one DC at a time. One held by another DC is refused with null and no last
    // error set, while reselecting it into the same DC is allowed.
    if (bitmap->selectedInto != 0 && bitmap->selectedInto != dcId)
        return nullptr;
    const uintptr_t previous = memory->bitmap;
    // Cleared before the new link is set. When a bitmap is reselected into its own DC, old and new
    // are the same object, and the reverse order would leave it marked free.
    if (Bitmap* old = t.FindBitmap(previous))
        old->selectedInto = 0;
    bitmap->selectedInto = dcId;
    memory->bitmap = id;
    return reinterpret_cast<HGDIOBJ>(previous);
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop)
{
    DibTable& t = Table();
    std::lock_guard lock(t.mutex);
    MemoryDc* to = t.Dc(dest);
    if (!to)
        return Invalid();
    Bitmap* target = t.FindBitmap(to->bitmap);
    if (!target)
        return Invalid();
    // Fills come before the source lookup because they need no source DC. Both values leave the
    // top byte of the pixel 0.
    if (rop == BLACKNESS || rop == WHITENESS) {
        const uint32_t fill = rop == BLACKNESS ? 0 : 0x00FFFFFFu;
        for (int row = std::max(y, 0); row < std::min<int64_t>(int64_t{y} + height, target->height); ++row)
            for (int col = std::max(x, 0); col < std::min<int64_t>(int64_t{x} + width, target->width); ++col)
                At(*target, col, row) = fill;
        return TRUE;
    }
    MemoryDc* from = t.Dc(source);
    Bitmap* origin = from ? t.FindBitmap(from->bitmap) : nullptr;
    if (rop != SRCCOPY || !origin)
        return FALSE;
    // Clip the rectangle to both bitmaps, in 64 bits so no sum overflows.
    int64_t left = std::max<int64_t>({0, x, int64_t{x} - sourceX});
    int64_t top = std::max<int64_t>({0, y, int64_t{y} - sourceY});
    // Example: x -2, width 10, sourceX 3, target 20 wide, source 8 wide. Left is max(0, -2, -5) =
    // 0 and right is min(8, 20, 3) = 3, so columns 0 to 2 are filled from source columns 5 to 7.
    const int64_t right =
        std::min<int64_t>({int64_t{x} + width, target->width, int64_t{x} - sourceX + origin->width});
    const int64_t bottom =
        std::min<int64_t>({int64_t{y} + height, target->height, int64_t{y} - sourceY + origin->height});
    // Nothing left after clipping, or a negative size, counts as success. It also keeps the pixel
    // count below positive.
    if (left >= right || top >= bottom)
        return TRUE;
    // Through a copy, so a blit within one bitmap reads before it writes.
    std::vector<uint32_t> rows;
    try {
        rows.resize(static_cast<size_t>((right - left) * (bottom - top)));
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    size_t i = 0;
    for (int64_t row = top; row < bottom; ++row)
        for (int64_t col = left; col < right; ++col)
            rows[i++] = At(*origin, static_cast<int>(col - x + sourceX), static_cast<int>(row - y + sourceY));
    i = 0;
    for (int64_t row = top; row < bottom; ++row)
        for (int64_t col = left; col < right; ++col)
            At(*target, static_cast<int>(col), static_cast<int>(row)) = rows[i++];
    return TRUE;
}

// The view's pixel pointer outlives the lock, so it may be used only until the bitmap is deleted.
bool GetDibView(HBITMAP handle, DibView* view)
{
    DibTable& t = Table();
    std::lock_guard lock(t.mutex);
    Bitmap* bitmap = t.FindBitmap(reinterpret_cast<uintptr_t>(handle));
    if (!bitmap || !view)
        return false;
    *view = {bitmap->width, bitmap->height, bitmap->topDown, bitmap->pixels.data()};
    return true;
}

HBITMAP GetSelectedBitmap(HDC dc)
{
    DibTable& t = Table();
    std::lock_guard lock(t.mutex);
    MemoryDc* memory = t.Dc(dc);
    return memory ? reinterpret_cast<HBITMAP>(memory->bitmap) : nullptr;
}

namespace plat::win {

// Judges by number alone, so it needs no lock and stays true for a deleted bitmap. Null and DC
// handles fall outside the range.
bool IsDibHandle(HGDIOBJ object)
{
    const uintptr_t id = reinterpret_cast<uintptr_t>(object);
    return id >= kBitmapBase && id < kBitmapBase + (uintptr_t{1} << 32);
}

bool DeleteDibObject(HGDIOBJ object)
{
    DibTable& t = Table();
    std::lock_guard lock(t.mutex);
    const uintptr_t id = reinterpret_cast<uintptr_t>(object);
    Bitmap* bitmap = t.FindBitmap(id);
    if (!bitmap)
        return Invalid();
    // GDI refuses to delete a bitmap a DC still draws into, and answers
    // success for a default bitmap without deleting it.
    if (bitmap->selectedInto != 0)
        return false;
    // An unselected default bitmap stays in the table, so the program can still select it back
    // before DeleteDC removes it.
    if (bitmap->stock)
        return true;
    t.bitmaps.erase(id);
    return true;
}

}  // namespace plat::win
