// The draw-info record's copy and the command that carries it to the
// pre-render thread.
#include "lumengine/text/Cy_InputDrawInfo.h"

#include "lumengine/scenegraph/Cy_SGNode.h"
#include "lumengine/window/Cy_Window.h"

namespace lumrt {

namespace {

template <class T>
bool CopyArray(Cy_ArrayT<T>& to, const Cy_ArrayT<T>& from)
{
    to.RemoveAll();
    if (!to.Reserve(from.GetSize()))
        return false;
    for (int32_t i = 0; i < from.GetSize(); ++i)
        to.Add(from[i]);
    return true;
}

}  // namespace

Cy_InputDrawInfo::Cy_InputDrawInfo()
{
    textColour = Cy_Colorref::FromPixel(0xFF000000u);
    selectionBrush = Cy_Brush(Cy_Colorref::FromPixel(0xFF000000u));
    caretBrush = Cy_Brush(Cy_Colorref::FromPixel(0xFF000000u));
    selectedTextColour = Cy_Colorref::FromPixel(0xFFFFFFFFu);
    compositeTextColour = Cy_Colorref::FromPixel(0xFF000000u);
}

bool Cy_InputDrawInfo::CopyFrom(const Cy_InputDrawInfo& o)
{
    text = o.text;
    textColour = o.textColour;
    font = o.font;
    alignment = o.alignment;
    textFlags = o.textFlags;
    textExtent = o.textExtent;
    clientRect = o.clientRect;
    firstVisibleLine = o.firstVisibleLine;
    lastVisibleLine = o.lastVisibleLine;
    selectionBlock = o.selectionBlock;
    selectionBrush = o.selectionBrush;
    caretRect = o.caretRect;
    caretBrush = o.caretBrush;
    caretVisible = o.caretVisible;
    selectionStart = o.selectionStart;
    selectionEnd = o.selectionEnd;
    selectedTextColour = o.selectedTextColour;
    multiline = o.multiline;
    composing = o.composing;
    compositionStart = o.compositionStart;
    compositionEnd = o.compositionEnd;
    compositeTextColour = o.compositeTextColour;
    const bool starts = CopyArray(lineStarts, o.lineStarts);
    return CopyArray(lineRects, o.lineRects) && starts;
}

Cy_InputDrawInfoReceiver::~Cy_InputDrawInfoReceiver() = default;

Cy_SGCMD_SetInputDrawInfo::Cy_SGCMD_SetInputDrawInfo(Cy_Window* window, Cy_SGNode* node,
                                                     const Cy_InputDrawInfo& info)
    : Cy_SGCommand(window, node), m_info(info)
{
}

Cy_SGCMD_SetInputDrawInfo::Cy_SGCMD_SetInputDrawInfo(Cy_Window* window, Cy_SGNode* node, int32_t caretVisible)
    : Cy_SGCommand(window, node), m_caretOnly(1)
{
    m_info.caretVisible = caretVisible;
}

Cy_SGCMD_SetInputDrawInfo::~Cy_SGCMD_SetInputDrawInfo() = default;

int Cy_SGCMD_SetInputDrawInfo::ExecuteCommand(Cy_SGNode* node, const Cy_InputDrawInfo* info, int32_t caretVisible)
{
    auto* receiver = dynamic_cast<Cy_InputDrawInfoReceiver*>(node);
    if (!receiver)
        return -1;
    if (info)
        receiver->SetInputDrawInfo(*info);
    else
        receiver->SetInputCaretVisible(caretVisible);
    if (Cy_Window* window = node->GetWindow()) {
        Cy_Rect bound;
        node->GetRealBoundRect(bound, 0);
        window->scene.ExpendDirtyRect(bound);
    }
    return 1;
}

int Cy_SGCMD_SetInputDrawInfo::Execute()
{
    const int result = ExecuteCommand(m_node, m_caretOnly ? nullptr : &m_info, m_info.caretVisible);
    delete this;
    return result;
}

}  // namespace lumrt
