// The design grid as a class: what it owns and how it starts and ends, and
// the mapping between the design view and the real format (how a design
// cell, row or column finds its real counterpart, and the label cells that
// have none).
#include "lumsheetdesign/grid/Cy_DesignGrid.h"

#include "lumsheet/Format/Cy_CellSize.h"

#include "lumcore/PlatformLib/Style/Cy_Contents.h"

#include <strings.h>

// The grey #c8c8c8 is the same one the constructor sets as the grid's background, so a change to
// one has to be made to the other if they are to keep matching. The text is a literal, so the
// pointer stays valid and the caller frees nothing.
const char* Cy_DesignGrid::LabelStyle()
{
    return "background:#c8c8c8;color:black;font:MS Shell Dlg,8;line:1px solid #BBBBBBFF";
}

Cy_DesignGrid::Cy_DesignGrid()
{
    // The old flags are kept before bit 0 is set, so previousStatusFlags still tells the state
    // from before the switch when onchange_mode runs.
    previousStatusFlags = statusFlags;
    statusFlags = static_cast<uint16_t>(statusFlags | 1);
    (void)onchange_mode(nullptr);
    m_realContents = new Cy_Contents(nullptr);
    if (m_realContents)
        m_realContents->Init();
    const struct {
        const char* name;
        Cy_Variant value;
    } settings[] = {
        {"scrollbars", Cy_Variant(Cy_XString("autoboth"))},
        {"selecttype", Cy_Variant(Cy_XString("multiarea"))},
        {"cellsizingtype", Cy_Variant(Cy_XString("both"))},
        {"scrollfit", Cy_Variant(false)},
        {"background", Cy_Variant(Cy_XString("#C8C8C8"))},
    };
    for (const auto& setting : settings)
        (void)SetProperty(Cy_XString(setting.name), setting.value);
    m_realFormat.Init(this);
    m_copyBuffer.Init(this);
    (void)SetProperty(Cy_XString("scrollpixel"), Cy_Variant(Cy_XString("all")));
}

// Deferring is stopped here too, for a grid released without OnDestroy. After a normal end this is
// the second call.
Cy_DesignGrid::~Cy_DesignGrid() { StopDeferring(); }

void Cy_DesignGrid::OnDestroy()
{
    // The handlers are removed from the front until none is left. A negative result from
    // RemoveHandlerByIndex also ends the loop, so a refused removal cannot spin forever.
    for (Cy_ObjectPtrT<Cy_EventObject>* slot : {&m_evtColSelect, &m_evtRowSelect, &m_evtCellSelect, &m_evtHeadSelect,
                                                &m_evtBodySelect, &m_evtSummSelect}) {
        if (Cy_EventObject* event = slot->Get())
            while (event->GetHandlerCount() > 0 && event->RemoveHandlerByIndex(0) >= 0) {
            }
        slot->Release();
    }
    StopDeferring();
    if (m_realContents) {
        m_realContents->OnDestroy();
        m_realContents->SetParentObject(nullptr);
    }
    // The real format and the copy buffer were initialised with this grid, so they are torn down
    // while it is still whole, before the base class ends.
    m_realFormat.Destroy();
    m_copyBuffer.Destroy();
    Cy_Grid::OnDestroy();
}

// Reports the plain grid's type name, so styles see this class as an ordinary grid.
Cy_XString Cy_DesignGrid::GetCSSObjTypeName() const { return Cy_XString(Cy_Grid::_TypeName()); }

// Makes the event on first request and keeps it in the slot. The slot holds the reference; the
// caller gets a borrowed pointer.
Cy_EventObject* Cy_DesignGrid::Made(Cy_ObjectPtrT<Cy_EventObject>& slot)
{
    if (!slot)
        slot = new Cy_EventObject;
    return slot.Get();
}

