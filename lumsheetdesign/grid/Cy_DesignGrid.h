// Cy_DesignGrid: the grid the grid contents editor shows. It is a grid in
// design mode that keeps two copies of the format being edited:
//
//   - the real format: the format as it will be saved, in a detached
//     format record (bands and size lists) beside the real contents, which
//     hold every format of the document (the one document a load parsed,
//     which the grid's own contents share);
//   - the design view: the grid's own current format, which is the real
//     format plus a label row at the top of the head band and a label
//     column at each side.
//
// Mapping between the two (H real head rows, B real body rows, N design
// columns):
//
//   design head row r >= 1, column 1..N-2  ->  real head row r-1, column c-1
//   design body/summary row r, column 1..N-2 -> same band, row r, column c-1
//   head row 0, column 0, column N-1        ->  none (label cells)
//   row sizes: real head row r = entry r, body row r = H + r,
//              summary row r = H + B + r
//
// Every edit goes to the real format; the design view is then built again
// from the real contents, or, for a plain row edit, changed in place to the
// same result. The class is split by area: Cy_DesignGrid.cpp
// (construction and the mapping), Cy_DesignGridFormat.cpp (loading,
// labelling and writing the real format), Cy_DesignGridPaint.cpp (drawing
// and guides), Cy_DesignGridSelect.cpp (sizing, selection events, focus
// and the reset requests).
#pragma once

#include "lumsheet/Core/Cy_Grid.h"
#include "lumsheet/Format/Cy_DesignCellInfo.h"
#include "lumsheetdesign/handles/Cy_CellInfoHandles.h"

#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumcore/PlatformLib/Style/Cy_Contents.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"

#include <cstdint>

class Cy_GridSelectEventInfo;
class Cy_Painter;
class Cy_XmlNode;

