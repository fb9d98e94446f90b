// The control commands: opacity, cursor and tooltip, the background, border,
// padding and shadow records, and the design-mode dot matrix.
#include "scenegraph/Cy_SGCommandShape_p.h"
#include "lumengine/scenegraph/Cy_SGCommands.h"
#include "lumengine/scenegraph/Cy_SGControlNode.h"
#include "lumengine/scenegraph/Cy_SGLeafNodes.h"
#include "lumengine/window/Cy_Window.h"

namespace lumrt {

namespace {

// Kind bit 0x1: controls, table controls and their cells.
Cy_SGControlNode* AsControl(Cy_SGNode* node)
{
    return CySGHasBits(node, kNodeBitControl) ? static_cast<Cy_SGControlNode*>(node) : nullptr;
}
// Exactly a control.
Cy_SGControlNode* AsExactControl(Cy_SGNode* node)
{
    return CySGIsExact(node, NODE_CONTROL) ? static_cast<Cy_SGControlNode*>(node) : nullptr;
}

int StoreChanged(int32_t value, int32_t now, auto&& store)
{
    if (value == now)
        return 0;
    store();
    return 1;
}

// A record the node refused by kind is the command's to free.
template <class Record, class Set>
int TakeRecord(Cy_SceneGraph* graph, Cy_SGNode* node, Record* record, Set set,
               Cy_SGLock lock = Cy_SGLock::Yes, Cy_SGDirty dirty = Cy_SGDirty::After)
{
    Cy_SGControlNode* control = AsControl(node);
    if (!graph || !control) {
        delete record;
        return -1;
    }
    return CySGRunNodeOp(graph, node, true, lock, [&] { return set(control, record); }, dirty);
}

}  // namespace

int Cy_SGCMD_SetOpacity::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t percent)
{
    Cy_SGControlNode* c = AsControl(node);
    return CySGRunNodeOp(graph, node, c, Cy_SGLock::No,
                         [&] { return StoreChanged(percent, c->GetOpacity(), [&] { c->SetOpacity(percent); }); });
}
LUM_SG_EXECUTE(SetOpacity, m_percent)

// Stored without comparing and nothing dirtied: the window, told by 0x704,
// sets its cursor again over whatever lies under the pointer.
int Cy_SGCMD_SetCursorType::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t cursor)
{
    Cy_SGControlNode* c = AsControl(node);
    if (!graph || !c)
        return -1;
    c->SetCursorType(cursor);
    if (Cy_Window* window = c->GetWindow())
        window->PostWindowMessage(0x704, Cy_WndMsgParam::Integer(cursor), Cy_WndMsgParam::Integer(0));
    return 0;
}
LUM_SG_EXECUTE(SetCursorType, m_cursor)

// Tooltips belong to plain controls only: a table or a cell has none.
int Cy_SGCMD_SetToolTip::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, const Cy_XString& text,
                                        int32_t type)
{
    Cy_SGControlNode* c = AsExactControl(node);
    if (!graph || !c)
        return -1;
    plat::CriticalSectionLock held(graph->GetLock());
    c->SetTooltip(text, type);
    return 0;
}
LUM_SG_EXECUTE(SetToolTip, m_text, m_type)

int Cy_SGCMD_SetBackGroundColor::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, const Cy_Colorref& colour)
{
    Cy_SGControlNode* c = AsControl(node);
    return CySGRunNodeOp(graph, node, c, Cy_SGLock::Yes, [&] { return c->SetBackGroundColor(colour); });
}
LUM_SG_EXECUTE(SetBackGroundColor, m_colour)

int Cy_SGCMD_SetBackGroundGradation::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, Cy_Gradient* record)
{
    return TakeRecord(graph, node, record, [](Cy_SGControlNode* c, Cy_Gradient* r) {
        return c->SetBackGroundGradation(r);
    });
}
LUM_SG_EXECUTE_OWNED(SetBackGroundGradation)

int Cy_SGCMD_SetBackGroundHatchPattern::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node,
                                                       Cy_HatchPattern* record)
{
    return TakeRecord(graph, node, record, [](Cy_SGControlNode* c, Cy_HatchPattern* r) {
        return c->SetBackGroundHatchPattern(r);
    });
}
LUM_SG_EXECUTE_OWNED(SetBackGroundHatchPattern)

int Cy_SGCMD_SetBackGroundImage::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, Cy_ImageObject* image,
                                                uint32_t mode, int32_t x, int32_t y, int32_t splitX, int32_t splitY)
{
    Cy_SGControlNode* c = AsControl(node);
    return CySGRunNodeOp(graph, node, c, Cy_SGLock::Yes,
                         [&] { return c->SetBackGroundImage(image, int32_t(mode), x, y, splitX, splitY); });
}
LUM_SG_EXECUTE(SetBackGroundImage, m_image.Get(), m_mode, m_x, m_y, m_splitX, m_splitY)

