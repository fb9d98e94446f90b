// The menus of the design view: the cell menu with the items the selection
// allows, the add menu over an empty place, and the context menu.
#include "lumide/contents/core/gridctse/GridCtseModel.h"

namespace lumide::contents {

namespace {

// Builds the popup menus as plain item lists, switches off what the selection does not allow and
// hands them to the host to show. A right click on a cell with a valid selection sends CellMenu
// through UpdateCellMenu, any other click takes AddMenu, and a context menu request shows CellMenu
// as built. The command ids tie these steps together: an item is found, renamed or disabled by its
// id, while the entries with id 0 and no text stand between the groups.
enum : int {
    kCmdCut = 33127,
    kCmdCopy = 33128,
    kCmdPaste = 33129,
    kCmdAdd = 33130,
    kCmdInsert = 33131,
    kCmdDelete = 33132,
    kCmdMerge = 33133,
    kCmdSameSize = 33135,
    kCmdUndo = 33136,
    kCmdRedo = 33137,
    kCmdSplit = 33288,
    kCmdAddColumn = 33186,
    kCmdAddBodyRow = 33188,
    kCmdAddHeadRow = 33189,
    kCmdAddSummRow = 33190,
};

GridCtseMenuItem* Item(std::vector<GridCtseMenuItem>& menu, int id)
{
    for (GridCtseMenuItem& item : menu)
        if (item.id == id)
            return &item;
    return nullptr;
}

// Can only switch an item off: a false flag leaves it as it was, and an id that the menu lacks is
// ignored.
void Disable(std::vector<GridCtseMenuItem>& menu, int id, bool disabled)
{
    if (GridCtseMenuItem* item = Item(menu, id); item && disabled)
        item->enabled = false;
}

}  // namespace

std::vector<GridCtseMenuItem> CGridCtseCore::CellMenu()
{
    return {
        {kCmdCut, "Cu&t\tCtrl+X"},
        {kCmdCopy, "&Copy\tCtrl+C"},
        {kCmdPaste, "&Paste\tCtrl+V"},
        {0, ""},
        {kCmdAdd, "&Add\tCtrl+N"},
        {kCmdInsert, "&Insert\tCtrl+I"},
        {kCmdDelete, "&Delete\tCtrl+D"},
        {0, ""},
        {kCmdMerge, "&Merge Cells\tCtrl+M"},
        {kCmdSplit, "&Split Cell\tCtrl+Shift+M"},
        {kCmdSameSize, "Same &Width\tCtrl+W"},
        {0, ""},
        {kCmdUndo, "&Undo\tCtrl+Z"},
        {kCmdRedo, "&Redo\tCtrl+Y"},
    };
}

std::vector<GridCtseMenuItem> CGridCtseCore::AddMenu()
{
    return {
        {kCmdAddColumn, "Add Column\tCtrl+&0"},
        {kCmdAddHeadRow, "Add Head Row\tCtrl+&1"},
        {kCmdAddBodyRow, "Add Body Row\tCtrl+&2"},
        {kCmdAddSummRow, "Add Summ Row\tCtrl+&3"},
    };
}

void CGridCtseCore::UpdateCellMenu(std::vector<GridCtseMenuItem>& menu)
{
    const bool cells = m_nSelKind == kSelCell, subCells = m_bCellHasSubCells != 0;
    for (const int id : {kCmdAdd, kCmdInsert, kCmdDelete})
        Disable(menu, id, subCells);
    Disable(menu, kCmdCut, cells || subCells);
    Disable(menu, kCmdPaste, cells || subCells || !m_bCopied);
    Disable(menu, kCmdCopy, cells);
    Disable(menu, kCmdUndo, !m_undoList.GetUndoItem() || m_undoList.Count() <= 0);
    Disable(menu, kCmdRedo, !m_undoList.GetRedoItem());
    // Must run before the split test: CanMergeCells refreshes m_bCellMerged from the real cell,
    // and CanSplitCell answers from that field.
    Disable(menu, kCmdMerge, !CanMergeCells());
    Disable(menu, kCmdSplit, !CanSplitCell());
    std::string sameSize;
    const bool canSameSize = CanSameSize(&sameSize);
    if (GridCtseMenuItem* item = Item(menu, kCmdSameSize)) {
        // An empty text keeps the caption that CellMenu gave the item.
        if (!sameSize.empty())
            item->text = sameSize;
        item->enabled = item->enabled && canSameSize;
    }
}

int CGridCtseCore::OnGridRButtonDown(const GridCtseSelectEvent* event, int x, int y)
{
    if (!event)
        return -1;
    if (m_bReadOnly)
        return 0;
    std::vector<GridCtseMenuItem> menu;
    int id = 0;
    if (event->cell >= 0 && IsSelectionValid()) {
        id = kCellMenu;
        // Built afresh for each click, because UpdateCellMenu never enables an item again.
        menu = CellMenu();
        UpdateCellMenu(menu);
    } else {
        id = kAddMenu;
        menu = AddMenu();
        // With no head, body or summary row there is nothing for a column to run through, so only
        // the row items stay enabled.
        Disable(menu, kCmdAddColumn, !HasBandRows());
    }
    return m_host.ShowPopupMenu(id, menu, x + 2, y + 2) ? 0 : -1;
}

void CGridCtseCore::OnContextMenu(bool overDesignForm, int x, int y)
{
    if (!overDesignForm || m_bReadOnly)
        return;
    if (!m_host.ShowPopupMenu(kCellMenu, CellMenu(), x, y))
        m_host.ShowMessage("Fail to create 'context menu'", "Error", 0x10);
}

}  // namespace lumide::contents
