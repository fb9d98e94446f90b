// Cy_Grid's class, construction and destruction, its creation from a form
// definition, the component states it keeps (focus, capture, pseudo state,
// mouse over) and the reset requests.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumsheet/Keywords/Cy_GridKeywords.h"

#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_Bind.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"

#include "lumdata/Cy_ExprDataset.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"

#include <algorithm>

// Builds a grid, carries it through its component states and takes it apart. The constructor makes
// the size lists, bands and keyword values, OnCreate fills them from a form definition, OnCreated
// looks the dataset up again and asks for a full reset, and OnDestroy lets the parts go. In
// between, presses, drags, hovering and resets go through change words: a method stores the new
// value with Change, then runs the matching onchange_ handler itself. The style word notes which
// style records are resolved, so clearing its bits makes the next caching pass work them out
// again. The reset requests do nothing until the created flag is set.
CY_IMPLEMENT_WIDGET_CLASS(Cy_Grid, Cy_ContainerNcComponent, 0, 1)

namespace {

// Sorted by name on first use; the empty row is the normal state.
_MAP_OBJSTATUS_INFO g_gridStatus[5] = {
    cy_status_rows::kDisabled,
    cy_status_rows::kFocused,
    {{CY_MAP_STATUS, "mousemove"}, 88007, 16, 1, "mouseover"},
    cy_status_rows::kSelected,
    cy_status_rows::kEnd,
};
_MAP_OBJPSEUDO_INFO g_gridPseudo[5] = {
    cy_pseudo_rows::kFocusVerb,
    cy_pseudo_rows::kMouseOver,
    cy_pseudo_rows::kDisableVerb,
    cy_pseudo_rows::kReadOnly,
    cy_pseudo_rows::kEnd,
};

}  // namespace

CY_IMPLEMENT_STATUS_MAP(Cy_Grid, g_gridStatus)
CY_IMPLEMENT_PSEUDO_MAP(Cy_Grid, g_gridPseudo)

namespace {

// The read-only word of a writable grid (132 while `readonly` is set).
constexpr int16_t kWritable = 131;

// Makes a keyword value on the given table and sets its start word. When new gives null, null is
// passed on, so the members filled from here can be empty and readers such as GetScrollType test
// them first.
Cy_Enum* NewKeyword(Cy_VisualObject* owner, const Cy_StyleEnumInfo& table, const char* start)
{
    Cy_Enum* value = new Cy_Enum(owner, &table);
    if (value)
        (void)value->SetEnum(Cy_XString(start));
    return value;
}

}  // namespace

// Every part made here gets the grid as its owner, and each allocation is tested before its Init,
// so a part that could not be made stays null instead of stopping construction. Code that walks
// the bands therefore checks each one.
Cy_Grid::Cy_Grid() : Cy_GridTexts(this)
{
    m_cellEdit.m_pGrid = this;
    // Current and previous word start equal, so the start value does not read as a change.
    readonlyStatus = previousReadonlyStatus = kWritable;
    dragScrollType = 4;
    scrollType = NewKeyword(this, g_Enum_ScrollType, "autoboth");

    m_pBind = new Cy_Bind;
    if (m_pBind)
        m_pBind->Init(1);

    m_pColSizeList = new Cy_CellSizeList;
    m_pRowSizeList = new Cy_CellSizeList;
    if (m_pColSizeList)
        m_pColSizeList->Init(this, 0, Cy_CellSizeList::kCols, Cy_XString(__Columns), Cy_XString(__Column));
    if (m_pRowSizeList)
        m_pRowSizeList->Init(this, 0, Cy_CellSizeList::kRows, Cy_XString(__Rows), Cy_XString(__Row));
    // The short names stand for the objects the counted members hold. A counted member that gets
    // another object needs its short name set again, or the two part ways.
    m_pCols = m_pColSizeList.Get();
    m_pRows = m_pRowSizeList.Get();

    m_pHeadBand = new Cy_CellBand;
    m_pBodyBand = new Cy_CellBand;
    m_pSummBand = new Cy_CellBand;
    // The template is a fourth band beside head, body and summary. The loops below that hand
    // pseudo states, style sheets and suppression to the bands leave it out.
    m_pBandTemplate = new Cy_CellBand;
    if (m_pHeadBand)
        m_pHeadBand->Init(this, __head, __Band, __Cell);
    if (m_pBodyBand)
        m_pBodyBand->Init(this, __body, __Band, __Cell);
    if (m_pSummBand)
        m_pSummBand->Init(this, __summary, __Band, __Cell);
    if (m_pBandTemplate)
        m_pBandTemplate->Init(this, __Band, __Band, __Cell);
    m_pHead = m_pHeadBand.Get();
    m_pBody = m_pBodyBand.Get();
    m_pSumm = m_pSummBand.Get();

    m_pFillAreaType = NewKeyword(this, g_Enum_GridFillAreaType, __none);
    m_pHideEndLine = NewKeyword(this, g_Enum_GridEndLineHide, __none);
    m_pTreeUseButton = NewKeyword(this, g_Enum_GridTreeUseButton, "use");
    m_pNoDataImage = new Cy_Picture(this);
    m_strTreePathDelimiter = Cy_XString(".");
    // Drags scroll the grid's rows where they scroll the component.
    m_pScrollPixel = NewKeyword(this, g_Enum_GridScrollPixel, IsScrollMode() ? "all" : __none);

    m_cellWork = new Cy_Cell(this);
}

