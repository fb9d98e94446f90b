// The design grid's contents: a "Formats" text loaded into both copies, the
// design view decorated with its label row and columns, the real format
// read from and written back to its element, and the format extents of the
// real bands.
//
// Loading, in order:
//   1. the text is parsed once and every format checked against the format
//      reader's limits, a nesting bound and the places its cells may take;
//      a refusal leaves both copies as they were;
//   2. the parsed document becomes both the grid's own contents and the
//      real contents (the design view is only ever built from it: every
//      edit goes to the real record and reloads the whole text, or makes
//      the same change on the view in place and parses the text again);
//   3. the grid shows the format of the id (the default one for an empty
//      id or an id no format has) and the real record reads the same one;
//   4. the structure and contents resets run; unless the design view is
//      empty, the label row and columns are added and labelled.
#include "lumsheetdesign/grid/Cy_DesignGrid.h"

#include "lumsheet/Format/Cy_CellSize.h"
#include "lumsheet/Format/Cy_GridFormatXml.h"
#include "lumsheet/Format/Cy_GridXml.h"

#include "lumcore/PlatformLib/Style/Cy_Contents.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <strings.h>

#include <charconv>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// Below a Format element a format nests Band, Cell and sub-cells, or a size
// list and its entries; a document nesting deeper is no format.
constexpr int kMaxFormatDepth = 16;

bool SameText(const char* a, const char* b) { return strcasecmp(a ? a : "", b ? b : "") == 0; }

template <class Visit>
void ForEachElement(const Cy_XmlNode& parent, Visit&& visit)
{
    if (parent.IsNull())
        return;
    for (_xmlNode* child = parent.GetFirstChild(); child; child = Cy_XmlNode(child).GetNext())
        if (Cy_XmlNode(child).GetName() && !visit(Cy_XmlNode(child)))
            return;
}

// A cell's place or span past the format's own limits: no real format puts
// a cell there, and moving it by a column or row would leave the numbers.
bool PlacedPastLimits(const Cy_XmlNode& cell, const Cy_GridFormatLimits& limits)
{
    const struct {
        const char* name;
        int32_t limit;
    } places[] = {{"col", limits.columns}, {"colspan", limits.columns}, {"row", limits.rows}, {"rowspan", limits.rows}};
    for (const auto& place : places)
        if (const char* text = cell.GetAttrStr(place.name); text && std::strtoll(text, nullptr, 10) > place.limit)
            return true;
    return false;
}

// Whether the element nests no deeper than the bound and places no cell
// past the limits; iterative, since the nesting comes from outside.
bool WithinBounds(const Cy_XmlNode& element, int bound)
{
    const Cy_GridFormatLimits limits = Cy_GridFormatXml::GetLimits();
    std::vector<std::pair<_xmlNode*, int>> pending{{element.GetNode(), 0}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        for (_xmlNode* child = Cy_XmlNode(node).GetFirstChild(); child; child = Cy_XmlNode(child).GetNext()) {
            const Cy_XmlNode element(child);
            if (!element.GetName())
                continue;
            if (depth + 1 > bound || PlacedPastLimits(element, limits))
                return false;
            pending.emplace_back(child, depth + 1);
        }
    }
    return true;
}

Cy_XmlNode RootOf(const Cy_Contents* contents)
{
    const Cy_XmlDoc* document = contents ? contents->GetDocument() : nullptr;
    return Cy_XmlNode(document ? document->GetRootNode() : nullptr);
}

// The format element of root whose id is id (case ignored), or null.
Cy_XmlNode FindFormat(const Cy_XmlNode& root, const Cy_XString& id)
{
    Cy_XmlNode found;
    ForEachElement(root, [&](const Cy_XmlNode& format) {
        if (!SameText(format.GetAttrStr("id"), id.GetString()))
            return true;
        found = format;
        return false;
    });
    return found;
}

