// The corner coverage maps: the rows every rounded shape has always shown,
// the shape of every map in the three tables, their bounds, and the
// generated radii against exact area coverage from the Python oracle.
#include "lumengine/graphics/raster/Cy_VGCornerMaps.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

using lumrt::Cy_VGCMap;
using lumrt::CyVGFillMap;
using lumrt::CyVGFrameMap;
using lumrt::CyVGJoinMap;

namespace {

// A map as "start: c, c, ... | start: ..." row by row.
std::string Describe(const Cy_VGCMap* map)
{
    if (!map)
        return "null";
    std::string text;
    for (int k = 0; k < map->rowCount; ++k) {
        const lumrt::Cy_VGCMapRow& row = map->rows[k];
        text += (k ? " | " : "") + std::to_string(row.start) + ":";
        for (int i = 0; i < row.count; ++i)
            text += (i ? ", " : " ") + std::to_string(row.covers[i]);
    }
    return text;
}

// Every pixel of a fill-type map row (listed pixels followed by full ones).
std::vector<int> FillRowPixels(const lumrt::Cy_VGCMapRow& row, int size)
{
    std::vector<int> pixels(size_t(size), 255);
    for (int j = 0; j < row.start; ++j)
        pixels[size_t(j)] = 0;
    for (int i = 0; i < row.count; ++i)
        pixels[size_t(row.start + i)] = row.covers[i];
    return pixels;
}

}  // namespace

TEST(CornerMaps, TheRowsShapesHaveAlwaysShown)
{
    struct Case {
        const char* name;
        const Cy_VGCMap* map;
        int rows;  // rows compared from the top
        const char* expected;
    } cases[] = {
        {"fill 1", CyVGFillMap(1), 1, "0: 188"},
        {"fill 2", CyVGFillMap(2), 2, "0: 71, 218 | 0: 224"},
        {"fill 3", CyVGFillMap(3), 3, "0: 7, 136, 234 | 0: 136 | 0: 230"},
        {"fill 4", CyVGFillMap(4), 4, "1: 33, 166, 242 | 0: 35, 236 | 0: 168 | 0: 234"},
        {"fill 8", CyVGFillMap(8), 4, "4: 37, 146, 204, 248 | 2: 5, 146, 253 | 1: 6, 186 | 1: 139"},
        {"frame 3/1", CyVGFrameMap(3, 1), 3, "0: 7, 136, 234 | 0: 136, 185, 38 | 0: 230, 32"},
        {"frame 3/2", CyVGFrameMap(3, 2), 3, "0: 7, 136, 234 | 0: 136 | 0: 230, 255, 68"},
        {"frame 4/2", CyVGFrameMap(4, 2), 4, "1: 33, 166, 242 | 0: 35, 236 | 0: 168, 255, 185, 38 | 0: 234, 255, 32"},
        {"round 1", CyVGJoinMap(1, lumrt::kVGJoinRound), 1, "0: 237"},
        {"round 3", CyVGJoinMap(3, lumrt::kVGJoinRound), 2, "0: 128, 249 | 0: 247"},
        {"round 5", CyVGJoinMap(5, lumrt::kVGJoinRound), 3, "0: 29, 186, 253 | 0: 186 | 0: 249"},
        {"bevel 2", CyVGJoinMap(2, lumrt::kVGJoinBevel), 1, "0: 128"},
        {"bevel 4", CyVGJoinMap(4, lumrt::kVGJoinBevel), 2, "1: 128 | 0: 128"},
        {"bevel 5", CyVGJoinMap(5, lumrt::kVGJoinBevel), 3, "1: 32, 224 | 0: 32, 224 | 0: 224"},
        {"bevel 6", CyVGJoinMap(6, lumrt::kVGJoinBevel), 3, "2: 128 | 1: 128 | 0: 128"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.map, nullptr) << c.name;
        const Cy_VGCMap head{c.rows, c.map->rows};
        EXPECT_EQ(Describe(&head), c.expected) << c.name;
    }
    // Even round joins are the fill map of half the width.
    for (int w = 2; w <= 24; w += 2)
        EXPECT_EQ(Describe(CyVGJoinMap(w, lumrt::kVGJoinRound)), Describe(CyVGFillMap(w / 2))) << w;
}

