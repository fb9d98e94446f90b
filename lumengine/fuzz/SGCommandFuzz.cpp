// Hunts for crashes, leaks and answers other than -1 and 0 in the node
// commands. Each input is a run of command records against one small
// scene of every node kind the families serve (input and wrapper nodes
// among them): a byte picks the command,
// one the node (or none), the rest are its arguments. Records that carry
// a border side or a cell make a fresh one, so ownership is exercised too.
#include "lumengine/scenegraph/Cy_SGCanvasNode.h"
#include "lumengine/scenegraph/Cy_SGCommands.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/scenegraph/Cy_SGControlNode.h"
#include "lumengine/scenegraph/Cy_SGInputNode.h"
#include "lumengine/scenegraph/Cy_SGLeafNodes.h"
#include "lumengine/scenegraph/Cy_SGWrapperNode.h"
#include "lumengine/scenegraph/Cy_SceneGraph.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace lumrt;

namespace {

struct Reader {
    const uint8_t* data;
    size_t size;
    uint8_t Byte() { return size ? (--size, *data++) : 0; }
    int32_t Small() { return int32_t(int8_t(Byte())); }
    int32_t Int32()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = v << 8 | Byte();
        return int32_t(v);
    }
};

int RunOne(Cy_SceneGraph* g, Cy_SGNode* n, Reader& in)
{
    const int32_t a = in.Small(), b = in.Small(), c = in.Small(), d = in.Small();
    switch (in.Byte() % 55) {
    case 0: return Cy_SGCMD_SetVisible::ExecuteCommand(g, n, a);
    case 1: return Cy_SGCMD_SetEnable::ExecuteCommand(g, n, a);
    case 2: return Cy_SGCMD_SetFocus::ExecuteCommand(g, n, a);
    case 3: return Cy_SGCMD_SetScale::ExecuteCommand(g, n, a);
    case 4: return Cy_SGCMD_SetOverflowClip::ExecuteCommand(g, n, a);
    case 5: return Cy_SGCMD_SetScrollableMaxSize::ExecuteCommand(g, n, in.Int32(), in.Int32());
    case 6: return Cy_SGCMD_SetScrollableOffset::ExecuteCommand(g, n, in.Int32(), in.Int32());
    case 7: return Cy_SGCMD_SetHScrollPos::ExecuteCommand(g, n, a);
    case 8: return Cy_SGCMD_SetVScrollPos::ExecuteCommand(g, n, b);
    case 9: return Cy_SGCMD_SetOpacity::ExecuteCommand(g, n, a);
    case 10: return Cy_SGCMD_SetCursorType::ExecuteCommand(g, n, a);
    case 11: return Cy_SGCMD_SetToolTip::ExecuteCommand(g, n, Cy_XString(u"t"), a);
    case 12: return Cy_SGCMD_SetBackGroundColor::ExecuteCommand(g, n, Cy_Colorref::FromPixel(uint32_t(in.Int32())));
    case 13: return Cy_SGCMD_SetBorderType::ExecuteCommand(g, n, uint32_t(a) & 3, uint32_t(b), uint32_t(c) & 63,
                                                           uint32_t(d) & 63);
    case 14:
    case 15: {
        auto* side = new tagCY_SG_BORDER_EACHSIDE_INFO;
        side->width = a & 15;
        side->style = 1 + (b & 1);
        return (in.Byte() & 1) ? Cy_SGCMD_SetBorder::ExecuteCommand(g, n, side)
                               : Cy_SGCMD_SetFocusBorder::ExecuteCommand(g, n, side);
    }
    case 16: return Cy_SGCMD_SetPadding::ExecuteCommand(g, n, a, b, c, d);
    case 17: {
        auto* shadow = new tagCY_SG_EFFECT_SHADOW_INFO;
        shadow->blur = a & 15;
        shadow->offsetX = b & 31;
        shadow->offsetY = c & 31;
        return Cy_SGCMD_SetShadowEffect::ExecuteCommand(g, n, shadow);
    }
    case 18: return Cy_SGCMD_SetDotMatrixPosition::ExecuteCommand(g, n, {a, b, c, d});
    case 19: return Cy_SGCMD_SetDotSize::ExecuteCommand(g, n, a);
    case 20: return Cy_SGCMD_SetFont::ExecuteCommand(g, n, Cy_VGFontInfo{});
    case 21: return Cy_SGCMD_SetColor::ExecuteCommand(g, n, Cy_Colorref::FromPixel(uint32_t(a)));
    case 22: return Cy_SGCMD_SetAlign::ExecuteCommand(g, n, uint32_t(a));
    case 23: return Cy_SGCMD_SetText::ExecuteCommand(g, n, Cy_XString(u"x"), a & 1);
    case 24: return Cy_SGCMD_SetWordWrap::ExecuteCommand(g, n, uint32_t(a));
    case 25: return Cy_SGCMD_SetLineSpacing::ExecuteCommand(g, n, a);
    case 26: return Cy_SGCMD_InsertRow::ExecuteCommand(g, n, a, b);
    case 27: return Cy_SGCMD_InsertCol::ExecuteCommand(g, n, a, b);
    case 28: {
        auto* cell = new Cy_SGTableCellNode;
        const int result = Cy_SGCMD_InsertCell::ExecuteCommand(g, n, cell, a, b, c, d, in.Small(), in.Small());
        if (!cell->GetParent())
            cell->Destroy();
        return result;
    }
    case 29: return Cy_SGCMD_DeleteRow::ExecuteCommand(g, n, a);
    case 30: return Cy_SGCMD_DeleteCol::ExecuteCommand(g, n, a);
    case 31: return Cy_SGCMD_DeleteCell::ExecuteCommand(g, n, a, b);
    case 32: return Cy_SGCMD_SetRowSize::ExecuteCommand(g, n, a, b);
    case 33: return Cy_SGCMD_SetColSize::ExecuteCommand(g, n, a, b);
    case 34: return Cy_SGCMD_SetCellSpan::ExecuteCommand(g, n, a, b, c, d);
    case 35: return Cy_SGCMD_SetCellRowSpan::ExecuteCommand(g, n, a, b, c);
    case 36: return Cy_SGCMD_SetCellColSpan::ExecuteCommand(g, n, a, b, c);
    case 37: return Cy_SGCMD_SetCellSize::ExecuteCommand(g, n, a, b, c, d);
    case 38: return Cy_SGCMD_UpdateCanvas::ExecuteCommand(g, n, {a, b, c, d});
    case 39: return Cy_SGCMD_SetReadOnly::ExecuteCommand(g, n, a);
    case 40: return Cy_SGCMD_SetInputSelectionColor::ExecuteCommand(g, n, Cy_Colorref::FromPixel(uint32_t(a)));
    case 41: return Cy_SGCMD_SetInputSelectionRect::ExecuteCommand(g, n, {a, b, c, d});
    case 42: return Cy_SGCMD_SetInputFontInfo::ExecuteCommand(g, n, Cy_VGFontInfo{});
    case 43: return Cy_SGCMD_SetInputText::ExecuteCommand(g, n, Cy_XString(u"y"));
    case 44: return Cy_SGCMD_SetInputTextColor::ExecuteCommand(g, n, Cy_Colorref::FromPixel(uint32_t(b)));
    case 45: return Cy_SGCMD_SetInputAlign::ExecuteCommand(g, n, uint32_t(a));
    case 46: return Cy_SGCMD_SetInputLineSpacing::ExecuteCommand(g, n, a);
    case 47: return Cy_SGCMD_SetInputCaretColor::ExecuteCommand(g, n, Cy_Colorref::FromPixel(uint32_t(c)));
    case 48: return Cy_SGCMD_SetInputCaretRect::ExecuteCommand(g, n, {a, b, c, d});
    case 49: return Cy_SGCMD_SetInputCaretVisible::ExecuteCommand(g, n, a);
    case 50: return Cy_SGCMD_UpdateWrapper::ExecuteCommand(g, n, {a, b, c, d});
    case 51: return Cy_SGCMD_UpdateWrapperPosition::ExecuteCommand(g, n);
    case 52: return Cy_SGCMD_UpdateWrapperVisible::ExecuteCommand(g, n);
    case 53: return Cy_SGCMD_CreateWrapperDeactivateBitmap::ExecuteCommand(g, n);
    default: return Cy_SGCMD_SetImage::ExecuteCommand(g, n, nullptr);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    Cy_SceneGraph graph(nullptr, 320, 240);
    Cy_SGNode* nodes[] = {new Cy_SGNode,          new Cy_SGContainerNode,    new Cy_SGScrollableContainerNode,
                          new Cy_SGControlNode,   new Cy_SGTableControlNode, new Cy_SGTextNode,
                          new Cy_SGImageNode,     new Cy_SGCanvasNode,       new Cy_SGInputNode,
                          new Cy_SGWrapperNode};
    constexpr int kNodes = int(sizeof nodes / sizeof nodes[0]);
    for (int i = 0; i < kNodes; ++i) {
        nodes[i]->SetBoundRect({i * 10, i * 5, i * 10 + 40, i * 5 + 30});
        graph.GetRoot()->AddChildNode(nodes[i]);
    }
    for (int k = 0; k < 256 && in.size > 0; ++k) {
        const int pick = in.Byte() % (kNodes + 1);
        const int result = RunOne(&graph, pick < kNodes ? nodes[pick] : nullptr, in);
        if (result != 0 && result != -1)
            abort();
    }
    return 0;
}