// The format elements of contents, each checked against the format limits
// and the nesting bound: 0, or the first refusal.
int32_t CheckFormats(const Cy_Contents* contents)
{
    int32_t refused = 0;
    ForEachElement(RootOf(contents), [&](const Cy_XmlNode& format) {
        refused = Cy_GridFormatXml::CheckLimits(format);
        if (!refused && !WithinBounds(format, kMaxFormatDepth))
            refused = CY_GRID_E_FORMAT_TOO_LARGE;
        return refused == 0;
    });
    return refused;
}

// A stored element as it reads back: written, read again and written again.
Cy_XString Reserialised(const Cy_XmlNode& element)
{
    Cy_XString once;
    (void)element.SaveXML_NODECL(once, Cy_XString("utf-8"), 1);
    const Cy_ObjectPtrT<Cy_XmlDoc> again(new Cy_XmlDoc);
    if (!again || !again->LoadXML(once.GetString(), once.GetLength()))
        return once;
    Cy_XString twice;
    (void)again->SaveXML_NODECL(twice, Cy_XString("utf-8"), 1);
    return twice;
}

// prefix and value in decimal, written into out (labels are compared far
// more often than they are set, so no string is made for them).
const char* Decimal(char (&out)[32], const char* prefix, int32_t value)
{
    size_t at = 0;
    for (; prefix[at] && at < 16; ++at)
        out[at] = prefix[at];
    at = static_cast<size_t>(std::to_chars(out + at, out + sizeof out - 1, value).ptr - out);
    out[at] = '\0';
    return out;
}

}  // namespace

// --- loading --------------------------------------------------------------------------------------

int32_t Cy_DesignGrid::ParseFormats(const Cy_XString& text, Cy_ObjectPtrT<Cy_Contents>& parsed)
{
    parsed = nullptr;
    if (static_cast<size_t>(text.GetLength()) > Cy_GridFormatXml::kMaxText)
        return -1;
    if (text.IsEmpty())
        return 0;
    Cy_ObjectPtrT<Cy_Contents> trial(new Cy_Contents(nullptr));
    if (!trial || trial->Load(text, Cy_XString()) != 0 || RootOf(trial.Get()).IsNull())
        return -1;
    if (const int32_t refused = CheckFormats(trial.Get()))
        return refused;
    parsed = trial;
    return 0;
}

void Cy_DesignGrid::WriteContents(Cy_Contents& target)
{
    const Cy_XString text = getRealContents();
    if (static_cast<size_t>(text.GetLength()) > Cy_GridFormatXml::kMaxText)
        return;
    const Cy_XString before = target.GetStoredText();
    if (target.Load(text, Cy_XString()) != 0 || RootOf(&target).IsNull() || CheckFormats(&target) != 0)
        (void)target.Load(before, Cy_XString());
}

void Cy_DesignGrid::StopDeferring()
{
    if (m_deferredContents)
        m_deferredContents->Defer(nullptr);
    m_deferredContents.Release();
}

int32_t Cy_DesignGrid::LoadDesignContents(const Cy_XString& text, const Cy_XString& formatId)
{
    // The text parsed for the checks becomes the real contents.
    Cy_ObjectPtrT<Cy_Contents> trial;
    if (const int32_t refused = ParseFormats(text, trial))
        return refused;
    // The load and the label row and columns are one change of the view:
    // it is laid out once, when they are all in.
    m_bResetsHeld = true;
    (void)LoadBothCopies(text, formatId, trial);
    const auto empty = [](const Cy_CellBand* band) { return !band || band->Count() == 0; };
    if (empty(m_pHead) && empty(m_pBody) && empty(m_pSumm)) {
        m_bResetsHeld = false;
        (void)RequestReset4(1);
        (void)RequestReset64(10);
        return 0;
    }
    return DecorateDesignView();
}

