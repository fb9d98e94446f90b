// The grid's store of named formats: finding a stored format by id or
// position, building the current format from one, tearing it down, writing
// the whole set back, and the format properties and methods over them.
//
// Every change of the current format runs through one path:
//
//   LoadContents / set_formats / set_formatid / setFormat / createFormat
//     └─ LoadFormatInit ─ ClearFormat, then LoadFormatDefault (empty id:
//        "default", else position 0) or LoadFormatByID (no fallback)
//          └─ LoadFormatByNode ─ bands and lists read, full styled reset
#include "lumsheet/Core/Cy_Grid.h"

#include "lumsheet/EventInfo/Cy_GridEventInfos.h"
#include "lumsheet/Format/Cy_CellSize.h"
#include "lumsheet/Format/Cy_GridFormatXml.h"
#include "lumsheet/Format/Cy_GridXml.h"
#include "lumsheet/Keywords/Cy_GridKeywords.h"

#include "lumcore/PlatformLib/Style/Cy_Contents.h"

#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_Dataset.h"

#include "lumbase/xml/Cy_XmlDoc.h"

#include <strings.h>

#include <string>
#include <vector>

namespace {

// An attribute or element name compared without regard to case.
bool SameText(const char* a, const char* b) { return strcasecmp(a ? a : "", b ? b : "") == 0; }

// The next element sibling from node on (node itself when it is one).
_xmlNode* ElementFrom(_xmlNode* node)
{
    // The starting node is tested too, so a caller that wants the sibling after a found element
    // has to pass that element's GetNext(), as LoadContents does; passing the element itself would
    // find it again.
    while (node && Cy_XmlNode(node).GetName() == nullptr)
        node = Cy_XmlNode(node).GetNext();
    return node;
}

// Calls visit for the children of root that have a name, with a position that counts only those:
// an unnamed node, a named one, an unnamed one and a named one give positions 0 and 1. The visitor
// answers true to go on and false to stop. A null root visits nothing, so callers need no test of
// their own for a grid without formats.
template <class Visit>
void ForEachFormat(const Cy_XmlNode& root, Visit&& visit)
{
    if (root.IsNull())
        return;
    int index = 0;
    for (_xmlNode* child = root.GetFirstChild(); child; child = Cy_XmlNode(child).GetNext()) {
        if (!Cy_XmlNode(child).GetName())
            continue;
        // The next sibling is read from child after the visit, so a visitor must not unlink or
        // free the node it is given.
        if (!visit(Cy_XmlNode(child), index++))
            return;
    }
}

Cy_Variant TextValue(const Cy_XString& text)
{
    Cy_Variant value;
    value.Set(text);
    return value;
}

}  // namespace

// --- finding stored formats ---------------------------------------------------------------------

Cy_XmlNode Cy_Grid::GetFormatRoot() const
{
    // Without contents or a parsed document the answer is a null node, which ForEachFormat takes
    // as an empty set. The searches below ask for the root anew each time instead of keeping it,
    // since loading contents can replace the document.
    const Cy_XmlDoc* document = contents ? contents->GetDocument() : nullptr;
    return Cy_XmlNode(document ? document->GetRootNode() : nullptr);
}

int Cy_Grid::GetFormatCount() const
{
    int count = 0;
    // The comma expression counts and then yields true, so the walk runs to the end.
    ForEachFormat(GetFormatRoot(), [&](const Cy_XmlNode&, int) { return ++count, true; });
    return count;
}

// Ids match without regard to case, so "Default" finds "default". With duplicate ids the first in
// document order wins, and a format that has no id attribute matches an empty id. No match gives a
// null node.
Cy_XmlNode Cy_Grid::GetFormatByID(const Cy_XString& id) const
{
    Cy_XmlNode found;
    ForEachFormat(GetFormatRoot(), [&](const Cy_XmlNode& format, int) {
        if (!SameText(format.GetAttrStr("id"), id.GetString()))
            return true;
        found = format;
        return false;
    });
    return found;
}

// Positions are those of ForEachFormat, from 0. A negative index or one past the end equals no
// position, and the null node comes back.
Cy_XmlNode Cy_Grid::GetFormatByIdx(int index) const
{
    Cy_XmlNode found;
    ForEachFormat(GetFormatRoot(), [&](const Cy_XmlNode& format, int at) {
        if (at != index)
            return true;
        found = format;
        return false;
    });
    return found;
}

