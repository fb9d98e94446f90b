// The text node commands: font, colour, alignment (also an image node's),
// text with its decorated flag, word wrap and line spacing.
#include "scenegraph/Cy_SGCommandShape_p.h"
#include "lumengine/scenegraph/Cy_SGCommands.h"
#include "lumengine/scenegraph/Cy_SGLeafNodes.h"

namespace lumrt {

namespace {

// Applies script changes to a text node through its setters, whose int results go back by way of
// CySGRunNodeOp. AsText accepts the exact text kind and gives null for others; that pointer
// doubles as the condition for running the setter, which dereferences it unchecked. Colour,
// alignment and text ask for the graph's lock, while font, word wrap and line spacing do not.
Cy_SGTextNode* AsText(Cy_SGNode* node)
{
    return CySGIsExact(node, NODE_TEXT) ? static_cast<Cy_SGTextNode*>(node) : nullptr;
}

}  // namespace

int Cy_SGCMD_SetFont::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, const Cy_VGFontInfo& font)
{
    Cy_SGTextNode* t = AsText(node);
    return CySGRunNodeOp(graph, node, t, Cy_SGLock::No, [&] { return t->SetFont(font); });
}
LUM_SG_EXECUTE(SetFont, m_font)

int Cy_SGCMD_SetColor::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, const Cy_Colorref& colour)
{
    Cy_SGTextNode* t = AsText(node);
    return CySGRunNodeOp(graph, node, t, Cy_SGLock::Yes, [&] { return t->SetColour(colour); });
}
LUM_SG_EXECUTE(SetColor, m_colour)

// Text nodes align their text, plain image nodes their picture; any other
// node takes the command and nothing happens.
int Cy_SGCMD_SetAlign::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, uint32_t flags)
{
    // The condition is plain true because two node kinds are accepted, and the kind is sorted out
    // inside the operation.
    return CySGRunNodeOp(graph, node, true, Cy_SGLock::Yes, [&] {
        if (Cy_SGTextNode* t = AsText(node))
            return t->SetAlign(int32_t(flags));
        if (CySGIsExact(node, NODE_IMAGE))
            return static_cast<Cy_SGImageNode*>(node)->SetAlign(int32_t(flags));
        // 0 reports that nothing changed, so another kind of node is not treated as an error here.
        return 0;
    });
}
LUM_SG_EXECUTE(SetAlign, m_flags)

int Cy_SGCMD_SetText::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, const Cy_XString& text,
                                     int32_t decorated)
{
    Cy_SGTextNode* t = AsText(node);
    return CySGRunNodeOp(graph, node, t, Cy_SGLock::Yes, [&] { return t->SetText(text, decorated); });
}
LUM_SG_EXECUTE(SetText, m_text, m_decorated)

int Cy_SGCMD_SetWordWrap::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, uint32_t flag)
{
    Cy_SGTextNode* t = AsText(node);
    // The setter takes a signed value, so the unsigned flag is converted; small values such as 0
    // and 1 come through unchanged.
    return CySGRunNodeOp(graph, node, t, Cy_SGLock::No, [&] { return t->SetWordWrap(int32_t(flag)); });
}
LUM_SG_EXECUTE(SetWordWrap, m_flag)

int Cy_SGCMD_SetLineSpacing::ExecuteCommand(Cy_SceneGraph* graph, Cy_SGNode* node, int32_t spacing)
{
    Cy_SGTextNode* t = AsText(node);
    return CySGRunNodeOp(graph, node, t, Cy_SGLock::No, [&] { return t->SetLineSpacing(spacing); });
}
LUM_SG_EXECUTE(SetLineSpacing, m_spacing)

}  // namespace lumrt