// Asking for one of the six selection events creates it, even if no handler is ever added. Other
// names go to the base grid.
Cy_EventObject* Cy_DesignGrid::GetEventObject(const Cy_XString& name)
{
    const struct {
        const char* name;
        Cy_ObjectPtrT<Cy_EventObject> Cy_DesignGrid::*slot;
    } events[] = {
        {"oncolselect", &Cy_DesignGrid::m_evtColSelect},   {"onrowselect", &Cy_DesignGrid::m_evtRowSelect},
        {"oncellselect", &Cy_DesignGrid::m_evtCellSelect}, {"onheadselect", &Cy_DesignGrid::m_evtHeadSelect},
        {"onbodyselect", &Cy_DesignGrid::m_evtBodySelect}, {"onsummselect", &Cy_DesignGrid::m_evtSummSelect},
    };
    for (const auto& event : events)
        if (name == event.name) {
            Cy_EventObject* made = Made(this->*event.slot);
            if (made)
                made->SetName(event.name);
            return made;
        }
    return Cy_Grid::GetEventObject(name);
}

// --- the two copies -----------------------------------------------------------------------------

Cy_CellBand* Cy_DesignGrid::DesignBand(int32_t band) const
{
    if (band == kRowHead)
        return m_pHead;
    if (band == kRowSumm)
        return m_pSumm;
    // Any non-negative code means the body, not just 0; a negative code other than head and
    // summary has no band.
    return band >= 0 ? m_pBody : nullptr;
}

Cy_CellBand* Cy_DesignGrid::GetRealBand(int32_t band) const
{
    if (band == kRowHead)
        return GetRealHeadBand();
    if (band == kRowSumm)
        return GetRealSummBand();
    return band >= 0 ? GetRealBodyBand() : nullptr;
}

// Case does not matter, and the summary answers to both "summ" and "summary". A null string is
// read as empty and, like an unknown name, gives null.
Cy_CellBand* Cy_DesignGrid::GetRealBand(const Cy_XString& name) const
{
    const char* text = name.GetString() ? name.GetString() : "";
    if (strcasecmp(text, "head") == 0)
        return GetRealHeadBand();
    if (strcasecmp(text, "body") == 0)
        return GetRealBodyBand();
    if (strcasecmp(text, "summ") == 0 || strcasecmp(text, "summary") == 0)
        return GetRealSummBand();
    return nullptr;
}

Cy_Cell* Cy_DesignGrid::GetRealCell(int32_t band, int index) const
{
    // Only the three band codes name a real band here.
    if (band != kRowHead && band != kRowSumm && band != 0)
        return nullptr;
    const Cy_CellBand* real = GetRealBand(band);
    return real ? real->Get(index) : nullptr;
}

Cy_Cell* Cy_DesignGrid::GetRealCell(const Cy_XString& band, int index) const
{
    const Cy_CellBand* real = GetRealBand(band);
    return real ? real->Get(index) : nullptr;
}

namespace {

// Callers may pass an index they have already shifted, such as -1 for a label row or column:
// anything out of range gives null.
Cy_CellSize* EntryOf(const Cy_CellSizeList* list, int index)
{
    return list && index >= 0 && index < list->Count() ? list->Get(index) : nullptr;
}

}  // namespace

Cy_CellSize* Cy_DesignGrid::GetRealRow(int index) const { return EntryOf(GetRealRows(), index); }
Cy_CellSize* Cy_DesignGrid::GetRealCol(int index) const { return EntryOf(GetRealCols(), index); }
Cy_CellSize* Cy_DesignGrid::GetDesignRow(int index) const { return EntryOf(m_pRows, index); }
Cy_CellSize* Cy_DesignGrid::GetDesignCol(int index) const { return EntryOf(m_pCols, index); }

Cy_Cell* Cy_DesignGrid::GetDesignCellObject(int32_t band, int cell) const
{
    const Cy_CellBand* design = DesignBand(band);
    return design ? design->Get(cell) : nullptr;
}

