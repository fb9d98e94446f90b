// The table family: the grid of a table node (rows, columns and their
// sizes), its cells (made and registered here, placed by the pre-render
// thread), their spans and sizes, and a script element attached to a
// cell.
//
// Every grid and cell change travels as one command to the pre-render
// thread, in the order posted, and the native answers whether it posted
// (false for a handle that names no table bound to a window). Spans come
// from script as counts and travel as the count less one.
#include "lumscriptapi/Conventions/Cy_NativeResults.h"
#include "lumscriptapi/Conventions/Cy_NativeTargets.h"
#include "lumscriptapi/Entry/Cy_NativeFamiliesScene.h"
#include "lumscriptapi/Entry/Cy_NativePost.h"

#include "lumengine/scenegraph/Cy_SGCommands.h"
#include "lumengine/scenegraph/Cy_SGControlNode.h"
#include "lumengine/scenegraph/Cy_SGScriptElement.h"

namespace lumrt {

namespace {

Cy_SGNode* Table(const Cy_NativeArgs& args)
{
    Cy_SGNode* node = CyFindBoundElementNode(CyArgInt(args, 0));
    return node && node->GetKind() == NODE_TABLE_CONTROL ? node : nullptr;
}

int32_t Span(const Cy_NativeArgs& args, int index)
{
    return int32_t(uint32_t(CyArgInt(args, index)) - 1u);
}

// Posts the command make builds for the table; true when there is one.
template <class Make>
void Grid(const Cy_NativeArgs& args, Make make)
{
    Cy_SGNode* table = Table(args);
    if (table)
        CyPostCommand(make(CyNodeGraph(table), table));
    CyResultFlag(args, table != nullptr);
}

}  // namespace

void CyNative_insertTableElementHandleRow(const Cy_NativeArgs& args)
{
    Grid(args, [&](Cy_SceneGraph* g, Cy_SGNode* t) {
        return new (std::nothrow) Cy_SGCMD_InsertRow(g, t, CyArgInt(args, 1), CyArgInt(args, 2));
    });
}

void CyNative_insertTableElementHandleCol(const Cy_NativeArgs& args)
{
    Grid(args, [&](Cy_SceneGraph* g, Cy_SGNode* t) {
        return new (std::nothrow) Cy_SGCMD_InsertCol(g, t, CyArgInt(args, 1), CyArgInt(args, 2));
    });
}

void CyNative_deleteTableElementHandleRow(const Cy_NativeArgs& args)
{
    Grid(args, [&](Cy_SceneGraph* g, Cy_SGNode* t) {
        return new (std::nothrow) Cy_SGCMD_DeleteRow(g, t, CyArgInt(args, 1));
    });
}

void CyNative_deleteTableElementHandleCol(const Cy_NativeArgs& args)
{
    Grid(args, [&](Cy_SceneGraph* g, Cy_SGNode* t) {
        return new (std::nothrow) Cy_SGCMD_DeleteCol(g, t, CyArgInt(args, 1));
    });
}

void CyNative_setTableElementHandleSizeRow(const Cy_NativeArgs& args)
{
    Grid(args, [&](Cy_SceneGraph* g, Cy_SGNode* t) {
        return new (std::nothrow) Cy_SGCMD_SetRowSize(g, t, CyArgInt(args, 1), CyArgInt(args, 2));
    });
}

void CyNative_setTableElementHandleSizeCol(const Cy_NativeArgs& args)
{
    Grid(args, [&](Cy_SceneGraph* g, Cy_SGNode* t) {
        return new (std::nothrow) Cy_SGCMD_SetColSize(g, t, CyArgInt(args, 1), CyArgInt(args, 2));
    });
}

void CyNative_deleteTableElementHandleCell(const Cy_NativeArgs& args)
{
    Grid(args, [&](Cy_SceneGraph* g, Cy_SGNode* t) {
        return new (std::nothrow) Cy_SGCMD_DeleteCell(g, t, CyArgInt(args, 1), CyArgInt(args, 2));
    });
}

void CyNative_setTableElementHandleCellSpan(const Cy_NativeArgs& args)
{
    Grid(args, [&](Cy_SceneGraph* g, Cy_SGNode* t) {
        return new (std::nothrow)
            Cy_SGCMD_SetCellSpan(g, t, CyArgInt(args, 1), CyArgInt(args, 2), Span(args, 3), Span(args, 4));
    });
}

void CyNative_setTableElementHandleCellRowSpan(const Cy_NativeArgs& args)
{
    Grid(args, [&](Cy_SceneGraph* g, Cy_SGNode* t) {
        return new (std::nothrow) Cy_SGCMD_SetCellRowSpan(g, t, CyArgInt(args, 1), CyArgInt(args, 2), Span(args, 3));
    });
}

void CyNative_setTableElementHandleCellColSpan(const Cy_NativeArgs& args)
{
    Grid(args, [&](Cy_SceneGraph* g, Cy_SGNode* t) {
        return new (std::nothrow) Cy_SGCMD_SetCellColSpan(g, t, CyArgInt(args, 1), CyArgInt(args, 2), Span(args, 3));
    });
}

void CyNative_setTableElementHandleCellSize(const Cy_NativeArgs& args)
{
    Grid(args, [&](Cy_SceneGraph* g, Cy_SGNode* t) {
        return new (std::nothrow)
            Cy_SGCMD_SetCellSize(g, t, CyArgInt(args, 1), CyArgInt(args, 2), CyArgInt(args, 3), CyArgInt(args, 4));
    });
}

void CyNative_setTableElementHandleCellSizeRow(const Cy_NativeArgs& args)
{
    Grid(args, [&](Cy_SceneGraph* g, Cy_SGNode* t) {
        return new (std::nothrow)
            Cy_SGCMD_SetCellRowSize(g, t, CyArgInt(args, 1), CyArgInt(args, 2), CyArgInt(args, 3));
    });
}

void CyNative_setTableElementHandleCellSizeCol(const Cy_NativeArgs& args)
{
    Grid(args, [&](Cy_SceneGraph* g, Cy_SGNode* t) {
        return new (std::nothrow)
            Cy_SGCMD_SetCellColSize(g, t, CyArgInt(args, 1), CyArgInt(args, 2), CyArgInt(args, 3));
    });
}

// The cell is registered at once (its handle is valid before the
// pre-render thread places it); without a table, memory or a handle it is
// not made.
void CyNative_insertTableElementHandleCell(const Cy_NativeArgs& args)
{
    Cy_SGNode* table = Table(args);
    if (!table)
        return;
    auto* cell = new (std::nothrow) Cy_SGTableCellNode(NODE_TABLE_CELL);
    if (!cell)
        return;
    cell->SetWindow(table->GetWindow());
    const int32_t handle = CyRegisterElementNode(cell);
    if (!handle) {
        delete cell;
        return;
    }
    cell->SetElementHandle(handle);
    const bool sized = args.Length() >= 7;
    CyPostCommand(new (std::nothrow) Cy_SGCMD_InsertCell(CyNodeGraph(table), table, cell, CyArgInt(args, 1),
                                                         CyArgInt(args, 2), Span(args, 3), Span(args, 4),
                                                         sized ? CyArgInt(args, 5) : -1, sized ? CyArgInt(args, 6) : -1));
    CyResultInt(args, handle);
}

void CyNative_attachTableElementHandleCellElement(const Cy_NativeArgs& args)
{
    Cy_SGNode* node = CyFindElementNode(CyArgInt(args, 0));
    if (!node) {
        CyResultFlag(args, false);
        return;
    }
    if (node->GetElement())
        node->DisposeRefElement();
    v8::Local<v8::Object> element = CyArgObject(args, 1);
    node->SetElement(element.IsEmpty() ? nullptr : CySGMakeElement(element));
    CyResultFlag(args, true);
}

}  // namespace lumrt