TEST(CornerMaps, OnlyTheTablesBoundsHaveMaps)
{
    EXPECT_EQ(CyVGFillMap(0), nullptr);
    EXPECT_EQ(CyVGFillMap(73), nullptr);
    EXPECT_EQ(CyVGFillMap(-3), nullptr);
    EXPECT_EQ(CyVGFrameMap(0, 1), nullptr);
    EXPECT_EQ(CyVGFrameMap(73, 1), nullptr);
    EXPECT_EQ(CyVGFrameMap(10, 0), nullptr);
    EXPECT_EQ(CyVGFrameMap(10, 25), nullptr);
    EXPECT_EQ(CyVGJoinMap(0, lumrt::kVGJoinRound), nullptr);
    EXPECT_EQ(CyVGJoinMap(25, lumrt::kVGJoinBevel), nullptr);
    EXPECT_EQ(CyVGJoinMap(4, 3), nullptr);
    EXPECT_NE(CyVGFillMap(72), nullptr);
    EXPECT_NE(CyVGFrameMap(72, 24), nullptr);
    EXPECT_NE(CyVGJoinMap(24, lumrt::kVGJoinRound), nullptr);
}

TEST(CornerMaps, EveryMapStaysInsideItsCorner)
{
    // A row's pixels lie within the corner's columns; a fill-type row
    // grows inwards; a frame row below the border is a ring (no empty
    // pixel between covered ones).
    const auto check = [](const Cy_VGCMap* map, int rows, int border, const std::string& name) {
        ASSERT_NE(map, nullptr) << name;
        ASSERT_EQ(map->rowCount, rows) << name;
        for (int k = 0; k < rows; ++k) {
            const lumrt::Cy_VGCMapRow& row = map->rows[k];
            ASSERT_GE(row.start, 0) << name << " row " << k;
            ASSERT_LE(row.start + row.count, rows) << name << " row " << k;
            for (int i = 0; i < row.count; ++i) {
                ASSERT_GT(row.covers[i], 0) << name << " row " << k;
                if (k < border && i > 0)
                    ASSERT_GE(row.covers[i], row.covers[i - 1]) << name << " row " << k;
            }
        }
    };
    for (int r = 1; r <= 72; ++r) {
        check(CyVGFillMap(r), r, r, "fill " + std::to_string(r));
        for (int w = 1; w <= 24; ++w)
            check(CyVGFrameMap(r, w), r, w, "frame " + std::to_string(r) + "/" + std::to_string(w));
    }
    for (int w = 1; w <= 24; ++w) {
        check(CyVGJoinMap(w, lumrt::kVGJoinRound), (w + 1) / 2, w, "round " + std::to_string(w));
        check(CyVGJoinMap(w, lumrt::kVGJoinBevel), (w + 1) / 2, w, "bevel " + std::to_string(w));
    }
}

