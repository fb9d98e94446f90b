// Cy_Grid: the grid component. It shows the rows of a bound dataset through
// a format (head, body and summary bands of cells with column and row size
// lists), keeps a store of named formats in its Formats contents, follows
// its dataset through eight native handlers and lays its rows out on
// six run-time size tables.
//
// Work is asked for through change words: a pair (current, previous) of 16
// bits. A change copies the current word into the previous one, stores the
// new value and calls the word's handler, which compares the two:
//
//   mouse push 70 / mouse over 81 / mouse drag 0 / mouse position 0 /
//   paint 201 / reset 0 / layout steps 0 / dataset 0 / column 0 /
//   select 0 / style 0 / event fire 0          (start values, in order)
//
// The reset requests write a reset code into the reset word and run
// onchange_reset; they do nothing before the component is created.
//
// The class is split by area: Core/Cy_Grid.cpp (class, creation, change
// words), Core/Cy_GridFormatStore.cpp, Core/Cy_GridPositions.cpp,
// Core/Cy_GridBind.cpp, Core/Cy_GridProperties.cpp, Core/Cy_GridValues.cpp,
// Core/Cy_GridMembers.cpp (the script rows), and Layout/ (scroll
// arithmetic, scroll setters, fitting, geometry).
//
// Its parts keep their state in records of their own headers, which the
// class derives from, so its code names their fields as its own: the
// format, binding, layout, pointer, tree and style records (Core/), the
// selection's (Select/) and painting's (Paint/). Two parts have their
// code as well and ask the grid only through the virtual questions they
// declare, which the grid answers: the selection with its marks and
// queries (Select/Cy_GridSelectOwner.h, Cy_GridSelection) and the display
// texts with suppression and the comma-separated text
// (Text/Cy_GridTexts.h); the
// format objects reach the grid through Cy_GridFormatOwner.
#pragma once

#include "lumsheet/Core/Cy_GridBindState.h"
#include "lumsheet/Core/Cy_GridFormatState.h"
#include "lumsheet/Core/Cy_GridLayoutState.h"
#include "lumsheet/Core/Cy_GridPointerState.h"
#include "lumsheet/Access/Cy_GridAccess.h"
#include "lumsheet/Blink/Cy_GridBlinks.h"
#include "lumsheet/Core/Cy_GridTreeState.h"
#include "lumsheet/Core/Cy_GridStatus.h"
#include "lumsheet/Core/Cy_GridStyleState.h"
#include "lumsheet/Edit/Cy_CellEdit.h"
#include "lumsheet/Format/Cy_Cell.h"
#include "lumsheet/Format/Cy_CellAutoSizeSet.h"
#include "lumsheet/Format/Cy_CellBand.h"
#include "lumsheet/Format/Cy_CellLongArray.h"
#include "lumsheet/Format/Cy_CellSizeList.h"
#include "lumsheet/Format/Cy_GridCodes.h"
#include "lumsheet/Format/Cy_GridFormatOwner.h"
#include "lumsheet/Paint/Cy_GridBorderSides.h"
#include "lumsheet/Paint/Cy_GridTreeInfo.h"
#include "lumsheet/Paint/Cy_GridDrawCaches.h"
#include "lumsheet/Paint/Cy_GridPaintState.h"
#include "lumsheet/Select/Cy_GridSelection.h"
#include "lumsheet/Text/Cy_GridTexts.h"
#include "lumsheet/Format/Cy_GridStyleInfo.h"

#include "lumwidgets/Framework/Cy_ContainerNcComponent.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include "lumcore/PlatformLib/Component/Cy_BindInfo.h"
#include "lumcore/PlatformLib/Component/Cy_ExprInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeptAfterFiring.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

class Cy_Bind;
class Cy_BorderType;
class Cy_DSRowsetChangeEventInfo;
class Cy_Dataset;
class Cy_Enum;
class Cy_EnumMulti;
class Cy_ExprDataset;
class Cy_FilteredDataset;
class Cy_InfoFilterDataset;
class Cy_Picture;
class Cy_Painter;
class Cy_ScrollBar;
struct CY_WINDOW_MESSAGE_ARGUMENT;
struct CY_WINMSG_MOUSE_ARG;
class Cy_ScrollEventInfo;
class Cy_VariantArrayObject;

// The grid's 31 event slots, in their order: member m_evt<Name>, script
// name "<name>".
#define CY_GRID_EVENTS(X)                                                                                         \
    X(OnHScroll, "onhscroll") X(OnVScroll, "onvscroll") X(OnVScrollLastOver, "onvscrolllastover")                \
    X(OnVTrackLast, "onvtracklast") X(OnSelectChanged, "onselectchanged")                                      \
    X(OnSubSelectChanged, "onsubselectchanged") X(OnColResizing, "oncolresizing")                              \
    X(OnRowResizing, "onrowresizing") X(OnFormatChanged, "onformatchanged") X(OnColResized, "oncolresized")    \
    X(OnRowResized, "onrowresized") X(OnCellClick, "oncellclick") X(OnHeadClick, "onheadclick")                \
    X(OnSummClick, "onsummclick") X(OnCellDblClick, "oncelldblclick") X(OnHeadDblClick, "onheaddblclick")      \
    X(OnSummDblClick, "onsummdblclick") X(OnNoDataAreaClick, "onnodataareaclick")                              \
    X(OnNoDataAreaDblClick, "onnodataareadblclick") X(OnEnterEdit, "onenteredit")                              \
    X(OnEnterDown, "onenterdown") X(OnDropDown, "ondropdown") X(OnCloseUp, "oncloseup")                        \
    X(OnExpandDown, "onexpanddown") X(OnExpandUp, "onexpandup") X(CanCharChange, "cancharchange")              \
    X(OnChar, "onchar") X(OnTextChange, "ontextchange") X(OnTextChanged, "ontextchanged")                      \
    X(CanTreeStatusChange, "cantreestatuschange") X(OnTreeStatusChanged, "ontreestatuschanged")

// The 13 style-valued properties, in their order: member m_style<Name>,
// property "<name>".
#define CY_GRID_STYLE_PROPERTIES(X)                                                                            \
    X(TreeOpenButtonImage, treeopenbuttonimage) X(TreeCloseButtonImage, treeclosebuttonimage)                  \
    X(TreeCollapseImage, treecollapseimage) X(TreeExpandImage, treeexpandimage)                                \
    X(TreeItemImage, treeitemimage) X(TreeLineDirect, treelinedirect) X(TreeLineType, treelinetype)             \
    X(SelectPointImage, selectpointimage) X(Line, line) X(LineType, linetype) X(SelectLine, selectline)        \
    X(SelectLineType, selectlinetype) X(TreeItemMargin, treeitemmargin)

