// Building the corner coverage maps. Covers come from the exact area of
// each pixel inside the corner's curve, truncated to 0..255, so a map never
// covers more than the curve does. The rows that have long been part of
// the program's look (the small radii, the first rows of radius 8, a few
// frame and join maps) are kept as they always were; they lie a little
// below exact coverage too.
#include "lumengine/graphics/raster/Cy_VGCornerMaps.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace lumrt {

namespace {

// Area of { 0 <= u <= U, 0 <= v <= V, u^2 + v^2 <= rho^2 } for U, V >= 0.
double QuarterDiskArea(double rho, double U, double V)
{
    const double u = std::min(U, rho);
    if (u <= 0 || V <= 0)
        return 0;
    // Columns left of uc are cut by V, the others by the arc.
    const double uc = V >= rho ? 0.0 : std::sqrt(rho * rho - V * V);
    const auto arc = [rho](double t) {
        return 0.5 * (t * std::sqrt(std::max(0.0, rho * rho - t * t)) + rho * rho * std::asin(std::min(1.0, t / rho)));
    };
    const double flat = std::min(u, uc);
    return V * flat + arc(u) - arc(flat);
}

// The covered part of pixel (row, column) of a corner whose arc has radius
// rho and centre (centre, centre): everything on the far side of either
// axis through the centre is inside, the rest only within the arc.
double PixelArea(double rho, double centre, int32_t row, int32_t column)
{
    const double u0 = centre - column - 1, u1 = centre - column;
    const double v0 = centre - row - 1, v1 = centre - row;
    const double a0 = std::max(u0, 0.0), a1 = std::max(u1, 0.0);
    const double b0 = std::max(v0, 0.0), b1 = std::max(v1, 0.0);
    const double outerQuadrant = (a1 - a0) * (b1 - b0);
    const double disk = QuarterDiskArea(rho, a1, b1) - QuarterDiskArea(rho, a0, b1) - QuarterDiskArea(rho, a1, b0) +
                        QuarterDiskArea(rho, a0, b0);
    return 1.0 - outerQuadrant + disk;
}

uint8_t CoverBelow(double area)
{
    return uint8_t(std::clamp(std::floor(area * 255.0 + 1e-9), 0.0, 255.0));
}

uint8_t CoverAbove(double area)
{
    return uint8_t(std::clamp(std::ceil(area * 255.0 - 1e-9), 0.0, 255.0));
}

struct KeptRow {
    int32_t start;
    std::initializer_list<uint8_t> covers;
};

// One map under construction: every row's covers across the corner's full
// width (0 outside the shape), before it is cut into listed pixels.
using Grid = std::vector<std::vector<uint8_t>>;

Grid GridOf(int32_t size, const std::initializer_list<KeptRow>& rows, int32_t fullRows)
{
    // In the first fullRows rows the listed pixels are followed by full
    // ones (fill-type rows); in the others by nothing.
    Grid grid(size_t(size), std::vector<uint8_t>(size_t(size), 0));
    size_t k = 0;
    for (const KeptRow& row : rows) {
        int32_t x = row.start;
        for (uint8_t c : row.covers)
            grid[k][size_t(x++)] = c;
        if (int32_t(k) < fullRows)
            for (; x < size; ++x)
                grid[k][size_t(x)] = 255;
        ++k;
    }
    return grid;
}

class Tables
{
public:
    Tables()
    {
        BuildExact();
        for (int32_t r = 1; r <= kVGCMapMaxRadius; ++r)
            m_fillGrids[size_t(r)] = FillGrid(r);
        for (int32_t r = 1; r <= kVGCMapMaxRadius; ++r)
            m_fill[size_t(r)] = AddFillType(m_fillGrids[size_t(r)]);
        for (int32_t w = 1; w <= kVGCMapMaxWidth; ++w)
            for (int32_t r = 1; r <= kVGCMapMaxRadius; ++r)
                m_frame[size_t(r - 1 + kVGCMapMaxRadius * (w - 1))] = AddFrame(r, w);
        for (int32_t w = 1; w <= kVGCMapMaxWidth; ++w) {
            m_join[size_t(w)] = w % 2 == 0 ? m_fill[size_t(w / 2)] : AddFillType(RoundJoinGrid(w));
            m_join[size_t(kVGCMapMaxWidth + w)] = AddFillType(BevelJoinGrid(w));
        }
        Resolve();
    }

