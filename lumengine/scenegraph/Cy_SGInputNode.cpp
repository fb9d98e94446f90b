// The input node's padded geometry, its message filter and its painting
// of the edit model's drawing record line by line.
#include "lumengine/scenegraph/Cy_SGInputNode.h"

#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/scenegraph/Cy_SGLeafNodes.h"
#include "platform/window/WinMessages.h"

#include <algorithm>

namespace lumrt {

namespace {

void Padding(const Cy_InputContext& context, int32_t (&out)[4])
{
    Cy_Rect pad;
    context.GetPadding(pad);
    out[0] = pad.left, out[1] = pad.top, out[2] = pad.right, out[3] = pad.bottom;
}

}  // namespace

int32_t CySGInputDrawnLength(const Cy_InputDrawInfo& info, int32_t line)
{
    const Cy_ArrayT<int32_t>& starts = info.lineStarts;
    if (line < 0 || line + 1 >= starts.GetSize())
        return 0;
    const int32_t start = starts[line];
    const int32_t end = starts[line + 1];
    if (!info.multiline)
        return end - start;
    const char16_t* text = info.text.GetString();
    const int32_t e = std::min(end, info.text.GetLength());
    int32_t c = (e >= 1 && text[e - 1] == 10) ? 1 : 0;
    if (e - c >= 1 && text[e - c - 1] == 13)
        ++c;
    return end - start - c;
}

Cy_SGInputNode::Cy_SGInputNode() : Cy_SGNode(NODE_INPUT)
{
    m_context.AttachNode(this);
}

Cy_SGInputNode::~Cy_SGInputNode() = default;

void Cy_SGInputNode::GetClientRect(Cy_Rect& rect)
{
    int32_t pad[4];
    Padding(m_context, pad);
    rect = CySGPaddedClientRect(m_bound, pad);
}

void Cy_SGInputNode::GetClientOffset(Cy_Point& point)
{
    int32_t pad[4];
    Padding(m_context, pad);
    point = {pad[0], pad[1]};
}

void Cy_SGInputNode::GetClientRectForParent(Cy_Rect& rect)
{
    int32_t pad[4];
    Padding(m_context, pad);
    rect = CySGPaddedParentRect(m_bound, pad);
}

int Cy_SGInputNode::PreTranslateMessage(void* message)
{
    if (!message)
        return 0;
    MSG& msg = *static_cast<MSG*>(message);
    // Keys come through the window's own key handling, never here.
    if (msg.message == WM_KEYDOWN || msg.message == WM_KEYUP || msg.message == WM_SYSKEYDOWN ||
        msg.message == WM_SYSKEYUP)
        return 0;
    return m_context.PreTranslateMessage(msg);
}

void Cy_SGInputNode::DrawLine(Cy_Painter* painter, int32_t line)
{
    const Cy_InputDrawInfo& info = m_drawInfo;
    const int32_t length = CySGInputDrawnLength(info, line);
    if (length <= 0 || line >= info.lineRects.GetSize())
        return;
    const int32_t lineStart = info.lineStarts[line];
    if (lineStart < 0 || lineStart + length > info.text.GetLength())
        return;
    const bool composing = info.composing != 0;
    const int32_t from = composing ? info.compositionStart : info.selectionStart;
    const int32_t to = composing ? info.compositionEnd : info.selectionEnd;
    int32_t selStart = std::max(0, from - lineStart);
    int32_t selEnd = std::min(length, to - lineStart);
    if (to - lineStart < 1)
        selStart = selEnd = 0;
    const Cy_Colorref rangeText = composing ? info.compositeTextColour : info.selectedTextColour;
    const Cy_Colorref rangeBack = composing ? Cy_Colorref {0, 0, 0, 0} : info.selectionBrush.colour;
    painter->CyDrawTextForSelectBox(info.font, info.textColour, info.lineRects[line],
                                    info.text.GetString() + lineStart, length, unsigned(info.alignment), selStart,
                                    selEnd, rangeText, rangeBack, unsigned(info.textFlags), 0,
                                    m_context.GetTabSize());
}

int Cy_SGInputNode::MakeRenderRequest(Cy_Painter* painter)
{
    Cy_Rect bound;
    GetRealBoundRect(bound, 0);
    if (!painter || bound.right - bound.left == 0 || bound.bottom - bound.top == 0)
        return 0;
    Cy_Rect client;
    GetClientRectForParent(client);
    painter->PushTransform();
    painter->Translate(client.left, client.top);
    if (m_drawInfo.lineStarts.GetSize() > 1) {
        for (int32_t line = m_drawInfo.firstVisibleLine; line <= m_drawInfo.lastVisibleLine; ++line)
            DrawLine(painter, line);
    }
    if (m_drawInfo.caretVisible) {
        const Cy_Rect& caret = m_drawInfo.caretRect;
        if (caret.right > caret.left && caret.bottom > caret.top)
            painter->FillRectangle(m_drawInfo.caretBrush, caret);
    }
    painter->PopTransform();
    return 0;
}

}  // namespace lumrt
