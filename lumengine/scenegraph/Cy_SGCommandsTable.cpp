// The table control commands: row heights and column widths, and the cells
// placed over them with their spans. None takes the scene graph's lock;
// each dirties the table's real bound rectangle.
#include "scenegraph/Cy_SGCommandShape_p.h"
#include "lumengine/scenegraph/Cy_SGCommands.h"
#include "lumengine/scenegraph/Cy_SGControlNode.h"

namespace lumrt {

namespace {

// Turns script-level table edits into calls on a Cy_SGTableControlNode and hands back an int
// result. A queued command's Execute passes its stored members to the static-style ExecuteCommand,
// which wraps the table call in a lambda. OnTable then converts the node and gives the lambda to
// CySGRunNodeOp, the one place where graph, node and locking are dealt with. The lambda's value is
// the table's own answer or a plain 1 or 0, with 0 used here for a cell that was not found or not
// inserted.
Cy_SGTableControlNode* AsTable(Cy_SGNode* node)
{
    return CySGIsExact(node, NODE_TABLE_CONTROL) ? static_cast<Cy_SGTableControlNode*>(node) : nullptr;
}

// Change is called with the converted table and must return int. The lambdas below dereference
// that pointer without a check, so they depend on it also being passed as the third argument of
// CySGRunNodeOp, the condition for running the change. A node of another kind gives null there.
template <class Change>
int OnTable(Cy_SceneGraph* graph, Cy_SGNode* node, Change change)
{
    Cy_SGTableControlNode* table = AsTable(node);
    return CySGRunNodeOp(graph, node, table, Cy_SGLock::No, [&] { return change(table); });
}

}  // namespace

// A new row or column dirties the table even when the index was ignored:
// what the script asked for is drawn again either way.
int Cy_SGCMD_InsertRow::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t index, int32_t height)
{
    // The lambdas capture by reference, which holds because the change is used within this call.
    // Do not store one for later: the arguments would be gone.
    return OnTable(graph, node, [&](Cy_SGTableControlNode* t) {
        t->InsertRowSize(index, height);
        return 1;
    });
}
// The members are listed in the order of ExecuteCommand's parameters. Both are int32_t, so a swap
// would still compile.
LUM_SG_EXECUTE(InsertRow, m_index, m_height)

int Cy_SGCMD_InsertCol::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t index, int32_t width)
{
    return OnTable(graph, node, [&](Cy_SGTableControlNode* t) {
        t->InsertColumnSize(index, width);
        return 1;
    });
}
LUM_SG_EXECUTE(InsertCol, m_index, m_width)

int Cy_SGCMD_InsertCell::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, Cy_SGTableCellNode* cell,
                                        int32_t row, int32_t column, int32_t rowSpan, int32_t columnSpan,
                                        int32_t height, int32_t width)
{
    return OnTable(graph, node, [&](Cy_SGTableControlNode* t) {
        // The table takes height and width before the two spans, while the command takes the spans
        // first. All of them are int32_t, so the compiler does not catch a mix-up. The table's yes
        // or no becomes 1 or 0.
        return t->InsertCell(cell, row, column, height, width, rowSpan, columnSpan) ? 1 : 0;
    });
}
Cy_SGCMD_InsertCell::~Cy_SGCMD_InsertCell() = default;
int Cy_SGCMD_InsertCell::Execute()
{
    // Here the spans come before height and width, following ExecuteCommand and not the table's
    // InsertCell.
    return Finish(ExecuteCommand(m_graph, m_node, m_cell, m_row, m_column, m_rowSpan, m_columnSpan, m_height,
                                 m_width));
}

int Cy_SGCMD_DeleteRow::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t index)
{
    // Unlike the insert commands, the table's result is passed on, so the table decides whether
    // the deletion counts as a change.
    return OnTable(graph, node, [&](Cy_SGTableControlNode* t) { return t->DeleteRowSize(index); });
}
LUM_SG_EXECUTE(DeleteRow, m_index)