    const Cy_VGCMap* Fill(int32_t r) const { return &m_mapRecords[size_t(m_fill[size_t(r)])]; }
    const Cy_VGCMap* Frame(int32_t r, int32_t w) const
    {
        return &m_mapRecords[size_t(m_frame[size_t(r - 1 + kVGCMapMaxRadius * (w - 1))])];
    }
    const Cy_VGCMap* Join(int32_t index) const { return &m_mapRecords[size_t(m_join[size_t(index)])]; }

private:
    // Offsets into m_covers and m_rows while building; pointers afterwards.
    struct RowAt {
        int32_t start, count;
        size_t covers;
    };
    struct MapAt {
        int32_t rowCount;
        size_t rows;
    };

    void BuildExact()
    {
        m_exact.resize(kVGCMapMaxRadius + 1);
        for (int32_t r = 1; r <= kVGCMapMaxRadius; ++r) {
            m_exact[size_t(r)].resize(size_t(r) * size_t(r));
            for (int32_t k = 0; k < r; ++k)
                for (int32_t j = 0; j < r; ++j)
                    m_exact[size_t(r)][size_t(k * r + j)] = PixelArea(r, r, k, j);
        }
    }

    Grid FillGrid(int32_t r) const
    {
        switch (r) {
        case 1:
            return GridOf(1, {{0, {188}}}, 1);
        case 2:
            return GridOf(2, {{0, {71, 218}}, {0, {224}}}, 2);
        case 3:
            return GridOf(3, {{0, {7, 136, 234}}, {0, {136}}, {0, {230}}}, 3);
        case 4:
            return GridOf(4, {{1, {33, 166, 242}}, {0, {35, 236}}, {0, {168}}, {0, {234}}}, 4);
        default:
            break;
        }
        Grid grid(size_t(r), std::vector<uint8_t>(size_t(r), 0));
        for (int32_t k = 0; k < r; ++k)
            for (int32_t j = 0; j < r; ++j)
                grid[size_t(k)][size_t(j)] = CoverBelow(m_exact[size_t(r)][size_t(k * r + j)]);
        if (r == 8) {
            const Grid kept = GridOf(8, {{4, {37, 146, 204, 248}}, {2, {5, 146, 253}}, {1, {6, 186}}, {1, {139}}}, 8);
            std::copy(kept.begin(), kept.begin() + 4, grid.begin());
        }
        return grid;
    }

    Grid RoundJoinGrid(int32_t w) const
    {
        switch (w) {
        case 1:
            return GridOf(1, {{0, {237}}}, 1);
        case 3:
            return GridOf(2, {{0, {128, 249}}, {0, {247}}}, 2);
        case 5:
            return GridOf(3, {{0, {29, 186, 253}}, {0, {186}}, {0, {249}}}, 3);
        default:
            break;
        }
        const int32_t rows = (w + 1) / 2;
        Grid grid(size_t(rows), std::vector<uint8_t>(size_t(rows), 0));
        for (int32_t k = 0; k < rows; ++k)
            for (int32_t j = 0; j < rows; ++j)
                grid[size_t(k)][size_t(j)] = CoverBelow(PixelArea(w / 2.0, w / 2.0, k, j));
        return grid;
    }

    static Grid BevelJoinGrid(int32_t w)
    {
        const int32_t rows = (w + 1) / 2;
        Grid grid(size_t(rows), std::vector<uint8_t>(size_t(rows), 255));
        for (int32_t k = 0; k < rows; ++k) {
            std::vector<uint8_t>& row = grid[size_t(k)];
            if (w % 2 == 0) {
                const int32_t start = rows - 1 - k;
                std::fill(row.begin(), row.begin() + start, 0);
                row[size_t(start)] = 128;
            } else if (k < rows - 1) {
                const int32_t start = rows - 2 - k;
                std::fill(row.begin(), row.begin() + start, 0);
                row[size_t(start)] = 32;
                row[size_t(start + 1)] = 224;
            } else {
                row[0] = 224;
            }
        }
        return grid;
    }

    // Rows whose listed pixels are followed by full ones: the list runs
    // from the first covered pixel to the last partial one.
    int32_t AddFillType(const Grid& grid)
    {
        const size_t rows = m_rows.size();
        for (const std::vector<uint8_t>& row : grid)
            m_rows.push_back(ListFillRow(row));
        m_maps.push_back({int32_t(grid.size()), rows});
        return int32_t(m_maps.size() - 1);
    }

    RowAt ListFillRow(const std::vector<uint8_t>& row)
    {
        const int32_t size = int32_t(row.size());
        int32_t start = 0;
        while (start < size && row[size_t(start)] == 0)
            ++start;
        int32_t end = size;
        while (end > start && row[size_t(end - 1)] == 255)
            --end;
        return AddRow(row, start, end);
    }

