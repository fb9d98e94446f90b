// Cy_GridTexts: the grid's display texts as a part of their own. It lays a
// cell's text out for a row (the display cell evaluated, then its value by
// display type and mask), decides which repeated values suppression hides
// and how far their runs reach, keeps the plans a paint makes of its cells'
// texts, and writes the body as comma-separated text. Its state is its own
// (Cy_GridTextState); what it needs of the grid it asks through the virtual
// questions below, which the grid answers, so that the text code sees the
// format objects and not the grid.
//
// The grid derives from this part, so the grid's other code and its tests
// call the texts as the grid's own members.
#pragma once

#include "lumsheet/Text/Cy_GridSuppInfo.h"
#include "lumsheet/Text/Cy_GridTextPlan.h"
#include "lumsheet/Text/Cy_GridTextState.h"

#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumbase/text/Cy_XString.h"

#include <clocale>
#include <cstddef>
#include <cstdint>
#include <vector>

class Cy_Cell;
class Cy_CellBand;
class Cy_Component;
class Cy_RawCell;

// What suppression reads of the grid's rows, pivots and settings at once.
struct Cy_GridTextView {
    bool suppress = false;  // a band lists a suppressed cell
    int32_t level = 0;      // `suppresslevel`
    int32_t view = 0;       // `suppressview` (kSuppFullView, kSuppScrollView)
    int32_t rows = 0, pivots = 0;
    int32_t topRow = 0, bottomRow = 0, leftPivot = 0, rightPivot = 0;
};

// One published selected rectangle as the comma-separated text reads it.
struct Cy_GridTextArea {
    int32_t startRow = 0, startCol = 0, startSubRow = 0;
    int32_t endRow = 0, endCol = 0, endSubRow = 0;
};

class Cy_GridTexts : public Cy_GridTextState {
public:
    // The date mask of the cell editor and the mask texts.
    static const char* GetDateMask() { return "yyyy-MM-dd"; }

    // --- display texts (Text/Cy_GridDispText.cpp) ----------------------------------------------
    // Every text the grid shows for a cell comes through here: the cell's
    // properties are evaluated for one row and pivot into the display cell,
    // whose value is then laid out by its display type and mask. The
    // display cell is shared: UI thread only, no interleaving.
    //
    // The text at a display row; no cell gives the empty text.
    Cy_XString GetCellText(Cy_Cell* cell, int32_t row, int32_t pivot, int useDispCell);
    // The same at a dataset row (rowIsDatasetRow) or a display row; with
    // useDispCell the cell's effective values as they stand are laid out.
    Cy_XString GetCellDispText(Cy_Cell* cell, int32_t row, int32_t pivot, int useDispCell, int rowIsDatasetRow);
    // Lays out an evaluated display cell: its current value by its display
    // type and mask.
    Cy_XString GetMaskText(Cy_RawCell* displayCell);
    // The same for a date cell, with the rules for an empty date.
    Cy_XString GetDateText(Cy_RawCell* displayCell, int32_t row, int32_t pivot);
    // The layout of GetMaskText with the display type given (-1: the
    // display cell's own, or its column's).
    Cy_XString GetMaskText(Cy_RawCell* displayCell, int32_t type);

    // --- text plans kept through a paint (Text/Cy_GridDispText.cpp, Paint/Cy_GridTextPaint.cpp) --
    // Called as a paint starts: the plans of earlier paints stop holding.
    void BeginTextPlans();
    // The cell's plan while a paint runs and while it holds; a fresh one
    // when it does not; null outside a paint and for a cell whose copied
    // properties are bound or computed.
    Cy_GridTextPlan* TextPlanFor(Cy_Cell& cell);
    // The plan TextPlanFor handed out last when it is the cell's and still
    // holds, else null; cheaper than asking again by the cell.
    Cy_GridTextPlan* LastTextPlanOf(const Cy_RawCell* cell);
    bool IsPlanCurrent(const Cy_GridTextPlan& plan, const Cy_RawCell* cell) const;
    // GetMaskText with what the plan keeps (plan may be null).
    Cy_XString GetMaskText(Cy_RawCell* displayCell, int32_t type, Cy_GridTextPlan* plan);
    // The locale conventions the layouts read for the display cell, null
    // for none; storage holds them.
    const lconv* LocaleConventionsOf(Cy_RawCell* displayCell, lconv& storage);