namespace {

// Runs argv (no shell) with its standard output in a temporary file and
// answers that output; empty when it did not run to a zero exit.
std::string RunOracle(const std::vector<std::string>& argv)
{
    char path[] = "/tmp/lumengine_cornermap_XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fd, 1);
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    const int started = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fd);
    int status = -1;
    if (started == 0)
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    std::string output;
    if (started == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        std::ifstream in(path);
        output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::remove(path);
    return output;
}

// The oracle's covers: [radius][row][column], 255 x exact area.
std::vector<std::vector<std::vector<double>>> Exact(int first, int last, int width)
{
    std::vector<std::string> argv = {"/usr/bin/python3", std::string(LUMENGINE_ORACLES) + "/corner_coverage.py",
                                     std::to_string(first), std::to_string(last)};
    if (width)
        argv.push_back(std::to_string(width));
    const std::string output = RunOracle(argv);
    EXPECT_FALSE(output.empty()) << "the corner coverage oracle did not run (python3-numpy missing?)";
    std::vector<std::vector<std::vector<double>>> exact(size_t(last + 1));
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        int r = 0, row = 0;
        fields >> r >> row;
        if (r < first || r > last)
            continue;
        exact[size_t(r)].resize(size_t(r));
        for (double v = 0; fields >> v;)
            exact[size_t(r)][size_t(row)].push_back(v);
    }
    // A short answer (no oracle, a broken line) leaves nothing to compare
    // with rather than rows the checks would read past.
    for (int r = first; r <= last; ++r) {
        const auto& rows = exact[size_t(r)];
        if (rows.size() != size_t(r) ||
            std::any_of(rows.begin(), rows.end(), [r](const auto& row) { return row.size() != size_t(r); })) {
            ADD_FAILURE() << "the corner coverage oracle gave no full map for radius " << r;
            return {};
        }
    }
    return exact;
}

}  // namespace

TEST(CornerMaps, FillMapsLieJustBelowExactCoverage)
{
    // Radii 5..72 within 3 levels below the exact quarter disk and never
    // above it. The first rows of radius 8 are the long-standing ones,
    // further below (up to 12 levels at the arc's shallow end): they are
    // held only to never lying above.
    const auto exact = Exact(5, 72, 0);
    ASSERT_FALSE(exact.empty());
    int compared = 0;
    for (int r = 5; r <= 72; ++r) {
        const Cy_VGCMap* map = CyVGFillMap(r);
        ASSERT_EQ(exact[size_t(r)].size(), size_t(r)) << "oracle rows of radius " << r;
        for (int k = 0; k < r; ++k) {
            const std::vector<int> pixels = FillRowPixels(map->rows[k], r);
            ASSERT_EQ(exact[size_t(r)][size_t(k)].size(), size_t(r));
            const bool kept = r == 8 && k < 4;
            for (int j = 0; j < r; ++j) {
                const double want = exact[size_t(r)][size_t(k)][size_t(j)];
                EXPECT_LE(pixels[size_t(j)], want + 0.01) << "radius " << r << " row " << k << " column " << j;
                if (!kept)
                    EXPECT_GE(pixels[size_t(j)], want - 3) << "radius " << r << " row " << k << " column " << j;
                ++compared;
            }
        }
    }
    EXPECT_EQ(compared, 127020 - 30);
}

TEST(CornerMaps, FrameMapsBelowTheBorderLieJustBelowTheExactRing)
{
    // The ring of a frame map row below the border, pixel by pixel, for a
    // thin and a wide line. The outer arc is the fill map's, so the rows
    // of radius 8 that keep their long-standing covers are held only to
    // never lying above.
    for (int w : {2, 9}) {
        const auto exact = Exact(5, 72, w);
        ASSERT_FALSE(exact.empty());
        for (int r = 5; r <= 72; ++r) {
            const Cy_VGCMap* map = CyVGFrameMap(r, w);
            for (int k = w; k < r; ++k) {
                const lumrt::Cy_VGCMapRow& row = map->rows[k];
                std::vector<int> pixels(size_t(r), 0);
                for (int i = 0; i < row.count; ++i)
                    pixels[size_t(row.start + i)] = row.covers[i];
                for (int j = 0; j < r; ++j) {
                    const double want = exact[size_t(r)][size_t(k)][size_t(j)];
                    EXPECT_LE(pixels[size_t(j)], want + 0.01) << r << "/" << w << " row " << k << " column " << j;
                    if (r != 8 || k >= 4)
                        EXPECT_GE(pixels[size_t(j)], want - 3) << r << "/" << w << " row " << k << " column " << j;
                }
            }
        }
    }
}