// The canvas goes first, while the grid's members are still whole. OnDestroy runs here even if it
// ran before, so its steps have to cope with members that are already empty; in a destructor the
// call reaches this class's own version, not that of a derived grid.
Cy_Grid::~Cy_Grid()
{
    DestroyComponentCanvas(this);
    OnDestroy();
    SetParentObject(nullptr);
}

// --- the event slots --------------------------------------------------------------------------

Cy_EventObject* Cy_Grid::GetEventObject(const Cy_XString& name)
{
    struct Slot {
        const char* name;
        Cy_ObjectPtrT<Cy_EventObject> Cy_Grid::*member;
    };
#define CY_GRID_EVENT_SLOT(Name, text) {text, &Cy_Grid::m_evt##Name},
    static constexpr Slot kSlots[] = {CY_GRID_EVENTS(CY_GRID_EVENT_SLOT)};
#undef CY_GRID_EVENT_SLOT
    // The grid's own slots are searched first, then the component's slots listed below, and a name
    // in neither list goes to the base class.
    for (const Slot& slot : kSlots) {
        if (name != slot.name)
            continue;
        // A reference to the member itself, so the object made here stays in the grid and the next
        // request for the name gets the same one. Null comes back only when the object could not
        // be made.
        Cy_ObjectPtrT<Cy_EventObject>& event = this->*slot.member;
        if (!event) {
            event = new Cy_EventObject;
            if (event)
                event->SetName(slot.name);
        }
        return event.Get();
    }
    // The grid's rows of these names reach the component's own slots, which
    // the component's handlers and the grid's input handlers fire.
    struct BaseSlot {
        const char* name;
        Cy_ObjectPtrT<Cy_EventObject> Cy_Component::*member;
    };
#define CY_GRID_BASE_SLOT(name) {#name, &Cy_Component::name},
    static constexpr BaseSlot kBaseSlots[] = {
        CY_GRID_BASE_SLOT(onsetfocus) CY_GRID_BASE_SLOT(onkillfocus) CY_GRID_BASE_SLOT(onlbuttondown)
        CY_GRID_BASE_SLOT(onlbuttonup) CY_GRID_BASE_SLOT(onrbuttondown) CY_GRID_BASE_SLOT(onrbuttonup)
        CY_GRID_BASE_SLOT(onmousemove) CY_GRID_BASE_SLOT(onmousedown) CY_GRID_BASE_SLOT(onmouseup)
        CY_GRID_BASE_SLOT(onkeydown) CY_GRID_BASE_SLOT(onkeyup) CY_GRID_BASE_SLOT(ondrag)
        CY_GRID_BASE_SLOT(ondragenter) CY_GRID_BASE_SLOT(ondragmove) CY_GRID_BASE_SLOT(ondragleave)
        CY_GRID_BASE_SLOT(ondrop)};
#undef CY_GRID_BASE_SLOT
    for (const BaseSlot& slot : kBaseSlots)
        if (name == slot.name)
            return RequestEventObject(slot.member, slot.name);
    return Cy_ContainerNcComponent::GetEventObject(name);
}

// --- creation ---------------------------------------------------------------------------------