// Three kinds of answer: -1 without a root, the position of the first match, or the number of
// formats when none matches. With formats a, b and c, "B" gives 1 and "x" gives 3.
int Cy_Grid::GetFormatIndexByID(const Cy_XString& id) const
{
    if (GetFormatRoot().IsNull())
        return -1;
    int position = -1;
    int count = 0;
    ForEachFormat(GetFormatRoot(), [&](const Cy_XmlNode& format, int at) {
        ++count;
        if (!SameText(format.GetAttrStr("id"), id.GetString()))
            return true;
        position = at;
        return false;
    });
    // The count is complete only when the visitor did not stop early, which is just the case in
    // which it is used.
    return position >= 0 ? position : count;
}

// --- the current format -------------------------------------------------------------------------

int32_t Cy_Grid::ClearFormat()
{
    // The cells go: an edit of one of them cannot be written any more.
    (void)m_cellEdit.DropEdit();
    // Only the contents of the lists and bands go; the objects stay and are filled again by the
    // next load. Any of the five pointers may be null.
    for (Cy_CellSizeList* list : {m_pCols, m_pRows})
        if (list)
            (void)list->Clear();
    for (Cy_CellBand* band : {m_pHead, m_pBody, m_pSumm})
        if (band)
            (void)band->Clear();
    return 0;
}

int32_t Cy_Grid::SaveFormatCurrent(Cy_XString& out) const
{
    // Written from the live lists and bands and not from the stored node, so changes made to the
    // format since it was loaded are in the text.
    return Cy_GridFormatXml::Save(out, m_strFormatId, {m_pCols, m_pRows, m_pHead, m_pBody, m_pSumm});
}

int32_t Cy_Grid::SaveFormatByNode(const Cy_XmlNode& node, Cy_XString& out)
{
    // Emptied before the null test, so that a caller who ignores the -1 holds an empty text and
    // not an earlier one.
    out = Cy_XString();
    if (node.IsNull())
        return -1;
    (void)node.SaveXML_NODECL(out, Cy_XString("utf-8"), 1);
    return 0;
}

int32_t Cy_Grid::LoadSizes(Cy_CellSizeList* list, Cy_XmlNode& node)
{
    if (list)
        (void)list->Load(node);
    return 0;
}

int32_t Cy_Grid::LoadBands(Cy_CellBand* band, Cy_XmlNode& node)
{
    if (band)
        (void)band->Load(node);
    return 0;
}

int32_t Cy_Grid::LoadFormatByNode(Cy_XmlNode node)
{
    // Tested before anything is cleared: a null node leaves the current format as it is.
    if (node.IsNull())
        return -1;
    (void)ClearFormat();
    ClearImageList();
    // The styles were resolved for the cells just cleared; with the marks gone they are resolved
    // again for the new ones.
    m_wStyleStatus.Clear(kGridStyleResolved | kBandStyleResolved);
    // The result is kept until the end, because the reset and the redraw are due after a failed
    // load as well: the former format is gone by then.
    const int32_t result = Cy_GridFormatXml::Load(node, {m_pCols, m_pRows, m_pHead, m_pBody, m_pSumm});
    (void)RequestStyledReset(kResetAll, IsVisible() ? 2 : 1);
    Redraw(4);
    return result;
}

int32_t Cy_Grid::LoadFormatByIdx(int index)
{
    const Cy_XmlNode format = GetFormatByIdx(index);
    return format.IsNull() ? -1 : LoadFormatByNode(format);
}

int32_t Cy_Grid::LoadFormatByID(const Cy_XString& id)
{
    const Cy_XmlNode format = GetFormatByID(id);
    return format.IsNull() ? -1 : LoadFormatByNode(format);
}

int32_t Cy_Grid::LoadFormatDefault()
{
    // Position 0 is tried only when no format has the default id. If that format exists but fails
    // to load, its error is the answer. An empty store ends in -1.
    const Cy_XmlNode format = GetFormatByID(Cy_XString(__default));
    return format.IsNull() ? LoadFormatByIdx(0) : LoadFormatByNode(format);
}

int32_t Cy_Grid::LoadFormatInit()
{
    (void)ClearFormat();
    // LoadFormatByNode clears as well, but it is not reached when no format has the id. The
    // clearing here is what leaves the grid empty in that case, instead of showing the former
    // format under a new id.
    ClearImageList();
    m_wStyleStatus.Clear(kGridStyleResolved | kBandStyleResolved);
    return m_strFormatId.IsEmpty() ? LoadFormatDefault() : LoadFormatByID(m_strFormatId);
}