// Finds the real cell by position, since label cells make the indexes of the two copies differ.
// Returns -1 for a label cell, a missing band or a place with no real cell. With 20 real columns
// the design view has 22: head cell (1, 1) maps to real (0, 0), while columns 0 and 21 map to
// nothing.
int Cy_DesignGrid::GetRealCellIndex(int32_t band, int cell) const
{
    const Cy_Cell* design = GetDesignCellObject(band, cell);
    const Cy_CellBand* real = GetRealBand(band);
    if (!design || !real || !m_pCols)
        return -1;
    const int32_t columns = m_pCols->Count();
    const int32_t col = design->GetCol();
    const int32_t row = design->GetRow();
    if (col <= 0 || col >= columns - 1 || (band == kRowHead && row == 0))
        return -1;
    // Only the head has a label row, so body and summary rows keep their numbers. The search is
    // linear in the band's cells.
    const int32_t realRow = band == kRowHead ? row - 1 : row;
    for (int i = 0; i < real->Count(); ++i)
        if (const Cy_Cell* found = real->Get(i); found && found->GetRow() == realRow && found->GetCol() == col - 1)
            return i;
    return -1;
}

Cy_Cell* Cy_DesignGrid::GetRealCellObject(int32_t band, int cell) const
{
    const int index = GetRealCellIndex(band, cell);
    // An index of 0 or more proves that the real band exists, so it is used without a null check.
    return index >= 0 ? GetRealBand(band)->Get(index) : nullptr;
}

Cy_CellSize* Cy_DesignGrid::GetDesignColObject(int32_t band, int cell) const
{
    const Cy_Cell* design = band == kRowHead ? GetDesignCellObject(band, cell) : nullptr;
    return design ? GetDesignCol(design->GetCol()) : nullptr;
}

// Answers only for head cells. Design column 0 becomes -1 and the closing label column falls past
// the real list, so both give null.
Cy_CellSize* Cy_DesignGrid::GetRealColObject(int32_t band, int cell) const
{
    const Cy_Cell* design = band == kRowHead ? GetDesignCellObject(band, cell) : nullptr;
    return design ? GetRealCol(design->GetCol() - 1) : nullptr;
}

Cy_CellSize* Cy_DesignGrid::GetDesignRowObject(int32_t band, int cell) const
{
    const Cy_Cell* design = GetDesignCellObject(band, cell);
    if (!design || !m_pRows)
        return nullptr;
    // Cells count rows from the start of their own band, but the row list runs head, body,
    // summary. With 2 head rows and 24 body rows, summary row 0 is entry 26.
    int32_t entry = design->GetRow();
    if (band == kRowSumm)
        entry += m_pRows->CountHead() + m_pRows->CountBody();
    else if (band >= 0)
        entry += m_pRows->CountHead();
    return GetDesignRow(entry);
}

// The offsets come from the real bands' GetMaxRow, not from the row list. With 1 for the head and
// 24 for the body, summary row 0 reads entry 25. The column is not checked, so a label cell at the
// side still finds its row, unlike in GetRealCellIndex.
Cy_CellSize* Cy_DesignGrid::GetRealRowObject(int32_t band, int cell) const
{
    const Cy_Cell* design = GetDesignCellObject(band, cell);
    if (!design)
        return nullptr;
    const auto rowsOf = [](const Cy_CellBand* real) { return real ? real->GetMaxRow() : 0; };
    const int32_t head = rowsOf(GetRealHeadBand());
    const int32_t body = rowsOf(GetRealBodyBand());
    const int32_t row = design->GetRow();
    // The head's label row 0 becomes -1 and so gives null.
    if (band == kRowHead)
        return GetRealRow(row - 1);
    return GetRealRow(band == kRowSumm ? head + body + row : head + row);
}

// Only cells count: a format with columns and rows but no cell in any band is empty too.
int Cy_DesignGrid::IsEmptyFormat() const
{
    for (const Cy_CellBand* band : {GetRealHeadBand(), GetRealBodyBand(), GetRealSummBand()})
        if (band && band->Count() > 0)
            return 0;
    return 1;
}