int32_t Cy_Grid::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant*, int)
{
    // The component's flags are a pair like the change words: the old value is kept by hand before
    // each bit is added.
    previousStatusFlags = statusFlags;
    statusFlags = static_cast<uint16_t>(statusFlags | CY_COMPONENT_CREATING);
    int32_t result = 0;
    if (node) {
        // LoadObject gets the parent along with the node; without a node the parent is set
        // directly and the grid keeps its constructed defaults.
        result = LoadObject(parent, *node);
        if (result == 0)
            result = LoadContents(*node);
    } else {
        SetParentObject(parent);
    }
    ApplyCSSObject(nullptr);
    previousStatusFlags = statusFlags;
    statusFlags = static_cast<uint16_t>(statusFlags | CY_COMPONENT_LOADED);
    return result;
}

int32_t Cy_Grid::OnCreated()
{
    // A reference held until the method returns: if the calls below drop the last outside one, the
    // grid still lives to finish them.
    const Cy_ObjectPtrT<Cy_Grid> keep(this);
    (void)Cy_ContainerNcComponent::OnCreated();
    // A form dataset named before the grid stood in its form is looked up
    // again now.
    if (m_pBind && !m_pBind->GetBindDataset()) {
        // The name is read out and set again unchanged, because the setter does the lookup. A grid
        // that names no dataset is left alone.
        Cy_Variant named;
        (void)get_binddataset(named);
        if (!named.ToString().IsEmpty())
            (void)set_binddataset(named);
    }
    // The style sheets go in before the reset, because the reset resolves the grid and band styles
    // at once and marks them done. Depth 1 also puts the selection and the current position back
    // to their start.
    ApplyCSSObject(nullptr);
    (void)RequestStyledReset(kResetAll, 1);
    return 0;
}

// Order matters here: the editor's controls go first, the dataset is let go before the bands and
// lists that show it, and the base class comes last, when the grid's own parts are already gone.
void Cy_Grid::OnDestroy()
{
    m_cellEdit.ReleaseControls();
    scrollType.Release();
    (void)m_bindInfo.ClearBindInfo();
    (void)m_exprInfo.ClearExprInfo();
    // The handlers come off the dataset before m_pBind, which keeps the bound dataset, is
    // released. Left on, they would let the dataset call a grid that has been taken apart.
    if (m_pHookedDataset)
        (void)DelBindDataset(m_pHookedDataset);
    m_pBindDataset = nullptr;
    m_pViewDataset = nullptr;
    m_pTreeDataset = nullptr;
    m_pBind.Release();
    // The parts are told first and let go of their parent; the grid's
    // references go with the grid.
    Cy_Object* const parts[] = {m_pColSizeList.Get(), m_pRowSizeList.Get(), m_pHeadBand.Get(),
                                m_pBodyBand.Get(),    m_pSummBand.Get(),    m_pBandTemplate.Get()};
    for (Cy_Object* part : parts) {
        if (part) {
            part->Destroy();
            part->SetParentObject(nullptr);
        }
    }
    for (Cy_CellLongArray& sizes : m_arrRealSizes)
        sizes.Clear();
    m_pRealSizeStore.reset();
    m_pFillAreaType.Release();
    if (m_pNoDataImage) {
        m_pNoDataImage->Destroy();
        m_pNoDataImage->SetParentObject(nullptr);
    }
    m_pTreeUseButton.Release();
    m_pHideEndLine.Release();
    m_pScrollPixel.Release();
// Expanded over the property list, so a style property added to CY_GRID_STYLE_PROPERTIES is let go
// here without another line. The event slots below follow their own list in the same way.
#define CY_GRID_DESTROY_STYLE(Name, name) m_style##Name.Destroy();
    CY_GRID_STYLE_PROPERTIES(CY_GRID_DESTROY_STYLE)
#undef CY_GRID_DESTROY_STYLE
#define CY_GRID_DROP_EVENT(Name, text)              \
    if (m_evt##Name) {                              \
        (void)m_evt##Name->ClearScriptHandlers();   \
        m_evt##Name.Release();                      \
    }
    CY_GRID_EVENTS(CY_GRID_DROP_EVENT)
#undef CY_GRID_DROP_EVENT
    for (Cy_ObjectPtrT<Cy_VariantArrayObject>* array :
         {&m_arrSelectStartRow, &m_arrSelectStartCol, &m_arrSelectStartSubRow, &m_arrSelectStartPivot,
          &m_arrSelectEndRow, &m_arrSelectEndCol, &m_arrSelectEndSubRow, &m_arrSelectEndPivot, &m_arrAreaStartRow,
          &m_arrAreaStartCol, &m_arrAreaStartSubRow, &m_arrAreaStartPivot, &m_arrAreaEndRow, &m_arrAreaEndCol,
          &m_arrAreaEndSubRow, &m_arrAreaEndPivot})
        array->Release();
    m_pExprDataset.Release();
    ClearImageList();
    m_selBackground.Release();
    m_selGradation.Release();
    m_pTreeCell = nullptr;
    m_pPseudoCell = nullptr;
    Cy_ContainerNcComponent::OnDestroy();
}