int32_t Cy_DesignGrid::LoadBothCopies(const Cy_XString& text, const Cy_XString& formatId,
                                      const Cy_ObjectPtrT<Cy_Contents>& parsed)
{
    StopDeferring();
    m_strFormatId = formatId;
    (void)ClearFormat();
    m_realFormat.Clear();
    if (parsed) {
        // Both copies read the one parsed document: the design view is
        // only ever built from it, and every edit goes to the real record
        // and reloads the whole text (or leaves what a reload leaves).
        if (m_realContents && m_realContents != parsed)
            m_realContents->OnDestroy();
        m_realContents = parsed;
        contents = parsed;
    } else {
        // No text: both copies empty, each on an object of its own.
        contents = new Cy_Contents(this);
        m_realContents = new Cy_Contents(nullptr);
    }
    if (!GetFormatRoot().IsNull() && (formatId.IsEmpty() || LoadFormatByID(formatId) != 0))
        (void)LoadFormatDefault();
    if (!m_realContents)
        return -1;
    return formatId.IsEmpty() ? LoadRealFormatDefault() : LoadRealFormatByID(formatId);
}

int32_t Cy_DesignGrid::DecorateDesignView()
{
    m_bResetsHeld = true;
    (void)InsertContentsRow(1, kRowHead, 0, 0, 0);
    // A band may end before the format's last column (a summary with one
    // cell): the cells appended to it go after the format's last column,
    // where the band label belongs, not after the band's own last one.
    const int32_t formatCols = m_pCols ? m_pCols->Count() : 0;
    Cy_CellBand* const bands[3] = {m_pHead, m_pBody, m_pSumm};
    int32_t ends[3] = {};
    for (int i = 0; i < 3; ++i)
        ends[i] = bands[i] ? bands[i]->GetMaxCol() : 0;
    (void)AppendContentsCol(1, kBandRight, 0, 0);
    for (int i = 0; i < 3; ++i) {
        Cy_CellBand* band = bands[i];
        if (!band || ends[i] >= formatCols)
            continue;
        for (int c = 0; c < band->Count(); ++c)
            if (Cy_Cell* cell = band->Get(c); cell && cell->GetCol() == ends[i])
                cell->SetPlace(cell->GetRow(), formatCols, cell->GetRowSpan(), 1);
        (void)band->MakeMaxRowCol();
    }
    (void)InsertContentsCol(1, kBandLeft, 0, 0, 0);
    m_bResetsHeld = false;
    (void)RequestReset4(1);
    // The rows and the tree again, without the styles the format reset
    // has just resolved.
    (void)RequestReset64(2);
    DecorateDesignCells();
    return 0;
}

int32_t Cy_DesignGrid::ReloadFromRealContents()
{
    const int32_t cell = m_current.m_nCell, row = m_current.m_nRow, pivot = m_current.m_nPivot;
    // The stored document is behind only in the current format, which the
    // text takes from the record: the load below replaces it anyway.
    StopDeferring();
    const Cy_XString text = getRealContents();
    const Cy_XString id = m_strFormatId;
    const int32_t result = LoadDesignContents(text, id);
    m_current.m_nCell = cell;
    m_current.m_nRow = row;
    m_current.m_nPivot = pivot;
    return result;
}

// --- labelling ------------------------------------------------------------------------------------

void Cy_DesignGrid::DecorateDesignCells() { LabelDesignCells(nullptr, 0, -1); }