    RowAt AddRow(const std::vector<uint8_t>& row, int32_t start, int32_t end)
    {
        const size_t at = m_covers.size();
        m_covers.insert(m_covers.end(), row.begin() + start, row.begin() + end);
        return {start, end - start, at};
    }

    int32_t AddFrame(int32_t r, int32_t w)
    {
        if (r == 3 && w == 1)
            return AddFrameGrid(GridOf(3, {{0, {7, 136, 234}}, {0, {136, 185, 38}}, {0, {230, 32}}}, 1), 1);
        if (r == 3 && w == 2)
            return AddFrameGrid(GridOf(3, {{0, {7, 136, 234}}, {0, {136}}, {0, {230, 255, 68}}}, 2), 2);
        if (r == 4 && w == 2)
            return AddFrameGrid(
                GridOf(4, {{1, {33, 166, 242}}, {0, {35, 236}}, {0, {168, 255, 185, 38}}, {0, {234, 255, 32}}}, 2), 2);
        // The outer arc is the fill map's; the inner disk (radius r - w,
        // its corner block starting w pixels in) is taken away rounded up,
        // so the ring stays below its exact area.
        Grid grid = m_fillGrids[size_t(r)];
        const int32_t inner = r - w;
        for (int32_t k = w; k < r; ++k)
            for (int32_t j = w; j < r; ++j) {
                const double area = m_exact[size_t(inner)][size_t((k - w) * inner + (j - w))];
                uint8_t& cover = grid[size_t(k)][size_t(j)];
                cover = uint8_t(std::max(0, int32_t(cover) - int32_t(CoverAbove(area))));
            }
        return AddFrameGrid(grid, w);
    }

    // Rows inside the border as fill rows (their covers shared with the
    // fill map where they are the same); the rows below list every pixel
    // from the first covered one to the last.
    int32_t AddFrameGrid(const Grid& grid, int32_t w)
    {
        const size_t rows = m_rows.size();
        const int32_t size = int32_t(grid.size());
        for (int32_t k = 0; k < size; ++k) {
            const std::vector<uint8_t>& row = grid[size_t(k)];
            if (k < w) {
                m_rows.push_back(ListFillRow(row));
                continue;
            }
            int32_t start = 0;
            while (start < size && row[size_t(start)] == 0)
                ++start;
            int32_t end = size;
            while (end > start && row[size_t(end - 1)] == 0)
                --end;
            m_rows.push_back(AddRow(row, start, end));
        }
        m_maps.push_back({size, rows});
        return int32_t(m_maps.size() - 1);
    }

    void Resolve()
    {
        m_rowRecords.reserve(m_rows.size());
        for (const RowAt& row : m_rows)
            m_rowRecords.push_back({row.start, row.count, m_covers.data() + row.covers});
        m_mapRecords.reserve(m_maps.size());
        for (const MapAt& map : m_maps)
            m_mapRecords.push_back({map.rowCount, m_rowRecords.data() + map.rows});
        m_maps.clear();
        m_exact.clear();
        m_fillGrids = {};
    }

    std::vector<std::vector<double>> m_exact;
    std::vector<Grid> m_fillGrids = std::vector<Grid>(kVGCMapMaxRadius + 1);
    std::vector<uint8_t> m_covers;
    std::vector<RowAt> m_rows;
    std::vector<MapAt> m_maps;
    std::vector<Cy_VGCMapRow> m_rowRecords;
    std::vector<Cy_VGCMap> m_mapRecords;
    int32_t m_fill[kVGCMapMaxRadius + 1] = {};
    int32_t m_frame[kVGCMapMaxRadius * kVGCMapMaxWidth] = {};
    int32_t m_join[2 * kVGCMapMaxWidth + 1] = {};
};

const Tables& TheTables()
{
    static const Tables tables;
    return tables;
}

}  // namespace

const Cy_VGCMap* CyVGFillMap(int32_t radius)
{
    if (radius < 1 || radius > kVGCMapMaxRadius)
        return nullptr;
    return TheTables().Fill(radius);
}

const Cy_VGCMap* CyVGFrameMap(int32_t radius, int32_t width)
{
    if (radius < 1 || radius > kVGCMapMaxRadius || width < 1 || width > kVGCMapMaxWidth)
        return nullptr;
    return TheTables().Frame(radius, width);
}

const Cy_VGCMap* CyVGJoinMap(int32_t width, int32_t join)
{
    if (width < 1 || width > kVGCMapMaxWidth || (join != kVGJoinRound && join != kVGJoinBevel))
        return nullptr;
    return TheTables().Join(join == kVGJoinRound ? width : kVGCMapMaxWidth + width);
}

}  // namespace lumrt