class Cy_DesignGrid : public Cy_Grid, private Cy_ContentsSource {
public:
    // The class object (Cy_DesignGridClass.cpp): built when the library
    // loads; the design grid's type code is its name text.
    CY_DECLARE_WIDGET_CLASS(Cy_DesignGrid, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()

    // An index as far from the format as any script may give it, brought
    // within a reach no format has, so that range arithmetic on it cannot
    // overflow; what lies past the format is nothing either way.
    static constexpr int32_t kIndexReach = 1 << 24;
    static int32_t BoundedIndex(int32_t index)
    {
        return index < -kIndexReach ? -kIndexReach : index > kIndexReach ? kIndexReach : index;
    }

    // Design view sizes of the label row and columns.
    static constexpr int32_t kLabelRowHeight = 20;
    static constexpr int32_t kLabelColWidth = 28;
    // The look every label cell gets.
    static const char* LabelStyle();
    // The guide OnDrawClient draws: the right and bottom edges of the real
    // format, dashed.
    static constexpr int32_t kPaintGuideMode = 35;

    Cy_DesignGrid();
    ~Cy_DesignGrid() override;
    void OnDestroy() override;
    // The theme's grid styles apply: the grid's name, code 3.
    Cy_XString GetCSSObjTypeName() const override;
    uintptr_t GetCSSObjTypeCode() const override { return 3; }

    // --- bands, cells and size entries of the two copies (Cy_DesignGrid.cpp) --------------------
    // Band codes: -1 head, -2 summary, 0 and more body; other codes none.
    Cy_CellBand* GetDesignHeadBand() const { return m_pHead; }
    Cy_CellBand* GetDesignBodyBand() const { return m_pBody; }
    Cy_CellBand* GetDesignSummBand() const { return m_pSumm; }
    Cy_CellBand* GetRealHeadBand() const { return m_realFormat.GetHeadBand(); }
    Cy_CellBand* GetRealBodyBand() const { return m_realFormat.GetBodyBand(); }
    Cy_CellBand* GetRealSummBand() const { return m_realFormat.GetSummBand(); }
    Cy_CellSizeList* GetDesignCols() const { return m_pCols; }
    Cy_CellSizeList* GetDesignRows() const { return m_pRows; }
    Cy_CellSizeList* GetRealCols() const { return m_realFormat.GetColumns(); }
    Cy_CellSizeList* GetRealRows() const { return m_realFormat.GetRows(); }
    Cy_CellBand* GetRealBand(int32_t band) const;
    // "head", "body", "summ" or "summary", any case.
    Cy_CellBand* GetRealBand(const Cy_XString& name) const;
    Cy_Cell* GetRealCell(int32_t band, int index) const;
    Cy_Cell* GetRealCell(const Cy_XString& band, int index) const;
    Cy_CellSize* GetRealRow(int index) const;
    Cy_CellSize* GetRealCol(int index) const;
    Cy_CellSize* GetDesignRow(int index) const;
    Cy_CellSize* GetDesignCol(int index) const;
    Cy_Cell* GetDesignCellObject(int32_t band, int cell) const;
    // The real cell at the design cell's place; none for a label cell.
    Cy_Cell* GetRealCellObject(int32_t band, int cell) const;
    int GetRealCellIndex(int32_t band, int cell) const;
    // Column entries only for a head band cell.
    Cy_CellSize* GetDesignColObject(int32_t band, int cell) const;
    Cy_CellSize* GetRealColObject(int32_t band, int cell) const;
    Cy_CellSize* GetDesignRowObject(int32_t band, int cell) const;
    Cy_CellSize* GetRealRowObject(int32_t band, int cell) const;
    // 1 when the real bands are all missing or empty.
    int IsEmptyFormat() const;
    void SetRealRect(const Cy_Rect& rect) { m_realRect = rect; }
    const Cy_Rect& GetRealRect() const { return m_realRect; }
    Cy_Contents* GetRealContents() const { return m_realContents.Get(); }
    const Cy_XString& GetCurrentFormatID() const { return m_strFormatId; }

    // --- the contents and the real format (Cy_DesignGridFormat.cpp) ----------------------------
    // Loads a "Formats" text into both copies and labels the design view:
    // the format of the id, or the default one for an empty id. 0; a text
    // that does not parse or a format past the limits is refused whole
    // (CY_GRID_E_FORMAT_TOO_LARGE, -1 for a text longer than the format
    // reader takes) and nothing of it is kept.
    int32_t LoadDesignContents(const Cy_XString& text, const Cy_XString& formatId);
    // The design view built again from the real contents, the current
    // cell kept.
    int32_t ReloadFromRealContents();
    // Adds the label row and columns and writes the label cells.
    int32_t DecorateDesignView();
    void DecorateDesignCells();
    int32_t LoadRealFormat(Cy_XmlNode& format);
    Cy_XmlNode FindRealFormatNode(const Cy_XString& id) const;
    // The same in the document as it is stored, without bringing it up to
    // date first: an element's place and id, never its contents.
    Cy_XmlNode FindStoredRealFormatNode(const Cy_XString& id) const;
    int32_t LoadRealFormatByID(const Cy_XString& id);
    int32_t LoadRealFormatDefault();
    // <Format id="ID"> LF, the lists and bands, </Format> LF; empty without
    // a current id.
    Cy_XString SaveRealFormat() const;
    // <Formats> LF, every format of the real contents (the current one from
    // the real record), </Formats> LF.
    Cy_XString getRealContents() const;

    // Format extents: a design band defers to the grid; a real band reads
    // the real record.
    int32_t GetFormatMaxCol(Cy_CellBand* band) override;
    int32_t GetFormatMaxRow(Cy_CellBand* band) override;
    int32_t NewFormatMaxCol(Cy_CellBand* band) override;
    int32_t NewFormatMaxRow(Cy_CellBand* band) override;

    // --- drawing (Cy_DesignGridPaint.cpp) -------------------------------------------------------
    // The band draw rectangles without the label cells.
    Cy_Rect GetRealHeadDrawRect();
    Cy_Rect GetRealBodyDrawRect();
    Cy_Rect GetRealSummDrawRect();
    int32_t OnDrawClient(Cy_Object* painter) override;
    // Blue lines along the real format's edges (mode: bits 0x7 the line
    // set, 0x70 the pen style, 0x100 two pixels wide); -1 without a
    // painter or a head band cell 0.
    virtual int32_t DrawDesignGuide(Cy_Painter* painter, int32_t left, int32_t top, int32_t right, int32_t bottom,
                                    int32_t mode);

    // --- sizing, selection, focus and resets (Cy_DesignGridSelect.cpp) --------------------------
    int32_t MoveColSizing(int end) override;
    int32_t MoveRowSizing(int end) override;
    // Columns and rows keep their places in the design view.
    int32_t MoveColMoving(int) override { return 1; }
    int32_t MoveRowMoving(int) override { return 1; }
    // The run-time size of the design column (row) of a real one; the
    // stored sizes stay. 1, 0 without the entry.
    int32_t SetDesignColSize(int index, int32_t width);
    int32_t SetDesignRowSize(int index, int32_t height);
    int32_t FireSelectEvent(int sub) override;
    // The last area becomes a band's rows: sub-rows first..last (negative
    // last: to the band's end; never the head's label row), every column.
    int32_t SelectBandRows(int32_t band, int32_t firstSubRow, int32_t lastSubRow);
    void OnSetFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnKillFocus(Cy_Canvas*, Cy_WinMsgEventInfo*) override {}
    int32_t RequestStyledReset(uint16_t code, int depth) override;
    int32_t RequestReset16(int depth) override;
    int32_t RequestReset64(int depth) override;
    int32_t RequestReset1(int depth) override;
    int32_t RequestReset4(int depth) override;

    // --- the format list (Cy_DesignGridFormats.cpp) ---------------------------------------------
    // Script methods: arguments as a variant array, 0 always; each ends
    // with Redraw(4) and leaves the result alone without its arguments.
    int32_t method_setDesignContents(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getDesignContents(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getRealContents(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_appendFormat(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_insertFormat(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_changeFormat(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_deleteFormat(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_copyFormatAndInsert(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getFormatID(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setFormatID(const Cy_Variant* args, int argc, Cy_Variant& result);
    // The real format of the id (exact) replaced by the text, or the text
    // appended as a new format; then shown. -1 without real contents.
    int32_t changeFormat(const Cy_XString& id, const Cy_XString& text);
    // A copy of the format of the id (exact; an empty format when none has
    // it) appended under a free copy id, which it answers.
    Cy_XString copyFormatAndInsert(const Cy_XString& id);
    // base_copy, base_copy_2, ...: the first id no format carries (any
    // case), over the design contents or the real contents.
    Cy_XString MakeCopyFormatID(const Cy_XString& base) const;
    Cy_XString MakeRealCopyFormatID(const Cy_XString& base) const;
    // realcontents: the real contents' text; a write loads the text and
    // reloads neither the record nor the design view.
    int32_t get_realcontents(Cy_Variant& value);
    int32_t set_realcontents(const Cy_Variant& value);

    // --- row and column edits (Cy_DesignGridEdit.cpp) -------------------------------------------
    // A cell-info record lent by the caller, named by a small non-zero
    // handle in the edit methods; 0 names none, and so does a handle never
    // registered. The record must outlive its registration.
    int32_t RegisterCellInfo(Cy_DesignCellInfo* record);
    int UnregisterCellInfo(int64_t handle);
    Cy_DesignCellInfo* CellInfoOf(int64_t handle) const;
    // design non-zero: the grid's own edit of the design view; 0: the real
    // format at a design index, then the design view rebuilt. The fourth
    // argument is a record's handle. Rows: the row's place in the row
    // list; columns: the first band's result; -1 when refused.
    int32_t InsertContentsRow(int design, int32_t bandType, int32_t row, int32_t info, int32_t flag) override;
    int32_t AppendContentsRow(int design, int32_t bandType, int32_t info, int32_t flag) override;
    int32_t DeleteContentsRow(int design, int32_t bandType, int32_t row, int32_t info, int32_t flag) override;
    int32_t InsertContentsCol(int design, int32_t area, int32_t col, int32_t info, int32_t flag) override;
    int32_t AppendContentsCol(int design, int32_t area, int32_t info, int32_t flag) override;
    int32_t DeleteContentsCol(int design, int32_t area, int32_t col, int32_t info, int32_t flag) override;
    // The real size lists after an edit: a first column after an add into
    // an empty list (1), the entries of bands that lack one (their count);
    // after a delete that emptied every band, the list cleared.
    int32_t SyncRealColSizes(bool added);
    int32_t SyncRealRowSizes(bool added);
    // Script methods: [band name [, index [, info [, flag]]]] for rows,
    // [index [, info [, flag]]] for columns (append without the index).
    int32_t method_insertRow(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_appendRow(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_deleteRow(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_insertCol(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_appendCol(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_deleteCol(const Cy_Variant* args, int argc, Cy_Variant& result);

    // The real record's merge checks: non-zero when a merge of the band
    // (or a change of the column, or of first..last) would cut a merged
    // cell.
    int IsInvalidMergeBand(int32_t bandType) const;
    int IsInvalidMergeIdx(int32_t col) const;
    int IsInvalidMergeBand(int32_t first, int32_t last) const;
    // 1 when the design area (real rows and columns shifted by the label
    // row and column) is one position, or its cells fill their bounding box
    // exactly; 0 otherwise.
    int32_t IsValidMergeArea(int32_t bandType, int32_t firstRow, int32_t firstCol, int32_t lastRow,
                             int32_t lastCol) const;
    // Both copies merged (the merged design cell's index) and the selection
    // collapsed onto it; -1 and nothing changed for an invalid area.
    int32_t MergeContentsCell(int design, int mode, int32_t bandType, int32_t firstRow, int32_t firstCol,
                              int32_t lastRow, int32_t lastCol, int32_t firstCell) override;
    int32_t SplitContentsCell(int design, int mode, int32_t bandType, int32_t firstRow, int32_t firstCol,
                              int32_t lastRow, int32_t lastCol) override;
    // [mode [, band name [, first row, first column, last row, last
    // column]]]: mode 2, the current row's band and the last area unless
    // given.
    int32_t method_mergeCell(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_splitCell(const Cy_Variant* args, int argc, Cy_Variant& result);

    // --- the copy buffer and the queries (Cy_DesignGridCopy.cpp) --------------------------------
    // Each copy replaces the buffer's whole content; real indexes. Rows and
    // columns answer last - first + 1, cells the number copied.
    void ClearCopy();
    int32_t CopyRow(int32_t first, int32_t last);
    int32_t CopyCol(int32_t first, int32_t last);
    int32_t CopyCell(int32_t firstRow, int32_t firstCol, int32_t lastRow, int32_t lastCol);
    Cy_CellSize* GetCopyRow(int index) const;
    Cy_CellSize* GetCopyCol(int index) const;
    int GetCopyRowCount() const;
    int GetCopyColCount() const;
    // "head", "body", "summ" or "summary" (any case); none, -1 otherwise.
    Cy_CellBand* GetCopyBand(const Cy_XString& name) const;
    Cy_Cell* GetCopyCell(const Cy_XString& band, int index) const;
    int GetCopyCellCount(const Cy_XString& band) const;
    // The copied rows (columns) into the real format at a real index: 0
    // and the view rebuilt for an empty buffer, -1 without its first entry.
    int32_t PasteRow(int32_t index);
    int32_t PasteCol(int32_t index);
    // The real row list index of a design cell; -1 for another band code
    // or no such cell.
    int32_t getRowIndex(int cell, int32_t band) const;
    // The buffer copied into the record of the handle (each part as text);
    // -1 for a handle that names none.
    int32_t getPasteRow(int64_t handle);
    int32_t method_copyRow(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_copyCol(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_copyCell(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getCopyRow(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getCopyCol(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getCopyRowCount(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getCopyColCount(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getCopyBand(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getCopyCell(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getCopyCellCount(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_pasteRow(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_pasteCol(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_pasteCell(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getRow(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getCol(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getCell(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_countCol(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_countRow(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_countHead(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_countBody(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_countSumm(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getRowIndex(const Cy_Variant* args, int argc, Cy_Variant& result);
    // getPasteRow and getPasteCol: one function.
    int32_t method_getPasteRow(const Cy_Variant* args, int argc, Cy_Variant& result);

    // The events the editor listens to, made on first use.
    Cy_EventObject* GetEventObject(const Cy_XString& name) override;
    Cy_EventObject* oncolselect() { return Made(m_evtColSelect); }
    Cy_EventObject* onrowselect() { return Made(m_evtRowSelect); }
    Cy_EventObject* oncellselect() { return Made(m_evtCellSelect); }
    Cy_EventObject* onheadselect() { return Made(m_evtHeadSelect); }
    Cy_EventObject* onbodyselect() { return Made(m_evtBodySelect); }
    Cy_EventObject* onsummselect() { return Made(m_evtSummSelect); }

private:
    static Cy_EventObject* Made(Cy_ObjectPtrT<Cy_EventObject>& slot);
    enum class RowEdit { Insert, Append, Delete };
    int32_t RealRowPosition(int32_t band, int32_t row, bool append) const;
    int32_t EditRealRow(RowEdit edit, int32_t bandType, int32_t row, int32_t handle, int32_t flag);
    int32_t EditRealCol(RowEdit edit, int32_t area, int32_t col, int32_t handle, int32_t flag);
    void EditRealColEntry(RowEdit edit, int32_t area, int32_t col, Cy_DesignCellInfo* record);
    int32_t BandCodeOf(const Cy_Variant* args, int argc, int at) const;
    int32_t RowMethod(RowEdit edit, const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t ColMethod(RowEdit edit, const Cy_Variant* args, int argc, Cy_Variant& result);
    static int32_t MergeBaseCell(const Cy_CellBand& band, int32_t anchor, int32_t firstRow, int32_t firstCol,
                                 int32_t lastRow, int32_t lastCol);
    int32_t MergeMethod(bool merge, const Cy_Variant* args, int argc, Cy_Variant& result);
    // The design contents' root when it is a document of its own (none
    // while both contents share one), and the real contents' root.
    Cy_XmlNode DesignOnlyRoot() const;
    Cy_XmlNode RealRoot() const;
    // The real record as a Format element under the current id, empty or
    // not.
    Cy_XString WriteRealFormat() const;
    // The design band and real band of a band code, or none.
    Cy_CellBand* DesignBand(int32_t band) const;
    // A reset request with its reason, once created; none while the view
    // is being rebuilt (the rebuild resets once at its end).
    int32_t PostReset(uint16_t reason, int depth);
    // The selection event of a design cell (none for a corner label).
    Cy_EventObject* SelectEventFor(int32_t band, const Cy_Cell& cell, int32_t& selectBand, int32_t& first,
                                   int32_t& last);
    int32_t FireDesignEvent(Cy_EventObject* event, Cy_GridSelectEventInfo* info);
    // The real format loaded from the real contents; -1 for none.
    // parsed: the text already parsed (it becomes the real contents), or
    // none.
    int32_t LoadBothCopies(const Cy_XString& text, const Cy_XString& formatId,
                           const Cy_ObjectPtrT<Cy_Contents>& parsed);
    // A "Formats" text parsed and checked as a load checks it: 0 with the
    // parsed contents (none for an empty text), else the load's refusal.
    static int32_t ParseFormats(const Cy_XString& text, Cy_ObjectPtrT<Cy_Contents>& parsed);
    // The label cells written: every one (band none), or after a row edit
    // in place of band from its row fromRow on, the cells of its new row
    // freshRow (-1: none) whole and the row labels from fromRow on, and
    // those of the bands after it, where their numbers moved.
    void LabelDesignCells(const Cy_CellBand* band, int32_t fromRow, int32_t freshRow);
    // A user-mode edit of one real row (done already, at row-list position
    // position) made on the design view in place, as the rebuild from the
    // real contents would leave it: false when the edit is not one the
    // view can follow (the caller rebuilds).
    bool EditDesignRowInPlace(RowEdit edit, int32_t bandType, int32_t realRow, int32_t position, int32_t rowsBefore,
                              int32_t colsBefore);
    // After an edit in place the contents (the grid's and the real ones,
    // one object then) wait for their next read to take the text a reload
    // would read, parsed and checked as a load checks it; a refused text
    // leaves them as they were.
    void WriteContents(Cy_Contents& target) override;
    // The contents stop waiting on this grid (it goes, or loads anew).
    void StopDeferring();

    Cy_ObjectPtrT<Cy_Contents> m_realContents;
    // The contents last left waiting on this grid (held, so that the grid
    // can release them from the wait even after it let them go).
    Cy_ObjectPtrT<Cy_Contents> m_deferredContents;
    // Set while a rebuild or an in-place band edit runs: the band edits it
    // makes post no reset of their own.
    bool m_bResetsHeld = false;
    Cy_ObjectPtrT<Cy_EventObject> m_evtColSelect;
    Cy_ObjectPtrT<Cy_EventObject> m_evtRowSelect;
    Cy_ObjectPtrT<Cy_EventObject> m_evtCellSelect;
    Cy_ObjectPtrT<Cy_EventObject> m_evtHeadSelect;
    Cy_ObjectPtrT<Cy_EventObject> m_evtBodySelect;
    Cy_ObjectPtrT<Cy_EventObject> m_evtSummSelect;
    Cy_DesignCellInfo m_realFormat;
    Cy_DesignCellInfo m_copyBuffer;
    Cy_Rect m_realRect;
    Cy_CellInfoHandles m_cellInfos;
};
