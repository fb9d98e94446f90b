// Hunts for crashes, leaks and answers other than -1 and 0 in the scene
// commands, every class of the table. Each input is a run of command
// records against one small scene of every node kind the families serve
// (input and wrapper nodes among them): a byte picks the command, one the
// node (or none), the rest are its arguments. Records that carry a border
// side, a background, a cell or a target image node make a fresh one, so
// ownership is exercised too. The tree edits move and delete spare nodes
// of their own, never the scene's, whose pointers the run keeps.
#include "lumengine/graphics/source/Cy_Gradient.h"
#include "lumengine/graphics/source/Cy_HatchPattern.h"
#include "lumengine/scenegraph/Cy_SGCanvasNode.h"
#include "lumengine/scenegraph/Cy_SGCommands.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/scenegraph/Cy_SGControlNode.h"
#include "lumengine/scenegraph/Cy_SGInputNode.h"
#include "lumengine/scenegraph/Cy_SGLeafNodes.h"
#include "lumengine/scenegraph/Cy_SGWrapperNode.h"
#include "lumengine/scenegraph/Cy_SGImageFrameCommand.h"
#include "lumengine/scenegraph/Cy_SceneGraph.h"
#include "lumengine/text/Cy_InputDrawInfo.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace lumrt;

namespace {

struct Reader {
    const uint8_t* data;
    size_t size;
    // Past the end every read gives 0 and moves nothing, so a record cut short still runs to its
    // end on zero arguments instead of reading outside the input.
    uint8_t Byte() { return size ? (--size, *data++) : 0; }
    // The byte is taken as signed, so arguments run from -128 to 127: 0xFF gives -1 and 0x80 gives
    // -128. Small negative indexes and sizes come up often this way.
    int32_t Small() { return int32_t(int8_t(Byte())); }
    int32_t Int32()
    {
        // Built high byte first in an unsigned value, where the shift cannot overflow: the bytes
        // 0, 0, 1, 2 give 258, and four bytes of 0xFF give -1.
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = v << 8 | Byte();
        return int32_t(v);
    }
};

// The scene's nodes and the spares the tree edits work on.
struct Scene {
    Cy_SceneGraph* graph;
    // Borrowed from the entry point's array and indexed for the whole run, so no command may free
    // one of these nodes.
    Cy_SGNode* const* nodes;
    int count;
    // Holds each spare that is still alive, linked or not. A deleted one has to leave the list at
    // once, since later picks and the final cleanup read through these pointers.
    std::vector<Cy_SGNode*> spares;
    Cy_SGNode* Any(Reader& in)
    {
        // One value more than there are nodes stands for no node. With 10 scene nodes and 2 spares
        // the modulus is 13: 0 to 9 pick a scene node, 10 and 11 a spare, 12 gives null.
        const size_t pick = in.Byte() % (size_t(count) + spares.size() + 1);
        if (pick < size_t(count))
            return nodes[pick];
        return pick - size_t(count) < spares.size() ? spares[pick - size_t(count)] : nullptr;
    }
    Cy_SGNode* Spare(Reader& in)
    {
        // An empty list gets its first spare without using up a byte, because the test stops
        // early; otherwise about one byte in four adds another. This also keeps the modulus below
        // from being zero.
        if (spares.empty() || (in.Byte() & 3) == 0)
            spares.push_back(new Cy_SGNode);
        // Picks among all spares, so the one just made is not necessarily returned. An older one
        // may already be linked somewhere, which lets the edits meet nodes that have a parent.
        return spares[in.Byte() % spares.size()];
    }
};

// The parent a tree edit takes for n: the root for none, none for a node
// without children.
Cy_SGNode* EditTarget(Cy_SceneGraph* g, Cy_SGNode* n)
{
    return !n ? g->GetRoot() : n->IsContainer() ? n : nullptr;
}

// Tree edits, z order, geometry and the window-level commands.
int RunTree(Scene& s, Cy_SGNode* n, Reader& in, int32_t a, int32_t b, int32_t c, int32_t d)
{
    Cy_SceneGraph* g = s.graph;
    // A second selector byte, read after the four arguments. Here n is a scene node or null, never
    // a spare, so spares are only ever handed over as the child or sibling of an edit.
    switch (in.Byte() % 16) {
    case 0: return Cy_SGCMD_AddNode::ExecuteCommand(g, n, s.Spare(in));
    case 1: return Cy_SGCMD_InsertNode::ExecuteCommand(g, n, s.Spare(in), s.Any(in));
    case 2: return Cy_SGCMD_UnlinkNode::ExecuteCommand(g, n, s.Spare(in));
    case 3: {
        Cy_SGNode* spare = s.Spare(in);
        Cy_SGNode* target = EditTarget(g, n);
        // Worked out before the call, because afterwards the spare may be gone and its parent
        // can't be asked. It has to match the cases in which the command really deletes: a wrong
        // true would forget a live spare, a wrong false would leave a dangling pointer in the
        // list.
        const bool goes = target && (spare->GetParent() == target || spare->GetParent() == g->GetUnlinkedPool());
        const int result = Cy_SGCMD_DelNode::ExecuteCommand(g, n, spare);
        // Only the pointer's value is compared here; the node itself is not touched any more.
        if (goes)
            std::erase(s.spares, spare);
        return result;
    }
    case 4: return Cy_SGCMD_BringToFront::ExecuteCommand(g, n, s.Any(in));
    case 5: return Cy_SGCMD_BringToPrev::ExecuteCommand(g, n, s.Any(in));
    case 6: return Cy_SGCMD_SendToBack::ExecuteCommand(g, n, s.Any(in));
    case 7: return Cy_SGCMD_SendToNext::ExecuteCommand(g, n, s.Any(in));
    case 8: return Cy_SGCMD_MoveToPrev::ExecuteCommand(g, n, s.Any(in), s.Any(in));
    case 9: return Cy_SGCMD_MoveToNext::ExecuteCommand(g, n, s.Any(in), s.Any(in));
    case 10: return Cy_SGCMD_SetZIndex::ExecuteCommand(g, n, s.Any(in), a);
    case 11: return Cy_SGCMD_SetArea::ExecuteCommand(g, n, {a, b, c, d});
    case 12: return Cy_SGCMD_SetPosition::ExecuteCommand(g, n, a, b);
    case 13: return Cy_SGCMD_SetSize::ExecuteCommand(g, n, a, b);
    // Both commands run, and joining the results with OR keeps them in the accepted pair: 0 and 0
    // give 0, and a -1 from either gives -1.
    case 14: return Cy_SGCMD_RefreshDirtyRect::ExecuteCommand(g) | Cy_SGCMD_Refresh::ExecuteCommand(g, {a, b, c, d});
    // Only selector 15 lands here. The results are joined with AND, so -1 from all gives -1; the
    // last one is shifted down by one first, which turns a 0 into -1 and a 1 into 0.
    default:
        // Without a window these have nothing to draw into.
        return Cy_SGCMD_ResizeWindowImageBitmap::ExecuteCommand(nullptr, g, a, b) &
               Cy_SGCMD_DrawWindowImageBitmap::ExecuteCommand(nullptr, {a, b, c, d}) &
               Cy_SGCMD_GetWindowBitmap::ExecuteCommand(nullptr) & (Cy_SGCMD_DestroyWindow::ExecuteCommand(nullptr) - 1);
    }
}

// The records, frames, draw records and captures the first families leave.
int RunMore(Scene& s, Cy_SGNode* n, Reader& in, int32_t a, int32_t b, int32_t c, int32_t d)
{
    Cy_SceneGraph* g = s.graph;
    // Selectors 0 to 8 have their own case and 9 falls to the default. Objects passed as raw
    // pointers and not looked at again belong to the command from then on, whether it succeeds or
    // not; a refusal that drops one shows up as a leak.
    switch (in.Byte() % 10) {
    case 0: {
        auto* gradient = new Cy_Gradient;
        // The mask keeps the peg's position within 0 to 1, also for negative arguments: -1 becomes
        // 127 and so 1.0, -128 becomes 0.
        gradient->AddPeg(double(a & 127) / 127, Cy_Colorref::FromPixel(uint32_t(b)));
        return Cy_SGCMD_SetBackGroundGradation::ExecuteCommand(g, n, gradient);
    }
    case 1: {
        auto* hatch = new Cy_HatchPattern;
        hatch->style = a;
        return Cy_SGCMD_SetBackGroundHatchPattern::ExecuteCommand(g, n, hatch);
    }
    case 2: {
        auto* side = new tagCY_SG_BORDER_EACHSIDE_INFO;
        // Masking turns signed arguments into small non-negative ones: -1 gives a width of 15 and
        // a style of 7.
        side->width = a & 15;
        side->style = b & 7;
        switch (c & 3) {
        case 0: return Cy_SGCMD_SetLeftBorder::ExecuteCommand(g, n, side);
        case 1: return Cy_SGCMD_SetTopBorder::ExecuteCommand(g, n, side);
        case 2: return Cy_SGCMD_SetRightBorder::ExecuteCommand(g, n, side);
        default: return Cy_SGCMD_SetBottomBorder::ExecuteCommand(g, n, side);
        }
    }
    case 3: return Cy_SGCMD_SetDotVisible::ExecuteCommand(g, n, a) | Cy_SGCMD_SetDotStyle::ExecuteCommand(g, n, b);
    case 4: return Cy_SGCMD_SetCellRowSize::ExecuteCommand(g, n, a, b, c) |
                   Cy_SGCMD_SetCellColSize::ExecuteCommand(g, n, a, b, d);
    case 5: {
        Cy_ObjectPtrT<Cy_ImageObject> picture(new Cy_ImageObject);
        // Only the first four bytes are set; the other twelve are zero.
        const unsigned char pixels[2 * 2 * 4] = {1, 2, 3, 4};
        picture->LoadFromPixels(pixels, 2, 2, 1);
        return Cy_SGCMD_SetBackGroundImage::ExecuteCommand(g, n, (a & 1) ? picture.Get() : nullptr, uint32_t(b), c,
                                                           d, a, b);
    }
    // The cast gives null when there is no node or it is of another kind, so this command mostly
    // sees a null node.
    case 6: return Cy_SGCMD_SetCurrentImageFrameIdx::ExecuteCommand(g, dynamic_cast<Cy_SGImageNode*>(n), a, b);
    case 7: {
        // Lives on the stack for this one call, so nothing may keep its address afterwards.
        Cy_InputDrawInfo info;
        info.caretVisible = a & 1;
        const int took = Cy_SGCMD_SetInputDrawInfo::ExecuteCommand(n, (b & 1) ? &info : nullptr, a & 1);
        // A positive answer is a valid one for this command but not for the caller's check, so it
        // is folded to 0. Negative answers pass unchanged, and any but -1 still aborts.
        return took > 0 ? 0 : took;
    }
    case 8: {
        auto* target = new Cy_SGImageNode;
        const int result = Cy_SGCMD_SaveToImageObject::ExecuteCommand(g, n, target);
        // A target that found a parent belongs to the tree; one without is still ours and would
        // leak. The result is stored first because this test has to follow the call.
        if (!target->GetParent())
            target->Destroy();
        return result;
    }
    default:
        // A folder that is not there: encoded, and the write fails.
        return Cy_SGCMD_SaveToImageFile::SaveFor(nullptr, n, Cy_XString(u"/nonexistent-lum-fuzz/x.png"),
                                                 (a & 1) ? CY_IMAGETYPE_PNG : CY_IMAGETYPE_JPEG, b, c, d, a);
    }
}

int RunOne(Scene& s, Cy_SGNode* n, Reader& in)
{
    Cy_SceneGraph* g = s.graph;
    // Read before the selector, so each record has the same layout: node, four arguments, command,
    // then whatever extra bytes the command takes. If the input ends after the node byte, all are
    // 0 and the record becomes SetVisible with 0.
    const int32_t a = in.Small(), b = in.Small(), c = in.Small(), d = in.Small();
    switch (in.Byte() % 57) {
    case 55: return RunTree(s, n, in, a, b, c, d);
    case 56: return RunMore(s, n, in, a, b, c, d);
    case 0: return Cy_SGCMD_SetVisible::ExecuteCommand(g, n, a);
    case 1: return Cy_SGCMD_SetEnable::ExecuteCommand(g, n, a);
    case 2: return Cy_SGCMD_SetFocus::ExecuteCommand(g, n, a);
    case 3: return Cy_SGCMD_SetScale::ExecuteCommand(g, n, a);
    case 4: return Cy_SGCMD_SetOverflowClip::ExecuteCommand(g, n, a);
    // Scroll sizes and offsets take full 32-bit values, so sums near the ends of the int range are
    // reached, which the one-byte arguments can't do.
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
    // Both selectors do the same; the extra byte, not the selector, decides between border and
    // focus border. The style is 1 or 2 here, never 0.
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
        // As the cell is made before the command can refuse the position, a refused one has no
        // parent and must be destroyed here.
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
    // Reached by selector 54 alone, as 55 and 56 are handled at the top.
    default: return Cy_SGCMD_SetImage::ExecuteCommand(g, n, nullptr);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    Cy_SceneGraph graph(nullptr, 320, 240);
    // The order is part of the input format: a record picks its node by index, so reordering or
    // inserting kinds changes what saved inputs do.
    Cy_SGNode* nodes[] = {new Cy_SGNode,          new Cy_SGContainerNode,    new Cy_SGScrollableContainerNode,
                          new Cy_SGControlNode,   new Cy_SGTableControlNode, new Cy_SGTextNode,
                          new Cy_SGImageNode,     new Cy_SGCanvasNode,       new Cy_SGInputNode,
                          new Cy_SGWrapperNode};
    constexpr int kNodes = int(sizeof nodes / sizeof nodes[0]);
    for (int i = 0; i < kNodes; ++i) {
        // Each node is 40 by 30 and steps 10 right and 5 down, so neighbours overlap: node 3
        // covers 30, 15 to 70, 45. The last ends at 130, 75, inside the 320 by 240 scene.
        nodes[i]->SetBoundRect({i * 10, i * 5, i * 10 + 40, i * 5 + 30});
        graph.GetRoot()->AddChildNode(nodes[i]);
    }
    Scene scene{&graph, nodes, kNodes, {}};
    // The cap bounds the time one input can take, however long it is. The size is tested only
    // between records.
    for (int k = 0; k < 256 && in.size > 0; ++k) {
        // With ten nodes the modulus is 11, and the value 10 means no node: a byte of 21 gives
        // null.
        const int pick = in.Byte() % (kNodes + 1);
        const int result = RunOne(scene, pick < kNodes ? nodes[pick] : nullptr, in);
        if (result != 0 && result != -1)
            abort();
    }
    // Spares never linked are the run's; the rest go with the graph.
    for (Cy_SGNode* spare : scene.spares)
        if (!spare->GetParent())
            spare->Destroy();
    // The graph is destroyed on leaving, after the loop above has asked each spare for its parent.
    // Spares in the unlinked pool count as having one, so they are left to the graph too.
    return 0;
}
