// Cy_GridTreeInfo: the one record a tree grid keeps of how its tree cell
// is laid out, filled by the tree painter for every row it paints and by
// the tree hit tests for the row they test. Beside it the grid keeps the
// look of the tree check box (Cy_GridTreeCheckStyle) and the levels of
// its display rows (Cy_GridTreeLevels), from which each paint seeds the
// level markers without walking the rows below the view.
#pragma once

#include "lumsheet/Format/Cy_GridStyleInfo.h"

#include "lumpaint/PlatformLib/GraphicValue/Cy_Colorref.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"

#include "lumbase/text/Cy_XString.h"

#include <cstdint>
#include <vector>

// The fields in their order; "gap" fields painting does not read keep
// their values.
struct Cy_GridTreeInfo {
    static constexpr int kMaxLevel = 255;
    static constexpr int kLineNone = 6;
    static constexpr int kDirectTop = 1;
    static constexpr int kDirectLeft = 2;

    int32_t valid = 0;
    int32_t startLevel = 0;
    int32_t leftOffset = 0;
    int32_t level = 0;
    int32_t indent = 0;
    void* buttonImage = nullptr;
    int32_t lineDirect = 0;
    int32_t lineStyle = 0;
    int32_t lineWidth = 0;
    Cy_Colorref lineColour = Cy_Colorref::FromValue(0xFF000000);
    int32_t useCheckBox = 0;
    int32_t useImage = 0;
    int32_t useLine = 0;
    int32_t useButton = 0;  // "use" 1, "no" 0, "noclick" -1
    int32_t checkValue = 0;
    int32_t state = 0;  // 0 collapsed, 1 expanded, anything else no children
    void* itemImage = nullptr;
    int32_t leftGap = 0;
    int32_t lineTop = 0;
    int32_t connectorLength = 0;
    int32_t connectorOffset = 0;
    int32_t imageGap = 0;
    int32_t gap1 = 0;
    int32_t textGap = 0;
    int32_t gap2 = 0;
    int32_t reserved = 0;
    int32_t buttonWidth = 0;
    int32_t halfRowAbove = 0;
    int32_t align = 0;
    int32_t minLevel = 0;
    void* openButtonImage = nullptr;
    void* closeButtonImage = nullptr;
    void* collapseImage = nullptr;
    void* expandImage = nullptr;
    void* itemImageDefault = nullptr;
    Cy_XString text;
    // Per level: -1 when no row of that level follows the current one
    // within the same parent, else how many such rows were met.
    int16_t levelMarkers[kMaxLevel + 1] = {};

    // The markers as after a reset: nothing known below.
    void ResetMarkers()
    {
        minLevel = kMaxLevel;
        for (int16_t& marker : levelMarkers)
            marker = -1;
        valid = 1;
    }
};

// The look of the tree check box as the in-cell check-box control gives
// it for the row; the box size is 12 until the control says otherwise.
struct Cy_GridTreeCheckStyle {
    Cy_BackGroundPtr background;
    Cy_GradationsPtr gradation;
    Cy_EnumPtr imageMode;
    Cy_BorderPtr border;
    Cy_ObjectPtrT<Cy_BorderType> borderType;
    void* image = nullptr;
    int32_t size = 12;
    int32_t status = 1;
};

// The tree levels of the display rows as the last reset left them, with
// what a paint needs to seed the level markers at any row in O(depth):
//
//   fed[r]     the level row r feeds into the markers, -1 when it feeds
//              none (the first row, negative levels, no tree lines)
//   next[r]    for a row that feeds, the first later row that feeds a
//              smaller level; for one that does not, the first later row
//              that feeds; the row count when there is none
//   lowest[r]  the smallest `treelevel` of the rows r and after
//
// Walking next[] from a row visits strictly smaller levels, so the seed
// below any row costs at most 256 steps whatever the rows below hold.
struct Cy_GridTreeLevels {
    int32_t built = 0;
    int32_t rowCount = 0;
    int32_t firstLevel = 0;  // `treelevel` of row 0
    std::vector<int16_t> fed;
    std::vector<int32_t> next;
    std::vector<int32_t> lowest;
    // Steps the last seed took: what a paint costs beyond its own rows.
    int32_t lastSeedSteps = 0;

    void Invalidate()
    {
        built = 0;
        rowCount = 0;
        fed.clear();
        next.clear();
        lowest.clear();
    }
};