// --- the component's states -------------------------------------------------------------------

int32_t Cy_Grid::onchange_focus(void*)
{
    if (focusStatus == CY_STATUS_FOCUSED) {
        (void)ApplyPseudoClass(12);
        // A cell or column of -1 means none and becomes 0 before the focus notice goes out. The
        // row is not touched: a grid without a current row still has none.
        if (m_current.m_nCell == -1)
            m_current.m_nCell = 0;
        if (m_current.m_nCol == -1)
            m_current.m_nCol = 0;
        NotifyCurrentCellFocus();
    } else if (focusStatus == CY_STATUS_UNFOCUSED) {
        (void)ApplyPseudoClass(1);
        // Losing the focus ends a press or drag under way. Change only stores the pair, so the
        // handler has to be called after it; the null argument says that no mouse message stands
        // behind the change.
        m_wMousePushStatus.Change(kMouseReleased);
        (void)onchange_mousepush(nullptr);
        m_wMouseDragStatus.Change(0);
        (void)onchange_mousedrag(nullptr);
    }
    if (focusStatus != previousFocusStatus)
        Redraw(4);
    return 0;
}

int32_t Cy_Grid::onchange_capture(void*)
{
    // Other capture values pass by. When the capture is taken away, the press and the drag end as
    // on a lost focus: a column resize (drag word 17) becomes current 0, previous 17, and from
    // that pair the handler can tell what was abandoned.
    if (captureStatus != CY_STATUS_CAPTURE_CHANGED)
        return 0;
    m_wMousePushStatus.Change(kMouseReleased);
    (void)onchange_mousepush(nullptr);
    m_wMouseDragStatus.Change(0);
    (void)onchange_mousedrag(nullptr);
    return 0;
}

int32_t Cy_Grid::onchange_pseudo(void*)
{
    const int pseudo = GetCurPseudo();
    // State 17, mouse over, stops here, because the pointer's look is chosen cell by cell in
    // GetCellStylePseudo and not for whole bands.
    if (pseudo == GetPreviousPseudo() || pseudo == 17)
        return 0;
    // The head, body and summary records take the state before the bands apply it, so both agree
    // when the band styles are next read.
    for (Cy_GridStyleInfo* record :
         {&m_styleHead, &m_styleHeadSel, &m_styleBody, &m_styleBodySel, &m_styleSumm, &m_styleSummSel})
        record->pseudo = pseudo;
    for (Cy_CellBand* band : {m_pHead, m_pBody, m_pSumm})
        if (band)
            (void)band->ApplyPseudoClass(pseudo);
    return 0;
}

int32_t Cy_Grid::OnChangeStyleValue(const Cy_XString&, const Cy_Variant&, int)
{
    // Name and value are not looked at: any style change makes both record sets stale. The bits
    // are cleared and the looks kept from earlier paints dropped before the redraw, or the paint
    // could show the old style.
    m_wStyleStatus.Clear(kGridStyleResolved | kBandStyleResolved);
    NoteLookChange();
    Redraw(4);
    return 0;
}

// Asks for no redraw, unlike OnChangeStyleValue; the new look appears with the next paint.
int32_t Cy_Grid::ClearStyleCache()
{
    ClearImageList();
    m_wStyleStatus.Clear(kGridStyleResolved | kBandStyleResolved);
    NoteLookChange();
    return 0;
}