// --- the contents ---------------------------------------------------------------------------------

int32_t Cy_Grid::LoadContents(Cy_XmlNode& node)
{
    if (node.IsNull())
        return -2;
    if (!contents)
        contents = new Cy_Contents(this);
    if (!contents)
        return -1;
    // The former formats are given up here, before the limits are checked. set_formats works the
    // other way round and tests a trial copy first.
    contents->SetDefault();
    _xmlNode* formats = nullptr;
    for (_xmlNode* child = ElementFrom(node.GetFirstChild()); child && !formats;
         child = ElementFrom(Cy_XmlNode(child).GetNext()))
        if (SameText(Cy_XmlNode(child).GetName(), "Formats"))
            formats = child;
    // Formats past the limits are refused before the contents keep a copy
    // of them: the grid is left without formats.
    int32_t refused = 0;
    // Stops at the first format that CheckLimits turns down, and that code becomes the answer.
    ForEachFormat(Cy_XmlNode(formats), [&](const Cy_XmlNode& format, int) {
        refused = Cy_GridFormatXml::CheckLimits(format);
        return refused == 0;
    });
    if (refused) {
        (void)LoadFormatInit();
        return refused;
    }
    const int32_t result = contents->Load(Cy_XmlNode(formats), Cy_XString(" "));
    if (result != 0)
        return result;
    // A format past the limits is shown empty and its error answered; an
    // id no format has is not an error.
    const int32_t shown = LoadFormatInit();
    return shown == CY_GRID_E_FORMAT_TOO_LARGE ? shown : 0;
}

int32_t Cy_Grid::SaveContents(Cy_XString& out) const
{
    out = "<Formats>\n";
    // The shown format is picked out by its node, not by comparing ids again. If two formats have
    // the id "a", the first is written from the live bands and the second from its stored node.
    const Cy_XmlNode current = GetFormatByID(m_strFormatId);
    ForEachFormat(GetFormatRoot(), [&](const Cy_XmlNode& format, int) {
        Cy_XString text;
        if (!current.IsNull() && format.GetNode() == current.GetNode())
            (void)SaveFormatCurrent(text);
        else
            (void)SaveFormatByNode(format, text);
        out += text;
        return true;
    });
    out += "</Formats>\n";
    return 0;
}

int32_t Cy_Grid::CreateFormat()
{
    Cy_XString text("<Formats>\n<Format id=\"default\">\n");
    std::vector<Cy_XString> ids;
    // Columns come first and constants after them, and the place in ids becomes the column number.
    // Columns A and B with a constant C give three columns of 80, with C in column 2. Without a
    // bound dataset ids stays empty, and a format without columns, rows or bands is made.
    if (const Cy_Dataset* dataset = m_pBindDataset) {
        for (int col = 0; col < dataset->GetRawColCount(); ++col)
            if (const Cy_ColInfo* info = dataset->GetRawColInfo(col))
                ids.emplace_back(info->GetId());
        for (int i = 0; i < dataset->GetConstCount(); ++i)
            if (const Cy_Variable* constant = dataset->GetConsts().GetAt(i))
                ids.emplace_back(constant->name);
    }
    if (!ids.empty()) {
        text += "<Columns>\n";
        for (size_t i = 0; i < ids.size(); ++i)
            text += "<Col size=\"80\"/>\n";
        text += "</Columns>\n<Rows>\n<Row band=\"head\" size=\"24\"/>\n<Row band=\"body\" size=\"24\"/>\n</Rows>\n";
        // Column ids go in as they are; only the characters that would end
        // the attribute become entities, so a quote in an id cannot make
        // the document unreadable. The cell's setter decodes the text once
        // more, so an id comes back as it is only when protected.
        const auto band = [&](const char* id, const char* prefix) {
            text += "<Band id=\"";
            text += id;
            text += "\">\n";
            for (size_t i = 0; i < ids.size(); ++i) {
                text += "<Cell col=\"";
                text += std::to_string(i).c_str();
                text += "\" disptype=\"normal\" text=\"";
                text += prefix;
                text += CyGridEscapeHeldName(ids[i]);
                text += "\"/>\n";
            }
            text += "</Band>\n";
        };
        // Both bands are made from the same ids, so the head cell and the body cell of a column
        // belong together: for id A the head shows the text "A" and the body has "bind:A".
        band(__head, "");
        band(__body, "bind:");
    }
    text += "</Format>\n</Formats>\n";
    if (!contents)
        contents = new Cy_Contents(this);
    if (contents) {
        contents->SetDefault();
        if (contents->Load(text, Cy_XString()) == 0)
            (void)LoadFormatInit();
    }
    m_wStyleStatus.Clear(kGridStyleResolved | kBandStyleResolved);
    return 0;
}

