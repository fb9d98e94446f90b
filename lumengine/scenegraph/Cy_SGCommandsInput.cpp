// The input node commands: the read-only flag and the fields the input
// commands keep on the node (selection, font, text, colours, alignment,
// line spacing, caret). Painting reads the edit model's draw record, not
// these; each is stored only when it differs and dirties the node then.
#include "scenegraph/Cy_SGCommandShape_p.h"
#include "lumengine/scenegraph/Cy_SGCommands.h"
#include "lumengine/scenegraph/Cy_SGInputNode.h"
#include "lumengine/scenegraph/Cy_SGServices.h"

namespace lumrt {

namespace {

Cy_SGInputNode* AsInput(Cy_SGNode* node)
{
    return CySGIsExact(node, NODE_INPUT) ? static_cast<Cy_SGInputNode*>(node) : nullptr;
}

template <class T>
int Store(T& stored, const T& value)
{
    if (stored == value)
        return 0;
    stored = value;
    return 1;
}

// The shape of the family: exactly an input node, no lock unless asked,
// the field picked from the node.
template <class Field, class T>
int StoreInput(Cy_SceneGraph* graph, Cy_SGNode* node, Field field, const T& value, Cy_SGLock lock = Cy_SGLock::No)
{
    Cy_SGInputNode* input = AsInput(node);
    return CySGRunNodeOp(graph, node, input, lock, [&] { return Store(field(*input), value); });
}

}  // namespace

int Cy_SGCMD_SetReadOnly::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t flag)
{
    return StoreInput(graph, node, [](Cy_SGInputNode& n) -> int32_t& { return n.readOnly; }, flag,
                      Cy_SGLock::Yes);
}
LUM_SG_EXECUTE(SetReadOnly, m_flag)

int Cy_SGCMD_SetInputSelectionColor::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node,
                                                    const Cy_Colorref& colour)
{
    return StoreInput(graph, node, [](Cy_SGInputNode& n) -> auto& { return n.Attributes().selectionColour; },
                      colour);
}
LUM_SG_EXECUTE(SetInputSelectionColor, m_colour)

int Cy_SGCMD_SetInputSelectionRect::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, const Cy_Rect& rect)
{
    Cy_SGInputNode* input = AsInput(node);
    return CySGRunNodeOp(graph, node, input, Cy_SGLock::No,
                         [&] { return CySetRect(input->Attributes().selectionRect, rect); });
}
LUM_SG_EXECUTE(SetInputSelectionRect, m_rect)

int Cy_SGCMD_SetInputFontInfo::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, const Cy_VGFontInfo& font)
{
    Cy_SGInputNode* input = AsInput(node);
    return CySGRunNodeOp(graph, node, input, Cy_SGLock::No,
                         [&] { return CySetFont(input->Attributes().font, font); });
}
LUM_SG_EXECUTE(SetInputFontInfo, m_font)

// The same text is the same counted block; an equal copy is a change.
int Cy_SGCMD_SetInputText::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, const Cy_XString& text)
{
    Cy_SGInputNode* input = AsInput(node);
    return CySGRunNodeOp(graph, node, input, Cy_SGLock::No,
                         [&] { return CySetText(input->Attributes().text, text); });
}
LUM_SG_EXECUTE(SetInputText, m_text)

int Cy_SGCMD_SetInputTextColor::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, const Cy_Colorref& colour)
{
    return StoreInput(graph, node, [](Cy_SGInputNode& n) -> auto& { return n.Attributes().textColour; }, colour);
}
LUM_SG_EXECUTE(SetInputTextColor, m_colour)

int Cy_SGCMD_SetInputAlign::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, uint32_t flags)
{
    return StoreInput(graph, node, [](Cy_SGInputNode& n) -> int32_t& { return n.Attributes().alignment; },
                      int32_t(flags));
}
LUM_SG_EXECUTE(SetInputAlign, m_flags)

int Cy_SGCMD_SetInputLineSpacing::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t spacing)
{
    return StoreInput(graph, node, [](Cy_SGInputNode& n) -> int32_t& { return n.Attributes().lineSpacing; },
                      spacing);
}
LUM_SG_EXECUTE(SetInputLineSpacing, m_spacing)

int Cy_SGCMD_SetInputCaretColor::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, const Cy_Colorref& colour)
{
    return StoreInput(graph, node, [](Cy_SGInputNode& n) -> auto& { return n.Attributes().caretColour; }, colour);
}
LUM_SG_EXECUTE(SetInputCaretColor, m_colour)

int Cy_SGCMD_SetInputCaretRect::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, const Cy_Rect& rect)
{
    Cy_SGInputNode* input = AsInput(node);
    return CySGRunNodeOp(graph, node, input, Cy_SGLock::No,
                         [&] { return CySetRect(input->Attributes().caretRect, rect); });
}
LUM_SG_EXECUTE(SetInputCaretRect, m_rect)

int Cy_SGCMD_SetInputCaretVisible::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t flag)
{
    return StoreInput(graph, node, [](Cy_SGInputNode& n) -> int32_t& { return n.caretVisible; }, flag);
}
LUM_SG_EXECUTE(SetInputCaretVisible, m_flag)

}  // namespace lumrt