int Cy_Grid::OnMouseEnter(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const int result = Cy_ContainerNcComponent::OnMouseEnter(canvas, info);
    // The base class gets every message, but only one for the grid's own canvas changes the hover
    // word, so the pointer entering a cell editor's canvas does not count as entering the grid.
    if (IsOwnCanvas(canvas)) {
        m_wMouseOverStatus.Change(kMouseOver);
        (void)onchange_mouseover(info);
    }
    return result;
}

int Cy_Grid::OnMouseLeave(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const int result = Cy_ContainerNcComponent::OnMouseLeave(canvas, info);
    if (IsOwnCanvas(canvas)) {
        m_wMouseOverStatus.Change(kMouseOutside);
        (void)onchange_mouseover(info);
    }
    return result;
}

int Cy_Grid::OnHotKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    (void)SetFocus();
    return 1;
}

void Cy_Grid::Redraw(int kind)
{
    // A request made while the grid paints, or while it is hidden, is dropped and not kept for
    // later.
    if (m_wPaintStatus.current != kPainted || !IsVisible())
        return;
    // Rows changed since the last paint repaint only when one is in view,
    // unless suppressed runs reach over every row: then rows out of view
    // decide where a run in view starts, ends and shows its text.
    const bool runsOverEveryRow = m_bSuppress && m_nSuppressView == kSuppFullView;
    if (!IsDesignMode() && !m_rangesRedraw.empty() && !runsOverEveryRow) {
        // The bottom is capped at the row count itself: with 5 rows and a bottom row of 9 it is 5,
        // so a range starting just behind the last row still counts as in view.
        const int32_t top = m_scroll.m_nTopRow, bottom = std::min(m_nRowCount, m_scroll.m_nBottomRow);
        bool inView = false;
        // The list holds pairs of first row and count. The pair 10, 3 covers rows 10 to 12 and
        // touches a view of rows 12 to 30, since 10 <= 30 and 12 >= 12. The 64-bit sum cannot
        // overflow for a large count, and an odd last entry is passed over.
        for (size_t i = 0; i + 1 < m_rangesRedraw.size() && !inView; i += 2) {
            const int64_t first = m_rangesRedraw[i], last = first + m_rangesRedraw[i + 1] - 1;
            inView = first <= bottom && last >= top;
        }
        if (!inView)
            return;
    }
    Cy_ContainerNcComponent::Redraw(kind);
}

int Cy_Grid::GetAccessibleRole(int) { return m_bTreeGrid ? 35 : 24; }

int Cy_Grid::GetAccessibleSelection(Cy_VariantArray&) { return -2; }

int32_t Cy_Grid::GetScrollType() { return scrollType ? scrollType->GetCurValue() : 0; }

Cy_GridStyleInfo* Cy_Grid::GetDefStyleBand(int32_t bandType)
{
    if (bandType == kBandHead)
        return &m_styleHead;
    if (bandType == kBandSumm)
        return &m_styleSumm;
    return &m_styleBody;
}

Cy_Rect Cy_Grid::GetCellRectDraw(const Cy_Rect& cell, const Cy_Rect& part) const
{
    if (part.right - part.left <= 0)
        return cell;
    Cy_Rect rect = cell;
    // The cell loses the part's width and one more pixel on its right side. For a cell from 0 to
    // 100 and a part from 80 to 96 the right edge becomes 80 + 4 - 1 = 83. A part without width
    // leaves the cell whole.
    rect.right = part.left + (cell.right - part.right) - 1;
    return rect;
}

Cy_Rect Cy_Grid::GetPvtRect(Cy_Rect& rect, int, int) const
{
    rect = Cy_Rect();
    return Cy_Rect();
}

// --- tree and suppression detection -----------------------------------------------------------

void Cy_Grid::DetectTreeCell()
{
    constexpr int32_t kDispTree = 13;
    // The former answers are wiped first, so a new format without a tree cell keeps nothing of the
    // old one.
    m_pTreeCell = nullptr;
    m_nTreeCellIndex = -1;
    m_strTreeStatusCol = Cy_XString();
    m_strTreeLevelCol = Cy_XString();
    for (int i = 0; m_pBody && i < m_pBody->Count(); ++i) {
        Cy_Cell* cell = m_pBody->Get(i);
        if (!cell || cell->GetEnumValue(kDisplaytype) != kDispTree)
            continue;
        m_pTreeCell = cell;
        m_nTreeCellIndex = i;
        m_strTreeStatusCol = cell->GetHolder(kTreestate)->GetBindColID();
        m_strTreeLevelCol = cell->GetHolder(kTreelevel)->GetBindColID();
        m_bTreeGrid = 1;
        return;
    }
    // Reached only when the body has no tree cell.
    m_bTreeStatusBound = m_bTreeUseStatBind;
    m_bTreeGrid = 0;
}

