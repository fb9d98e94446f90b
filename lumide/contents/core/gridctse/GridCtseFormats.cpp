// The format list and its tabs: the tabs built from the document, a format
// shown, added, renamed, copied, deleted, and put at a position or taken
// from it (which undo and redo use too).
#include "lumide/contents/core/gridctse/GridCtseModel.h"

#include "lumide/contents/core/gridctse/GridCtse_p.h"

#include "lumide/contents/core/ContentsXml_p.h"
#include "lumide/contents/core/SaveXmlDocText.h"

#include "lumbase/text/Cy_CompareStr.h"

#include <algorithm>
#include <iterator>

namespace lumide::contents {

namespace {

// The add tab stays last, so its index equals the number of formats, and tab n below it belongs to
// entry n of m_arrFormats.
constexpr const char* kAddTab = "+";

}  // namespace

using namespace gridctse;

// Only Format elements are counted, so other children of the root do not shift the index. A
// negative index or one past the end gives null, which LoadFormatTabs uses to end its loop.
xmlNode* CGridCtseCore::FormatAt(int index) const
{
    int at = 0;
    for (xmlNode* child = Root() ? xmlFirstElementChild(Root()) : nullptr; child; child = xmlNextElementSibling(child))
        if (xml::NameIs(child, "Format") && at++ == index)
            return child;
    return nullptr;
}

// Has to count by the same test as FormatAt, since InsertFormatAt takes a position equal to this
// count as the end.
int CGridCtseCore::CountFormats() const
{
    int count = 0;
    for (xmlNode* child = Root() ? xmlFirstElementChild(Root()) : nullptr; child; child = xmlNextElementSibling(child))
        count += xml::NameIs(child, "Format") ? 1 : 0;
    return count;
}

// Returns the grid's own answer, of which callers take 0 as success, or -1 without a grid. The
// grid is redrawn even when it refused the text.
int CGridCtseCore::SetDesignContents(const std::string& text, const std::string& id)
{
    Cy_DesignGrid* grid = DesignGrid();
    if (!grid)
        return -1;
    const int32_t loaded = grid->LoadDesignContents(Cy_XString(text.c_str()), Cy_XString(id.c_str()));
    grid->Redraw(4);
    return loaded;
}

CTiUndoItem* CGridCtseCore::NewUndoGroup()
{
    // While undo or redo is replaying, commands get a locked group that never enters the undo
    // list, so a replayed step does not record itself as a new one.
    if (m_bReplaying) {
        m_replayGroup.Lock();
        return &m_replayGroup;
    }
    auto* group = new CTiUndoItem();
    m_pUndoItem = group;
    (void)m_undoList.AddUndoItem(group, 1);
    PruneCellInfos();
    NoteGroupFormat(group);
    return group;
}

void CGridCtseCore::NoteGroupFormat(const CTiUndoItem* group)
{
    // Keeps the entry rather than its id or index, so the group still finds its format after a
    // rename or when tabs before it come and go.
    m_groupFormats.push_back({group, Cy_ObjectPtrT<CQdGridCtse>(GetCurrentFormatEntry())});
}

CQdGridCtse* CGridCtseCore::GroupEntry(const CTiUndoItem* group) const
{
    const GroupFormat* noted = NotedGroup(group);
    return noted ? noted->entry.Get() : nullptr;
}

const CGridCtseCore::GroupFormat* CGridCtseCore::NotedGroup(const CTiUndoItem* group) const
{
    for (const GroupFormat& noted : m_groupFormats)
        if (noted.group == group)
            return &noted;
    return nullptr;
}

// Does nothing for a group that NoteGroupFormat has not entered yet.
void CGridCtseCore::NoteGroupArea(const CTiUndoItem* group, const int (&area)[4])
{
    for (GroupFormat& noted : m_groupFormats)
        if (noted.group == group) {
            noted.hasArea = true;
            std::copy(std::begin(area), std::end(area), noted.area);
        }
}

void CGridCtseCore::RecordFormat(int action, const Cy_XString& id, xmlNode* element, int position)
{
    Cy_XString recorded = id;
    (void)NewUndoGroup()->Add(kAreaGridCtse, static_cast<__qd_action_gridctse>(action), recorded, element, position);
}

int CGridCtseCore::LoadFormatTabs()
{
    if (!m_pXmlDoc)
        return 0;
    m_formatTabs.Clear();
    // The formats are read afresh (a source text applied): what the undo
    // list recorded on a format stays with the format of that id.
    const std::vector<Cy_ObjectPtrT<CQdGridCtse>> before = std::move(m_arrFormats);
    m_arrFormats.clear();
    if (!Root())
        return 0;
    m_strStartFormatId = m_strFormatId;
    const std::string wanted = Utf8(m_strStartFormatId);
    // Stays 0, the first format, when the wanted id is empty or not found. When several formats
    // share the id, the last of them is taken.
    int located = 0;
    for (int i = 0; xmlNode* format = FormatAt(i); ++i) {
        auto entry = Cy_ObjectPtrT<CQdGridCtse>::Fresh(new CQdGridCtse());
        if (!entry)
            return 0;
        const std::string id = xml::Attr(format, "id");
        entry->SetFormatId(Cy_XString(id.c_str()));
        m_arrFormats.push_back(entry);
        (void)m_formatTabs.AppendTab(id);
        if (!wanted.empty() && wanted == id)
            located = i;
    }
    (void)m_formatTabs.AppendTab(kAddTab);
    // OnTabSelected ignores selections until this is set, so building the tabs loads no format; it
    // must be set before SelectTab below.
    m_bTabsLoaded = 1;
    // Moves the undo notes from the old entries to the new ones by id. Notes whose entry was not
    // in the old list, such as those of a deleted format, are left alone, as are those whose id is
    // gone.
    for (GroupFormat& noted : m_groupFormats) {
        if (!noted.entry || std::find(before.begin(), before.end(), noted.entry) == before.end())
            continue;
        const std::string id = Utf8(noted.entry->FormatId());
        for (const Cy_ObjectPtrT<CQdGridCtse>& entry : m_arrFormats)
            if (Utf8(entry->FormatId()) == id) {
                noted.entry = entry;
                break;
            }
    }
    m_strStartFormatId = Cy_XString(xml::Attr(FormatAt(located), "id").c_str());
    // A text the design grid refuses (past its limits, too deep) ends the
    // start: nothing of it would be shown or kept.
    if (SetDesignContents(m_strContents, Utf8(m_strStartFormatId)) != 0)
        return 0;
    // The located format stays shown: the editor opens on the grid's
    // formatid.
    SelectTab(located);
    return 1;
}

// A text that does not parse leaves m_strContents as it was. One that does is stored as the
// document writes it; the tabs and the grid are not touched here.
int CGridCtseCore::ParseContents(const std::string& text)
{
    if (!ReloadDocument(text)) {
        m_host.ShowMessage("Cannot apply. Wrong syntax.", "Error", 0x10);
        return 0;
    }
    m_strContents = DocumentText();
    return 1;
}

int CGridCtseCore::SelectFormat(int index)
{
    Cy_DesignGrid* grid = DesignGrid();
    if (!grid)
        return 1;
    // The grid holds the latest edits, so they are fetched into the document before another format
    // is loaded; loading first would lose them. Callers also use this to make FormatAt see what
    // the grid has just changed.
    m_strContents = RealContents();
    if (!ReloadDocument(m_strContents))
        return 0;
    m_strContents = DocumentText();
    xmlNode* format = FormatAt(index);
    if (!format)
        return 0;
    (void)SetDesignContents(m_strContents, xml::Attr(format, "id"));
    // The selection belonged to the contents just replaced, so a caller that still needs its kind
    // must read it before.
    m_nSelKind = kSelNone;
    return 1;
}

void CGridCtseCore::SelectTab(int index)
{
    if (m_formatTabs.Select(index))
        OnTabSelected(index);
}

void CGridCtseCore::OnTabSelected(int index)
{
    if (!m_bTabsLoaded)
        return;
    // A click on the add tab leaves current on the format shown so far. When read-only, the tab
    // control is put back to it by Select directly, which does not come through here again.
    if (index == m_formatTabs.GetItemCount() - 1) {
        if (!m_bReadOnly)
            OnAddFormat();
        else if (m_formatTabs.current >= 0)
            (void)m_formatTabs.Select(m_formatTabs.current);
        return;
    }
    m_formatTabs.current = index;
    const int shown = index < 0 ? 0 : index;
    if (shown < static_cast<int>(m_arrFormats.size()))
        (void)SelectFormat(shown);
}

// Shared by adding and copying: make is the grid method that creates the format and answers its
// id. The new entry, tab and grid format must end up at the same position, which is returned.
int CGridCtseCore::AppendFormatEntry(int32_t (Cy_DesignGrid::*make)(const Cy_Variant*, int, Cy_Variant&),
                                     const Cy_Variant& argument)
{
    // A failed make leaves the entry without an id; its tab is still added.
    auto entry = Cy_ObjectPtrT<CQdGridCtse>::Fresh(new CQdGridCtse());
    Cy_Variant result;
    if ((DesignGrid()->*make)(&argument, 1, result) == 0)
        entry->SetFormatId(result.Deref().ToString());
    const int position = static_cast<int>(m_arrFormats.size());
    m_arrFormats.push_back(entry);
    // The add tab is taken off and put back behind the new one: with two formats, tabs a, b, +
    // become a, b, c, + and the position is 2.
    m_formatTabs.DeleteTab(m_formatTabs.GetItemCount() - 1);
    (void)m_formatTabs.AppendTab(Utf8(entry->FormatId()));
    (void)m_formatTabs.AppendTab(kAddTab);
    // Selecting the tab also brings the new format from the grid into the document, which
    // OnCopyAndAddFormat relies on.
    SelectTab(position);
    return position;
}

void CGridCtseCore::OnAddFormat()
{
    if (m_bReadOnly || !DesignGrid())
        return;
    Cy_Variant text(Cy_XString("Format"));
    const int position = AppendFormatEntry(&Cy_DesignGrid::method_appendFormat, text);
    const Cy_XString id = m_arrFormats[size_t(position)]->FormatId();
    // The record carries the new format's element, so that a redo can put
    // the format back.
    xml::DocPtr scratch(xmlNewDoc(xml::X("1.0")), xml::FreeDoc);
    xmlNode* element = scratch ? xmlNewDocNode(scratch.get(), nullptr, xml::X("Format"), nullptr) : nullptr;
    if (element) {
        (void)xmlDocSetRootElement(scratch.get(), element);
        xml::SetAttr(element, "id", Utf8(id));
    }
    // Recorded after the new tab has been selected, so the undo group is noted with the new format
    // as its current one.
    RecordFormat(kActFormatAdded, id, element, position);
}

// Compares without case and includes the add tab, so "+" counts as used. The skipped tab lets a
// rename change only the case of its own name; a negative skip leaves none out.
bool CGridCtseCore::IsFormatNameUsed(const std::string& name, int skip) const
{
    for (int i = 0; i < m_formatTabs.GetItemCount(); ++i) {
        if (skip >= 0 && i == skip)
            continue;
        if (CompareStrNoCase(m_formatTabs.GetTabText(i).c_str(), name.c_str()) == 0)
            return true;
    }
    return false;
}

void CGridCtseCore::OnRenameFormat()
{
    const int index = m_formatTabs.current;
    if (index < 0 || m_bReadOnly || index >= static_cast<int>(m_arrFormats.size()))
        return;
    const std::string old = m_formatTabs.GetTabText(index);
    std::string name = old;
    if (!m_host.AskName("Rename Format", name))
        return;
    if (IsFormatNameUsed(name, index)) {
        m_host.Beep();
        return;
    }
    // The id lives in the tab, the entry and the grid, and all three must change together. The
    // document takes it over the next time SelectFormat fetches the grid's contents.
    m_formatTabs.SetTabText(index, name);
    m_arrFormats[size_t(index)]->SetFormatId(Cy_XString(name.c_str()));
    Cy_Variant args[2] = {Cy_Variant(index), Cy_Variant(Cy_XString(name.c_str()))};
    Cy_Variant result;
    (void)DesignGrid()->method_setFormatID(args, 2, result);
    Cy_XString before(old.c_str()), after(name.c_str());
    (void)NewUndoGroup()->Add(kAreaGridCtse, static_cast<__qd_action_gridctse>(kActFormatRenamed), before, after,
                              index);
}

// No current tab counts as the first format, as elsewhere in this class; null only when there are
// no formats.
CQdGridCtse* CGridCtseCore::GetCurrentFormatEntry() const
{
    const int index = m_formatTabs.current < 0 ? 0 : m_formatTabs.current;
    return index < static_cast<int>(m_arrFormats.size()) ? m_arrFormats[size_t(index)].Get() : nullptr;
}

void CGridCtseCore::OnCopyAndAddFormat()
{
    if (m_bReadOnly || !DesignGrid() || m_formatTabs.current < 0)
        return;
    Cy_Variant source(Cy_XString(m_formatTabs.GetTabText(m_formatTabs.current).c_str()));
    const int position = AppendFormatEntry(&Cy_DesignGrid::method_copyFormatAndInsert, source);
    // By now current is the new tab, so this is the copy's element and not the source's.
    if (xmlNode* format = FormatAt(m_formatTabs.current))
        RecordFormat(kActFormatAdded, m_arrFormats[size_t(position)]->FormatId(), format, position);
}

void CGridCtseCore::OnDeleteFormat()
{
    if (m_bReadOnly || m_formatTabs.GetItemCount() <= 0 || !Root())
        return;
    const int index = m_formatTabs.current;
    // The last format stays: a grid always has one.
    if (index < 0 || index >= static_cast<int>(m_arrFormats.size()) || m_arrFormats.size() < 2)
        return;
    // The element as edited so far, not as the document last held it.
    (void)SelectFormat(index);
    // Recorded before the removal, which takes the element out of the document and moves current
    // to a neighbour.
    if (xmlNode* format = FormatAt(index))
        RecordFormat(kActFormatDeleted, Cy_XString(xml::Attr(format, "id").c_str()), format, index);
    RemoveFormatAt(index);
}

void CGridCtseCore::RemoveFormatAt(int position)
{
    // A grid keeps one format at least; its neighbour would be the add tab.
    if (position < 0 || position >= static_cast<int>(m_arrFormats.size()) || m_arrFormats.size() < 2)
        return;
    // A neighbour is shown first, so the deleted format is no longer the current one: deleting 0
    // selects 1, deleting 2 selects 1.
    SelectTab(position <= 0 ? position + 1 : position - 1);
    m_formatTabs.DeleteTab(position);
    // After deleting 0 the selected tab 1 has moved down to 0, so current follows; after deleting
    // 2 it stays at 1.
    if (m_formatTabs.current > position)
        --m_formatTabs.current;
    Cy_Variant index(position), result;
    (void)DesignGrid()->method_deleteFormat(&index, 1, result);
    m_arrFormats.erase(m_arrFormats.begin() + position);
    // The document follows the real contents at once, so that the next
    // index names the same format in both.
    (void)SelectFormat(m_formatTabs.current < 0 ? 0 : m_formatTabs.current);
}

void CGridCtseCore::InsertFormatAt(int position, const Cy_XString& id, xmlNode* element, CQdGridCtse* kept)
{
    if (!DesignGrid() || !element)
        return;
    // The edits of the shown format first, then the element at its place
    // under its own id, and the whole text shown again: the grid's format
    // insert names the new format itself.
    m_strContents = RealContents();
    if (!ReloadDocument(m_strContents) || !Root())
        return;
    // A position out of range means the end. The same position indexes the document, the entries
    // and the tabs, so their format counts must agree here.
    const int count = CountFormats();
    if (position < 0 || position > count)
        position = count;
    // A deep copy, so the caller's element is left as it is. The copy belongs to the document only
    // once it is linked in, which is why a failed link has to free it.
    xmlNode* copy = xmlDocCopyNode(element, m_pXmlDoc, 1);
    if (!copy)
        return;
    xml::SetAttr(copy, "id", Utf8(id));
    xmlNode* before = FormatAt(position);
    if (!(before ? xmlAddPrevSibling(before, copy) : xmlAddChild(Root(), copy))) {
        xmlFreeNode(copy);
        return;
    }
    m_strContents = DocumentText();
    Cy_ObjectPtrT<CQdGridCtse> entry(kept);
    // The kept entry is used again so that undo groups noted with it find their format once more.
    // One already in the list gets a fresh entry instead, as an entry must not stand for two
    // formats.
    if (!entry || std::find(m_arrFormats.begin(), m_arrFormats.end(), entry) != m_arrFormats.end())
        entry = Cy_ObjectPtrT<CQdGridCtse>::Fresh(new CQdGridCtse());
    entry->SetFormatId(id);
    m_arrFormats.insert(m_arrFormats.begin() + position, entry);
    m_formatTabs.InsertTab(position, Utf8(id));
    if (SetDesignContents(m_strContents, Utf8(id)) != 0)
        return;
    SelectTab(position);
}

}  // namespace lumide::contents
