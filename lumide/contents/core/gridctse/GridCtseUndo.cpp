// The editor's own undo and redo: a group's records replayed through the
// primitives that put back what a command did or do it again, with every
// record a replay would write kept out of the list.
//
// Positions are read as the commands recorded them (design positions). A
// record that names cell-info records no longer lent to the design grid
// (their group left the list, or the grid went) is not replayed: it would
// put back rows without their cells.
#include "lumide/contents/core/gridctse/GridCtseModel.h"

#include "lumide/contents/core/gridctse/GridCtse_p.h"

#include "lumide/contents/core/ContentsXml_p.h"
#include "lumide/contents/core/SaveXmlDocText.h"

#include "lumbase/text/Cy_CompareStr.h"

namespace lumide::contents {

using namespace gridctse;

namespace {

// Ignores case, so ids that differ only in case name the same band, or the same format in
// ReplaceFormat.
bool Same(const std::string& a, const char* b) { return CompareStrNoCase(a.c_str(), b) == 0; }

// "row" passes as a band id too. RestoreRows counts it as the body, being neither head nor
// summary, and the id itself goes to the grid unchanged.
bool IsBandId(const std::string& id)
{
    return Same(id, "head") || Same(id, "body") || Same(id, "summ") || Same(id, "row");
}

}  // namespace

void CGridCtseCore::OnUndo()
{
    if (!m_bReadOnly)
        UndoStep();
}

void CGridCtseCore::OnRedo()
{
    if (!m_bReadOnly)
        RedoStep();
}

// Does not look at m_bReadOnly; OnUndo does that. The early return lies before the flag and the
// lock are set, so neither is left on when there is nothing to undo.
void CGridCtseCore::UndoStep()
{
    CTiUndoItem* group = m_undoList.GetUndoItem();
    if (!group || !DesignGrid())
        return;
    m_bReplaying = true;
    if (m_pUndoItem)
        m_pUndoItem->Lock();
    // Backwards, because each record was made on the state the ones before it had left: three
    // records are undone as 2, 1, 0. Records of other areas are passed over.
    for (int i = group->Count() - 1; i >= 0; --i)
        if (group->GetArea(i) == kAreaGridCtse)
            ReplayRecord(*group, i, 1);
    (void)m_undoList.MoveNextUndo();
    // The list moves on while the lock and the flag are still set, and it does so even when
    // ReplayRecord skipped a record.
    if (m_pUndoItem)
        m_pUndoItem->Unlock();
    m_bReplaying = false;
}

void CGridCtseCore::RedoStep()
{
    CTiUndoItem* group = m_undoList.GetRedoItem();
    if (!group || !DesignGrid())
        return;
    m_bReplaying = true;
    if (m_pUndoItem)
        m_pUndoItem->Lock();
    // Forwards, in the order the command first made the changes.
    for (int i = 0; i < group->Count(); ++i)
        if (group->GetArea(i) == kAreaGridCtse)
            ReplayRecord(*group, i, 0);
    (void)m_undoList.MoveNextRedo();
    if (m_pUndoItem)
        m_pUndoItem->Unlock();
    m_bReplaying = false;
}

// Replays one record, with undo 1 to take it back and 0 to do it again. It reports nothing, so a
// skipped record looks the same to the caller as a replayed one.
void CGridCtseCore::ReplayRecord(CTiUndoItem& group, int index, int undo)
{
    const std::string id = Utf8(group.GetIDList(index));
    const int count = group.GetCount(index);
    const int position = group.GetLocalSequence(index);
    // The handles belong to the group, not to one record. All are checked before anything changes,
    // so one missing handle stops every record of the group rather than leaving a run half
    // restored.
    const std::vector<int32_t>* handles = CellInfoHandles(&group);
    if (handles)
        for (int32_t handle : *handles)
            if (!DesignGrid()->CellInfoOf(handle))
                return;
    // The range test below relies on the order of the action codes: where a new action stands in
    // the enum decides whether its format is looked up and shown first. Format actions work by
    // position and do without that.
    const int action = group.GetAction(index);
    CQdGridCtse* entry = GroupEntry(&group);
    if (action >= kActAppended && action <= kActAllColumnsDeleted) {
        // Rows, columns, cells and properties belong to the format the
        // group was made on: it is shown first, and a record whose format
        // has gone is not replayed onto another one.
        const auto at = std::find(m_arrFormats.begin(), m_arrFormats.end(), Cy_ObjectPtrT<CQdGridCtse>(entry));
        if (!entry || at == m_arrFormats.end())
            return;
        // Formats and tabs share one index, so the place in m_arrFormats is also the tab to
        // select.
        if (const int shown = static_cast<int>(at - m_arrFormats.begin()); shown != m_formatTabs.current)
            SelectTab(shown);
    }
    // The stored format is the first element inside the holder node; pre 1 asks for the state
    // before the command, 0 for the one after. If it is null, the cases below do nothing.
    const auto element = [&](int pre) {
        xmlNode* holder = group.GetXmlUndoNode(index, pre);
        return holder ? xmlFirstElementChild(holder) : nullptr;
    };
    switch (action) {
    case kActFormatAdded:
        if (undo)
            RemoveFormatAt(position);
        else if (xmlNode* added = element(0))
            InsertFormatAt(position, Cy_XString(id.c_str()), added, entry);
        break;
    case kActFormatDeleted:
        if (!undo)
            RemoveFormatAt(position);
        else if (xmlNode* deleted = element(1))
            InsertFormatAt(position, Cy_XString(id.c_str()), deleted, entry);
        break;
    case kActFormatRenamed:
        RenameFormatAt(position, Utf8(undo ? group.GetOldFormatID(index) : group.GetNewFormatID(index)));
        break;
    // Appended and inserted runs differ only in the flag, which changes how the position is read.
    // With 0 it is the first row or column of the run. With 1 it is the last row of a row run, but
    // the column just before a column run.
    case kActAppended:
        if (undo)
            RemoveByID(id, count, position, 1);
        else
            RestoreByID(id, handles, count, position, 1);
        break;
    case kActInserted:
        if (undo)
            RemoveByID(id, count, position, 0);
        else
            RestoreByID(id, handles, count, position, 0);
        break;
    case kActDeleted:
        if (undo)
            RestoreByID(id, handles, count, position, 0);
        else
            RemoveByID(id, count, position, 0);
        break;
    case kActProperty: {
        // Old name and value for undo, new ones for redo; the band, cell and sub cell are the same
        // both ways.
        const int pre = undo ? 1 : 0;
        SetPropertyByKind(group.GetGridBand(index), group.GetSequence(index), Utf8(group.GetXmlAttrID(index, pre)),
                          Utf8(group.GetXmlAttrVal(index, pre)), group.GetSubCellIndex(index));
        break;
    }
    case kActMerged:
    case kActSplit: {
        const GroupFormat* noted = NotedGroup(&group);
        const int* area = noted && noted->hasArea ? noted->area : nullptr;
        // Undoing a merge and redoing a split both split; redoing a merge and undoing a split both
        // merge. For an undone split both sides are false, hence equal only when undo is 0.
        if ((action == kActMerged) == (undo != 0))
            SplitCells(id, area);
        else
            MergeCells(id, group.GetMergeMode(index), area);
        break;
    }
    case kActAllColumnsDeleted:
        if (!undo)
            DeleteAllColumns();
        else if (xmlNode* before = element(1))
            ReplaceFormat(position, id, before);
        break;
    default:
        break;
    }
}

// An id that is neither a band nor "column" changes nothing, and the same holds for RestoreByID.
void CGridCtseCore::RemoveByID(const std::string& id, int count, int position, int flag)
{
    if (IsBandId(id))
        RemoveRows(id, count, position, flag);
    else if (Same(id, "column"))
        RemoveColumns(count, position, flag);
}

void CGridCtseCore::RestoreByID(const std::string& id, const std::vector<int32_t>* handles, int count, int position,
                                int flag)
{
    if (IsBandId(id))
        RestoreRows(id, handles, count, position, flag);
    else if (Same(id, "column"))
        RestoreColumns(handles, count, position, flag);
}

void CGridCtseCore::RemoveRows(const std::string& band, int count, int position, int flag)
{
    const Cy_Variant name(Cy_XString(band.c_str()));
    // The flagged position is the last row: count 3 at position 5 deletes 5, 4, 3.
    if (flag) {
        for (int i = 0; i < count; ++i)
            (void)GridCall(&Cy_DesignGrid::method_deleteRow, {name, Cy_Variant(position - i)});
        return;
    }
    // Here the position is the first row, so the end is worked out and the loop runs down to it:
    // count 3 at position 2 deletes 4, 3, 2. Going up would shift the rows still to be deleted.
    for (int row = position + count - 1; row >= position; --row)
        (void)GridCall(&Cy_DesignGrid::method_deleteRow, {name, Cy_Variant(row)});
}

void CGridCtseCore::RestoreRows(const std::string& band, const std::vector<int32_t>* handles, int count, int position,
                                int flag)
{
    const Cy_Variant name(Cy_XString(band.c_str()));
    if (handles) {
        // An appended run is recorded by its last row; its records go in
        // from its first.
        const int first = flag ? position - count + 1 : position;
        // The handles were stored from the highest row down and all go in at the same index, each
        // pushing the earlier ones on. Rows 2 to 4 come back as 4, then 3, then 2, all at row 2,
        // and so stand in their old order.
        for (int32_t handle : *handles)
            (void)GridCall(&Cy_DesignGrid::method_insertRow,
                           {name, Cy_Variant(first), Cy_Variant(handle), Cy_Variant(1)});
        return;
    }
    const int rows = Same(band, "head") ? CountHeadRows() : Same(band, "summ") ? CountSummRows() : CountBodyRows();
    // A position equal to the row count lies past the last body row, so a body of 4 takes position
    // 4 by appending, as it does when empty. Position 2 with count 2 inserts at 2, then at 3.
    if (rows != 0 && position != rows) {
        for (int p = position; p < position + count; ++p)
            (void)GridCall(&Cy_DesignGrid::method_insertRow, {name, Cy_Variant(p)});
        return;
    }
    for (int i = 0; i < count; ++i)
        (void)GridCall(&Cy_DesignGrid::method_appendRow, {name});
}

void CGridCtseCore::RemoveColumns(int count, int position, int flag)
{
    // The flagged position is the column before the run: count 2 at position 3 deletes 5, then 4.
    // Unflagged it deletes 4, then 3.
    const int last = flag ? position + count : position + count - 1;
    const int first = flag ? position + 1 : position;
    for (int col = last; col >= first; --col)
        (void)GridCall(&Cy_DesignGrid::method_deleteCol, {Cy_Variant(col)});
}

void CGridCtseCore::RestoreColumns(const std::vector<int32_t>* handles, int count, int position, int flag)
{
    if (handles) {
        const int n = static_cast<int>(handles->size());
        // With no column there is nothing to insert before, so columns are appended. The handles
        // are read from the back, since the lowest column was stored last and has to come first.
        if (CountColumns() == 0) {
            for (int j = n - 1; j >= 0; --j)
                (void)GridCall(&Cy_DesignGrid::method_appendCol, {Cy_Variant((*handles)[size_t(j)]), Cy_Variant(0)});
            return;
        }
        // Unflagged, every column goes in at the same index, highest first, which restores the
        // order as in RestoreRows.
        for (int j = 0; j < n; ++j)
            (void)GridCall(&Cy_DesignGrid::method_insertCol,
                           {Cy_Variant(flag ? position + n - j : position), Cy_Variant((*handles)[size_t(j)]),
                            Cy_Variant(0)});
        return;
    }
    // One past the column count means the run stood at the end: with 3 columns, position 4
    // appends, the reverse of what OnAddColumn recorded.
    if (position != CountColumns() + 1) {
        for (int p = position; p < position + count; ++p)
            (void)GridCall(&Cy_DesignGrid::method_insertCol, {Cy_Variant(p)});
        return;
    }
    for (int i = 0; i < count; ++i)
        (void)GridCall(&Cy_DesignGrid::method_appendCol, {});
}

namespace {

// A non-null area must point to at least four integers. Without one, only the mode and the id are
// sent.
std::vector<Cy_Variant> MergeArguments(int mode, const std::string& id, const int* area)
{
    std::vector<Cy_Variant> args{Cy_Variant(mode), Cy_Variant(Cy_XString(id.c_str()))};
    if (area)
        for (int i = 0; i < 4; ++i)
            args.push_back(Cy_Variant(area[i]));
    return args;
}

}  // namespace

void CGridCtseCore::SplitCells(const std::string& id, const int* area)
{
    (void)GridCall(&Cy_DesignGrid::method_splitCell, MergeArguments(2, id, area));
}

void CGridCtseCore::MergeCells(const std::string& id, int mode, const int* area)
{
    (void)GridCall(&Cy_DesignGrid::method_mergeCell, MergeArguments(mode, id, area));
}

// An index outside the format list is ignored before any tab is touched.
void CGridCtseCore::RenameFormatAt(int index, const std::string& name)
{
    if (index < 0 || index >= static_cast<int>(m_arrFormats.size()))
        return;
    // The renamed format is shown first: the grid takes the id it is given
    // as the id of the format it shows, and writes that one from its state.
    if (m_formatTabs.current != index)
        SelectTab(index);
    // The name is kept in the tab, in the format entry and in the grid. All three have to change
    // together, since formats are also looked up by id.
    m_formatTabs.SetTabText(index, name);
    m_arrFormats[size_t(index)]->SetFormatId(Cy_XString(name.c_str()));
    (void)GridCall(&Cy_DesignGrid::method_setFormatID, {Cy_Variant(index), Cy_Variant(Cy_XString(name.c_str()))});
}

// The format element is found by its id, the first match winning, while the index only tells the
// grid and SelectFormat which one to show. If no element has the id, nothing changes.
void CGridCtseCore::ReplaceFormat(int index, const std::string& id, xmlNode* element)
{
    xmlNode* target = nullptr;
    for (xmlNode* child = Root() ? xmlFirstElementChild(Root()) : nullptr; child && !target;
         child = xmlNextElementSibling(child))
        if (Same(xml::Attr(child, "id"), id.c_str()))
            target = child;
    if (!target || !element)
        return;
    // The content is copied into the element already in the document, which keeps its place there.
    // The text for the grid is taken after the copy, so grid and document hold the same format.
    xml::CopyContent(target, element);
    const std::string text = SaveXmlDocText(target);
    (void)GridCall(&Cy_DesignGrid::method_changeFormat, {Cy_Variant(index), Cy_Variant(Cy_XString(id.c_str())),
                                                         Cy_Variant(Cy_XString(text.c_str()))});
    (void)SelectFormat(index);
}

void CGridCtseCore::DeleteAllColumns()
{
    // Design columns 1 to C; column 0 is the label column.
    for (int col = CountColumns(); col >= 1; --col)
        (void)GridCall(&Cy_DesignGrid::method_deleteCol, {Cy_Variant(col)});
}

}  // namespace lumide::contents
