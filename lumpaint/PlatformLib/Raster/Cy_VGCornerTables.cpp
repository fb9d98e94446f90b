// Corner tables, each built once on its first use: each pixel of a corner
// gets the share of its area inside the corner's shape (16 × 16 samples),
// except for the smallest corners, whose rows were tuned by eye and are
// kept as they are.
#include "lumpaint/PlatformLib/Raster/Cy_VGCornerTables.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>
#include <vector>

namespace {

struct TunedRow {
    int kind;  // 0 fill, 1 ring, 2 round frame, 3 bevel frame
    int size;  // radius or width
    int row;
    std::vector<uint8_t> bytes;
};

const TunedRow kTunedRows[] = {
    {0, 1, 0, {188}},
    {0, 2, 0, {71, 224}},
    {0, 2, 1, {218}},
    {1, 1, 0, {126, 248}},
    {1, 1, 1, {252, 23}},
    {2, 1, 0, {238}},
    {2, 2, 0, {193}},
    {3, 1, 0, {224}},
    {3, 2, 0, {128}},
};

// Each table is built on its first use, under one lock; a built table is
// published through its slot's pointer and never changes or moves again.
// Building all of them costs a start milliseconds (a million and more
// samples) for the few sizes it draws.
class Tables {
public:
    const Cy_VGCornerTable* Fill(int r)
    {
        if (r < 1 || r > 24)
            return nullptr;
        return Get(fill_[r], [&] { return Build(0, r, r, r, [r](double x, double y) { return Inside(x, y, r, r); }); });
    }
    const Cy_VGCornerTable* Ring(int r)
    {
        if (r < 1 || r > 8)
            return nullptr;
        return Get(ring_[r], [&] {
            return Build(1, r, r + 1, r + 1,
                         [r](double x, double y) { return Inside(x, y, r + 1, r + 1) && !Inside(x, y, r + 1, r); });
        });
    }
    // A frame's outer corner is its centre line's corner (half the width
    // in) rounded or cut by half the width: (w + 1) / 2 rows.
    const Cy_VGCornerTable* Frame(int join, int w)
    {
        if ((join != 1 && join != 2) || w < 1 || w > 8)
            return nullptr;
        const double h = w / 2.0;
        const int n = (w + 1) / 2;
        if (join == 1)
            return Get(frame_[1][w], [&] {
                return Build(2, w, n, n, [h](double x, double y) {
                    const double dx = std::min(x - h, 0.0), dy = std::min(y - h, 0.0);
                    return dx * dx + dy * dy <= h * h;
                });
            });
        return Get(frame_[2][w], [&] { return Build(3, w, n, n, [h](double x, double y) { return x + y >= h; }); });
    }

private:
    struct Slot {
        std::atomic<const Cy_VGCornerTable*> ready{nullptr};
        Cy_VGCornerTable table = {};
    };

    template <class Make>
    const Cy_VGCornerTable* Get(Slot& slot, Make make)
    {
        if (const Cy_VGCornerTable* table = slot.ready.load(std::memory_order_acquire))
            return table;
        std::lock_guard<std::mutex> lock(mutex_);
        if (const Cy_VGCornerTable* table = slot.ready.load(std::memory_order_relaxed))
            return table;
        slot.table = make();
        slot.ready.store(&slot.table, std::memory_order_release);
        return &slot.table;
    }

    // Inside the circle of the given radius whose centre is (centre, centre).
    static bool Inside(double x, double y, int centre, int radius)
    {
        const double dx = x - centre, dy = y - centre;
        return dx * dx + dy * dy <= double(radius) * radius;
    }

    template <class Shape>
    Cy_VGCornerTable Build(int kind, int size, int rows, int columns, const Shape& inside)
    {
        std::vector<Cy_VGCornerRow>& out = rows_.emplace_back();
        for (int y = 0; y < rows; ++y) {
            std::vector<uint8_t> cover(size_t(columns), 0);
            for (int x = 0; x < columns; ++x) {
                int hits = 0;
                for (int sy = 0; sy < 16; ++sy)
                    for (int sx = 0; sx < 16; ++sx)
                        hits += inside(x + (sx + 0.5) / 16, y + (sy + 0.5) / 16) ? 1 : 0;
                cover[size_t(x)] = uint8_t((hits * 255 + 128) / 256);
            }
            int first = 0;
            while (first < columns && cover[size_t(first)] == 0)
                ++first;
            int end = columns;
            while (end > first && cover[size_t(end - 1)] == 255)
                --end;
            std::vector<uint8_t> bytes(cover.begin() + first, cover.begin() + end);
            for (const TunedRow& t : kTunedRows)
                if (t.kind == kind && t.size == size && t.row == y) {
                    first = 0;
                    bytes = t.bytes;
                }
            const std::vector<uint8_t>& kept = bytes_.emplace_back(std::move(bytes));
            out.push_back(Cy_VGCornerRow{first, int32_t(kept.size()), kept.data()});
        }
        return Cy_VGCornerTable{int32_t(out.size()), out.data()};
    }

    std::mutex mutex_;
    // Grown under the lock; a deque keeps what it holds in place.
    std::deque<std::vector<uint8_t>> bytes_;
    std::deque<std::vector<Cy_VGCornerRow>> rows_;
    Slot fill_[25];
    Slot ring_[9];
    Slot frame_[3][9];
};

Tables& TheTables()
{
    static Tables tables;
    return tables;
}

}  // namespace

const Cy_VGCornerTable* Cy_VGRoundFillTable(int32_t radius) { return TheTables().Fill(radius); }
const Cy_VGCornerTable* Cy_VGRingTable(int32_t radius) { return TheTables().Ring(radius); }
const Cy_VGCornerTable* Cy_VGFrameTable(int32_t join, int32_t width) { return TheTables().Frame(join, width); }
