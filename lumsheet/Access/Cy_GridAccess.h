// Cy_GridAccess: what the grid and its bands tell a screen reader, as a
// part of their own. The grid's children are its bands with cells, the
// bands' children their cells by arithmetic child ids; every answer is
// computed at the time of the question from what the virtual questions
// below ask of the grid (its bands and areas, the current cell, the cell
// values and types at a row, selection and tree states), which the grid
// answers (Core/Cy_GridAccessOwner.cpp). The bands reach this part through
// their owner.
//
// The grid derives from this part; its accessible overrides hand over here.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"

#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_Accessible;
class Cy_AppSettings;
class Cy_Cell;
class Cy_CellBand;
class Cy_CellSizeList;
class Cy_Component;
class Cy_RawCell;

// The grid's last selection area as a name reads it: rows, columns and
// band rows of its start and end.
struct Cy_GridAccessArea {
    int32_t r0 = -1, c0 = -1, s0 = -1, r1 = -1, c1 = -1, s1 = -1;
    bool Valid() const { return r0 >= 0 && c0 >= 0 && s0 >= 0 && r1 >= 0 && c1 >= 0 && s1 >= 0; }
    bool Wide() const { return c0 != c1 || r0 != r1; }
};

class Cy_GridAccess {
public:
    // --- the grid's own answers (Access/Cy_GridAccess.cpp, Access/Cy_CellBandName.cpp) ---------
    // Child indexes count the bands that have cells; child ids do not:
    //   id 1 head   id 2 body   id 3 summary   (0 the grid itself)
    Cy_Accessible* AccessBandChild(int index);
    int AccessBandCount();
    int AccessBandHitTest(int x, int y);
    // The screen place of a band's area (child 1 to 3).
    Cy_Rect AccessBandPlace(int child);
    // Tells screen readers the focus is on the current cell (the grid
    // itself when the current row is in no band).
    void NotifyCurrentCellFocus();
    // The row and column headers of the current cell, for the editor's
    // controls to prefix their own names with.
    Cy_XString AccessParentName();

    // --- what the answers ask of the grid -------------------------------------------------------
    virtual Cy_CellBand* AccessHead() const = 0;
    virtual Cy_CellBand* AccessBody() const = 0;
    virtual Cy_CellBand* AccessSumm() const = 0;
    // The drawn areas of head, body and summary in component coordinates.
    virtual Cy_Rect AccessHeadRect() = 0;
    virtual Cy_Rect AccessBodyRect() = 0;
    virtual Cy_Rect AccessSummRect() = 0;
    virtual Cy_Point AccessToComponent(const Cy_Point& window) = 0;
    // A rectangle in component coordinates on the screen (in the window
    // without one).
    virtual Cy_Rect AccessToScreen(const Cy_Rect& rect) = 0;
    virtual int32_t AccessCurrentRow() const = 0;
    virtual int32_t AccessCurrentCell() const = 0;
    virtual int32_t AccessCurrentPivot() const = 0;
    // An accessible event on the grid itself.
    virtual void AccessNotifyOwn(uint32_t event) = 0;
    virtual const Cy_CellSizeList* AccessCols() const = 0;
    virtual int32_t AccessRowCount() const = 0;
    virtual bool AccessTreeGrid() const = 0;
    // `selecttype` as its bits (1 rows, 8 areas).
    virtual int32_t AccessSelectType() const = 0;
    virtual bool AccessBound() const = 0;
    virtual int32_t AccessRealRow(int32_t row) const = 0;
    // The grid the cells' expressions are evaluated for.
    virtual Cy_Component* AccessComponent() = 0;
    virtual Cy_AppSettings* AccessSettings() = 0;
    // The grid's own accessible state bits.
    virtual int AccessGridState(int child) = 0;
    virtual bool AccessEnabled() = 0;
    // A cell at a display row (no pivot): its rectangle, display and edit
    // types, text, tree status, and whether it or its row is selected.
    virtual Cy_Rect AccessCellRect(Cy_Cell* cell, Cy_CellBand* band, int32_t row, int32_t pivot) = 0;
    virtual int32_t AccessDispType(Cy_Cell* cell, int32_t row, int32_t pivot) = 0;
    virtual int32_t AccessEditType(Cy_Cell* cell, int32_t row) = 0;
    virtual Cy_XString AccessCellText(Cy_Cell* cell, int32_t row, int32_t pivot) = 0;
    virtual int32_t AccessTreeStatus(Cy_Cell* cell, int32_t row) = 0;
    virtual bool AccessInSelectedRow(int32_t row) = 0;
    virtual bool AccessSelectedCell(Cy_Cell* cell, int32_t row) = 0;
    // Evaluates the cell for a row and pivot into the display cell; false
    // when there is none.
    virtual bool AccessDispCell(Cy_Cell* cell, int32_t row, int32_t pivot, int flag) = 0;
    // A body row hidden under a closed tree node.
    virtual bool AccessRowHidden(int32_t row) = 0;
    // Opens (or closes) a tree row, asking "cantreestatuschange" first.
    virtual void AccessSetTreeRow(int32_t row, bool open) = 0;
    // The cell under a point in component coordinates.
    virtual bool AccessHitCell(const Cy_Point& point, Cy_RawCell*& cell, int32_t& row, int32_t& pivot,
                               int32_t& index, int32_t& band) = 0;
    virtual bool AccessLastArea(Cy_GridAccessArea& area) const = 0;
    // A left-button drag begun on a cell that was not selected is running.
    virtual bool AccessDragStarted() const = 0;

protected:
    ~Cy_GridAccess() = default;
};