// --- properties and methods -------------------------------------------------------------------

int32_t Cy_Grid::get_formats(Cy_Variant& out)
{
    Cy_XString text;
    if (contents)
        (void)contents->Save(text, Cy_XString());
    out = TextValue(text);
    return 0;
}

int32_t Cy_Grid::set_formats(const Cy_Variant& value)
{
    const Cy_XString text = value.Deref().ToString();
    // A text that does not parse would leave the contents without a
    // document and the grid without its formats; it is refused whole.
    if (!text.IsEmpty()) {
        // The text is tried on a separate object, so a return from this block leaves the grid's
        // own contents and the shown format untouched.
        const Cy_ObjectPtrT<Cy_Contents> trial(new Cy_Contents(this));
        if (!trial || trial->Load(text, Cy_XString()) != 0 || !trial->GetDocument() ||
            !trial->GetDocument()->GetRootNode())
            return CY_GRID_E_BADVALUE;
        int32_t refused = 0;
        ForEachFormat(Cy_XmlNode(trial->GetDocument()->GetRootNode()), [&](const Cy_XmlNode& format, int) {
            refused = Cy_GridFormatXml::CheckLimits(format);
            return refused == 0;
        });
        if (refused)
            return refused;
    }
    if (!contents)
        contents = new Cy_Contents(this);
    if (!contents)
        return CY_GRID_E_BADVALUE;
    // The old text has to be read before SetDefault, as the event below passes it on.
    Cy_Variant old;
    (void)get_formats(old);
    contents->SetDefault();
    (void)contents->Load(text, Cy_XString());
    (void)LoadFormatInit();
    (void)FireFormatEvent(11, -1, old, value);
    return 0;
}

int32_t Cy_Grid::get_formatid(Cy_Variant& out)
{
    out = TextValue(m_strFormatId);
    return 0;
}

int32_t Cy_Grid::set_formatid(const Cy_Variant& value)
{
    const Cy_XString id = value.Deref().ToString();
    if (id == m_strFormatId)
        return 0;
    const Cy_Variant old = TextValue(m_strFormatId);
    // Set before the load, because LoadFormatInit reads the id from here. It stays set even when
    // no format has it.
    m_strFormatId = id;
    const int32_t shown = LoadFormatInit();
    // A load that finds no format returns before LoadFormatByNode's redraw, so the emptied grid is
    // repainted from here.
    Redraw(4);
    (void)FireFormatEvent(10, GetFormatIndexByID(id), old, value);
    return shown == CY_GRID_E_FORMAT_TOO_LARGE ? shown : 0;
}

int32_t Cy_Grid::method_createFormat(const Cy_Variant*, int, Cy_Variant&) { return CreateFormat(); }

int32_t Cy_Grid::method_setFormat(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args)
        return CY_COMPONENT_E_ARGCOUNT;
    // Set before the early return, so asking for the id already in use answers false: nothing was
    // loaded and no event is sent.
    result = Cy_Variant(false);
    const Cy_XString id = args[0].Deref().ToString();
    if (id == m_strFormatId)
        return 0;
    const Cy_Variant old = TextValue(m_strFormatId);
    m_strFormatId = id;
    const int32_t loaded = LoadFormatInit();
    Redraw(4);
    (void)FireFormatEvent(10, GetFormatIndexByID(id), old, args[0]);
    // A failed load is told through the result alone, while the call itself succeeds. set_formatid
    // instead returns the error for a format past the limits.
    result = Cy_Variant(loaded == 0);
    return 0;
}

int32_t Cy_Grid::method_getFormatString(const Cy_Variant*, int, Cy_Variant& result)
{
    Cy_XString text;
    (void)SaveFormatByNode(GetFormatRoot(), text);
    result = TextValue(text);
    return 0;
}