    // --- suppression of repeated values (Text/Cy_GridSuppress.cpp) -----------------------------
    // A cell with `suppress` shows a text once for a run of rows (positive
    // level) or pivots (negative) that display the same text. view: 1 runs
    // may reach over every row or pivot, 2 they stop at the visible ones.
    // With useText the given text stands for the cell's own at (row, pivot).
    enum : int32_t { kSuppFullView = 1, kSuppScrollView = 2 };
    // 1 when the text repeats the row above; 4 when the run goes on into
    // the next row; 1 when the text equals the previous (next) pivot's.
    int32_t GetVSuppText(Cy_RawCell* cell, const Cy_XString& text, int32_t row, int32_t pivot, int useText,
                         int32_t view);
    int32_t GetVSuppLine(Cy_RawCell* cell, const Cy_XString& text, int32_t row, int32_t pivot, int useText,
                         int32_t view);
    int32_t GetHSuppText(Cy_RawCell* cell, const Cy_XString& text, int32_t row, int32_t pivot, int useText,
                         int32_t view);
    int32_t GetHSuppLine(Cy_RawCell* cell, const Cy_XString& text, int32_t row, int32_t pivot, int useText,
                         int32_t view);
    // The rows (pivots) of the run above or left of the cell (up 1), or
    // below or right of it (up 0). The edit forms clear every cell's marks
    // before each step, for the editor and clicks outside a paint.
    int32_t GetVSuppIdx(Cy_RawCell* cell, const Cy_XString& text, int32_t row, int32_t pivot, int up, int32_t view);
    int32_t GetHSuppIdx(Cy_RawCell* cell, const Cy_XString& text, int32_t row, int32_t pivot, int up, int32_t view);
    int32_t GetVSuppIdxForEdit(Cy_RawCell* cell, const Cy_XString& text, int32_t row, int32_t pivot, int up,
                               int32_t view);
    int32_t GetHSuppIdxForEdit(Cy_RawCell* cell, const Cy_XString& text, int32_t row, int32_t pivot, int up,
                               int32_t view);
    // The run's length; the plain forms keep the marks of the row being
    // painted.
    int32_t GetVSuppCnt(Cy_RawCell* cell, const Cy_XString& text, int32_t row, int32_t pivot, int32_t view);
    int32_t GetHSuppCnt(Cy_RawCell* cell, const Cy_XString& text, int32_t row, int32_t pivot, int32_t view);
    int32_t GetVSuppCntForEdit(Cy_RawCell* cell, const Cy_XString& text, int32_t row, int32_t pivot, int32_t view);
    int32_t GetHSuppCntForEdit(Cy_RawCell* cell, const Cy_XString& text, int32_t row, int32_t pivot, int32_t view);
    // The vertical run of the cell at row into m_suppInfo (index, length,
    // middle, text area), from the cell's cached run when it covers the
    // row. The horizontal form leaves the record as it is.
    void GetVSuppCache(Cy_RawCell* cell, const Cy_XString& text, int32_t row, int32_t pivot, const Cy_Rect& rect,
                       int32_t view);
    void GetHSuppCache(Cy_RawCell*, const Cy_XString&, int32_t, int32_t, const Cy_Rect&, int32_t) {}
    // Refills m_suppInfo for the cell about to be drawn at (row, pivot):
    // text is what it shows there, content its rectangle inside border
    // and padding.
    Cy_GridSuppInfo& BuildSuppInfo(Cy_RawCell* cell, const Cy_XString& text, const Cy_Rect& content, int32_t row,
                                   int32_t pivot);

    // The listed cells' marks cleared (all, or those of one row where a
    // cached run covers it), and saved (save 1) or restored (0) around a
    // nested count; nothing while no band lists a suppressed cell.
    void ResetSuppress();
    void ResetSuppressRow(int32_t row, int forward);
    void PetchSuppress(int save);

    // --- suppressed runs kept across paints (Text/Cy_GridSuppress.cpp) ------------------------
    // A counted run stays in its cell from paint to paint, so a page inside
    // a long run costs its rows. The runs stand on the rows and their texts
    // (dropped by DropSuppressRuns on every road that changes them: the
    // dataset's events, the format, binding and row-count resets, a cell's
    // own properties) and on what the counts were bounded by (the view
    // rules, the level rule, the row count and, while runs stop at the
    // visible rows, the first and last of them), which each pass compares.
    void DropSuppressRuns();
    // Before the rows of a pass (a paint, or one record asked outside a
    // paint): every listed cell's marks cleared, and the runs dropped when
    // the bounds they were counted within have moved.
    void BeginSuppressPass();