class Cy_Grid : public Cy_ContainerNcComponent,
                public Cy_GridCodes,
                public Cy_GridFormatState,
                public Cy_GridBindState,
                public Cy_GridLayoutState,
                public Cy_GridFormatOwner,
                public Cy_GridBlinks,
                public Cy_GridAccess,
                public Cy_GridSelection,
                public Cy_GridPointerState,
                public Cy_GridTreeState,
                public Cy_GridStyleState,
                public Cy_GridTexts,
                public Cy_GridPaintState {
    CY_DECLARE_WIDGET_CLASS(Cy_Grid, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    // Values of the change words.
    enum : uint16_t {
        kMouseReleased = 70,
        kMousePushed = 71,
        kMouseOver = 80,
        kMouseOutside = 81,
        kPainting = 200,
        kPainted = 201,
    };
    // Reset codes of the reset word.
    enum : uint16_t {
        kResetLayout = 1,
        kResetFormat = 4,
        kResetBind = 16,
        kResetTree = 64,
        kResetScrollPixel = 256,
        kResetAll = 4096,
    };
    // Bits of the dataset word.
    enum : uint16_t {
        kDatasetLoad = 1,
        kDatasetColumn = 16,
        kDatasetRowPos = 32,
        kDatasetRowset = 64,
        kDatasetValue = 128,
        kDatasetLoadStart = 256,
    };
    // Bits of the style word: the grid record and the band records are
    // resolved.
    enum : uint16_t { kGridStyleResolved = 1, kBandStyleResolved = 2 };
    // Bits of the scroll-end flags (m_nHiddenFlags).
    enum : int32_t { kHEnd = 1, kVEnd = 2, kHLimit = 4, kVLimit = 8 };

    Cy_Grid();
    ~Cy_Grid() override;

    // --- creation and the component's states (Core/Cy_Grid.cpp) ------------------------------
    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;
    // The event objects of the grid's own slots by name, made when missing;
    // other names go to the base.
    Cy_EventObject* GetEventObject(const Cy_XString& name) override;

    // Reads the attributes through the member table and then the contents
    // (LoadContents); a failing attribute skips the contents. The CSS is
    // applied and the loaded flag set whatever happened.
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    // The base's first layout, the CSS, then the full reset with selection
    // cleared.
    int32_t OnCreated() override;
    void OnDestroy() override;

    int32_t onchange_focus(void* info) override;
    int32_t onchange_capture(void* info) override;
    // A new pseudo state (not mouseover) goes to the three bands.
    int32_t onchange_pseudo(void* info) override;
    using Cy_ContainerNcComponent::OnChangeStyleValue;
    int32_t OnChangeStyleValue(const Cy_XString& name, const Cy_Variant& value, int flag) override;
    // Empties the image list and marks the grid and band styles stale.
    int32_t ClearStyleCache();
    int OnMouseEnter(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseLeave(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnHotKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // The message is for the grid's own canvas (not the cell editor's).
    bool IsOwnCanvas(const Cy_Canvas* target) const { return target && target == canvas.Get(); }
    // Nothing unless the grid is shown and not painting (paint word 201).
    void Redraw(int kind) override;

    int GetAccessibleRole(int child) override;
    int GetAccessibleSelection(Cy_VariantArray& selection) override;
    // The bands with cells are the grid's children; the grid names and
    // describes only itself (Core/Cy_GridAccessOwner.cpp).
    int GetAccessibleChildCount() override;
    Cy_XString GetAccessibleValue(int child) override;
    Cy_XString GetAccessibleName(int child) override;
    Cy_XString GetAccessibleDescription(int child) override;

    // --- no-data drawing and small services (Core/Cy_GridNoData.cpp) -----------------------
    // Draws nodataimage and nodatatext into rect, less the record's
    // padding, in the record's font, color and align (centred both ways
    // without one); 0.
    int32_t DrawNoData(Cy_Painter* painter, Cy_Rect rect, Cy_GridStyleInfo& style);
    // Code 1: whether the current cell's drop-down is open; 1 with the
    // answer in *out (an int32_t). Other codes 0, out untouched.
    int32_t ReservedMethod(int code, void* data, int size, void* out) override;
    // A new row (kind 1) or column (kind 2) entry the caller owns; none for
    // another kind.
    static Cy_CellSize* NewCellSize(int32_t kind, int32_t band, int32_t fix, int32_t size);
    // Copies every Format of the contents into node, in order; -1 for a
    // null node, else 0 (nothing written without contents).
    int32_t SerializeXML_Contents(Cy_XmlNode* node) override;
    void GetInplaceEditorPropID(Cy_XString& out) override { out = Cy_XString(); }
    int GetDlgCode() override { return 0x4002; }
    int32_t GetScrollType() override;

    // What the format objects ask of their grid (Cy_GridFormatOwner): the
    // grid's own display cell, written for every text it lays out, asks
    // for nothing.
    void OnCellLookChanged(const Cy_Cell& cell) override;
    void OnCellTextChanged(const Cy_Cell& cell) override;
    void OnCellTreeBindingChanged(const Cy_Cell& cell) override;
    Cy_RawCell* PrepareSubCell(Cy_Cell* sub, int32_t row, int32_t pivot, int withStyle) override;
    int32_t FormatColCountFor(Cy_CellBand* band) override { return GetFormatMaxCol(band); }
    void OnCellStyleChanged(const Cy_Cell& cell, const Cy_XString& name) override;
    void OnBandStyleChanged(const Cy_CellBand& band) override;
    int32_t DefaultControlAlign(Cy_Cell& cell) override;
    const Cy_GridStyleInfo* BandRecordOf(const Cy_Object* band) override;

    // The first style record of a band type: head -1, summary -2, body
    // for anything else.
    Cy_GridStyleInfo* GetDefStyleBand(int32_t bandType);

    // --- grid and band style passes (Style/Cy_GridBandStyle.cpp) ----------------------------
    // With cache set, a pass returns at once while its bit of the style
    // word is set and sets it when done. All answer 0.
    int32_t GetGridStyle(Cy_GridStyleInfo& record, int cache);
    int32_t GetGridStyle(int cache);
    int32_t GetBandStyle(Cy_GridStyleInfo& headFirst, Cy_GridStyleInfo& headSecond, Cy_GridStyleInfo& bodyFirst,
                         Cy_GridStyleInfo& bodySecond, Cy_GridStyleInfo& summFirst, Cy_GridStyleInfo& summSecond,
                         Cy_GridStyleInfo& grid, int cache);
    int32_t GetBandStyle(int cache);
    // Some band record follows the data row; some band has pseudo-state
    // rules (as the last band pass found).
    int IsBandStyleBindExpr() const { return m_bBandStyleBindExpr; }
    int IsBandStylePseudo() const { return m_bBandStylePseudo; }
    // Evaluates the row-following entries of a band's two records for the
    // row and sub-row; the second form does it for body, head and summary.
    int32_t GetBandStyleBindExpr(Cy_CellBand* band, Cy_GridStyleInfo& first, Cy_GridStyleInfo& second,
                                 Cy_GridStyleInfo& grid, int32_t row, int32_t subRow);
    int32_t GetBandStyleBindExpr(int32_t row, int32_t subRow);
    template <class V>
    void ResolveBandEntry(Cy_CellBand& band, int prop, Cy_GridStyleInfo& record, Cy_GridStyleEntry<V>& entry,
                          const char* typeName);
    template <class V>
    void EvaluateBandEntry(Cy_CellBand& band, int prop, Cy_GridStyleEntry<V>& entry, int32_t row, int32_t subRow);
    void ResolveBandFirst(Cy_CellBand& band, Cy_GridStyleInfo& first);
    void ApplyDesignDefaults(Cy_GridStyleInfo& headFirst, Cy_GridStyleInfo& headSecond, Cy_GridStyleInfo& bodyFirst,
                             Cy_GridStyleInfo& bodySecond, Cy_GridStyleInfo& summFirst,
                             Cy_GridStyleInfo& summSecond);

    // --- format editing (Core/Cy_GridFormatMethods.cpp) -------------------------------------
    // Band types: rows head -1, body 0, summary -2; columns body 0, left
    // -4, right -8. Each answers the format row or column it changed, -1
    // when refused; the merge the merged cell's index, the split the
    // number of cells split.
    virtual int32_t DeleteContentsRow(int design, int32_t bandType, int32_t row, int32_t, int32_t);
    virtual int32_t DeleteContentsCol(int design, int32_t bandType, int32_t col, int32_t, int32_t);
    virtual int32_t InsertContentsRow(int design, int32_t bandType, int32_t row, int32_t, int32_t);
    virtual int32_t AppendContentsRow(int design, int32_t bandType, int32_t, int32_t);
    virtual int32_t InsertContentsCol(int design, int32_t bandType, int32_t col, int32_t, int32_t);
    virtual int32_t AppendContentsCol(int design, int32_t bandType, int32_t, int32_t);
    virtual int32_t MergeContentsCell(int design, int mode, int32_t bandType, int32_t firstRow, int32_t firstCol,
                              int32_t lastRow, int32_t lastCol, int32_t firstCell);
    virtual int32_t SplitContentsCell(int design, int mode, int32_t bandType, int32_t firstRow, int32_t firstCol,
                              int32_t lastRow, int32_t lastCol);
    // After a row was added, a grid without columns gets a body column;
    // after a column was added, the bands' rows get their size entries.
    // After a delete that left all three bands empty, the list is cleared.
    virtual void SyncColSizes(int design, int added);
    virtual void SyncRowSizes(int design, int added);
    Cy_CellBand* BandOfRowType(int32_t bandType) const;
    int32_t FormatRowOf(int32_t bandType, int32_t bandRow) const;
    int32_t AddRowEntry(int design, int32_t bandType, int32_t formatRow);
    int32_t AddColEntry(int design, int32_t bandType, int32_t formatCol);
    // Their script methods: -1 first, then the operation's result.
    int32_t method_appendContentsRow(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_insertContentsRow(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_deleteContentsRow(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_appendContentsCol(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_insertContentsCol(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_deleteContentsCol(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_mergeContentsCell(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_splitContentsCell(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t ContentsRowMethod(bool insert, const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t ContentsColMethod(bool insert, const Cy_Variant* args, int argc, Cy_Variant& result);
    // The rest of the format methods: cells, sub-cells, format columns and
    // rows, bands.
    int32_t method_getCellCount(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getCellProperty(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setCellProperty(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getCellRect(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getSubCellCount(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getSubCellProperty(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setSubCellProperty(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getSubCellRect(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getFormatColProperty(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setFormatColProperty(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setFormatRowProperty(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getRealColFullSize(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getRealRowFullSize(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setBandProperty(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getBandProperty(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getBindCellIndex(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getTreeStatus(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getTreeRow(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isTreeExpandedRow(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isTreeCollapsedRow(const Cy_Variant* args, int argc, Cy_Variant& result);
    // The first display row whose tree text equals the path's last
    // segment (what follows the last delimiter); -1 for none.
    int32_t FindTreePathRow(Cy_Cell* treeCell, const Cy_XString& path);
    // The tree display state of a row or path argument: 0 outside, 2
    // hidden, 1 shown.
    int32_t TreeRowState(const Cy_Variant* args, int argc);
    int32_t CellRectMethod(bool sub, const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t SetFormatEntryProperty(bool cols, const Cy_Variant* args, int argc, Cy_Variant& result);
    // The band a method names by text; none for an unknown name.
    Cy_CellBand* NamedBand(const Cy_Variant& name) const { return GetBand(name.Deref().ToString()); }

    // --- the core script methods (Core/Cy_GridMethods.cpp) ----------------------------------
    int32_t method_getCellPos(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getFormatColCount(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getFormatRowCount(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getFormatColSize(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getFormatRowSize(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getFormatRowProperty(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getRealColSize(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setRealColSize(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getRealRowSize(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setRealRowSize(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_autoFitCol(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_autoFitRow(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getDatasetRow(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getHeadValue(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getSummValue(const Cy_Variant* args, int argc, Cy_Variant& result);
    // The value of the column a head or summary cell's text is bound to,
    // at the current row and pivot; nothing without band, cell or dataset.
    int32_t BandValue(Cy_CellBand* band, const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t FormatCount(Cy_CellSizeList* list, Cy_Variant& result);
    int32_t FormatSize(Cy_CellSizeList* list, const Cy_Variant* args, int argc, Cy_Variant& result);
    // Adds the fit kind to autofittype for one layout.
    int32_t AutoFitOnce(int32_t kind, const Cy_Variant* args, int argc, Cy_Variant& result);
    // --- the script methods on a cell and the current cell (Core/Cy_GridCellMethods.cpp) ----
    int32_t method_getCellText(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getCellValue(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getSubCellText(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getSubCellValue(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setCellPos(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isAboveSelected(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_moveToNextCell(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_moveToPrevCell(const Cy_Variant* args, int argc, Cy_Variant& result);
    // The cell (or with sub its sub-cell) that (row, cell[, sub][, pivot])
    // names, with the row and pivot read: 0, 0x8500012b for too few
    // arguments, 0x5000002 for no band, cell or sub-cell there.
    int32_t CellOfMethodArgs(const Cy_Variant* args, int argc, bool sub, Cy_Cell*& cell, int32_t& row,
                             int32_t& pivot) const;
    int32_t CellTextMethod(bool sub, const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t CellValueMethod(bool sub, const Cy_Variant* args, int argc, Cy_Variant& result);
    // Tab's step (tabDirection 0 forward, 2 back); the result whether the
    // current cell moved.
    int32_t StepToEditCell(int tabDirection, Cy_Variant& result);
    // --- the per-cell style passes (Style/Cy_GridCellStyle.cpp) ---------------------------
    // The pseudo pass: the state the pointer or a running blink gives the
    // cell at the row, then its records; -1 for no cell, nothing in design.
    int32_t GetCellStylePseudo(Cy_Cell* cell, int32_t row, int32_t pivot);
    // The cell pass (the 20 cell keys) and the control pass (the control
    // keys of the display type) into the cell's effective values; 0, the
    // control pass -1 for no cell.
    int32_t GetCellStyleBindExpr(Cy_Cell* cell, int32_t row, int32_t pivot);
    int32_t GetCellStyleBindExpr(Cy_Cell* cell, int32_t displayType, int32_t row, int32_t pivot);
    // The bands into the pointer row's state (or back to their saved one),
    // then the band pass; the second form only when the row matters.
    int32_t GetBandStylePseudo(int isPseudoRow);
    int32_t GetBandStylePseudo(int32_t row, int32_t);
    // --- one style value of a cell at a row (Style/Cy_GridCellStyleValues.cpp) ----------
    // The cell's own property, its style-sheet value, then the band's
    // record (the selection record for a selected cell, when asked with
    // considerSelection and "useselcolor" on); realForm 1 reloads a bound
    // property's own value object. A null cell answers -1 (alignment),
    // "dotum" 9 (font), 0 (colours) or null.
    int32_t GetCellAlign(Cy_Cell* cell, int32_t row, int32_t pivot, int considerSelection, int realForm,
                         Cy_GridStyleInfo* bandStyle, Cy_GridStyleInfo* bandSelStyle);
    Cy_VGFontInfo GetCellFontInfo(Cy_Cell* cell, int32_t row, int32_t pivot, int considerSelection, int realForm,
                                  Cy_GridStyleInfo* bandStyle, Cy_GridStyleInfo* bandSelStyle);
    Cy_Colorref GetCellGradationColor(Cy_Cell* cell, int32_t row, int32_t pivot, int considerSelection, int realForm,
                                      Cy_GridStyleInfo* bandStyle, Cy_GridStyleInfo* bandSelStyle);
    Cy_Colorref GetCellFgColor(Cy_Cell* cell, int32_t row, int32_t pivot, int considerSelection, int realForm,
                               Cy_GridStyleInfo* bandStyle, Cy_GridStyleInfo* bandSelStyle);
    Cy_Colorref GetCellBkColor(Cy_Cell* cell, int32_t row, int32_t pivot, int considerSelection, int realForm,
                               Cy_GridStyleInfo* bandStyle, Cy_GridStyleInfo* bandSelStyle);
    Cy_BorderPtr GetCellLine(Cy_Cell* cell, int32_t row, int32_t pivot, int considerSelection, int realForm,
                             Cy_GridStyleInfo* bandStyle, Cy_GridStyleInfo* bandSelStyle);
    Cy_EnumPtr GetCellLineType(Cy_Cell* cell, int32_t row, int32_t pivot, int considerSelection, int realForm,
                               Cy_GridStyleInfo* bandStyle, Cy_GridStyleInfo* bandSelStyle);
    struct CellStyleQuery;
    int32_t GetDefWordWrap(const Cy_RawCell*) const { return 17; }
    Cy_Rect GetCellRectDraw(const Cy_Rect& cell, const Cy_Rect& part) const;
    Cy_Rect GetAreaRect(const Cy_Rect& rect) const { return rect; }
    Cy_Rect GetPvtRect(Cy_Rect& rect, int, int) const;
    // The body band's first tree cell, taken at each format reset.
    void DetectTreeCell();
    int IsTreeGrid() const { return m_bTreeGrid; }
    int IsCrossGrid() const { return m_bCrossGrid; }
    int IsSuppress() const { return m_bSuppress; }
    void DetectSuppress();
    // Whether a cell of a suppression run shows its text.
    static bool IsSuppTextShown(const Cy_GridSuppInfo& info);
    // Before the first layout no bar is needed; afterwards the checks run
    // and the flags end cleared (the grid lays its bars out itself).
    int32_t CheckNScroll(Cy_Rect& client, Cy_ScrollEventInfo& horizontal, Cy_ScrollEventInfo& vertical) override;
    // Once created: the styles become stale, the bands take the style
    // sheets, and the grid redraws.
    int32_t OnApplyCSSObject() override;

    // --- the format store (Core/Cy_GridFormatStore.cpp) -----------------------------------------
    // The stored formats are the element children of the contents
    // document's root (a copy of the definition's Formats element); the
    // current format is the live bands and size lists built from one of
    // them. Ids are compared without regard to case, absent counting as "".
    //
    // -2 for a null node; otherwise the first Formats child (any case) is
    // copied into the contents and, when that worked, the current format
    // built (LoadFormatInit). The copy's result.
    int32_t LoadContents(Cy_XmlNode& node) override;
    Cy_XmlNode GetFormatRoot() const;
    int GetFormatCount() const;
    Cy_XmlNode GetFormatByID(const Cy_XString& id) const;
    Cy_XmlNode GetFormatByIdx(int index) const;
    // -1 without a document; the count when no format has the id.
    int GetFormatIndexByID(const Cy_XString& id) const;
    int32_t ClearFormat();
    // The live format as a Format element: tab, <Format id="...">, LF, the
    // lists and bands, tab, </Format> (no LF).
    int32_t SaveFormatCurrent(Cy_XString& out) const;
    // A stored format as it was read, indented; -1 for the null node.
    static int32_t SaveFormatByNode(const Cy_XmlNode& node, Cy_XString& out);
    int32_t LoadSizes(Cy_CellSizeList* list, Cy_XmlNode& node);
    int32_t LoadBands(Cy_CellBand* band, Cy_XmlNode& node);
    int32_t LoadCells(Cy_CellBand*, Cy_XmlNode&) { return 0; }
    int32_t LoadFormatByNode(Cy_XmlNode node);
    int32_t LoadFormatByIdx(int index);
    int32_t LoadFormatByID(const Cy_XString& id);
    int32_t LoadFormatDefault();
    int32_t LoadFormatInit();
    // <Formats> LF, every stored format in order (the current one from the
    // live objects), </Formats> LF. When no stored format is current, all
    // of them are written as stored.
    int32_t SaveContents(Cy_XString& out) const;
    // Replaces the stored formats with the default one made from the bound
    // dataset's columns and shows it.
    int32_t CreateFormat();
    int32_t get_formats(Cy_Variant& out);
    // A text that does not parse is refused (0x5000003): the document, the
    // shown format and the event stay as they were.
    int32_t set_formats(const Cy_Variant& value);
    int32_t get_formatid(Cy_Variant& out);
    int32_t set_formatid(const Cy_Variant& value);
    int32_t method_createFormat(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setFormat(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getFormatString(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getCurFormatString(const Cy_Variant* args, int argc, Cy_Variant& result);

    // --- bands, format rows and display rows (Core/Cy_GridPositions.cpp) ---------------------
    // Three ways to name a place: the format (an entry of a size list), the
    // band (a band code and a sub-row or sub-column in it) and the display
    // (a data row, a pivot, a cell). Row codes: 0 or more body, -1 head, -2
    // summary; column band types 0 body, -4 left, -8 right; pivot band
    // codes 0 body, -1 left, -2 right.
    Cy_CellBand* GetBand(int32_t row) const;
    Cy_CellBand* GetBand(const Cy_XString& name) const;
    Cy_CellBand* GetBandFromType(int32_t bandCode) const;
    Cy_CellBand* GetBandValid() const;
    int32_t GetBandType(int32_t row) const;
    int32_t GetBandType(const Cy_XString& name) const;
    int32_t GetBandTypePvt(int32_t pivotBand) const;
    int32_t GetBandRow(int32_t bandCode) const;
    int32_t GetBandRow(const Cy_CellBand* band) const;
    int32_t GetBandRow(const Cy_XString& name) const;
    int32_t GetBandPvt(int32_t colBandType) const;
    int32_t GetBandTypeFormatRow(int32_t formatRow) const;
    int32_t GetBandTypeFormatCol(int32_t formatCol) const;
    int32_t GetBandPvtFormatCol(int32_t formatCol) const;
    int32_t FmtRow2SubRow(int32_t formatRow) const;
    int32_t FmtCol2PvtCol(int32_t formatCol) const;
    int32_t SubRow2FmtRow(int32_t row, int32_t subRow) const;
    int32_t PvtCol2FmtCol(int32_t pivotBand, int32_t subCol) const;
    int32_t GetBandFmtRow(int32_t row, int end) const;
    int32_t GetBandFmtCol(int32_t pivotBand, int end) const;
    int32_t GetBandRowCount(int32_t row) const;
    int32_t GetBandColCount(int32_t colBandType) const;
    Cy_RawCell* GetCell(int32_t cellIndex, int32_t row, int32_t pivot, int32_t unused = 0) const;
    int32_t GetRowFixSizeLT() const;
    int32_t GetRowFixSizeRB() const;
    int32_t GetColFixSizeLT() const;
    int32_t GetColFixSizeRB() const;
    int32_t GetHideWidth() const;
    int32_t GetHideHeight() const;
    // Display rows and the bound dataset's rows.
    int32_t GetRealRow(int32_t row) const;
    int32_t GetRealRowCount() const;
    int32_t GetRealPvt(int32_t pivot) const { return pivot; }
    int32_t GetRealPvtCount() const;
    int32_t GetSelectPvtCount() const { return m_nSelectCount > 0 ? 1 : 0; }
    int32_t GetRowLevel(int32_t row) const;
    int32_t GetPvtLevel(int32_t) const { return 0; }
    // The display row of a bound-dataset row, -1 outside or unbound; the
    // predicate answers 2 for a row not shown, 1 shown, 0 otherwise.
    int32_t GetDispRow(int32_t raw) const;
    int32_t IsDispRow(int32_t raw) const;
    int IsTreeChildRow(int32_t row) const { return row >= 0 && GetRowLevel(row) > 0 ? 1 : 0; }
    int IsTreeRootRow(int32_t row) const { return row >= 0 && !IsTreeChildRow(row) ? 1 : 0; }
    static int IsValidRow(int32_t row) { return row >= -2 ? 1 : 0; }
    // The keys rows and pivots sort by in display order, and back.
    int32_t RowToDispKey(int32_t row) const;
    int32_t DispKeyToRow(int32_t key) const;
    int32_t PvtToDispKey(int32_t pivot) const;
    int32_t DispKeyToPvt(int32_t key) const;
    // A summary sub-row as a format row; other rows pass unchanged.
    int32_t SummSubRowToFmtRow(int32_t row, int32_t subRow) const;

    // --- the dataset binding (Core/Cy_GridBind.cpp) --------------------------------------------
    // The holder m_pBind keeps the `binddataset` text and the bound dataset;
    // TakeBinding makes the grid follow it: the filtered views, a new
    // expression dataset, the grid's own bind and expression records (the
    // record of binds registers the grid on the dataset's events through
    // SetBindDataset, and takes it off the one bound before).
    int GetBindDatasetType() override { return 16; }
    Cy_Object* GetBindDataset() override;
    // Registers the eight handlers before the script handlers, first taking
    // them off a dataset registered before, so a dataset the grid left
    // never calls it again. -1 for no dataset.
    int32_t SetBindDataset(Cy_Object* dataset) override;
    // Takes the grid's handlers off the dataset's event objects that exist;
    // -1 for no dataset.
    int32_t DelBindDataset(Cy_Object* dataset) override;
    int SetBindPropInfo(Cy_BindExprProperty* holder, const Cy_XString& text) override;
    int SetBindPropValue(Cy_BindExprProperty* holder, const Cy_Variant& value, int row, int column) override;
    Cy_BindItem* GetBindPropInfo(Cy_BindExprProperty* holder) override;
    int GetBindPropValue(Cy_BindExprProperty* holder, Cy_Variant& out, int row, int column) override;
    int SetExprPropInfo(Cy_BindExprProperty* holder, const Cy_XString& text) override;
    int SetExprPropValue(Cy_BindExprProperty* holder, const Cy_Variant& value, int row, int column) override;
    Cy_ExprItem* GetExprPropInfo(Cy_BindExprProperty* holder) override;
    int GetExprPropValue(Cy_BindExprProperty* holder, Cy_Variant& out, int row, int column) override;
    int32_t OnResetBindPropInfo() override;
    int32_t OnResetExprPropInfo() override;
    // Each adds its bit to the dataset word and runs onchange_dataset; the
    // two "can" handlers answer 1 (never a veto).
    int32_t OnLoad(const Cy_Object* dataset, Cy_Object* info) override;
    int32_t OnLoadStarted(const Cy_Object* dataset, Cy_Object* info) override;
    int32_t CanColumnChange(const Cy_Object* dataset, Cy_Object* info) override;
    int32_t OnColumnChanged(const Cy_Object* dataset, Cy_Object* info) override;
    int32_t CanRowPosChange(const Cy_Object* dataset, Cy_Object* info) override;
    int32_t OnRowPosChanged(const Cy_Object* dataset, Cy_Object* info) override;
    int32_t OnRowsetChanged(const Cy_Object* dataset, Cy_Object* info) override;
    int32_t OnValueChanged(const Cy_Object* dataset, Cy_Object* info) override;
    int32_t TakeBinding();
    // The edit and display types a cell has by default, from the type of
    // the column its text is bound to ("text" when unbound); 0 without a
    // cell.
    int32_t GetDefEditType(Cy_Cell* cell);
    int32_t GetDefDispType(Cy_Cell* cell);
    int32_t get_binddataset(Cy_Variant& out);
    int32_t set_binddataset(const Cy_Variant& value);

    // --- the property set (Core/Cy_GridProperties.cpp; the generic
    // accessors in Core/Cy_GridAccessors_p.h) -----------------------------------------------------
    // What a change of a property asks for: nothing, a redraw of that
    // level, a re-layout or a format reset of that level once the grid is
    // laid out.
    enum PropEffect : int {
        kStored,
        kRedraw1,
        kRedraw4,
        kLayout1,
        kLayout5,
        kLayout6,
        kFormat1,
        kClearFillStep,  // the fill-area step of the layout runs again, redraw 1
    };
    void ApplyEffect(int effect);
    // Keyword values kept as numbers: an unknown keyword stores Fallback;
    // the getter answers the keyword of the number ("" for none).
    template <auto Field, const Cy_StyleEnumInfo& Table, int32_t Fallback, int Effect>
    int32_t GetKeyword(Cy_Variant& out) const;
    template <auto Field, const Cy_StyleEnumInfo& Table, int32_t Fallback, int Effect>
    int32_t SetKeyword(const Cy_Variant& value);
    // Keyword values kept as objects: an unknown keyword is refused with
    // 0x5000003 and the value kept.
    template <auto Field, int Effect>
    int32_t GetKeywordObject(Cy_Variant& out) const;
    template <auto Field, int Effect>
    int32_t SetKeywordObject(const Cy_Variant& value);
    template <auto Field, int Effect>
    int32_t GetBool(Cy_Variant& out) const;
    template <auto Field, int Effect>
    int32_t SetBool(const Cy_Variant& value);
    template <auto Field, int Effect>
    int32_t GetInt(Cy_Variant& out) const;
    template <auto Field, int Effect>
    int32_t SetInt(const Cy_Variant& value);
    template <auto Field, int Effect>
    int32_t GetText(Cy_Variant& out) const;
    template <auto Field, int Effect>
    int32_t SetText(const Cy_Variant& value);
    // The objects and counts scripts only read.
    template <auto Field>
    int32_t GetObjectOf(Cy_Variant& out) const;
    int32_t get_head(Cy_Variant& out) const;
    int32_t get_body(Cy_Variant& out) const;
    int32_t get_summ(Cy_Variant& out) const;
    int32_t get_Band(Cy_Variant& out) const;
    int32_t get_pagerowcount(Cy_Variant& out) const;
    int32_t get_locale(Cy_Variant& out) const;
    int32_t set_locale(const Cy_Variant& value);
    void GetLocaleString(Cy_XString& out) override;
    int32_t get_scrollbars(Cy_Variant& out) const;
    int32_t set_scrollbars(const Cy_Variant& value);
    int32_t set_scrollpixel(const Cy_Variant& value);
    int32_t set_readonly(const Cy_Variant& value);
    int32_t set_autoenter(const Cy_Variant& value);
    int32_t set_autoupdatetype(const Cy_Variant& value);
    int32_t set_selecttype(const Cy_Variant& value);
    int32_t set_autofittype(const Cy_Variant& value);
    int32_t set_autosizingtype(const Cy_Variant& value);
    int32_t set_nodataimage(const Cy_Variant& value);
    int32_t set_treeusebutton(const Cy_Variant& value);
    int32_t set_treeinitstatus(const Cy_Variant& value);
    int32_t set_treeusestatbind(const Cy_Variant& value);
    int32_t set_dragscrolltype(const Cy_Variant& value);
    int32_t get_dragscrolltype(Cy_Variant& out) const;
    int32_t get_userdata(Cy_Variant& out) const;
    int32_t set_userdata(const Cy_Variant& value);
    // The event rows: the grid's event object of that name, made on first
    // read.
    int32_t get_event(const char* name, Cy_Variant& out);
    // The selection's start and end arrays, made on first read; a field of
    // the current position.
    int32_t ReadArray(Cy_ObjectPtrT<Cy_VariantArrayObject>& slot, Cy_Variant& out);
    int32_t ReadCurrent(const int32_t& value, Cy_Variant& out);
    // The natives that do nothing: 0, the result untouched.
    int32_t method_nothing(const Cy_Variant* args, int argc, Cy_Variant& result);

    // --- cell values, types and masks (Core/Cy_GridValues.cpp) ------------------------------
    // Each takes a display row (body 0 or more, head -1, summary -2), which
    // becomes the bound dataset's row first, and answers the neutral value
    // of its kind for no cell. "real" asks for the stored value instead of
    // the shown one.
    //
    // The cell's effective values refreshed for the row; the same cell.
    Cy_RawCell* GetEditCell(Cy_Cell* cell, int32_t row, int32_t pivot, int withStyle);
    // The effective values of style attributes at the row; what the cell
    // leaves unset its style gives.
    void RefreshStyles(Cy_Cell& cell, std::initializer_list<int> props, int32_t raw, int32_t pivot);
    // text; on a row of level above 0 subsumtext; then the expression
    // (never in design mode).
    Cy_Variant GetCellValue(Cy_Cell* cell, int32_t row, int32_t pivot, int real);
    int32_t GetCellValue(Cy_Variant& out, Cy_Cell* cell, int32_t row, int32_t pivot, int real);
    Cy_XString GetCellMask(Cy_Cell* cell, int32_t row, int32_t pivot, int real);
    int32_t GetCellCheck(Cy_Cell* cell, int32_t row, int32_t pivot, int real, int datasetRow);
    int32_t GetCellDispType(Cy_Cell* cell, int32_t row, int32_t pivot, int real);
    int32_t GetCellEditType(Cy_Cell* cell, int32_t row, int32_t pivot, int real);
    int32_t GetCellBandType(Cy_Cell* cell, int32_t row, int32_t pivot, int real);
    int32_t GetCellCursor(Cy_Cell* cell, int32_t row, int32_t pivot, int real);
    // The combo cell's data text for its current value (GetEditCell first).
    Cy_XString GetComboText(Cy_RawCell* cell, int32_t row, int32_t pivot);
    int32_t GetDefAlign(Cy_Cell* cell, int32_t row, int32_t pivot);
    int32_t GetDefBodyAlign() const;
    // The cell editor's controls as the grid notes them (the kinds are
    // Cy_GridFormatOwner's).
    void SetCellControl(int kind, const Cy_Object* control)
    {
        if (kind >= 0 && kind < kCtrlCount)
            m_cellControls[kind] = control;
    }
    int FindCellControl(const Cy_Object* requester) const override
    {
        for (int kind = 0; requester && kind < kCtrlCount; ++kind)
            if (m_cellControls[kind] == requester)
                return kind;
        return -1;
    }
    const Cy_Object* CellControlOf(int kind) const override
    {
        return kind >= 0 && kind < kCtrlCount ? m_cellControls[kind] : nullptr;
    }
    const Cy_Object* m_cellControls[kCtrlCount] = {};
    int32_t GetTreeStatus(Cy_RawCell* cell, int32_t row);
    // Writes the negation of the cell's tree check at the two positions
    // (display rows, each mapped to its dataset row when 0 or more) back
    // through the cell's bound treecheck; 1, or 0 for no cell.
    int32_t ToggleTreeCheck(Cy_RawCell* cell, int32_t* row, int32_t* position);
    int GetCellLocaleString(Cy_RawCell* cell, Cy_XString& out);
    // The contents editor's grid (bit 1 of the creation status).
    int IsDesignMode() const { return (statusFlags & 1) != 0; }

    // --- the operations the grid adds, in their order --------------------------------------------
    virtual int32_t onchange_mousepush(void* info);
    virtual int32_t onchange_mouseover(void* info);
    virtual int32_t onchange_mousedrag(void* info);
    virtual int32_t onchange_mousepos(void* info);
    virtual int32_t onchange_paint(void*) { return 0; }
    virtual int32_t onchange_reset(void* level);
    virtual int32_t onchange_inset(void*) { return 0; }
    // Acts on the dataset word the handlers set, then leaves it 0 with the
    // value acted on as its previous value.
    virtual int32_t onchange_dataset(void* info);
    // What each event of the dataset word does (Core/Cy_GridBind.cpp).
    void OnDatasetLoaded(void* info);
    void OnDatasetColumnChanged(void* info);
    void OnDatasetRowPosChanged(void* info);
    void OnDatasetRowsetChanged(void* info);
    void FollowRowsInsertedOrDeleted(const Cy_DSRowsetChangeEventInfo& rowset);
    virtual int32_t onchange_column(void*) { return 0; }
    virtual int32_t onchange_select(void*) { return 0; }
    virtual int32_t onchange_style(void*) { return 0; }
    virtual int32_t onchange_eventfire(void*) { return 0; }
    // The style-valued properties: a null value empties one; any other
    // goes into its value object, made for the grid on first use; then the
    // grid and band styles are resolved again and the grid redraws.
#define CY_GRID_DECLARE_STYLE_ACCESSORS(Name, name) \
    virtual int32_t get_##name(Cy_Variant& out);    \
    virtual int32_t set_##name(const Cy_Variant& value);
    CY_GRID_STYLE_PROPERTIES(CY_GRID_DECLARE_STYLE_ACCESSORS)
#undef CY_GRID_DECLARE_STYLE_ACCESSORS
    // Reset requests; nothing before the component is created. The styled
    // one resolves the styles again and, at depth 1, clears the selection
    // and the current position.
    virtual int32_t RequestStyledReset(uint16_t code, int depth);
    virtual int32_t RequestReset16(int depth);
    virtual int32_t RequestReset64(int depth);
    virtual int32_t RequestReset1(int depth);
    virtual int32_t RequestReset4(int depth);
    // Format extents: the list's count, else the first band with one.
    virtual int32_t GetFormatMaxCol(Cy_CellBand* band);
    virtual int32_t GetFormatMaxRow(Cy_CellBand* band);
    // Appends a format column (40 px) or row (24 px); the new count, -1
    // without a list.
    virtual int32_t NewFormatMaxCol(Cy_CellBand* band);
    virtual int32_t NewFormatMaxRow(Cy_CellBand* band);
    // Raises "onformatchanged" (bit 16 of the event-fire word meanwhile).
    // The bound column of a bind-expression property: index (-1), id
    // (empty), type (0) and declared size (0) when unbound.
    virtual Cy_XString GetBindColumnID(Cy_BindExprProperty* holder);
    virtual int32_t GetBindColumnIdx(Cy_BindExprProperty* holder);
    virtual int32_t GetBindColumnType(Cy_BindExprProperty* holder);
    virtual int32_t GetBindColumnSize(Cy_BindExprProperty* holder);
    virtual int32_t FireFormatEvent(int32_t reason, int32_t index, const Cy_Variant& oldValue,
                                    const Cy_Variant& newValue);

    // --- scroll arithmetic (Layout/Cy_GridScroll.cpp) -----------------------------------------
    int32_t ResetScrollMarkers(int force);
    int32_t ResetBodyCounts(int force);
    int32_t LayoutRowStrips(int body, int head, int summ);
    int32_t LayoutColStrips(int body, int left, int right);
    int32_t FindPageEndRow(int32_t height, int32_t startRecord, int32_t startSubRow, int32_t& bottomRecord,
                           int32_t& bottomSubRow, int extend);
    int32_t FindPageEndCol(int32_t width, int32_t startPivot, int32_t startSubCol, int32_t& rightPivot,
                           int32_t& rightSubCol, int unused);
    int32_t CalcPageRows();
    int32_t CalcPagePivots();
    int32_t FindScrollEndRow(int32_t height, int32_t startRecord, int32_t startSubRow, int32_t& record,
                             int32_t& subRow, int unused);
    int32_t FindScrollEndCol(int32_t width, int32_t startPivot, int32_t startSubCol, int32_t& pivot,
                             int32_t& subCol, int unused);
    int32_t CalcVScrollMax(int request);
    int32_t CalcHScrollMax(int request);
    int32_t SubRowToRecord(int32_t position);
    int32_t SubColToPivot(int32_t position);
    int32_t GetColWidthAt(int32_t col, int32_t pivot, int relative);

    // --- scroll-position setters (Layout/Cy_GridScrollSetters.cpp) ----------------------------
    int32_t MoveVScrollCell(int32_t position, int force);
    int32_t MoveVScrollPixel(int32_t position, int force);
    int32_t MoveHScrollCell(int32_t position, int force);
    int32_t MoveHScrollPixel(int32_t position, int force);
    int32_t CalcVPageStep(int backward);
    int32_t CalcHPageStep(int backward);

    // --- real-size fitting (Layout/Cy_GridFit.cpp) --------------------------------------------
    int32_t FitRealSizes();
    int32_t ApplyAutoSizeRows(int32_t first, int32_t firstEntry, int32_t last, int32_t lastEntry, int replace);
    int32_t ApplyAutoSizeCols(int32_t first, int32_t firstEntry, int32_t last, int32_t lastEntry, int replace);

    // --- geometry (Layout/Cy_GridGeometry.cpp) ------------------------------------------------
    Cy_Rect GetHeadDrawRect(int flag);
    Cy_Rect GetSummDrawRect(int flag);
    Cy_Rect GetBodyDrawRect(int flag);
    Cy_Rect GetLeftDrawRect(int flag);
    Cy_Rect GetRightDrawRect(int flag);
    Cy_Rect GetCellRect(Cy_Rect& work, Cy_RawCell* cell, Cy_RawCell* subCell, Cy_CellBand* band, int32_t row,
                        int32_t pivot, int clip, int measure);
    Cy_Rect GetCellRectBorder(Cy_Rect& rect, Cy_RawCell* cell, Cy_RawCell* subCell, int32_t row, int32_t pivot,
                              Cy_Object* line, Cy_Object* lineType);
    Cy_Rect GetCellRectPadding(Cy_Rect& rect, Cy_RawCell* cell, Cy_RawCell* subCell, int32_t row, int32_t pivot,
                               Cy_Object* padding);
    Cy_Rect GetCellRectExpand(Cy_Rect& out, Cy_Rect& cellRect, Cy_RawCell* cell, Cy_RawCell* subCell, int32_t row,
                              int32_t pivot, int clip);
    Cy_Rect GetCellRectFmt(Cy_Rect& rect, int32_t firstRow, int32_t firstCol, int32_t rowCount, int32_t colCount);
    Cy_Rect GetRowRect(Cy_Rect& rect, int32_t row, int clip);
    int IsColInDrawArea(uint32_t areaMask, int32_t col);
    int IsRowInDrawArea(uint32_t areaMask, int32_t row);

    // --- the in-cell editor (Edit/) ------------------------------------------------------------
    // The editor and the controls it owns; its owner is set when the grid
    // is made, and OnDestroy detaches its controls.
    Cy_CellEdit m_cellEdit;
    Cy_CellEdit* GetCellEdit() { return &m_cellEdit; }
    // The edit controls' events, hooked by the editor when it makes a
    // control (sender the control, the control's event info). Virtual, so
    // that a derived grid receives them.
    virtual int32_t oneditenter(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t oneditkeydown(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t oneditchar(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t onedittextchange(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t onedittextchanged(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t oneditkeyup(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t oneditlbtndown(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t oneditlbtnup(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t oneditclick(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t oneditdblclick(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t onedititemchanged(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t oneditdropdown(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t oneditcloseup(const Cy_Object* sender, Cy_Object* info);
    // The editor's rectangle over a cell (right and bottom inclusive), and
    // the expand button's (Edit/Cy_GridEditOps.cpp).
    Cy_Rect GetCellRectEdit(Cy_Rect& out, Cy_RawCell* cell, Cy_RawCell* subCell, int32_t row, int32_t pivot,
                            int clip);
    Cy_Rect GetCellRectExpand(Cy_Rect& out, Cy_RawCell* cell, Cy_RawCell* subCell, int32_t row, int32_t pivot,
                              int flag);
    // Evaluates what display needs of the cell for one row and pivot into
    // its current values; the same cell, null for none.
    Cy_RawCell* GetDispCell(Cy_RawCell* cell, int32_t row, int32_t pivot, int withStyle);

    // --- starting and ending an edit, the editable-cell searches
    // (Edit/Cy_GridEditStart.cpp, Edit/Cy_GridEditOps.cpp) ---------------------------------------
    // Opens the editor at the current position (the given cell, else the
    // body's edit cell there) and fires "onenteredit"; 1 when a control was
    // shown. 0 in a design or read-only grid, on a group row, without a
    // current body position, or while the running edit's commit is refused.
    int32_t StartCellEdit(Cy_RawCell* cell);
    // The same for a suppressed cell: the editor opens at the row of its
    // run where the run's text is drawn.
    int32_t StartCellEditInGroup(Cy_RawCell* cell);
    // End the running edit; 1 when a refused commit keeps it open.
    int32_t EndCellEdit(int32_t& committed, int focusGrid);
    int32_t CloseCellEdit();
    // The IME of the current cell's control made ready under autoenter
    // "key", so that the first typed key lands in the cell's input mode. 0.
    int32_t PrepareEditIme(int cellKnown);
    int32_t method_showEditor(const Cy_Variant* args, int argc, Cy_Variant& result);
    // Puts a value into the current cell and the shown control without
    // committing it; 0 without a current cell.
    int32_t SetEditValue(const Cy_Variant& value);
    // The next (direction other than 2) or previous editable body cell from
    // the current position, rows wrapping and group rows skipped; with
    // wantCell the cell must also be visible and comes back in *out. 1 when
    // one was found, with row, pivot and cell index set to it.
    int32_t CheckNextEditCell(Cy_RawCell** out, Cy_Rect* rect, int32_t& row, int32_t& pivot, int32_t& cell,
                              int32_t direction, int wantCell);
    // The first (last) editable body cell of the grid in that direction;
    // the pivot stays the current one.
    int32_t CheckFirstEditCell(Cy_RawCell** out, Cy_Rect* rect, int32_t& row, int32_t& pivot, int32_t& cell,
                               int32_t direction, int wantCell);
    int32_t CheckLastEditCell(Cy_RawCell** out, Cy_Rect* rect, int32_t& row, int32_t& pivot, int32_t& cell,
                              int32_t direction, int wantCell);
    // Whether an edit may begin at the current position (the start guards).
    bool CanStartEdit() const;
    // Fires "onenteredit" for the current position with the value.
    void FireEnterEdit(const Cy_Variant& value);
    // One step of the editable-cell searches; false past either end.
    bool StepEditCell(int32_t& row, int32_t& cell, bool backward) const;
    // The editable-cell search from (row, cell) onwards, the start cell
    // excluded; see CheckNextEditCell.
    int32_t SearchEditCell(Cy_RawCell** out, int32_t& row, int32_t& pivot, int32_t& cell, bool backward,
                           int wantCell, bool movePivot);
    // --- the editor's relays and script methods (Edit/Cy_GridEditRelays.cpp,
    //     Edit/Cy_GridEditMethods.cpp) ---------------------------------------------------------
    // The button editor's click or double click as the current row's click
    // event; the expand button's press or release as the slot's event,
    // with the cell under the pointer. Each answers 0.
    int32_t RelayEditClick(int dbl, const Cy_Object* sender, Cy_Object* info);
    int32_t RelayExpandButton(const Cy_ObjectPtrT<Cy_EventObject>& slot, const Cy_Object* sender, Cy_Object* info);
    bool HasEditType(int32_t cellIndex, int32_t row, int32_t pivot);
    // "onexpanddown" or "onexpandup" at a position, over the record; the
    // event's answer, -1 when it did not fire.
    int32_t FireExpandEvent(const Cy_ObjectPtrT<Cy_EventObject>& slot, CY_WINDOW_MESSAGE_ARGUMENT* record,
                            int32_t row, int32_t cell, int32_t pivot, int32_t col, int32_t subRow);
    // The control properties: the editor's control of the kind, made on
    // first read.
    int32_t get_control(int32_t kind, Cy_Variant& out);
    int32_t method_dropdownCombo(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_dropdownCalendar(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isDropdownCombo(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isDropdownCalendar(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_closeDropdownCombo(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_closeDropdownCalendar(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getCurEditType(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getEditText(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getEditSelectedText(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getEditCaret(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setEditCaret(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getEditSelect(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setEditSelect(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setEditText(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setEditSelectedText(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_updateToDataset(const Cy_Variant* args, int argc, Cy_Variant& result);
    // The drop-down methods of a kind (combo 6, date 3).
    int32_t DropDownMethod(int32_t kind, Cy_Variant& result);
    int32_t IsDropDownMethod(int32_t kind, int askReadOnly, Cy_Variant& result);
    int32_t CloseDropDownMethod(int32_t kind);
    // The shown editor's control when it is of the kind, else null.
    Cy_Component* ShownControlOf(int32_t kind);
    // --- the editor's key and text relays (Edit/Cy_GridEditRelays.cpp) ------------------------
    // Alt with an editor key: Alt+Up, Down, Page Up, Page Down open a
    // combo's or calendar's drop-down, Alt+Right fires "onexpanddown". 0.
    int32_t OnEditAltKey(const Cy_Object* sender, Cy_Object* info);
    // Left or Right leaves the editor: the caret at that end of the text,
    // a combo, or a control without text.
    bool CaretAtEdge(int key, bool fromCombo);
    // An arrow or page key through the selection's key road; 1 when it
    // moved or paged, or when a refused commit kept the editor.
    int32_t LeaveEditorByKey(int key);
    void KeepEditCellInView();
    // The combo's or calendar's own value, else the edit context's.
    Cy_Variant EditControlValue();
    int32_t FireEditEvent(const Cy_ObjectPtrT<Cy_EventObject>& slot, const Cy_Variant& value, int cancel);
    template <class Info>
    int32_t RelayTextEvent(const Cy_ObjectPtrT<Cy_EventObject>& slot, Cy_Object* info, int asks);
    // The grid and the current position into an edit info's fields.
    template <class Info>
    void PlaceAtCurrent(Info& info);
    // The click item of the clicked cell while the editor holds it
    // (Input/Cy_GridHitTest.cpp).
    int32_t EditorClickItem(Cy_Cell* cell, const Cy_Rect& content, int32_t row, int32_t pivot);

    // --- tooltips (Core/Cy_GridTooltip.cpp) ---------------------------------------------------
    // The completed tooltip type (0 for none) and the text (empty for
    // none) of a cell, or of its band, at a display row.
    int32_t GetCellTooltipType(Cy_Cell* cell, int32_t row, int32_t pivot, int real);
    Cy_XString GetCellTooltipText(Cy_Cell* cell, int32_t row, int32_t pivot, int real);
    int32_t GetBandTooltipType(Cy_Cell* cell, int32_t row, int32_t pivot, int real);
    Cy_XString GetBandTooltipText(Cy_Cell* cell, int32_t row, int32_t pivot, int real);
    // The band whose tooltip a cell falls back on: by the cell's band type,
    // else by the row.
    Cy_CellBand* GetTooltipBand(Cy_Cell* cell, int32_t row, int32_t pivot, int real);
    static int32_t AdjustTooltipType(const Cy_EnumMulti* type);
    // The cell's visible rectangle moved onto the screen; empty without a
    // canvas.
    Cy_Rect GetCellTooltipRect(Cy_Cell* cell, int32_t row, int32_t pivot);
    // The tooltip of the hovered cell, else of its band, else the grid's
    // own, shown through the application's popup; 0 when nothing showed.
    int ShowTooltip(Cy_Point point, int screen) override;

    // --- drag and drop (Input/Cy_GridDragDrop.cpp) -------------------------------------------
    // Each answers its event's result, 0 when nothing fired. Entering and
    // leaving are the component's own handlers.
    int OnDrag(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDrop(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnDragMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // The canvas belongs to the grid's vertical or horizontal scroll bar.
    bool IsScrollBarCanvas(const Cy_Canvas* target);

    // --- accessibility of the bands (Access/Cy_GridAccess.h; Core/Cy_GridAccessOwner.cpp) -------
    // The bands with cells are the children, in the order head, body,
    // summary; child ids are 1 head, 2 body, 3 summary whatever exists.
    Cy_Accessible* GetAccessibleChild(int index) override;
    int AccessibleHitTest(int x, int y) override;
    int AccessibleLocation(int child, Cy_Rect& rect) override;
    // The row and column headers of the current cell, for the editor's
    // controls to prefix their own names with.
    Cy_XString OnRequestParentAccessibleName(Cy_VisualObject* child) override;
    // A rectangle in component coordinates on the screen (in the window
    // without one).
    Cy_Rect ComponentRectToScreen(const Cy_Rect& rect);
    // What the accessible part asks.
    Cy_CellBand* AccessHead() const override { return m_pHead; }
    Cy_CellBand* AccessBody() const override { return m_pBody; }
    Cy_CellBand* AccessSumm() const override { return m_pSumm; }
    Cy_Rect AccessHeadRect() override { return GetHeadDrawRect(0); }
    Cy_Rect AccessBodyRect() override { return GetBodyDrawRect(0); }
    Cy_Rect AccessSummRect() override { return GetSummDrawRect(0); }
    Cy_Point AccessToComponent(const Cy_Point& window) override { return Window2Component(window); }
    Cy_Rect AccessToScreen(const Cy_Rect& rect) override { return ComponentRectToScreen(rect); }
    int32_t AccessCurrentRow() const override { return m_current.m_nRow; }
    int32_t AccessCurrentCell() const override { return m_current.m_nCell; }
    int32_t AccessCurrentPivot() const override { return m_current.m_nPivot; }
    void AccessNotifyOwn(uint32_t event) override { NotifyEvent(event, 0, 0); }
    const Cy_CellSizeList* AccessCols() const override { return m_pCols; }
    int32_t AccessRowCount() const override { return m_nRowCount; }
    bool AccessTreeGrid() const override { return m_bTreeGrid; }
    int32_t AccessSelectType() const override { return m_nSelectType; }
    bool AccessBound() const override { return GetBoundDataset() != nullptr; }
    int32_t AccessRealRow(int32_t row) const override { return GetRealRow(row); }
    Cy_Component* AccessComponent() override { return this; }
    Cy_AppSettings* AccessSettings() override;
    int AccessGridState(int child) override { return GetAccessibleState(child); }
    bool AccessEnabled() override { return IsEnabled(); }
    Cy_Rect AccessCellRect(Cy_Cell* cell, Cy_CellBand* band, int32_t row, int32_t pivot) override;
    int32_t AccessDispType(Cy_Cell* cell, int32_t row, int32_t pivot) override;
    int32_t AccessEditType(Cy_Cell* cell, int32_t row) override { return GetCellEditType(cell, row, kNoPivot, 0); }
    Cy_XString AccessCellText(Cy_Cell* cell, int32_t row, int32_t pivot) override;
    int32_t AccessTreeStatus(Cy_Cell* cell, int32_t row) override { return GetTreeStatus(cell, row); }
    bool AccessInSelectedRow(int32_t row) override { return IsInSeletedRow(row, 0) != 0; }
    bool AccessSelectedCell(Cy_Cell* cell, int32_t row) override { return CheckSelectedCell(cell, row, kNoPivot) != 0; }
    bool AccessDispCell(Cy_Cell* cell, int32_t row, int32_t pivot, int flag) override;
    bool AccessRowHidden(int32_t row) override;
    void AccessSetTreeRow(int32_t row, bool open) override;
    bool AccessHitCell(const Cy_Point& point, Cy_RawCell*& cell, int32_t& row, int32_t& pivot, int32_t& index,
                       int32_t& band) override;
    bool AccessLastArea(Cy_GridAccessArea& area) const override;
    bool AccessDragStarted() const override;

    // --- suppressed runs (Core/Cy_GridSuppRect.cpp) ---------------------------------------------
    // The text area of a cell at (row, pivot): its rectangle inside its
    // line and padding, or the body band's where the cell has none.
    Cy_Rect GetSuppTextRect(Cy_RawCell* cell, int32_t row, int32_t pivot);
    Cy_Rect& InsetSuppText(Cy_Rect& rect, Cy_RawCell* cell, int32_t row, int32_t pivot);
    // The text area of a run down the rows (V) or across the pivots (H).
    Cy_Rect GetVSuppRect(Cy_RawCell* cell, int32_t first, int32_t last, int32_t pivot);
    Cy_Rect GetHSuppRect(Cy_RawCell* cell, int32_t first, int32_t last, int32_t row);
    // The same seen from the cell being drawn, keeping the given
    // rectangle's cross extent.
    Cy_Rect GetVSuppRect(Cy_RawCell* cell, Cy_Rect rect, int32_t first, int32_t last, int32_t current,
                         int32_t pivot);
    Cy_Rect GetHSuppRect(Cy_RawCell* cell, Cy_Rect rect, int32_t first, int32_t last, int32_t row,
                         int32_t currentPivot);
    // The Cy_Align code content is drawn with once across its run.
    static int32_t GetSuppAlign(const Cy_GridSuppInfo* supp, int32_t align);
    // Whether a part of a suppressed cell is drawn: 0 not, 1 in the cell,
    // 3 across the run's rectangle; one test a display type.
    int32_t GetSuppTextPartMask(Cy_RawCell* cell, const Cy_GridSuppInfo* supp, const Cy_GridStyleInfo* style,
                                int32_t row, int32_t pivot);
    int32_t GetSuppCheckPartMask(Cy_RawCell* cell, const Cy_GridSuppInfo* supp, const Cy_GridStyleInfo* style,
                                 int32_t row, int32_t pivot);
    int32_t GetSuppComboPartMask(Cy_RawCell* cell, const Cy_GridSuppInfo* supp, const Cy_GridStyleInfo* style,
                                 int32_t row, int32_t pivot);
    int32_t GetSuppDatePartMask(Cy_RawCell* cell, const Cy_GridSuppInfo* supp, const Cy_GridStyleInfo* style,
                                int32_t row, int32_t pivot);
    int32_t GetSuppImagePartMask(Cy_RawCell* cell, const Cy_GridSuppInfo* supp, const Cy_GridStyleInfo* style,
                                 int32_t row, int32_t pivot);
    int32_t GetSuppBarPartMask(Cy_RawCell* cell, const Cy_GridSuppInfo* supp, const Cy_GridStyleInfo* style,
                               int32_t row, int32_t pivot);
    int32_t GetSuppButtonPartMask(Cy_RawCell* cell, const Cy_GridSuppInfo* supp, const Cy_GridStyleInfo* style,
                                  int32_t row, int32_t pivot);
    int32_t GetSuppTreePartMask(Cy_RawCell* cell, const Cy_GridSuppInfo* supp, const Cy_GridStyleInfo* style,
                                int32_t row, int32_t pivot);

    // --- what the display texts ask (Text/Cy_GridTexts.h; Core/Cy_GridTextsOwner.cpp) ---------
    Cy_Cell* TextsDisplayCell() const override { return m_cellWork.Get(); }
    int32_t TextsRealRow(int32_t row) const override { return GetRealRow(row); }
    Cy_RawCell* TextsEditCell(Cy_Cell* cell, int32_t row, int32_t pivot) override;
    // --- what the blinking cells ask (Blink/Cy_GridBlinks.h) -----------------------------------
    Cy_Component* BlinkComponent() override { return this; }
    Cy_CellBand* BlinkBand(int32_t row) const override { return GetBand(row); }
    void BlinkRedraw() override { Redraw(4); }
    int32_t TextsDefaultType(Cy_Cell* cell) override { return GetDefDispType(cell); }
    Cy_Variant TextsEvalExpr(Cy_Cell* cell, int32_t raw, int32_t pivot) override;
    int32_t TextsRowLevel(int32_t raw) const override;
    bool TextsTakePrepared(const Cy_Cell* cell, int32_t raw, int32_t pivot, Cy_Variant& value) override;
    Cy_XString TextsComboText(Cy_RawCell* cell, int32_t raw, int32_t pivot) override;
    int TextsLocaleName(Cy_RawCell* cell, Cy_XString& out) override;
    bool TextsPainting() const override;
    uint64_t TextsLookChanges() const override;
    const void* TextsDataset() const override;
    int32_t TextsLocale() const override;
    void TextsNoteLookChange() override;
    Cy_CellBand* TextsBody() const override;
    Cy_GridTextView TextsView() const override;
    Cy_Rect TextsVRunRect(Cy_RawCell* cell, const Cy_Rect& rect, int32_t first, int32_t last, int32_t current,
                          int32_t pivot) override;
    Cy_Rect TextsHRunRect(Cy_RawCell* cell, const Cy_Rect& rect, int32_t first, int32_t last, int32_t row,
                          int32_t currentPivot) override;
    bool TextsMovedDown(Cy_RawCell* cell, int32_t row) override;
    int32_t TextsPivotOfCol(int32_t col) const override;
    int32_t TextsBandRows() const override;
    int32_t TextsColumns() const override;
    int32_t TextsSelectType() const override;
    std::vector<Cy_GridTextArea> TextsAreas() const override;
    // The cell's expression run for a dataset row (a negative row keeps the
    // row the expression dataset stands on); empty in design mode.
    Cy_Variant EvalCellExpr(Cy_Cell* cell, int32_t raw, int32_t pivot);
    // The text record of a cell in a paint (Paint/Cy_GridTextPaint.cpp):
    // the paint text of a format cell, the record filled for the cell and
    // its format cell (null: none), and whether the record's fields can
    // differ by row for the cell now painted.
    Cy_XString PaintTextOf(Cy_Cell* source, int32_t row, int32_t pivot);
    Cy_GridTextInfo& FillTextInfo(Cy_RawCell* cell, Cy_Cell* source, int32_t align, int32_t textFlags, int fill);
    bool IsTextRecordRowFree(Cy_Cell& source) const;

    // --- the scroll bars (Scroll/Cy_GridScrollBars.cpp) ---------------------------------------
    // 1 when the bar is needed; info takes its range and position, in
    // pixels when `scrollpixel` is "all", else in records (columns).
    int32_t CheckVScroll(Cy_Rect& rect, Cy_ScrollEventInfo& info) override;
    int32_t CheckHScroll(Cy_Rect& rect, Cy_ScrollEventInfo& info) override;
    // 0 without the bar; else the bar takes the position (clamped) and 1.
    int32_t ChangeVScrollPos(int32_t pos);
    int32_t ChangeHScrollPos(int32_t pos);
    // The bars laid out again for the grid's rows and columns (and the
    // areas again when a bar came or went); 0 before the bars exist.
    int32_t SyncScrollBars();
    void HookScrollBars();
    // The bars' actions: the first row (column) follows, then the scroll
    // events; 0.
    virtual int32_t onvscroll(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t onhscroll(const Cy_Object* sender, Cy_Object* info);
    // After a bar's action: an open editor is placed over its cell again.
    void FollowWithEditor();
    // Brings the row into view: 0 for a row outside the data, else 1.
    int32_t ChangeScroll(int32_t cell, int32_t row, int32_t pivot, int unused);

    // --- the areas against the bars' client (Scroll/Cy_GridScrollBars.cpp) --------------------
    // Whether the area rectangles are those of the client as it is now.
    bool AreasFollowClient();

    // --- painting (Paint/Cy_GridPaint.cpp, Cy_GridCellPaint.cpp, Cy_GridPaintUtil.cpp) -------
    // One paint: the three bands' backgrounds, the rows band by band (head,
    // summary on top when asked, body, summary), each row's column parts
    // and their cells, the band borders over the cells, then the no-data
    // text. -1 refused (no painter, not created, re-entered, empty
    // client); 0 otherwise, also when the clip box misses the grid.
    int32_t OnDrawClient(Cy_Object* painter) override;
    // The grid's own canvas in the parent's container, taking the focus.
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form) override;
    int32_t DrawRows(Cy_Painter* painter, int selectType, Cy_GridStyleInfo& gridStyle);
    // The band rectangles a paint fills and frames, head, body, summary.
    using BandRects = std::array<Cy_Rect, 3>;
    // A band's own background, gradation, border and border type; the
    // summary without its own takes the head's (the body nothing).
    struct BandLook {
        Cy_BackGroundPtr background;
        Cy_GradationsPtr gradation;
        Cy_BorderPtr border;
        Cy_ObjectPtrT<Cy_BorderType> borderType;
    };
    using BandLooks = std::array<BandLook, 3>;
    BandLooks GetBandLooks() const;

protected:
    // The backgrounds of the three bands, before the rows; their borders,
    // over the cells. A band without the value or with an empty rectangle
    // is left out.
    void DrawBand(Cy_Painter* painter, const BandLooks& looks, const BandRects& rects);
    void DrawBandBorder(Cy_Painter* painter, const BandLooks& looks, const BandRects& rects);

public:
    // One display row (-1 head, -2 summary); pivot -9 for every visible
    // column part.
    int32_t DrawRow(Cy_Painter* painter, Cy_CellBand* band, int part, int selectType, int32_t row, int32_t pivot);
    int32_t DrawCells(Cy_Painter* painter, Cy_CellBand* band, int part, int selectType, int32_t row, int32_t pivot,
                      int edgeFlags, int selectFlags, int rowStatus, int emptyFlags);
    // The cell's style passes for a painted row, in their order: its
    // pseudo state (or only its records), its cell keys and the control
    // keys of its display type; what the control pass answers.
    int32_t ResolveCellForPaint(Cy_Cell& cell, int32_t displayType, int32_t row, int32_t pivot);
    // The display type painted, -1 for no painter or cell or an empty
    // rectangle.
    int32_t DrawCell(Cy_Painter* painter, Cy_RawCell* cell, Cy_Rect& rect, int selectFlags, int rowStatus,
                     int emptyFlags, int isSubCell, int selectType, int32_t row, int32_t pivot, int edgeFlags,
                     Cy_GridStyleInfo& bandStyle, Cy_GridStyleInfo& selectStyle);
    // flags: 0x400 paint at all, bit 1 omit the bottom line, bit 2 the
    // right line. 0 painted, -1 nothing to paint.
    int32_t DrawCellBorder(Cy_Painter* painter, Cy_Rect& rect, Cy_RawCell* cell, unsigned flags, int32_t row,
                           int32_t pivot, Cy_GridSuppInfo* supp, Cy_BorderPtr& line, Cy_EnumPtr& lineType);
    int32_t DrawCellBackGround(Cy_Painter* painter, Cy_Rect rect, Cy_BackGroundPtr& background,
                               Cy_GradationsPtr& gradation);
    int32_t DrawGridFocusRect(Cy_Painter* painter, Cy_Rect rect);
    int32_t DrawGridSelectBorder(Cy_Painter* painter, Cy_Rect rect, Cy_GridStyleInfo* selStyle);
    // Area and multi-row selection borders: only the sides on the outer
    // edge of the selected area are drawn. -1 without a select border (or,
    // in the cell form, without a cell).
    int32_t DrawGridSelectBorderArea(Cy_Painter* painter, Cy_Rect rect, Cy_GridStyleInfo* selStyle, Cy_RawCell* cell,
                                     int32_t row, int32_t pivot);
    int32_t DrawGridSelectBorderArea(Cy_Painter* painter, Cy_Rect rect, Cy_GridStyleInfo* selStyle, int32_t row,
                                     int32_t pivot);
    int32_t DrawGridSelectBorderSides(Cy_Painter* painter, Cy_Rect rect, Cy_Border* border, int32_t sides);
    int32_t DrawClippedSelectBorder(Cy_Painter* painter, Cy_Rect rect, Cy_Border* border);
    Cy_Rect GetBandDrawRect(int32_t bandRow, int clip);
    bool IsCellTopEdge(int32_t row, const Cy_RawCell* cell, const Cy_RawCell* subCell) const;
    bool IsCellLeftEdge(int32_t pivot, const Cy_RawCell* cell, const Cy_RawCell* subCell) const;
    bool IsCellBottomOfBand(int32_t row, const Cy_RawCell* cell, const Cy_RawCell* subCell, int body) const;
    bool IsCellRightOfColumns(int32_t pivot, const Cy_RawCell* cell, const Cy_RawCell* subCell, int body) const;
    // Pixels of a cell scrolled out of view: width × 65536 + height; -1
    // when it is not visible at all.
    int32_t GetCellHiddenSize(int32_t row, int32_t pivot, Cy_RawCell* cell, Cy_RawCell* subCell);
    int32_t GetCellHiddenHeight(int32_t row, int32_t pivot, Cy_RawCell* cell, Cy_RawCell* subCell);
    int32_t GetCellHiddenWidth(int32_t row, int32_t pivot, Cy_RawCell* cell, Cy_RawCell* subCell);
    int32_t GetRowHiddenHeight(int32_t row);
    // Clips to the rectangle with its right and bottom edges inclusive; the
    // edge bits (1 top, 2 bottom, 4 left, 8 right) first pull the edges
    // onto the scrolling area.
    int32_t BeginCellClip(Cy_Painter* painter, int left, int top, int right, int bottom, int edges);
    int32_t BeginBorderClip(Cy_Painter* painter, int left, int top, int right, int bottom, int edges);
    int32_t BeginPlainClip(Cy_Painter* painter, int left, int top, int right, int bottom, int edges);
    int32_t EndCellClip(Cy_Painter* painter, const Cy_Rect& rect);

    // --- looks held through one paint (Paint/Cy_GridPaint.cpp) ----------------------------------
    // Clears the marks of cells whose look is held (at the start of every
    // paint, sized to the bands).
    void ForgetHeldLooks();
    // The mark of the band's cell at index; null for a band or index
    // without one. HeldLooksOf: the looks kept beside it.
    uint8_t* HeldLookMark(const Cy_CellBand* band, int index);
    Cy_GridHeldLooks* HeldLooksOf(const Cy_CellBand* band, int index);
    // The cell's look for the row (Paint/Cy_GridCellPaint.cpp): a held
    // cell's kept one where it holds, else chosen by ChooseCellLook.
    const Cy_GridCellLook& CellLookFor(Cy_RawCell& cell, Cy_Cell* source, int isSubCell, bool selected, bool odd,
                                       int32_t row, int32_t pivot, Cy_GridStyleInfo& bandStyle,
                                       Cy_GridStyleInfo& selectStyle);
    void ChooseCellLook(Cy_GridCellLook& look, Cy_RawCell& cell, Cy_Cell* source, int isSubCell, bool selected,
                        bool odd, int32_t row, int32_t pivot, Cy_GridStyleInfo& bandStyle,
                        Cy_GridStyleInfo& selectStyle);

    // --- looks kept from paint to paint (Paint/Cy_GridPaint.cpp) ---------------------------------
    // Called by every change road a held look rests on (the format, the
    // bound columns, the cells', bands' and grid's own properties and
    // styles): the next paint resolves every cell afresh.
    void NoteLookChange() { ++m_drawCaches.lookChanges; }
    // What the held marks and kept looks of a paint rest on besides the
    // change roads; a paint that finds it different starts afresh.
    Cy_GridDrawCaches::LookKey CurrentLookKey();

    // --- the grid's own colour and font at the paint (Paint/Cy_GridPaint.cpp) ----------------
    // The component's setters of "color" and "font" do not reach the
    // grid's records; the paint compares and drops what they replaced.
    void NoteOwnColourAndFont();

    // --- placements remembered through a paint (Layout/Cy_GridGeometry.cpp) ----------------------
    // Cy_GridPlaceMemo (Core/Cy_GridLayoutState.h).
    using PlaceMemo = Cy_GridPlaceMemo;

    // --- cell lines worked out once per paint (Paint/Cy_GridBorderSides.cpp) ---------------------

    // --- a cell's rectangle in its two steps (Layout/Cy_GridGeometry.cpp) ------------------------
    CellSpan GetCellRowSpan(const Cy_RawCell& cell, const Cy_RawCell* subCell, int32_t row, int clip, int measure);
    CellSpan GetCellColSpan(const Cy_RawCell& cell, const Cy_RawCell* subCell, int32_t pivot, int clip, int measure);
    // The row spans of a cell (no sub-cell, not measured), unclipped and
    // clipped, the body row placed once.
    void GetCellRowSpans(const Cy_RawCell& cell, int32_t row, CellSpan (&spans)[2]);
    static Cy_Rect JoinCellSpans(Cy_Rect& work, const CellSpan& rows, const CellSpan* cols, bool subCell,
                                 int measure);

    // --- the cell walk of a row part, planned once per paint (Paint/Cy_GridPaint.cpp) ------------

    // --- a display row's corner cells, found once per paint (Layout/Cy_GridGeometry.cpp) -------
    // The plan for the band's part at the pivot, made afresh where none stands.
    CellWalkPlan& CellWalkFor(Cy_CellBand& band, int part, int32_t pivot);
    void FillCellWalkEntry(CellWalkEntry& entry, const Cy_Cell& cell, int part, int32_t pivot);

    // --- cell painting by display type (Paint/Cy_GridCellPaint.cpp, Cy_GridTextPaint.cpp,
    //     Cy_GridControlPaint.cpp) --------------------------------------------------------------
    // The display-type painters DrawCell dispatches to; each paints the
    // background, the expand button, its content and the border lines, and
    // answers 0.
    int32_t DrawCellNone(Cy_GridCellDraw& d);
    int32_t DrawCellText(Cy_GridCellDraw& d);
    int32_t DrawCellPlain(Cy_GridCellDraw& d);
    int32_t DrawCellCheck(Cy_GridCellDraw& d);
    int32_t DrawCellCombo(Cy_GridCellDraw& d);
    int32_t DrawCellDate(Cy_GridCellDraw& d);
    int32_t DrawCellImage(Cy_GridCellDraw& d);
    int32_t DrawCellButton(Cy_GridCellDraw& d);
    int32_t DrawCellBar(Cy_GridCellDraw& d);
    int32_t DrawCellTree(Cy_GridCellDraw& d);
    // The frame every display-type painter shares, around its content:
    // background and expand button first (true when the content is to be
    // painted, into content, with back the background rectangle), the
    // border last.
    bool IsCellPaintedSelected(Cy_RawCell* cell, int isSubCell, int selectFlags, int rowStatus, int selectType,
                               int32_t row, bool fillRow);
    // The word-wrap value with bit 1 set: the cell's own, else the band's;
    // 17 for neither. OwnWordWrap: -1 unless the cell's own property
    // holds a value.
    static int32_t CellTextFlags(const Cy_RawCell& cell, const Cy_GridStyleInfo& bandStyle);
    static int32_t OwnWordWrap(const Cy_RawCell& cell);
    void DispatchCell(Cy_GridCellDraw& d, int32_t displayType, int32_t fillArea);
    // The editor over a cell: `under` while it shows a control for this
    // cell, row and pivot in an editable grid, `expand` when that control
    // is the expand button's.
    struct EditorHold {
        bool under = false;
        bool expand = false;
    };
    EditorHold GetEditorHold(Cy_RawCell* cell, int32_t row, int32_t pivot);
    // The font of a style value, else the grid's; opaque black without a
    // colour.
    Cy_VGFontInfo FontInfoOf(const Cy_FontPtr& font) const;
    static Cy_Colorref ColourOf(const Cy_ColorPtr& colour);
    bool BeginCellFrame(Cy_GridCellDraw& d, const Cy_GridSuppInfo& supp, int contentFlags, bool tree,
                        Cy_Rect& content, Cy_Rect& back);
    void EndCellFrame(Cy_GridCellDraw& d, Cy_GridSuppInfo& supp);
    // The background rectangle: the rectangle inside the lines, reaching
    // over the lines the border flags or the suppression run leave out.
    void GetCellBackRect(int flags, const Cy_Rect& full, const Cy_Rect& own, Cy_Rect& out, Cy_GridSuppInfo* supp);
    int32_t DrawCellExpandButton(Cy_Painter* painter, Cy_Rect rect, const Cy_FontPtr& font, const Cy_ColorPtr& colour,
                                 Cy_GridExpandInfo& expand, int contentFlags);
    // The cell's background for the row with its "backgroundimage": a
    // temporary copy of the chosen background holding the cell's picture.
    Cy_BackGroundPtr GetCellBackImage(Cy_RawCell* cell, const Cy_BackGroundPtr& chosen, int32_t row);
    // Bit 1 paint the content, bit 2 paint it in its control look.
    int GetCellContentFlags(Cy_RawCell* cell, int32_t displayType, const Cy_GridSuppInfo& supp, int ctrlDisplay);

    // The display text a painted cell shows at the row: none past the
    // data rows and pivots.
    Cy_XString GetCellPaintText(Cy_RawCell* cell, int32_t row, int32_t pivot);
    Cy_GridTextInfo& FillTextInfo(Cy_RawCell* cell, int32_t align, int32_t textFlags, int fill);
    Cy_GridComboInfo& FillComboInfo(Cy_GridComboInfo& info, int kind, Cy_RawCell* cell, int32_t align,
                                    int32_t textFlags, int32_t row, int32_t pivot, int fill);
    void FillButtonInfo(Cy_GridButtonInfo& info, Cy_Component* control, Cy_RawCell& cell, int32_t align,
                        int32_t textFlags);
    Cy_Rect GetCheckContentRect(Cy_RawCell* cell, int32_t row, int32_t pivot);
    // The editor's control of a kind prepared for the cell (null when the
    // editor has none), and the editor put back to the cell it edits.
    Cy_Component* PrepareCellControl(int kind, Cy_RawCell* cell);
    void RestoreCellControl(int kind);
    // The text control's look for a text cell shown in "display" (full:
    // also its padding, alignment, font and colour); cleared otherwise.
    void BorrowTextControl(Cy_GridTextInfo& info, Cy_RawCell* cell, bool display, bool full);
    // Information steps: each fills its record for the cell at the row
    // and pivot (with fill 0 only the text, value or image) and returns it.
    Cy_GridTextInfo& GetTextInfo(Cy_RawCell* cell, int32_t align, int32_t textFlags, int32_t row, int32_t pivot,
                                 int fill);
    Cy_GridTextInfo& GetNoneInfo(Cy_RawCell* cell, int32_t align, int32_t textFlags, int32_t row, int32_t pivot,
                                 int fill);
    // The text step of measuring: the cell's plain value text unless it
    // has a mask.
    Cy_GridTextInfo& GetTextInfoMeasure(Cy_RawCell* cell, int32_t align, int32_t textFlags, int32_t row,
                                        int32_t pivot, int fill);
    Cy_GridCheckInfo& GetCheckInfo(Cy_RawCell* cell, int32_t align, int32_t textFlags, int32_t row, int32_t pivot,
                                   int fill);
    Cy_GridComboInfo& GetComboInfo(Cy_RawCell* cell, int32_t align, int32_t textFlags, int32_t row, int32_t pivot,
                                   int fill);
    Cy_GridComboInfo& GetDateInfo(Cy_RawCell* cell, int32_t align, int32_t textFlags, int32_t row, int32_t pivot,
                                  int fill);
    Cy_GridImageInfo& GetImageInfo(Cy_RawCell* cell, int32_t align, int32_t textFlags, int32_t row, int32_t pivot,
                                   int fill);
    Cy_GridButtonInfo& GetButtonInfo(Cy_RawCell* cell, int32_t align, int32_t textFlags, int32_t row, int32_t pivot,
                                     int fill);
    Cy_GridBarInfo& GetBarInfo(Cy_RawCell* cell, int32_t align, int32_t textFlags, int32_t row, int32_t pivot,
                               int fill);
    Cy_GridExpandInfo& GetExpandInfo(Cy_RawCell* cell, int32_t align, int32_t textFlags, int32_t row, int32_t pivot,
                                     int fill);

    // The click item of a cell's content at the mouse point (1 image, 2
    // text, 4 control, 0 none), and the text and image placement it
    // measures with.
    int32_t GetContentClickItem(Cy_RawCell* cell, int32_t type, const Cy_Rect& content, int32_t row, int32_t pivot);
    static Cy_Rect PlaceExtent(const Cy_Rect& area, int width, int height, int32_t align);
    static Cy_Rect PlaceText(const Cy_VGFontInfo& font, const Cy_XString& text, const Cy_Rect& area, int32_t align);
    static int32_t FitTextAlign(const Cy_VGFontInfo& font, const Cy_XString& text, const Cy_Rect& area,
                                int32_t align);
    // The alignment of a combo's or a date's text: in control look the
    // edit part's (left and middle when it has none), else the cell's.
    static int32_t GetComboTextAlign(const Cy_GridComboInfo& info, bool controlLook);
    // Content painters: the content rectangle, the background rectangle
    // (what over text is clipped to), the cell's font and colour (either
    // may be null), the record, the suppression record and the content
    // flags; nothing for flags 0. Each answers 0.
    int32_t DrawTextContent(Cy_Painter* painter, Cy_Rect content, const Cy_Rect& back, const Cy_FontPtr& font,
                            const Cy_ColorPtr& colour, Cy_GridTextInfo& info, const Cy_GridSuppInfo& supp,
                            int flags);
    int32_t DrawCheckContent(Cy_Painter* painter, Cy_Rect content, const Cy_Rect& back, const Cy_FontPtr& font,
                             const Cy_ColorPtr& colour, Cy_GridCheckInfo& info, const Cy_GridSuppInfo& supp,
                             int flags);
    int32_t DrawComboContent(Cy_Painter* painter, Cy_Rect content, const Cy_Rect& back, const Cy_FontPtr& font,
                             const Cy_ColorPtr& colour, Cy_GridComboInfo& info, const Cy_GridSuppInfo& supp,
                             int flags, bool date);
    int32_t DrawImageContent(Cy_Painter* painter, Cy_Rect content, const Cy_Rect& back, Cy_GridImageInfo& info,
                             const Cy_GridSuppInfo& supp, int flags);
    int32_t DrawButtonContent(Cy_Painter* painter, Cy_Rect content, const Cy_Rect& back, const Cy_FontPtr& font,
                              const Cy_ColorPtr& colour, Cy_GridButtonInfo& info, const Cy_GridSuppInfo& supp,
                              int flags);
    int32_t DrawBarContent(Cy_Painter* painter, Cy_Rect content, const Cy_Rect& back, const Cy_FontPtr& font,
                           const Cy_ColorPtr& colour, Cy_GridBarInfo& info, const Cy_GridSuppInfo& supp, int flags);
    // Over text: the run's text drawn once into the run's rectangle,
    // aligned to the cell's place in the run and clipped to back.
    void DrawOverText(Cy_Painter* painter, const Cy_Rect& back, const Cy_GridSuppInfo& supp,
                      const Cy_VGFontInfo& font, const Cy_Colorref& colour, const Cy_XString& text, int32_t align,
                      int32_t textFlags);
    // The check box's place in a content rectangle (right and bottom one
    // pixel out).
    static Cy_Rect GetCheckBoxRect(const Cy_Rect& content, int32_t size, int32_t align);
    // The combo's parts laid out in a content rectangle: box, drop button,
    // edit part and the text rectangle inside the edit part's padding.
    struct ComboParts {
        Cy_Rect box, button, edit, text;
    };
    static ComboParts GetComboParts(const Cy_Rect& content, const Cy_GridComboInfo& info);

    // --- state --------------------------------------------------------------------------------
    // The layout part's records (Core/Cy_GridLayoutState.h).
    using ScrollState = Cy_GridScrollState;
    using ViewRows = Cy_GridViewRows;
    using Layout = Cy_GridLayoutRects;
    using LayoutFlags = Cy_GridLayoutFlags;
    // A position with its previous value (Select/Cy_GridSelectOwner.h).
    using Current = Cy_GridCellPos;

    // The band laid out for the head and for the body (the scroll steps
    // keep them).
    Cy_CellBand* GetHeadBand() const { return m_pHead; }
    Cy_CellBand* GetBodyBand() const { return m_pBody; }
    Cy_CellBand* GetSummBand() const { return m_pSumm; }
    Cy_CellBand* GetBandTemplate() const { return m_pBandTemplate.Get(); }
    Cy_CellSizeList* GetColSizeList() const { return m_pCols; }
    Cy_CellSizeList* GetRowSizeList() const { return m_pRows; }
    Cy_Dataset* GetBoundDataset() const { return m_pBindDataset; }
    Cy_FilteredDataset* GetViewDataset() const { return m_pViewDataset; }
    Cy_InfoFilterDataset* GetTreeDataset() const { return m_pTreeDataset; }

    // --- members, in their order ---------------------------------------------------------------

    Cy_GridStatus m_wMousePushStatus{kMouseReleased};
    Cy_GridStatus m_wMouseOverStatus{kMouseOutside};
    Cy_GridStatus m_wMouseDragStatus;
    Cy_GridStatus m_wMousePosStatus;
    Cy_GridStatus m_wPaintStatus{kPainted};
    Cy_GridStatus m_wResetStatus;
    Cy_GridStatus m_wLayoutStatus;
    Cy_GridStatus m_wDatasetStatus;
    Cy_GridStatus m_wColumnStatus;
    Cy_GridStatus m_wSelectStatus;
    Cy_GridStatus m_wStyleStatus;
    Cy_GridStatus m_wEventFireStatus;

    Cy_XString m_strFormatId;
    int32_t m_nLocale = -1;

    Cy_ObjectPtrT<Cy_CellBand> m_pHeadBand;
    Cy_ObjectPtrT<Cy_CellBand> m_pBodyBand;
    Cy_ObjectPtrT<Cy_CellBand> m_pSummBand;
    Cy_ObjectPtrT<Cy_CellSizeList> m_pColSizeList;
    Cy_ObjectPtrT<Cy_CellSizeList> m_pRowSizeList;
    Cy_ObjectPtrT<Cy_CellBand> m_pBandTemplate;

    int32_t m_nScrollFit = 1;
    int32_t m_nScrollCell = 0;
    int32_t m_nWheelScrollRow = 3;
    Cy_ObjectPtrT<Cy_Enum> m_pScrollPixel;
    int32_t m_nAutoEnter = 0;
    int32_t m_nAutoUpdateType = 0;
    int32_t m_bReadOnly = 0;
    int32_t m_bUseInputPanel = 0;
    int32_t m_nSummaryType = 0;
    int32_t m_nSelectType = 1;
    int32_t m_nSelectBandType = 160;
    int32_t m_nAreaSelectType = 0;
    int32_t m_nAutoFitType = 0;
    int32_t m_nAutoFitBandType = 0;
    int32_t m_nAutoFitMinWidth = 100;
    int32_t m_nAutoFitMinHeight = 100;
    int32_t m_nAutoSizingType = 0;
    int32_t m_nAutoSizeBandType = 0;
    int32_t m_nAutoSizeMergeType = 0;
    int32_t m_nCellSizingType = 0;
    int32_t m_nCellSizeBandType = 0;
    int32_t m_nCellMovingType = 0;
    int32_t m_nExtendSizeType = 0;
    int32_t m_nSelectChangeType = 0;
    int32_t m_bUseControlKey = 1;

    // Start and end row, col, sub-row and pivot of each selected range;
    // made on first use.
    Cy_ObjectPtrT<Cy_VariantArrayObject> m_arrSelectStartRow;
    Cy_ObjectPtrT<Cy_VariantArrayObject> m_arrSelectStartCol;
    Cy_ObjectPtrT<Cy_VariantArrayObject> m_arrSelectStartSubRow;
    Cy_ObjectPtrT<Cy_VariantArrayObject> m_arrSelectStartPivot;
    Cy_ObjectPtrT<Cy_VariantArrayObject> m_arrSelectEndRow;
    Cy_ObjectPtrT<Cy_VariantArrayObject> m_arrSelectEndCol;
    Cy_ObjectPtrT<Cy_VariantArrayObject> m_arrSelectEndSubRow;
    Cy_ObjectPtrT<Cy_VariantArrayObject> m_arrSelectEndPivot;
    int32_t m_nSelectCount = 1;

    Cy_ObjectPtrT<Cy_Enum> m_pFillAreaType;
    Cy_ObjectPtrT<Cy_Enum> m_pHideEndLine;
    Cy_ObjectPtrT<Cy_Picture> m_pNoDataImage;
    Cy_XString m_strNoDataText;
    int32_t m_bUseSelColor = 1;
    int32_t m_bUseContextMenu = 1;
    int32_t m_nSuppressLevel = 3;
    int32_t m_nSuppressView = 2;
    int32_t m_nMergeView = 2;
    int32_t m_nCellClickBound = 1;
    Cy_ObjectPtrT<Cy_Enum> m_pTreeUseButton;
    int32_t m_bTreeUseLine = 1;
    int32_t m_bTreeUseCheckBox = 1;
    int32_t m_bTreeUseImage = 1;
    int32_t m_bTreeUseStatBind = 0;
    Cy_XString m_strTreePathDelimiter;
    int32_t m_nTreeInitStatus = 0;
    int32_t m_bTreeUseExpandKey = 0;
    int32_t m_bCreateCellAsync = 0;
    // Stored and returned unchanged.
    Cy_Variant m_userData;

#define CY_GRID_DECLARE_STYLE_MEMBER(Name, name) Cy_StyleProperty m_style##Name;
    CY_GRID_STYLE_PROPERTIES(CY_GRID_DECLARE_STYLE_MEMBER)
#undef CY_GRID_DECLARE_STYLE_MEMBER

    // Made on first access.
#define CY_GRID_DECLARE_EVENT_MEMBER(Name, text) Cy_ObjectPtrT<Cy_EventObject> m_evt##Name;
    CY_GRID_EVENTS(CY_GRID_DECLARE_EVENT_MEMBER)
#undef CY_GRID_DECLARE_EVENT_MEMBER

    int32_t m_bTreeGrid = 0;
    int32_t m_bCrossGrid = 0;  // never set: the grid never runs in cross mode
    int32_t m_bSuppress = 0;
    int32_t m_bBindExprStyle = 0;

    int32_t m_nRowCount = 0;      // display rows R
    int32_t m_nPivotCount = 0;    // pivots V

    Current m_current;

    // Pairs of rows to repaint.
    std::vector<int32_t> m_rangesRedraw;

    // The working cell for display texts and measuring, which also stands
    // in where a band has no cell.
    Cy_ObjectPtrT<Cy_Cell> m_cellWork;

    // The cell whose sub-control is shown: row, pivot, cell.
    int32_t m_dispCell[3] = {0, 0, 0};

    int32_t m_nDrawFlags = 0;

    // --- the layout reset (Layout/Cy_GridReset.cpp) -------------------------------------------
    // The done bits of the reset steps in m_wLayoutStatus: a step sets its
    // bit on entry and, without force, returns at once while it is set.
    enum : uint16_t {
        kStepSizes = 0x0001,
        kStepAutoFit = 0x0002,
        kStepAutoSize = 0x0004,
        kStepTree = 0x0008,
        kStepHead = 0x0010,
        kStepBody = 0x0020,
        kStepSumm = 0x0040,
        kStepFormatInfo = 0x0080,
        kStepStyles = 0x0100,
        kStepBinding = 0x0200,
        kStepRowCount = 0x0400,
        kStepCurrent = 0x0800,
        kStepVScroll = 0x1000,
        kStepHScroll = 0x2000,
        kStepAreas = 0x4000,
        kStepClient = 0x8000,
    };
    int32_t ResetBinding(int force);
    int32_t ResetStyles(int force);
    int32_t ResetTree(int force);
    int32_t ResetFormatInfo(int force);
    int32_t ResetRowCount(int force);
    int32_t ResetCurrent(int force);
    int32_t ResetSummBand(int force);
    int32_t ResetSizeArrays(int force);
    int32_t ResetRowSizeArrays(int force);
    int32_t ResetAreaRects(int force);
    int32_t ResetAutoFit(int force);
    int32_t ResetAutoSize(int force);
    int32_t ApplyStylesAndMeasure(int force);
    int32_t ApplyChangedSizes(int force);
    int32_t ResetVScroll(int force);
    int32_t ResetHScroll(int force);
    int32_t SyncVScroll(int force);
    int32_t SyncHScroll(int force);
    // The client rectangles of canvas coordinate kinds 0 and 5.
    void TakeClientRects();

    // --- the current cell, sizing and cell checks (Core/Cy_GridCurrent.cpp) -------------------
    // Stores a window point and the same point in component coordinates.
    int32_t SetMousePoint(const Cy_Point& window);
    // The current position becomes (cell, row, pivot), the former one the
    // previous; without Shift held the selection anchor moves along.
    int32_t ChangeCurrent(int32_t cell, int32_t row, int32_t pivot, int32_t unused = 0);
    int32_t ChangeSelectFocusMouse(int32_t, int32_t) { return 0; }
    int32_t IsSelectChanged() const;
    int32_t ClearCurrent();
    int32_t ClearSubSelect();
    // Ends an interactive resize: end 0 abandons it, end 1 stores the new
    // size (never below 0), lays out again and reports the change.
    virtual int32_t MoveColSizing(int end);
    virtual int32_t MoveRowSizing(int end);
    int32_t GetCompleteMergeColStart(int32_t& col) const;
    int32_t GetCompleteMergeColEnd(int32_t& col) const;
    int32_t MoveCellsRow(int32_t, int32_t, int32_t, int32_t to) { return to; }
    int32_t CheckMoveCell() const { return 1; }
    int32_t CheckValidCell(int32_t cell, int32_t row, int32_t pivot, int checkCell) const;
    int32_t CheckFirstCell(Cy_RawCell** out, Cy_Rect* rect, int32_t& row, int32_t& pivot, int32_t& cell,
                           int32_t key, int fetch) const;
    int32_t CheckLastCell(Cy_RawCell** out, Cy_Rect* rect, int32_t& row, int32_t& pivot, int32_t& cell,
                          int32_t key, int fetch) const;
    int32_t CheckBoundZeroCellCol(int32_t& pivot, int32_t& col, int forward);
    int32_t CheckBoundZeroCellRow(int32_t& row, int32_t& subRow, int forward);
    int32_t CheckMultiCell(int32_t cell, int32_t row, int32_t pivot) const;
    int32_t CheckCheckCell(Cy_RawCell* cell, Cy_Rect& rect, const Cy_GridCheckInfo* info, int32_t row,
                           int32_t pivot, const Cy_Point& point) const;
    int32_t IsInvalidMerge(int32_t bandCode) const;
    // The height of a body sub-row at a record, the width of a column at a
    // pivot (format column), 0 for none.
    int32_t GetRowHeightAt(int32_t row, int32_t subRow) const;

    // Raises "oncolresized" (kind 1) or "onrowresized" (kind 2) for a
    // finished resize: the band code, the position, the format entry, the
    // old and the new size.
    virtual int32_t FireRealSizeEvent(int32_t kind, int32_t band, int32_t position, int32_t entry,
                                      int32_t oldSize, int32_t newSize);

    // --- keyboard navigation and the hit test (Core/Cy_GridNavigate.cpp) -----------------------
    // One arrow-key step from the current cell to the next cell it can move
    // to (with wantCell, the next one of some width); 0 without a current
    // row, display rows or a cell at the position.
    int32_t CheckNextCell(Cy_RawCell** out, Cy_Rect* rect, int32_t& row, int32_t& pivot, int32_t& cell, int32_t key,
                          int wantCell);
    // The band, display row, pivot, cell index and cell under a point in
    // component coordinates; in drag mode points outside the body clamp to
    // the rows and cells next to the drag's anchor. 0 when the point lies
    // in no band (never in drag mode).
    int32_t CheckBoundCell(Cy_RawCell** out, Cy_Rect* rect, int32_t& row, int32_t& pivot, int32_t& cell,
                           int32_t& bandType, const Cy_Point& point, int shownCell, int drag);

    // --- the grid's own window messages (Core/Cy_GridInput.cpp) --------------------------------
    // Each raises its script event under the firing rule, then keeps the
    // mouse words; a missing message info gives 0 (OnSize reads none).
    void OnSize(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // 1 without an event while the grid draws.
    int OnMouseMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnKeyUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // A nonzero "onmousewheel" answer, 1 for a zoom, else 1 when the
    // vertical bar moved and 0 when it did not.
    int OnMouseWheel(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // The pointer after a move or a wheel turn: with the capture and the
    // left button a drag step (onchange_mousedrag), otherwise a hover
    // (onchange_mouseover). With retest, storing the point may have opened
    // the editor under autoenter "select", which ends the step as well.
    void TrackPointer(const CY_WINMSG_MOUSE_ARG& mouse, Cy_WinMsgEventInfo* info, int retest);
    // The wheel's notches on the vertical bar: one move of wheelscrollrow
    // whatever their count, reported through the bar's scroll event with
    // the ends reached or pushed against; 1 when the bar moved.
    int32_t WheelScroll(Cy_ScrollBar& bar, CY_WINDOW_MESSAGE_ARGUMENT* record, int32_t steps);
    // Whether the cell editor shows a control over a cell.
    virtual int32_t IsCellEditorShown() const { return m_cellEdit.IsEditing(); }

    // --- mouse actions: sizing, moving, clicks (Input/Cy_GridMouse.cpp) -----------------------
    // Values of the drag and position words, and where a probe comes from.
    enum : uint16_t {
        kMousePushOutside = 72,
        kDragNone = 0,
        kDragSelect = 1,
        kDragEnding = 2,
        kDragColSizing = 17,
        kDragRowSizing = 18,
        kDragColMoving = 33,
        kDragRowMoving = 34,
        kPosPlain = 100,
        kPosColSizing = 101,
        kPosColMoving = 102,
        kPosRowSizing = 103,
        kPosRowMoving = 104,
    };
    enum : int { kProbePress = 71, kProbeHover = 80, kProbeLeave = 81 };
    // Cursors the mouse actions show.
    enum : int {
        kCursorMoving = 107,
        kCursorColSizing = 108,
        kCursorColCollapsed = 109,
        kCursorRightCollapsed = 110,
        kCursorRowSizing = 111,
        kCursorSummCollapsed = 112,
        kCursorRowCollapsed = 113,
        kCursorDefault = -9,
    };
    // Locates the point into the hover record and fills the action record;
    // 1 when the point lies on a sizing edge (origin: kProbe*).
    int32_t CheckMouseAction(Cy_Point& point, int origin);
    // A column or row drop (finish 1) moves the format column or row to the
    // cell under the pointer; a drag step (finish 0) only keeps it going.
    virtual int32_t MoveColMoving(int finish);
    virtual int32_t MoveRowMoving(int finish);
    // Moves a format column with its cells and real width (band types of
    // the source and target); the target, or the list's failure.
    int32_t MoveCellsCol(int32_t fromBand, int32_t toBand, int32_t from, int32_t to);
    // "oncellclick", "onheadclick", "onsummclick" or the no-data area's, by
    // the clicked position (dbl: the double-click events), with the click
    // info of the clicked and previous clicked positions.
    virtual int32_t FireClickEvent(int dbl, const CY_WINMSG_MOUSE_ARG* mouse);
    // The design grid's sizing notice (kind 22 column, 23 row).
    virtual int32_t FireSizingEvent(int32_t kind, int32_t index, int32_t oldSize, int32_t newSize);
    // "onformatchanged" for a move that changed something.
    virtual int32_t FireMovingEvent(int32_t reason, int32_t from, int32_t to);
    // The expand button and button cells under autoenter "select" take a
    // press or release when the cell editor shows them; 1 when taken. No
    // editor shows them yet, so nothing takes one.
    int32_t SendExpandButtonDown() { return 0; }
    int32_t SendExpandButtonUp() { return 0; }
    int32_t SendCellButtonDown() { return 0; }
    int32_t SendCellButtonUp() { return 0; }
    // The dotted guide of a column or row resize under way; -1 when none
    // (Paint/Cy_GridPaint.cpp).
    int32_t DrawResizeLine(Cy_Painter* painter, Cy_Rect clientRect);
    bool IsTouchMode() const;

    // --- selection by the pointer and the keys (Input/Cy_GridSelectInput.cpp) -----------------
    // The cell under the last press point becomes current and selected
    // (press 1 at a press or its deferred release, 0 for a drag step;
    // keyFlags the message's CY_KEY_* bits), with the check box, tree
    // button, tree check, Alt sub-cell and editor parts of a press. The
    // selection change's (or sub-cell change's) result, 1 after a tree
    // button, 0 when nothing was done or a refused commit stopped it.
    int32_t SelectCellMouse(int press, int keyFlags);
    // A navigation key (virtual-key code) moves the current cell: handled
    // becomes 1, or 0 for a key left to others (and a refused commit);
    // tabDirection 2 moves a Tab backwards; followRow and followPivot make
    // a change of row or of pivot alone a move. 1 when the cell moved (or
    // for a key consumed without a move); for a control-key scroll the
    // value of usecontrolkey.
    int32_t SelectCellKeyUpdate(int& handled, uint32_t key, int tabDirection, int followRow, int followPivot);
    int32_t SelectCellKey(uint32_t key, int tabDirection, int followRow, int followPivot);
    // The vertical bar's position (-1 without a bar), and its scroll event
    // with a select code (31-34) on the bar's current range.
    int32_t VScrollPos();
    void FireSelectScroll(int32_t code, const char* type);
    void NotifySelectScrolled(int32_t before);
    // The current body cell brought into view after a move.
    void BringCurrentIntoView();
    // Ends the open edit; true when its commit was refused.
    bool EditCommitRefused();
    // The check box of a cell at a row, placed in content as painted,
    // under the last mouse point.
    bool IsOnCheckBox(Cy_Cell* cell, Cy_Rect content, int32_t row, int32_t pivot);
    Cy_Rect CheckContentRect(Cy_Cell* cell, int32_t row, int32_t pivot);
    // Writes the negated check value of a check box cell at a display row
    // through its text binding; a run edited together toggles as a whole
    // (hit: only when the pointer is on the box). 1 when toggled.
    int32_t ToggleCellCheck(Cy_Cell* cell, int32_t row, int32_t pivot);
    int32_t ToggleCheckRun(Cy_Cell* cell, int32_t index, int32_t row, int32_t pivot, bool hit);
    // Opens the editor at the current cell, in the run's row for a cell
    // whose run is edited together.
    int32_t StartEditAtCurrent();
    // Space's toggle of the current check box cell or tree check.
    void ToggleByKey();

    // --- the key maps while the grid has the focus (Input/Cy_GridKeys.cpp) --------------------
    // A key press on the grid's own canvas: "onkeydown", then, while no
    // editor is open, the moving keys, Space, Ctrl+A and under autoenter
    // "key" the editor opened with the key typed into it. The answer of
    // "onkeydown".
    int OnKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // A character typed on the grid: Enter opens the editor (or commits the
    // running edit); others go into the editor a key press just opened.
    void OnCharChange(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // Tab before the form sees it: the next or previous editable cell, else
    // the focus leaves the grid (1, the press consumed). 0 for every other
    // message.
    int ProcessPreTranslateMsg(void* message) override;
    // An editor control full of text: the edit moves to the next editable
    // cell, else the focus moves on from the grid. 1.
    int OperateAutoSkip(Cy_Component* from, int forward) override;
    // The arrow, page, Home and End keys of a key press; false for others.
    bool MoveByKey(uint32_t key);
    // Escape while a column or row border is dragged: the resize is
    // abandoned as a lost capture abandons it (the sizes stay as they were,
    // no resize event), the mouse is let go and the guide goes; false when
    // no resize is under way.
    bool AbandonSizingByKey(uint32_t key);
    // Left (open false) or Right on the tree cell with "treeuseexpandkey":
    // the node closed or opened; false when the key moves the cell instead.
    bool ToggleTreeByKey(bool open);
    // The current body cell's edit type, "normal" resolved.
    int32_t CurrentEditType();
    // Opens the editor for a key under autoenter "key".
    void TypeIntoNewEditor(uint32_t key, CY_WINDOW_MESSAGE_ARGUMENT* record);
    // The focus coming by Tab from outside the grid: the first (Shift: the
    // last) editable cell, opened under autoenter "select". The focus
    // leaving the grid: the running edit commits.
    void OnSetFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnKillFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    bool IsInsideGrid(Cy_Canvas* other) const;
    // The caret of the editor a press opened at the press point
    // (Input/Cy_GridSelectInput.cpp).
    void PutCaretAtPress();

    // --- the selection (Select/Cy_GridSelection.h) and what it asks (Core/Cy_GridSelectOwner.cpp) ---
    Cy_GridCellPos& SelectCurrent() override;
    const Cy_GridCellPos& SelectCurrent() const override;
    int32_t SelectMoveCurrent(int32_t cell, int32_t row, int32_t pivot, int32_t mode) override;
    int32_t SelectAreaType() const override;
    int32_t SelectPivotCount() const override;
    uint16_t SelectDragWord() const override;
    bool SelectFiringMoving() const override;
    bool SelectInDesign() const override;
    Cy_CellBand* SelectBand(int32_t row) const override;
    Cy_RawCell* SelectCell(int32_t cell, int32_t row, int32_t pivot) const override;
    int32_t SelectKeyToRow(int32_t key) const override;
    int32_t SelectRowToKey(int32_t row) const override;
    int32_t SelectKeyToPvt(int32_t key) const override;
    int32_t SelectPvtToKey(int32_t pivot) const override;
    int32_t SelectFormatExtent() override;
    Cy_Rect SelectCellRect(Cy_RawCell* cell, Cy_CellBand* band, int32_t row, int32_t pivot) override;
    int32_t PublishedSelectCount() const override;
    void PublishSelectCount(int32_t count) override;
    void MirrorPublishedAreas() override;
    bool EnterSelectChange() override;
    void LeaveSelectChange() override;
    void SelectScrollTo(int32_t cell, int32_t row, int32_t pivot) override;
    void SelectRedraw() override;
    // The grid's entries into the selection.
    int32_t ChangeSelectFocusKey(int32_t direction, uint32_t key);
    int32_t ChangeCellPos(int32_t cell, int32_t row, int32_t pivot, int32_t mode, int32_t force, int32_t clearRow,
                          int32_t ignored = 0);
    int32_t ChangeDataPosition() override;
    int32_t FireSelectEvent(int sub) override;
    int32_t SelectAll();
    int32_t method_selectAll(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isSelectedCell(const Cy_Variant* args, int argc, Cy_Variant& result);
    // The queries over the areas are the selection's own
    // (Select/Cy_GridSelectQuery.h); these ask the grid too.
    int32_t CheckSelectedCell(Cy_RawCell* cell, int32_t row, int32_t pivot) const;
    int32_t CheckSelectedCell(const Cy_Point& point);
    int32_t QuerySelectType() const override { return m_nSelectType; }
    Cy_FilteredDataset* QueryView() const override { return m_pViewDataset; }

    // --- the select marks and the selected rows' runs (Select/Cy_GridSelectMarks.h) -----------
    // What the marks ask of the grid (Core/Cy_GridBind.cpp).
    Cy_FilteredDataset* MarksView() const override { return m_pViewDataset; }
    Cy_Dataset* MarksBound() const override { return m_pBindDataset; }
    int32_t MarksRowCount() const override { return m_nRowCount; }
    // Told of every dataset event the grid handles: the marks follow, and
    // a "multirow" grid publishes its areas again when they changed.
    void NoteSelectFlagsEvent(uint16_t word, void* info);

    // --- what lies under the mouse (Input/Cy_GridHitTest.cpp) ---------------------------------
    // Records the clicked position (the former one becomes the previous
    // click); 1 when the point names a cell.
    int32_t SetClickPoint(const Cy_Point& point);
    int32_t IsInCurrentCell();
    int32_t IsInCurrentCell(const Cy_Point& point);
    int32_t IsInClickedCell();
    int32_t IsInClickedCell(const Cy_Point& point);
    // The clicked part of the clicked cell at the last mouse point: "border"
    // on its border or padding, "control" on a check box; "" elsewhere.
    Cy_XString GetClickItem();
    // The sub-cell of a cell under the point; 0 when the cell, the out
    // pointer or the row's band is missing.
    int32_t CheckBoundSubCell(Cy_RawCell* cell, Cy_RawCell** subCell, Cy_Rect* rect, int32_t row, int32_t pivot,
                              int32_t& subRow, int32_t& subCol, int32_t& subIndex, const Cy_Point& point,
                              int evaluate);

    // --- the tree (Paint/Cy_GridTreePaint.cpp: the tree record, the tree
    // part of a cell and the order of tree rows; Tree/Cy_GridTree.cpp: tree
    // states, the view under closed nodes and the row queries; the tree
    // lines of Input/Cy_GridHitTest.cpp: the button and check-box tests) ---
    // The grid's tree record: with a cell, the settings refreshed and the
    // row's values filled (feeding its level into the markers); without a
    // cell it comes back as it is while valid for a row or pivot of 0 or
    // more, else refreshed (and with row and pivot both negative, its
    // markers reset).
    Cy_GridTreeInfo* GetTreeInfo(Cy_RawCell* cell, int defaultAlign, int, int32_t row, int32_t pivot, int);
    // The tree part of one cell inside (left, top, right, bottom) of the
    // cell's rectangle; -1 without a record.
    int32_t DrawTreeItem(Cy_Painter* painter, int left, int top, int right, int bottom, Cy_Rect& cellRect,
                         Cy_Font* font, Cy_Color* colour, Cy_GridTreeInfo* info, Cy_GridSuppInfo* supp, int,
                         int32_t row, int32_t pivot);
    // The tree part clipped to the cell (right and bottom included); none
    // for a cell whose sub-cells carry its content.
    int32_t DrawTreeContent(Cy_Painter* painter, Cy_RawCell* cell, Cy_Rect& rect, const Cy_Rect& content,
                            int edgeFlags, Cy_Font* font, Cy_Color* colour, Cy_GridTreeInfo* info, int32_t row,
                            int32_t pivot);
    // Feeds a row that is not painted to the record; -1 without band, 0.
    int32_t DrawRowTree(Cy_Painter* painter, Cy_CellBand* band, int part, int selectType, int32_t row,
                        int32_t pivot);
    // The visible body rows first..last of a tree grid: top-down without
    // connector lines, else bottom-up after seeding the markers.
    int32_t DrawTreeRows(Cy_Painter* painter, int selectType, int32_t first, int32_t last);
    // The markers the rows from `below` on leave, from the cached levels;
    // the steps it took.
    int32_t SeedTreeMarkers(int32_t below);
    struct TreeMargins {
        int32_t set = 0, left = 0, top = 0, right = 0, bottom = 0;  // absolute values
    };
    // Where the parts of the tree item go from a left edge, as painted.
    struct TreeLayout {
        int32_t belowStart = 0;
        int32_t button = 0;  // left of the button (and of the connector)
        int32_t top = 0, bottom = 0;
        Cy_Rect check;       // the box, right and bottom inclusive
        Cy_Rect image;       // left and right of the item image
        int32_t imageHeight = 0;
        int32_t text = 0;    // left of the text
        int32_t marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;
        int32_t padLeft = 0, padRight = 0;
    };
    TreeLayout LayoutTreeItem(int left, int top, int bottom, Cy_GridTreeInfo& info);
    void DrawTreeLines(Cy_Painter& painter, const Cy_Rect& cellRect, int x, const Cy_GridTreeInfo& info);
    void RefreshTreeSettings(Cy_RawCell* cell);
    void FillTreeRow(Cy_RawCell& cell, int defaultAlign, int32_t row, int32_t pivot);
    // The tree check box's look for the row and its status (1 normal, 17
    // under the pointer, 15 pressed).
    int32_t FillTreeCheckStyle(Cy_RawCell* cell, int32_t row, int32_t pivot);
    Cy_ObjectPtr TreeStyleValue(Cy_StyleProperty& holder, const char* name);
    void* TreeStyleImage(Cy_StyleProperty& holder, const char* name);
    TreeMargins GetTreeMargins();
    // A tree property of the cell evaluated for a dataset row.
    int32_t TreeCellValue(Cy_RawCell* cell, int prop, int32_t raw, int32_t pivot);
    void* TreeCellImage(Cy_RawCell* cell, int prop, int32_t raw, int32_t pivot, void* fallback);
    Cy_GridTreeInfo m_treeInfo;
    Cy_GridTreeCheckStyle m_treeCheckStyle;
    Cy_GridTreeLevels m_treeLevels;
    // Steps taken on the level markers: rows fed and seed steps.
    int64_t m_nTreeMarkerSteps = 0;

    // Hit tests of the tree cell: the cell's content rectangle at a row;
    // the button's state value or the box's check value when the point is
    // on it (edges inclusive), else -1, the rectangle left for the next
    // test; the tree's margins; the click item of a tree cell.
    Cy_Rect GetTreeContentRect(Cy_RawCell* cell, int32_t row, int32_t pivot);
    int32_t CheckTreeButton(Cy_RawCell* cell, Cy_Rect& rect, Cy_GridTreeInfo* info, int32_t row, int32_t pivot,
                            const Cy_Point& point);
    int32_t CheckTreeCheck(Cy_RawCell* cell, Cy_Rect& rect, Cy_GridTreeInfo* info, int32_t row, int32_t pivot,
                           const Cy_Point& point);
    int32_t ApplyTreeItemVMargin(Cy_Rect& rect, const Cy_GridTreeInfo* info);
    void GetTreeItemMargins(int& left, int& top, int& right, int& bottom, const Cy_GridTreeInfo* info);
    void GetTreeButtonMargins(int& left, int& right, const Cy_GridTreeInfo* info);
    int32_t TreeClickItem(Cy_RawCell* cell, int32_t row, int32_t pivot, bool editorCase = false);

    // Tree rows. Rows are dataset rows, except for the status changes,
    // which take display rows. Queries answer -1, 0 or "" for a row
    // outside the data or without a tree cell.
    int32_t InitTreeStates(Cy_Cell* cell);
    int32_t OnTreeDataChanged(int flag);
    // Filters the rows under closed nodes out of the view; 0 when the grid
    // or its datasets are not ready.
    int32_t ApplyTreeCollapse();
    // Status changes (open 1, close 0, clear 3) with "cantreestatuschange"
    // first when asked and "ontreestatuschanged" after; 1 done, 0 refused.
    int32_t OpenTreeRow(int32_t row, int32_t pivot, int ask);
    int32_t CloseTreeRow(int32_t row, int32_t pivot, int ask);
    int32_t ClearTreeRowStatus(int32_t row, int32_t pivot, int ask);
    int32_t ChangeTreeRowStatus(int32_t reason, int32_t row, int32_t pivot, int ask);
    int32_t GetTreeChildCount(int32_t row, int32_t pivot, int all);
    int32_t GetTreeChildRow(int32_t row, int32_t pivot, int32_t index);
    int32_t GetTreeParentRow(int32_t row, int32_t pivot);
    int32_t GetTreeSiblingRow(int32_t row, int32_t pivot, int32_t offset);
    Cy_XString GetTreePath(int32_t row, int32_t pivot);
    // 1 with children, 3 without, plus 4 without a parent; 0 invalid.
    int32_t GetTreeRowKind(int32_t row, int32_t pivot);
    int32_t GetTreeRowLevel(int32_t raw, int32_t pivot);
    int32_t GetTreeRowStatus(int32_t raw, int32_t pivot);
    int IsTreeStatusBound() const;
    int32_t TreeRowCount() const;
    void BuildTreeLevels();

    // --- tree states kept over inserted and deleted rows (Tree/Cy_GridTree.cpp) -----------------
    // The dataset added (reason 12) or deleted (20) count rows at row: the
    // statuses after them move along. While m_bKeepTreeStates is set (for
    // the handling of one dataset event) InitTreeStates keeps the statuses
    // of the rows that stayed.
    void ShiftTreeStates(int32_t reason, int32_t row, int32_t count);

    // --- tree states kept over a multi-row delete (Tree/Cy_GridTree.cpp) --------------------------
    // A delete of the selected rows names no row: the rows that went are
    // found by comparing the records the table was last applied for with
    // the records there are now. Returns the dataset row the record at
    // currentRaw has now, or the nearest remaining row when it went (the
    // next one, else the one before); -1 when the table cannot follow (it
    // is then made again from the levels) or no row is left.
    int32_t ShiftTreeStatesOverDelete(int32_t count, int32_t currentRaw);
    const void* TreeRowRecord(int32_t raw) const;

    // --- current row over a single-row delete in a tree (Tree/Cy_GridTree.cpp) -------------------
    // The dataset tells of a deleted row before it moves its own position
    // up, so the view rebuilt in that event still holds the old place.
    // Given the deleted rows and the dataset position before the delete,
    // puts the view's position and the current row on the display row of
    // the current record; nothing when that record went (the dataset's
    // move that follows places the row) or is not shown.
    void FollowTreeRecordOverDelete(int32_t row, int32_t count, int32_t position);

    // --- tree levels changed under the statuses (Tree/Cy_GridTree.cpp) ---------------------------
    // The tree cell's "treelevel" or "treestate" was set anew, or the
    // dataset wrote into the level column: the tree's columns are read
    // again and the statuses made again from the levels, the rows that
    // stay nodes keeping theirs. 0 outside a tree grid.
    int32_t OnTreeLevelsChanged();
    // Whether a dataset column change reaches the levels: the level
    // column, or a whole row.
    bool ChangesTreeLevels(const Cy_XString& columnId, int32_t col) const;

    // The tree's script methods (Tree/Cy_GridTreeMethods.cpp) and the
    // dataset row their first argument names (flagAt: where the
    // bIsDatasetRow flag goes; path: a text names a tree path).
    int32_t method_setTreeStatus(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getTreeChildCount(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getTreeChildRow(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getTreeParentRow(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getTreeSiblingRow(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getTreePath(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isTreeLeafRow(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isTreeRootRow(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t TreeMethodRow(const Cy_Variant* args, int argc, int flagAt, bool path);
    bool HasTreeMethods() const;
    // --- blinking cells (Blink/Cy_GridBlinks.h) ------------------------------------------------
    // blinkCell(row, cell or "id,id", [pivot,] period).
    int32_t method_blinkCell(const Cy_Variant* args, int argc, Cy_Variant&) { return BlinkNamedCells(args, argc); }

    // --- the body as comma-separated text (Text/Cy_GridCsv.cpp; Core/Cy_GridTextsOwner.cpp) ---
    int32_t method_getCsvData(const Cy_Variant* args, int argc, Cy_Variant& result);

    // --- auto-size measuring (Layout/Cy_GridAutoSize.cpp) -------------------------------------
    // The size one cell (or its sub-cell) needs at the row and pivot, with
    // content its format rectangle in and the content rectangle out, and
    // result (0, 0, width, height) with only the asked directions; 1, or 0
    // with an empty result without a cell, a style record or a painter.
    int32_t MeasureCell(Cy_Rect& content, Cy_Rect& result, Cy_RawCell* cell, Cy_RawCell* subCell, int32_t row,
                        int32_t pivot, int width, int height, Cy_GridStyleInfo* bandStyle);
    // Every cell of one band (first row: 0 and more body, -1 head, -2
    // summary) and one column area (first pivot: 0 and more body, -1 left,
    // -2 right) in the ranges raised into the real-size store; negative
    // ends run to the last row, sub-row, pivot or column. kinds: 1 widths,
    // 2 heights. 1, or 0 for an empty band or area or unknown codes.
    int32_t AutoSizeCells(int32_t firstRow, int32_t firstSubRow, int32_t lastRow, int32_t lastSubRow,
                          int32_t firstPivot, int32_t firstCol, int32_t lastPivot, int32_t lastCol, int32_t kinds);
    // The bands and areas the flags name, measured with the pass type and
    // applied; 0 when the pass type is 0.
    int32_t AutoSizeAll(int head, int summ, int left, int right);
    // Heights of count rows from first (negative: to the end), widths of
    // count pivots; the ranges take sub-rows of one row, columns of one
    // pivot or area. 0 for a count of 0.
    int32_t AutoSizeRows(int32_t first, int32_t count, int left, int right);
    int32_t AutoSizeCols(int32_t first, int32_t count, int head, int summ);
    int32_t AutoSizeRowRange(int32_t row, int32_t firstSubRow, int32_t count, int left, int right);
    int32_t AutoSizeColRange(int32_t pivot, int32_t firstCol, int32_t count, int head, int summ);
    int32_t method_autoSizeRow(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_autoSizeCol(const Cy_Variant* args, int argc, Cy_Variant& result);
    // The text painter's measure with the cell's font and its select font.
    int32_t MeasureText(const Cy_XString& text, const Cy_Rect& content, const Cy_FontPtr& font,
                        const Cy_FontPtr& selectFont, int32_t textFlags, int32_t lineSpace, Cy_Rect& out);
    int32_t MeasureContent(Cy_RawCell* cell, int32_t type, const Cy_Rect& content, int32_t row, int32_t pivot,
                           int32_t textFlags, const Cy_FontPtr& font, const Cy_FontPtr& selectFont, Cy_Rect& out);
    int32_t MeasureTreeContent(Cy_RawCell* cell, const Cy_Rect& content, int32_t row, int32_t pivot,
                               const Cy_FontPtr& font, Cy_Rect& out);
    Cy_GridStyleInfo* AutoSizeBandStyle(int32_t row);
    // One measuring range: band and column-area codes, the pass kinds, the
    // rows, pivots, sub-rows and area columns (inclusive), the band record.
    struct AutoSizeRange {
        int32_t band, area, kinds;
        int32_t rowFrom, rowTo, pivotFrom, pivotTo;
        int32_t subFrom, subTo, colFrom, colTo;
        Cy_GridStyleInfo* style;
    };
    // A cell, or one of its sub-cells, measured over the range.
    void AutoSizePart(const AutoSizeRange& range, Cy_Cell& cell, Cy_RawCell* sub);
    bool IsAutoSizeRowHidden(int32_t row) const;
    void RaiseSpan(Cy_CellAutoSizeSet::Group& group, int32_t code, int32_t record, int32_t entry, int32_t span,
                   int32_t size, const Cy_CellSizeList& list, int32_t formatEntry);
    // Made on first use; rebuilt from the size lists when asked or when
    // the record counts moved.
    void PrepareRealSizeStore(bool reread);
    int AutoSizeReplaceRows() const;
    void MeasureRowsAcross(int32_t firstRow, int32_t firstSub, int32_t lastRow, int32_t lastSub, int left, int right,
                           int32_t kinds);
    void MeasureColsDown(int32_t firstPivot, int32_t firstCol, int32_t lastPivot, int32_t lastCol, int head,
                         int summ, int32_t kinds);
    int32_t CurrentRowHeight(int32_t row, int32_t subRow) const;
    int32_t CurrentColWidth(int32_t pivot, int32_t col) const;

    // --- auto-size: a cell's look held across the rows (Layout/Cy_GridAutoSize.cpp) ----------
    // The fonts, flags and room a cell's measure takes, resolved at a row;
    // its rowFree mark lets a range measure every later row by its text
    // alone.
    struct AutoSizeLook;
    void PrepareAutoSizeLook(AutoSizeLook& look, Cy_RawCell* measured, int32_t row, int32_t pivot,
                             const Cy_GridStyleInfo& bandStyle);
    // The cell at the row measured with the look; held: the look is the
    // first row's, so only the row's text is taken (text display types;
    // one-line texts by the painter's plain extent).
    int32_t MeasureWithLook(const AutoSizeLook& look, Cy_Rect& content, Cy_Rect& result, Cy_RawCell* measured,
                            int32_t row, int32_t pivot, int width, int height, bool held);
    int32_t MeasureHeldText(const AutoSizeLook& look, Cy_RawCell* measured, const Cy_Rect& content, int32_t row,
                            int32_t pivot, int32_t textFlags, Cy_Rect& out);

    // --- rows reordered by the dataset (Core/Cy_GridBind.cpp, Layout/Cy_GridReset.cpp) -------
    // Set while the reset a sort, move or exchange of rows asks for runs:
    // the same records in another order, so a per-row size table that
    // holds one set for every row is still right and is not built again.
    bool KeepsRowTableOnReorder() const;

    // --- firing the grid's events (Core/Cy_GridEvents.cpp) ------------------------------------
    // Bits of the event-fire word while a firing of that kind runs.
    enum : uint16_t {
        kFiringClick = 0x01,
        kFiringSelect = 0x02,
        kFiringSizing = 0x04,
        kFiringMoving = 0x08,
        kFiringFormat = 0x10,
        kFiringItemChange = 0x20,
        kFiringRealSize = 0x40,
    };
    // An event fires only while enableevent is set and its object exists
    // with a handler; only then is its info made.
    bool CanFireEvent(const Cy_EventObject* event) const;
    // The common firing: the kind's bit set meanwhile, the info made by
    // make (a new counted instance), FireEvent with the grid as sender and
    // the cancel flag. The event's answer, or -1 when it did not fire.
    template <class Make>
    int32_t FireGridEvent(Cy_EventObject* event, uint16_t kind, Make&& make, int cancel);
    // The editor button's click or double click (dbl) at a row: "oncellclick",
    // "onheadclick" or "onsummclick" by the row, with the click info of the
    // current and previous position, over the message's record when given.
    int32_t FireEditClickEvent(int dbl, int32_t row, CY_WINDOW_MESSAGE_ARGUMENT* record = nullptr);
    // Fills an empty holder with a new info (one reference, held by the
    // holder); a filled holder stays as it is. Null when memory runs out.
    template <class Info>
    static Info* MakeEventInfo(Cy_ObjectPtrT<Info>& holder)
    {
        if (!holder)
            holder = new Info;
        return holder.Get();
    }
    // The message's canvas is the control's canvas or lies inside it; false
    // for a missing target, control or canvas.
    static bool IsEditorCanvas(const Cy_Canvas* target, Cy_Component* control);

    // --- an editor over a cell that no longer takes edits (Edit/Cy_GridEditStart.cpp) --------
    // Closes the shown editor, writing nothing, once the grid is read-only
    // or the cell's edit type is "none" at the edited row; 1 when it
    // closed. The readonly setter, the cell-property method and dataset
    // column changes ask.
    int32_t CloseEditorNoLongerEditable();

    // --- infos kept past their firing (Core/Cy_GridEvents.cpp, Core/Cy_GridInput.cpp) --------
    // FireEvent with the info held meanwhile. An info of a class that
    // reads a message record and that a handler still holds when the
    // firing ends keeps its values then (Cy_KeptAfterFiring); an info
    // handed over as a plain object is its maker's to keep. -1 without
    // an info.
    template <class Info>
    int32_t FireHeldInfo(Cy_EventObject& event, Info* made, int cancel);
    int32_t FireHeldInfo(Cy_EventObject& event, const Cy_ObjectPtr& made, int cancel)
    {
        return made ? event.FireEvent(this, made.Get(), cancel) : -1;
    }
};

template <class Make>
int32_t Cy_Grid::FireGridEvent(Cy_EventObject* event, uint16_t kind, Make&& make, int cancel)
{
    if (!CanFireEvent(event))
        return -1;
    const Cy_ObjectPtrT<Cy_EventObject> hold(event);
    if (kind)
        m_wEventFireStatus.Set(kind);
    const int32_t result = FireHeldInfo(*event, make(), cancel);
    if (kind)
        m_wEventFireStatus.Clear(kind);
    return result;
}

template <class Info>
int32_t Cy_Grid::FireHeldInfo(Cy_EventObject& event, Info* made, int cancel)
{
    const Cy_ObjectPtr info(made);
    if (!made)
        return -1;
    if constexpr (Cy_KeepsMessageRecord<Info>) {
        const Cy_KeptAfterFiring<Info> kept(made);
        return event.FireEvent(this, made, cancel);
    } else {
        return event.FireEvent(this, made, cancel);
    }
}