void Cy_DesignGrid::LabelDesignCells(const Cy_CellBand* editedBand, int32_t fromRow, int32_t freshRow)
{
    const int32_t columns = m_pCols ? m_pCols->Count() : 0;
    if (columns <= 0)
        return;
    const int32_t headRows = m_pHead ? m_pHead->GetMaxRow() : 0;
    const int32_t bodyRows = m_pBody ? m_pBody->GetMaxRow() : 0;
    const int32_t last = columns - 1;
    const struct {
        Cy_CellBand* band;
        const char* label;
        int32_t firstEntry;  // the row-size index of the band's row 0
    } bands[] = {{m_pHead, "head", -1}, {m_pBody, "body", headRows - 1}, {m_pSumm, "summ", headRows + bodyRows - 1}};
    // After an edit in place the bands before the edited one keep every
    // label, and the edited one those of the rows above the edit.
    bool reached = !editedBand;
    for (const auto& b : bands) {
        if (!b.band)
            continue;
        const bool edited = editedBand && b.band == editedBand;
        reached = reached || edited;
        if (!reached)
            continue;
        for (int i = 0; i < b.band->Count(); ++i) {
            Cy_Cell* cell = b.band->Get(i);
            if (!cell)
                continue;
            const int32_t row = cell->GetRow(), col = cell->GetCol();
            // Only the new row's cells are labelled whole; the others keep
            // their look, and only a row label's number can have moved.
            const bool whole = !editedBand || (edited && row == freshRow);
            if (!whole && (col != 0 || (edited && row < fromRow) || (b.band == m_pHead && row == 0)))
                continue;
            char number[32];
            const char* text = nullptr;
            if (b.band == m_pHead && row == 0)
                text = columns == 1 ? "head" : col == 0 || col == last ? "" : Decimal(number, "col", col - 1);
            else if (col == last)
                text = b.label;
            else if (col == 0)
                text = Decimal(number, "row", row + b.firstEntry);
            else
                continue;
            if (!whole) {
                const Cy_BindExprProperty* shown = cell->GetHolder(kText);
                if (shown && shown->GetSetValue() == text)
                    continue;
            }
            // A created cell tells the grid of each change, and a text
            // change drops the suppressed runs of the whole body: the label
            // cells are written as cells not yet shown, and the grid is told
            // once, below.
            const bool created = cell->HasStatus(Cy_VisualObject::Created);
            cell->RemoveStatusFlags(Cy_VisualObject::Created);
            if (whole) {
                (void)cell->SetProperty(Cy_XString("style"), Cy_Variant(Cy_XString(LabelStyle())));
                (void)cell->SetProperty(Cy_XString("celltype"), Cy_Variant(Cy_XString("head")));
                (void)cell->SetProperty(Cy_XString("displaytype"), Cy_Variant(Cy_XString("text")));
            }
            (void)cell->SetSource<kText>(Cy_Variant(Cy_XString(text)));
            if (created)
                cell->AddStatusFlags(Cy_VisualObject::Created);
        }
    }
    // A row edit in place asks for the format reset, which drops the runs
    // as it does after the plain grid's row edits (the label cells are
    // never suppressed, so their texts move no run).
    if (!editedBand)
        DropSuppressRuns();
    NoteLookChange();
    Redraw(4);
}

// --- the real format ------------------------------------------------------------------------------

int32_t Cy_DesignGrid::LoadRealFormat(Cy_XmlNode& format)
{
    const char* id = format.GetAttrStr("id");
    m_strFormatId = id ? id : "";
    m_realFormat.Clear();
    return Cy_GridFormatXml::Load(format, {GetRealCols(), GetRealRows(), GetRealHeadBand(), GetRealBodyBand(),
                                           GetRealSummBand()});
}

Cy_XmlNode Cy_DesignGrid::FindRealFormatNode(const Cy_XString& id) const
{
    return FindFormat(RootOf(m_realContents.Get()), id);
}

Cy_XmlNode Cy_DesignGrid::FindStoredRealFormatNode(const Cy_XString& id) const
{
    const Cy_XmlDoc* document = m_realContents ? m_realContents->GetStoredDocument() : nullptr;
    return FindFormat(Cy_XmlNode(document ? document->GetRootNode() : nullptr), id);
}

int32_t Cy_DesignGrid::LoadRealFormatByID(const Cy_XString& id)
{
    Cy_XmlNode format = FindRealFormatNode(id);
    return format.IsNull() ? -1 : LoadRealFormat(format);
}

int32_t Cy_DesignGrid::LoadRealFormatDefault()
{
    Cy_XmlNode format = FindRealFormatNode(Cy_XString("default"));
    if (format.IsNull())
        ForEachElement(RootOf(m_realContents.Get()), [&](const Cy_XmlNode& first) {
            format = first;
            return false;
        });
    return format.IsNull() ? -1 : LoadRealFormat(format);
}

Cy_XString Cy_DesignGrid::SaveRealFormat() const
{
    if (m_strFormatId.IsEmpty())
        return Cy_XString();
    return WriteRealFormat();
}