    // --- the body as comma-separated text (Text/Cy_GridCsv.cpp) --------------------------------
    // One line a band row of each display row (all, or with selOnly the
    // selection's), one quoted field a format column; keepRepeats writes
    // suppressed values on every line. Empty without a dataset or rows.
    Cy_XString GetCsvData(int selOnly, int keepRepeats);
    // The same into out: 0, or 0x85000002 with out empty for a text past
    // 256 MiB (or m_nCsvTextLimit when set, as tests set it).
    int32_t WriteCsv(Cy_XString& out, int selOnly, int keepRepeats);
    size_t m_nCsvTextLimit = 0;

    // --- what the texts ask of the grid ----------------------------------------------------------
    // The component the cells' bindings and expressions evaluate against:
    // the grid, given as it is made (asked for every property a text
    // copies, so read and not asked).
    Cy_Component* TextsComponent() const { return m_component; }
    // The shared display cell, a display row's dataset row, the cell with
    // its effective values at a row (GetCellDispText's useDispCell), the
    // column's display type for a cell without its own, the cell's
    // expression for a dataset row, the dataset row's tree level.
    virtual Cy_Cell* TextsDisplayCell() const = 0;
    virtual int32_t TextsRealRow(int32_t row) const = 0;
    virtual Cy_RawCell* TextsEditCell(Cy_Cell* cell, int32_t row, int32_t pivot) = 0;
    virtual int32_t TextsDefaultType(Cy_Cell* cell) = 0;
    virtual Cy_Variant TextsEvalExpr(Cy_Cell* cell, int32_t raw, int32_t pivot) = 0;
    virtual int32_t TextsRowLevel(int32_t raw) const = 0;
    // The value the paint's cell loop has just read for this cell and row,
    // handed over once (false when it read none for them).
    virtual bool TextsTakePrepared(const Cy_Cell* cell, int32_t raw, int32_t pivot, Cy_Variant& value) = 0;
    // A combo cell's shown text and the locale name a display cell uses
    // (0 for none).
    virtual Cy_XString TextsComboText(Cy_RawCell* cell, int32_t raw, int32_t pivot) = 0;
    virtual int TextsLocaleName(Cy_RawCell* cell, Cy_XString& out) = 0;
    // What a text plan is made under: whether a paint runs, the count of
    // look changes, the bound dataset (by address) and the grid's locale;
    // and a look change noted.
    virtual bool TextsPainting() const = 0;
    virtual uint64_t TextsLookChanges() const = 0;
    virtual const void* TextsDataset() const = 0;
    virtual int32_t TextsLocale() const = 0;
    virtual void TextsNoteLookChange() = 0;
    // Suppression: the body band, the rows, pivots and settings, the text
    // area of a run seen from the cell being drawn, and whether a view
    // scrolled to its end shows the run's text one row lower.
    virtual Cy_CellBand* TextsBody() const = 0;
    virtual Cy_GridTextView TextsView() const = 0;
    virtual Cy_Rect TextsVRunRect(Cy_RawCell* cell, const Cy_Rect& rect, int32_t first, int32_t last, int32_t current,
                                  int32_t pivot) = 0;
    virtual Cy_Rect TextsHRunRect(Cy_RawCell* cell, const Cy_Rect& rect, int32_t first, int32_t last, int32_t row,
                                  int32_t currentPivot) = 0;
    virtual bool TextsMovedDown(Cy_RawCell* cell, int32_t row) = 0;
    // The comma-separated text: a format column's pivot, the body's band
    // rows and the format columns as the size lists count them (0: none),
    // the select type and the published selected areas.
    virtual int32_t TextsPivotOfCol(int32_t col) const = 0;
    virtual int32_t TextsBandRows() const = 0;
    virtual int32_t TextsColumns() const = 0;
    virtual int32_t TextsSelectType() const = 0;
    virtual std::vector<Cy_GridTextArea> TextsAreas() const = 0;

protected:
    explicit Cy_GridTexts(Cy_Component* component) : m_component(component) {}
    ~Cy_GridTexts() = default;

private:
    Cy_Component* m_component;
};