int Cy_SGCMD_DeleteCol::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t index)
{
    return OnTable(graph, node, [&](Cy_SGTableControlNode* t) { return t->DeleteColumnSize(index); });
}
LUM_SG_EXECUTE(DeleteCol, m_index)

int Cy_SGCMD_DeleteCell::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t row, int32_t column)
{
    return OnTable(graph, node, [&](Cy_SGTableControlNode* t) { return t->DeleteCell(row, column); });
}
LUM_SG_EXECUTE(DeleteCell, m_row, m_column)

int Cy_SGCMD_SetRowSize::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t index, int32_t height)
{
    // The table's answer is returned as it is; no range check on the index is made at this level.
    return OnTable(graph, node, [&](Cy_SGTableControlNode* t) { return t->SetRowHeight(index, height); });
}
LUM_SG_EXECUTE(SetRowSize, m_index, m_height)

int Cy_SGCMD_SetColSize::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t index, int32_t width)
{
    return OnTable(graph, node, [&](Cy_SGTableControlNode* t) { return t->SetColumnWidth(index, width); });
}
LUM_SG_EXECUTE(SetColSize, m_index, m_width)

int Cy_SGCMD_SetCellSpan::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t row, int32_t column,
                                         int32_t rowSpan, int32_t columnSpan)
{
    return OnTable(graph, node, [&](Cy_SGTableControlNode* t) {
        // The span setter works on a cell and not on a position, so the cell is looked up first.
        // With no cell at that row and column the result is 0 and no span is touched.
        Cy_SGTableCellNode* cell = t->FindCell(row, column);
        return cell ? t->SetCellSpan(cell, rowSpan, columnSpan) : 0;
    });
}
LUM_SG_EXECUTE(SetCellSpan, m_row, m_column, m_rowSpan, m_columnSpan)

int Cy_SGCMD_SetCellRowSpan::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t row, int32_t column,
                                            int32_t span)
{
    // One span is set by position, so the lookup is left to the table and the other span is not
    // passed at all.
    return OnTable(graph, node, [&](Cy_SGTableControlNode* t) { return t->SetRowSpanAt(row, column, span); });
}
LUM_SG_EXECUTE(SetCellRowSpan, m_row, m_column, m_span)

int Cy_SGCMD_SetCellColSpan::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t row, int32_t column,
                                            int32_t span)
{
    return OnTable(graph, node, [&](Cy_SGTableControlNode* t) { return t->SetColumnSpanAt(row, column, span); });
}
LUM_SG_EXECUTE(SetCellColSpan, m_row, m_column, m_span)

// The sizes these carry reach no field: a cell's extent follows the row
// heights and column widths under its spans. Only the repaint remains.
int Cy_SGCMD_SetCellSize::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t row, int32_t column,
                                         int32_t, int32_t)
{
    // Finding the cell is the whole work: 1 when it exists, 0 when it does not. The two sizes stay
    // unnamed parameters because nothing reads them.
    return OnTable(graph, node, [&](Cy_SGTableControlNode* t) { return t->FindCell(row, column) ? 1 : 0; });
}
LUM_SG_EXECUTE(SetCellSize, m_row, m_column, m_width, m_height)

int Cy_SGCMD_SetCellRowSize::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t row, int32_t column,
                                            int32_t)
{
    return OnTable(graph, node, [&](Cy_SGTableControlNode* t) { return t->FindCell(row, column) ? 1 : 0; });
}
LUM_SG_EXECUTE(SetCellRowSize, m_row, m_column, m_size)

int Cy_SGCMD_SetCellColSize::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t row, int32_t column,
                                            int32_t)
{
    return OnTable(graph, node, [&](Cy_SGTableControlNode* t) { return t->FindCell(row, column) ? 1 : 0; });
}
LUM_SG_EXECUTE(SetCellColSize, m_row, m_column, m_size)

}  // namespace lumrt