void Cy_Grid::DetectSuppress()
{
    // Each format reset lists the bands' suppressed cells afresh.
    int count = 0;
    // The counts are added up without stopping at the first hit, because MakeSuppressList also
    // builds the list of its band and each band needs its own.
    for (Cy_CellBand* band : {m_pHead, m_pBody, m_pSumm})
        count += band ? band->MakeSuppressList() : 0;
    m_bSuppress = count > 0 ? 1 : 0;
}

bool Cy_Grid::IsSuppTextShown(const Cy_GridSuppInfo& info)
{
    if (info.value == 0)
        return true;
    // The alignment bits pick the one cell of a run that carries the text, tested in the order 1,
    // 4, 2: bit 1 the cell with no equal one before it, bit 4 the cell with none after it, bit 2
    // the middle, so with vMiddle 2 the cell of vIndex 2 shows it. An alignment without these bits
    // shows the text in every cell.
    if (info.align & 1)
        return !info.sameAbove && !info.samePrev;
    if (info.align & 4)
        return !info.sameBelow && !info.sameNext;
    if (info.align & 2)
        return info.vIndex == info.vMiddle || info.hIndex == info.hMiddle;
    return true;
}

// --- scroll bars and style sheets ---------------------------------------------------------------

int32_t Cy_Grid::OnApplyCSSObject()
{
    if (!(statusFlags & CY_COMPONENT_CREATED))
        return 0;
    m_wStyleStatus.Clear(kGridStyleResolved | kBandStyleResolved);
    for (Cy_CellBand* band : {m_pHead, m_pBody, m_pSumm})
        if (band)
            (void)band->ApplyCSSObject(nullptr);
    Redraw(4);
    return 0;
}

// --- reset requests ---------------------------------------------------------------------------

int32_t Cy_Grid::RequestStyledReset(uint16_t code, int depth)
{
    if (!(statusFlags & CY_COMPONENT_CREATED))
        return 0;
    (void)GetGridStyle(1);
    (void)GetBandStyle(1);
    // The selection and position are put back before the handler runs, so the reset works from the
    // cleared state. Other depths keep what was selected.
    if (depth == 1) {
        m_nMultiSelectCount = 1;
        m_nRealSelectCount = 1;
        m_nSelectCount = 1;
        m_nSelectState = 0;
        m_current = Current{};
    }
    m_wResetStatus.Change(code);
    // The depth travels in the handler's pointer argument as a plain number; it is no address and
    // must never be followed.
    return onchange_reset(reinterpret_cast<void*>(static_cast<intptr_t>(depth)));
}

namespace {

// The bare form of a reset: code stored, handler run. Unlike RequestStyledReset it resolves no
// styles and leaves the selection alone; the callers test the created flag.
int32_t Post(Cy_Grid& grid, uint16_t code, int depth)
{
    grid.m_wResetStatus.Change(code);
    return grid.onchange_reset(reinterpret_cast<void*>(static_cast<intptr_t>(depth)));
}

}  // namespace

int32_t Cy_Grid::RequestReset16(int depth)
{
    return statusFlags & CY_COMPONENT_CREATED ? Post(*this, kResetBind, depth) : 0;
}

int32_t Cy_Grid::RequestReset64(int depth)
{
    if (!(statusFlags & CY_COMPONENT_CREATED))
        return 0;
    return Post(*this, kResetTree, depth);
}

int32_t Cy_Grid::RequestReset1(int depth)
{
    return statusFlags & CY_COMPONENT_CREATED ? Post(*this, kResetLayout, depth) : 0;
}

int32_t Cy_Grid::RequestReset4(int depth)
{
    if (!(statusFlags & CY_COMPONENT_CREATED))
        return 0;
    const int32_t result = Post(*this, kResetFormat, depth);
    // Cleared after the reset and not before, so that band records resolved during it are worked
    // out once more by the next caching pass.
    m_wStyleStatus.Clear(kBandStyleResolved);
    return result;
}