int32_t Cy_Grid::method_getCurFormatString(const Cy_Variant*, int, Cy_Variant& result)
{
    Cy_XString text;
    (void)SaveFormatCurrent(text);
    result = TextValue(text);
    return 0;
}

// --- format extents and the format event ----------------------------------------------------------

namespace {

// Takes the first positive extent in the order given, not the largest: a null head, a body of 5
// and a summary of 7 give 5. Without one the answer is -1.
int32_t FirstExtent(std::initializer_list<const Cy_CellBand*> bands, int (Cy_CellBand::*extent)() const)
{
    for (const Cy_CellBand* band : bands)
        if (band && (band->*extent)() > 0)
            return (band->*extent)();
    return -1;
}

}  // namespace

int32_t Cy_Grid::GetFormatMaxCol(Cy_CellBand* band)
{
    // A filled column list decides alone. The bands are asked only when it is missing or empty,
    // and the band passed in comes last, after the grid's own three.
    if (m_pCols && m_pCols->Count() > 0)
        return m_pCols->Count();
    return FirstExtent({m_pHead, m_pBody, m_pSumm, band}, &Cy_CellBand::GetMaxCol);
}

int32_t Cy_Grid::GetFormatMaxRow(Cy_CellBand* band)
{
    if (m_pRows && m_pRows->Count() > 0)
        return m_pRows->Count();
    return FirstExtent({m_pHead, m_pBody, m_pSumm, band}, &Cy_CellBand::GetMaxRow);
}

int32_t Cy_Grid::NewFormatMaxCol(Cy_CellBand* band)
{
    if (!m_pCols)
        return -1;
    Cy_CellSizeCol* entry = new Cy_CellSizeCol;
    if (!entry)
        return -1;
    // Holds the entry across Append, so that it is released on return if the list does not take
    // it.
    const Cy_ObjectPtrT<Cy_CellSizeCol> hold(entry);
    // A column added for the body scrolls with it (0); one added for another band is fixed (1).
    entry->SetFix(band == m_pBody ? 0 : 1);
    entry->SetBand(0);
    entry->SetSize(40);
    if (m_pCols->Append(entry) < 0)
        return -1;
    // The answer is the new count, so the added column's position is one less: a list of 5 gives
    // 6, and the new entry is at 5.
    return m_pCols->Count();
}

// Works as NewFormatMaxCol does, for the row list. The height of 24 is the one CreateFormat gives
// its rows.
int32_t Cy_Grid::NewFormatMaxRow(Cy_CellBand* band)
{
    if (!m_pRows)
        return -1;
    Cy_CellSizeRow* entry = new Cy_CellSizeRow;
    if (!entry)
        return -1;
    const Cy_ObjectPtrT<Cy_CellSizeRow> hold(entry);
    entry->SetFix(band == m_pBody ? 0 : 1);
    entry->SetBand(0);
    entry->SetSize(24);
    if (m_pRows->Append(entry) < 0)
        return -1;
    return m_pRows->Count();
}

int32_t Cy_Grid::FireFormatEvent(int32_t reason, int32_t index, const Cy_Variant& oldValue,
                                 const Cy_Variant& newValue)
{
    // The mark stands while the handlers run and is also set and cleared when nobody listens. A
    // return added between here and the end would have to clear it.
    m_wEventFireStatus.Set(16);
    if (enableEvent && m_evtOnFormatChanged && m_evtOnFormatChanged->GetHandlerCount() > 0) {
        // Keeps the event object alive until the handlers are done, even if one of them replaces
        // the grid's event.
        const Cy_ObjectPtrT<Cy_EventObject> hold(m_evtOnFormatChanged);
        const Cy_ObjectPtrT<Cy_GridFormatChangedEventInfo> info(new Cy_GridFormatChangedEventInfo);
        if (info) {
            info->SetField(Cy_GridFormatChangedEventInfo::kReason, Cy_Variant(reason));
            info->SetField(Cy_GridFormatChangedEventInfo::kIndex, Cy_Variant(index));
            info->SetField(Cy_GridFormatChangedEventInfo::kOldvalue, oldValue.Deref());
            info->SetField(Cy_GridFormatChangedEventInfo::kNewvalue, newValue.Deref());
            // A format change cannot be refused: every handler hears it.
            (void)hold->FireEvent(this, info.Get(), 0);
        }
    }
    m_wEventFireStatus.Clear(16);
    return 0;
}