Cy_XString Cy_DesignGrid::WriteRealFormat() const
{
    Cy_XString out("<Format id=\"");
    out += CyGridEscapeName(m_strFormatId);
    out += "\">\n";
    const Cy_Object* parts[] = {GetRealCols(), GetRealRows(), GetRealHeadBand(), GetRealBodyBand(),
                                GetRealSummBand()};
    for (const Cy_Object* part : parts) {
        if (!part)
            continue;
        Cy_XString text;
        (void)part->Save(text);
        out += text;
    }
    out += "</Format>\n";
    return out;
}

// Every format of the real contents in order. The shown one is written from
// the real record; when no element carries the current id (the shown
// format was deleted, or the id changed), each element is written as it is
// stored, so that saving the result keeps every format. A format renamed
// to the empty id is still the shown one and keeps its edits.
Cy_XString Cy_DesignGrid::getRealContents() const
{
    Cy_XString out("<Formats>\n");
    const Cy_XmlNode current = FindRealFormatNode(m_strFormatId);
    ForEachElement(RootOf(m_realContents.Get()), [&](const Cy_XmlNode& format) {
        out += !current.IsNull() && format.GetNode() == current.GetNode() ? WriteRealFormat() : Reserialised(format);
        return true;
    });
    out += "</Formats>\n";
    return out;
}

// --- format extents -------------------------------------------------------------------------------

namespace {

bool IsOneOf(const Cy_CellBand* band, std::initializer_list<const Cy_CellBand*> bands)
{
    for (const Cy_CellBand* b : bands)
        if (band == b)
            return true;
    return false;
}

int32_t RealExtent(const Cy_CellBand* band, const Cy_CellSizeList* list,
                   std::initializer_list<const Cy_CellBand*> bands, int (Cy_CellBand::*extent)() const)
{
    if (band && (band->*extent)() > 0)
        return (band->*extent)();
    if (list && list->Count() > 0)
        return list->Count();
    for (const Cy_CellBand* b : bands)
        if (b && (b->*extent)() > 0)
            return (b->*extent)();
    return -1;
}

int32_t AppendEntry(Cy_CellSizeList* list, int32_t kind, int32_t size)
{
    if (!list)
        return -1;
    const Cy_ObjectPtrT<Cy_CellSize> entry(Cy_Grid::NewCellSize(kind, 0, 0, size));
    if (!entry || list->Append(entry.Get()) < 0)
        return -1;
    return list->Count();
}

}  // namespace

int32_t Cy_DesignGrid::GetFormatMaxCol(Cy_CellBand* band)
{
    if (!band || IsOneOf(band, {m_pHead, m_pBody, m_pSumm}))
        return Cy_Grid::GetFormatMaxCol(band);
    return RealExtent(band, GetRealCols(), {GetRealHeadBand(), GetRealBodyBand(), GetRealSummBand()},
                      &Cy_CellBand::GetMaxCol);
}

int32_t Cy_DesignGrid::GetFormatMaxRow(Cy_CellBand* band)
{
    if (!band || IsOneOf(band, {m_pHead, m_pBody, m_pSumm}))
        return Cy_Grid::GetFormatMaxRow(band);
    return RealExtent(band, GetRealRows(), {GetRealHeadBand(), GetRealBodyBand(), GetRealSummBand()},
                      &Cy_CellBand::GetMaxRow);
}

int32_t Cy_DesignGrid::NewFormatMaxCol(Cy_CellBand* band)
{
    if (!band || IsOneOf(band, {m_pHead, m_pBody, m_pSumm}))
        return Cy_Grid::NewFormatMaxCol(band);
    return AppendEntry(GetRealCols(), 2, 40);
}

int32_t Cy_DesignGrid::NewFormatMaxRow(Cy_CellBand* band)
{
    if (!band || IsOneOf(band, {m_pHead, m_pBody, m_pSumm}))
        return Cy_Grid::NewFormatMaxRow(band);
    return AppendEntry(GetRealRows(), 1, 24);
}