// A new shape changes the shadow's outline too, so it is made again.
int Cy_SGCMD_SetBorderType::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, uint32_t type, uint32_t corners,
                                           uint32_t radiusX, uint32_t radiusY)
{
    Cy_SGControlNode* c = AsControl(node);
    return CySGRunNodeOp(graph, node, c, Cy_SGLock::Yes, [&] {
        if (!c->SetBorderType(int32_t(type), int32_t(corners), int32_t(radiusX), int32_t(radiusY)))
            return 0;
        c->RebuildShadow();
        return 1;
    });
}
LUM_SG_EXECUTE(SetBorderType, m_type, m_corners, m_radiusX, m_radiusY)

#define LUM_SG_SIDE_COMMAND(Name)                                                                          \
    int Cy_SGCMD_##Name::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node,                             \
                                        tagCY_SG_BORDER_EACHSIDE_INFO* record)                             \
    {                                                                                                      \
        return TakeRecord(graph, node, record, [](Cy_SGControlNode* c, tagCY_SG_BORDER_EACHSIDE_INFO* r) { \
            return c->Name(r);                                                                             \
        });                                                                                                \
    }                                                                                                      \
    LUM_SG_EXECUTE_OWNED(Name)

LUM_SG_SIDE_COMMAND(SetBorder)
LUM_SG_SIDE_COMMAND(SetLeftBorder)
LUM_SG_SIDE_COMMAND(SetTopBorder)
LUM_SG_SIDE_COMMAND(SetRightBorder)
LUM_SG_SIDE_COMMAND(SetBottomBorder)
LUM_SG_SIDE_COMMAND(SetFocusBorder)
#undef LUM_SG_SIDE_COMMAND

// Controls pad their client area, text nodes their text; nothing else pads.
int Cy_SGCMD_SetPadding::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t left, int32_t top,
                                        int32_t right, int32_t bottom)
{
    const int32_t box[4] = {left, top, right, bottom};
    if (Cy_SGControlNode* c = AsControl(node))
        return CySGRunNodeOp(graph, node, true, Cy_SGLock::Yes, [&] { return c->SetPadding(box); });
    const bool text = CySGHasBits(node, NODE_TEXT);
    return CySGRunNodeOp(graph, node, text, Cy_SGLock::Yes,
                         [&] { return static_cast<Cy_SGTextNode*>(node)->SetPadding(box); });
}
LUM_SG_EXECUTE(SetPadding, m_left, m_top, m_right, m_bottom)

// The shadow reaches outside the node: the old extent is dirtied as well.
int Cy_SGCMD_SetShadowEffect::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node,
                                             tagCY_SG_EFFECT_SHADOW_INFO* record)
{
    return TakeRecord(
        graph, node, record,
        [](Cy_SGControlNode* c, tagCY_SG_EFFECT_SHADOW_INFO* r) { return c->SetShadowEffect(r, 0); },
        Cy_SGLock::No, Cy_SGDirty::Both);
}
LUM_SG_EXECUTE_OWNED(SetShadowEffect)

int Cy_SGCMD_SetDotMatrixPosition::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, const Cy_Rect& rect)
{
    Cy_SGControlNode* c = AsExactControl(node);
    return CySGRunNodeOp(graph, node, c, Cy_SGLock::No, [&] { return c->SetDotMatrixPosition(rect); });
}
LUM_SG_EXECUTE(SetDotMatrixPosition, m_rect)

int Cy_SGCMD_SetDotVisible::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t flag)
{
    Cy_SGControlNode* c = AsExactControl(node);
    return CySGRunNodeOp(graph, node, c, Cy_SGLock::No, [&] {
        return StoreChanged(flag, c->GetDotVisible(),
                            [&] { c->SetDotMatrix(flag, c->GetDotSize(), c->GetDotStyle()); });
    });
}
LUM_SG_EXECUTE(SetDotVisible, m_flag)

int Cy_SGCMD_SetDotSize::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t size)
{
    Cy_SGControlNode* c = AsExactControl(node);
    return CySGRunNodeOp(graph, node, c, Cy_SGLock::No, [&] {
        return StoreChanged(size, c->GetDotSize(),
                            [&] { c->SetDotMatrix(c->GetDotVisible(), size, c->GetDotStyle()); });
    });
}
LUM_SG_EXECUTE(SetDotSize, m_size)

int Cy_SGCMD_SetDotStyle::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t style)
{
    Cy_SGControlNode* c = AsExactControl(node);
    return CySGRunNodeOp(graph, node, c, Cy_SGLock::No, [&] {
        return StoreChanged(style, c->GetDotStyle(),
                            [&] { c->SetDotMatrix(c->GetDotVisible(), c->GetDotSize(), style); });
    });
}
LUM_SG_EXECUTE(SetDotStyle, m_style)

}  // namespace lumrt
