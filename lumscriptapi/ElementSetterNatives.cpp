// The element-handle property setters: geometry, visibility, order,
// content and style of a node, and the editing state of input nodes.
//
// Every setter finds the node by argument 0 and gives undefined whatever
// happens; it does nothing for an unregistered handle and, unless said
// otherwise, for a node bound to no window. What must show at once (input
// contexts, canvas geometry, the window's focus record) changes here on
// the script thread; the rest travels as a command queued to the
// pre-render thread, naming the node's window, in the order posted.
// Records and gradients built here belong to the command once posted.
#include "lumscriptapi/Conventions/Cy_NativeResults.h"
#include "lumscriptapi/Conventions/Cy_NativeTargets.h"
#include "lumscriptapi/Entry/Cy_NativeFamilies.h"
#include "lumscriptapi/Entry/Cy_NativePost.h"
#include "lumscriptapi/Keywords/Cy_Keywords.h"

#include "lumengine/graphics/painter/Cy_Brush.h"
#include "lumengine/graphics/source/Cy_Gradient.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/scenegraph/Cy_SGCanvasNode.h"
#include "lumengine/scenegraph/Cy_SGCommands.h"
#include "lumengine/scenegraph/Cy_SGControlNode.h"
#include "lumengine/scenegraph/Cy_SGInputNode.h"
#include "lumengine/scenegraph/Cy_SGLeafNodes.h"
#include "lumengine/scenegraph/Cy_SGWrapperNode.h"
#include "lumengine/scenegraph/Cy_SGServices.h"
#include "lumengine/window/Cy_Window.h"

#include <new>

namespace lumrt {

namespace {

// The node of argument 0 when it is bound to a window.
Cy_SGNode* Bound(const Cy_NativeArgs& args)
{
    return CyFindBoundElementNode(CyArgInt(args, 0));
}

Cy_SGInputNode* AsInput(Cy_SGNode* node)
{
    return node && node->GetKind() == NODE_INPUT ? static_cast<Cy_SGInputNode*>(node) : nullptr;
}

// A command of one integer argument on a bound node.
template <class Command>
void IntSetter(const Cy_NativeArgs& args)
{
    if (Cy_SGNode* node = Bound(args))
        CyPostNodeCommand<Command>(node, CyArgInt(args, 1));
}

template <class Command>
void FlagSetter(const Cy_NativeArgs& args)
{
    if (Cy_SGNode* node = Bound(args))
        CyPostNodeCommand<Command>(node, CyArgFlag(args, 1) ? 1 : 0);
}

// A z-order move within the node's parent. The parent is read when the
// move runs on the pre-render thread, the one thread that changes
// parents: read on the script thread it would be the parent before the
// appends still queued, and a move right after an append would act on
// the wrong list.
class Cy_SGCMD_ZOrderInParent : public Cy_SGNodeCommand {
public:
    Cy_SGCMD_ZOrderInParent(Cy_SceneGraph* graph, Cy_SGNode* node, Cy_SGZMove move, Cy_SGNode* reference, int32_t z)
        : Cy_SGNodeCommand(graph, node), m_move(move), m_reference(reference), m_z(z)
    {
    }
    int Execute() override
    {
        Cy_SGNode* parent = m_node->GetParent();
        return Finish(parent ? CySGExecuteZOrder(m_graph, parent, m_move, m_node, m_reference, m_z) : -1);
    }

private:
    Cy_SGZMove m_move;
    Cy_SGNode* m_reference;
    int32_t m_z;
};

void ZOrder(const Cy_NativeArgs& args, Cy_SGZMove move)
{
    if (Cy_SGNode* node = Bound(args))
        CyPostNodeCommand<Cy_SGCMD_ZOrderInParent>(node, move, nullptr, 0);
}

void ZOrderBeside(const Cy_NativeArgs& args, Cy_SGZMove move)
{
    Cy_SGNode* node = Bound(args);
    Cy_SGNode* other = node ? CyFindElementNode(CyArgInt(args, 1)) : nullptr;
    if (node && other)
        CyPostNodeCommand<Cy_SGCMD_ZOrderInParent>(node, move, other, 0);
}

int32_t NonNegative(int32_t value)
{
    return value < 0 ? 0 : value;
}

Cy_ImageObject* CachedImage(const Cy_XString& url)
{
    Cy_PlatformGlobal* global = CyGetPlatformGlobal();
    return global ? global->GetImageObject(url) : nullptr;
}

// Line breaks become spaces: CR LF first, then a lone CR, then a lone LF.
Cy_XString FlattenBreaks(Cy_XString text)
{
    text.Replace(u"\r\n", u" ");
    text.Replace(u"\r", u" ");
    text.Replace(u"\n", u" ");
    return text;
}

Cy_VGFontInfo ReadFont(const Cy_NativeArgs& args)
{
    Cy_VGFontInfo font;
    font.face = CyArgText(args, 1);
    const int32_t size = CyArgInt(args, 2);
    font.height = size > 0 ? Cy_VGFontInfo::GetFontHeight(size) : size;
    const uint32_t bits[] = {Cy_VGFontInfo::kBold, Cy_VGFontInfo::kItalic, Cy_VGFontInfo::kUnderline,
                             Cy_VGFontInfo::kStrikeOut, Cy_VGFontInfo::kSmooth};
    for (int i = 0; i < 5; ++i)
        if (CyArgFlag(args, 3 + i))
            font.flags |= bits[i];
    return font;
}

uint32_t WordWrapMode(const Cy_XString& mode)
{
    if (CyWcsICmp(mode.GetString(), u"word") == 0 || CyWcsICmp(mode.GetString(), u"char") == 0)
        return 32;
    return CyWcsICmp(mode.GetString(), u"english") == 0 ? 64 : 0;
}

// A border side: style and width, the first line a plain solid pen of the
// colour, the second line's colour when given.
tagCY_SG_BORDER_EACHSIDE_INFO* NewLineRecord(const Cy_NativeArgs& args, int32_t style, uint32_t width)
{
    auto* record = new (std::nothrow) tagCY_SG_BORDER_EACHSIDE_INFO;
    if (!record)
        return nullptr;
    record->style = style;
    record->width = static_cast<int32_t>(width);
    record->outerPen = Cy_Pen(CyArgColor(args, 3));
    CySGRebuildPenDashes(record->outerPen);
    if (args.Length() > 4)
        record->innerPen.colour = CyArgColor(args, 4);
    return record;
}

template <class Command>
void BorderSetter(const Cy_NativeArgs& args)
{
    Cy_SGNode* node = Bound(args);
    if (!node)
        return;
    const int32_t style = CyKeywordCode(g_BorderStyleKeywords, CyArgText(args, 1));
    const uint32_t width = CyArgUint(args, 2);
    tagCY_SG_BORDER_EACHSIDE_INFO* record = style == 0 || width == 0 ? nullptr : NewLineRecord(args, style, width);
    CyPostNodeCommand<Command>(node, record);
}

struct CursorName {
    const char16_t* name;
    int32_t id;
};

const CursorName kCursors[] = {
    {u"auto", 32512},        {u"default", 32512},     {u"arrow", 104},         {u"pointer", 32649},
    {u"hand", 32649},        {u"crosshair", 32515},   {u"text", 32513},        {u"wait", 32514},
    {u"arrowwait", 32650},   {u"help", 32651},        {u"copy", 105},          {u"move", 32646},
    {u"no", 106},            {u"e-resize", 32644},    {u"w-resize", 32644},    {u"n-resize", 32645},
    {u"s-resize", 32645},    {u"ne-resize", 32643},   {u"sw-resize", 32643},   {u"nw-resize", 32642},
    {u"se-resize", 32642},   {u"none", 0},            {u"col-resize", 121},    {u"colr-resize", 122},
    {u"coll-resize", 123},   {u"row-resize", 124},    {u"rowt-resize", 125},   {u"rowb-resize", 126},
};

// The cursor id of a name: first match without case; an input node's
// "auto" is the I-beam.
int32_t CyCursorId(const Cy_XString& name, bool input)
{
    for (const CursorName& row : kCursors)
        if (CyWcsICmp(name.GetString(), row.name) == 0)
            return input && row.id == 32512 && CyWcsICmp(row.name, u"auto") == 0 ? 32513 : row.id;
    return 32512;
}

}  // namespace

void CyNative_setElementHandleArea(const Cy_NativeArgs& args)
{
    Cy_SGNode* node = Bound(args);
    if (!node)
        return;
    const int32_t left = CyArgInt(args, 1);
    const int32_t top = CyArgInt(args, 2);
    const int32_t width = CyArgInt(args, 3);
    const int32_t height = CyArgInt(args, 4);
    // Unlike creation, negative sizes swap the edges.
    const Cy_Rect area = CySGNormalize(
        {left, top, static_cast<int32_t>(static_cast<uint32_t>(left) + static_cast<uint32_t>(width)),
         static_cast<int32_t>(static_cast<uint32_t>(top) + static_cast<uint32_t>(height))});
    if (node->GetKind() == NODE_CANVAS) {
        static_cast<Cy_SGCanvasNode*>(node)->Resize(width, height);
        Cy_SGCMD_SetArea::ExecuteCommand(CyNodeGraph(node), node, area);
        return;
    }
    CyPostNodeCommand<Cy_SGCMD_SetArea>(node, area);
}

void CyNative_setElementHandlePosition(const Cy_NativeArgs& args)
{
    Cy_SGNode* node = Bound(args);
    if (!node)
        return;
    const int32_t x = CyArgInt(args, 1);
    const int32_t y = CyArgInt(args, 2);
    if (node->GetKind() == NODE_CANVAS) {
        Cy_SGCMD_SetPosition::ExecuteCommand(CyNodeGraph(node), node, x, y);
        return;
    }
    // A hosted control moves its own window at once; its node follows in
    // the queue.
    if (node->GetKind() == NODE_WRAPPER)
        static_cast<Cy_SGWrapperNode*>(node)->Wrapper().SetPosition(x, y);
    CyPostNodeCommand<Cy_SGCMD_SetPosition>(node, x, y);
}

void CyNative_setElementHandleSize(const Cy_NativeArgs& args)
{
    Cy_SGNode* node = Bound(args);
    if (!node)
        return;
    const int32_t rawWidth = CyArgInt(args, 1);
    const int32_t rawHeight = CyArgInt(args, 2);
    const int32_t width = NonNegative(rawWidth);
    const int32_t height = NonNegative(rawHeight);
    if (node->GetKind() == NODE_CANVAS) {
        // The canvas buffer takes the values as passed.
        static_cast<Cy_SGCanvasNode*>(node)->Resize(rawWidth, rawHeight);
        Cy_SGCMD_SetSize::ExecuteCommand(CyNodeGraph(node), node, width, height);
        return;
    }
    if (Cy_SGInputNode* input = AsInput(node))
        input->Context().SetClientRect(width, height);
    CyPostNodeCommand<Cy_SGCMD_SetSize>(node, width, height);
    // The hosted control's window is placed from the node's new size, so
    // its update queues behind the size.
    if (node->GetKind() == NODE_WRAPPER)
        CyPostNodeCommand<Cy_SGCMD_UpdateWrapperPosition>(node);
}

void CyNative_setElementHandleVisible(const Cy_NativeArgs& args)
{
    FlagSetter<Cy_SGCMD_SetVisible>(args);
}

void CyNative_setElementHandleFocus(const Cy_NativeArgs& args)
{
    Cy_SGNode* node = Bound(args);
    if (!node)
        return;
    Cy_Window* window = node->GetWindow();
    if (Cy_SGElement* last = window->GetLastFocusedElement())
        if (Cy_SGInputNode* before = AsInput(window->scene.GetNodeFromElement(last)))
            before->Context().KillFocus();
    if (Cy_SGInputNode* input = AsInput(node))
        input->Context().SetFocus();
    window->SetLastFocusedElement(CyArgInt(args, 0));
    CyPostNodeCommand<Cy_SGCMD_SetFocus>(node, 1);
}

void CyNative_setInputElementHandleBlur(const Cy_NativeArgs& args)
{
    Cy_SGNode* node = Bound(args);
    if (!node)
        return;
    if (Cy_SGInputNode* input = AsInput(node))
        input->Context().KillFocus();
    node->GetWindow()->SetLastFocusedElement(0);
    CyPostNodeCommand<Cy_SGCMD_SetFocus>(node, 0);
}

void CyNative_setElementHandleEnable(const Cy_NativeArgs& args)
{
    Cy_SGNode* node = Bound(args);
    if (!node)
        return;
    const int flag = CyArgFlag(args, 1) ? 1 : 0;
    if (Cy_SGInputNode* input = AsInput(node))
        input->Context().SetEnable(flag);
    CyPostNodeCommand<Cy_SGCMD_SetEnable>(node, flag);
}

// Read-only reaches the input context at once; the scene graph has no
// read-only command of its own, the context decides.
void CyNative_setElementHandleReadOnly(const Cy_NativeArgs& args)
{
    if (Cy_SGInputNode* input = AsInput(Bound(args))) {
        const int flag = CyArgFlag(args, 1) ? 1 : 0;
        input->Context().SetReadOnly(flag);
        input->readOnly = flag;
    }
}

void CyNative_setElementHandleBringToFront(const Cy_NativeArgs& args)
{
    ZOrder(args, Cy_SGZMove::BringToFront);
}

void CyNative_setElementHandleBringToPrev(const Cy_NativeArgs& args)
{
    ZOrder(args, Cy_SGZMove::BringToPrev);
}

void CyNative_setElementHandleSendToBack(const Cy_NativeArgs& args)
{
    ZOrder(args, Cy_SGZMove::SendToBack);
}

void CyNative_setElementHandleSendToNext(const Cy_NativeArgs& args)
{
    ZOrder(args, Cy_SGZMove::SendToNext);
}

void CyNative_setElementHandleMoveToPrev(const Cy_NativeArgs& args)
{
    ZOrderBeside(args, Cy_SGZMove::MoveToPrev);
}

void CyNative_setElementHandleMoveToNext(const Cy_NativeArgs& args)
{
    ZOrderBeside(args, Cy_SGZMove::MoveToNext);
}

// Posted for a node bound to no window as well (the queue refuses it).
void CyNative_setElementHandleZindex(const Cy_NativeArgs& args)
{
    if (Cy_SGNode* node = CyFindElementNode(CyArgInt(args, 0)))
        CyPostNodeCommand<Cy_SGCMD_ZOrderInParent>(node, Cy_SGZMove::SetZIndex, nullptr, CyArgInt(args, 1));
}

void CyNative_setElementHandleToolTip(const Cy_NativeArgs& args)
{
    Cy_SGNode* node = CyFindElementNode(CyArgInt(args, 0));
    if (!node)
        return;
    const int32_t type = args.Length() > 2 ? CyKeywordCode(g_TooltipKindKeywords, CyArgText(args, 2)) : 0;
    CyPostNodeCommand<Cy_SGCMD_SetToolTip>(node, CyArgText(args, 1), type);
}

void CyNative_setElementHandleImageUrl(const Cy_NativeArgs& args)
{
    Cy_SGNode* node = Bound(args);
    if (!node || !CyGetPlatformGlobal())
        return;
    CyPostNodeCommand<Cy_SGCMD_SetImage>(node, CachedImage(CyArgText(args, 1)));
}

// Both nodes must be image nodes; the target shares the source's picture
// at once.
void CyNative_setElementHandleImageObject(const Cy_NativeArgs& args)
{
    Cy_SGNode* target = Bound(args);
    Cy_SGNode* source = target ? CyFindElementNode(CyArgInt(args, 1)) : nullptr;
    if (!source || target->GetKind() != NODE_IMAGE || source->GetKind() != NODE_IMAGE)
        return;
    Cy_SGCMD_SetImage::ExecuteCommand(CyNodeGraph(target), target, static_cast<Cy_SGImageNode*>(source)->GetImage());
}

void CyNative_setElementHandleText(const Cy_NativeArgs& args)
{
    Cy_SGNode* node = Bound(args);
    if (!node)
        return;
    Cy_XString text = CyArgText(args, 1);
    if (args.Length() > 2 && !CyArgFlag(args, 2))
        text = FlattenBreaks(text);
    CyPostNodeCommand<Cy_SGCMD_SetText>(node, text, 0);
}

void CyNative_setElementHandleDecorateText(const Cy_NativeArgs& args)
{
    if (Cy_SGNode* node = Bound(args))
        CyPostNodeCommand<Cy_SGCMD_SetText>(node, CyArgText(args, 1), 1);
}

void CyNative_getElementHandleValue(const Cy_NativeArgs& args)
{
    Cy_SGInputNode* input = AsInput(CyFindElementNode(CyArgInt(args, 0)));
    if (!input) {
        CyResultEmptyText(args);
        return;
    }
    const Cy_XString value = input->Context().GetValue();
    CyResultText(args, value);
}

void CyNative_setElementHandleValue(const Cy_NativeArgs& args)
{
    Cy_SGInputNode* input = AsInput(Bound(args));
    if (!input)
        return;
    v8::Local<v8::Value> given = args[1];
    const Cy_XString text = given->IsUndefined() || given->IsNull() ? Cy_XString() : CyArgText(args, 1);
    input->Context().SetValue(text, args[2]->IsTrue() ? 1 : 0);
}

void CyNative_setElementHandleAlign(const Cy_NativeArgs& args)
{
    Cy_SGNode* node = Bound(args);
    if (!node)
        return;
    const auto align = static_cast<uint32_t>(CyKeywordCode(g_HorizontalAlignKeywords, CyArgText(args, 1)) +
                                             CyKeywordCode(g_VerticalAlignKeywords, CyArgText(args, 2)));
    if (Cy_SGInputNode* input = AsInput(node))
        input->Context().SetTextAlign(align);
    CyPostNodeCommand<Cy_SGCMD_SetAlign>(node, align);
}

void CyNative_setElementHandleColor(const Cy_NativeArgs& args)
{
    Cy_SGNode* node = Bound(args);
    if (!node)
        return;
    const Cy_Colorref colour = CyArgColor(args, 1);
    if (Cy_SGInputNode* input = AsInput(node))
        input->Context().SetTextColor(colour);
    CyPostNodeCommand<Cy_SGCMD_SetColor>(node, colour);
}

void CyNative_setElementHandleFont(const Cy_NativeArgs& args)
{
    Cy_SGNode* node = Bound(args);
    if (!node)
        return;
    const Cy_VGFontInfo font = ReadFont(args);
    if (Cy_SGInputNode* input = AsInput(node))
        input->Context().SetFontInfo(font);
    CyPostNodeCommand<Cy_SGCMD_SetFont>(node, font);
}

void CyNative_setElementHandleLineSpace(const Cy_NativeArgs& args)
{
    Cy_SGNode* node = Bound(args);
    if (!node)
        return;
    const int32_t spacing = CyArgInt(args, 1);
    if (Cy_SGInputNode* input = AsInput(node))
        input->Context().SetLineSpace(spacing);
    CyPostNodeCommand<Cy_SGCMD_SetLineSpacing>(node, spacing);
}

void CyNative_setElementHandleWordWrap(const Cy_NativeArgs& args)
{
    Cy_SGNode* node = Bound(args);
    if (!node)
        return;
    const uint32_t mode = WordWrapMode(CyArgText(args, 1));
    if (Cy_SGInputNode* input = AsInput(node))
        input->Context().SetWordWrap(mode);
    CyPostNodeCommand<Cy_SGCMD_SetWordWrap>(node, mode);
}

void CyNative_setElementHandleTabIndentSize(const Cy_NativeArgs& args)
{
    Cy_SGInputNode* input = AsInput(Bound(args));
    const int32_t size = CyArgInt(args, 1);
    if (input && size > 0)
        input->Context().SetTabSize(size);
}

void CyNative_setElementHandleBackgroundColor(const Cy_NativeArgs& args)
{
    if (Cy_SGNode* node = Bound(args))
        CyPostNodeCommand<Cy_SGCMD_SetBackGroundColor>(node, CyArgColor(args, 1));
}

void CyNative_setElementHandleBackgroundGradation(const Cy_NativeArgs& args)
{
    Cy_SGNode* node = Bound(args);
    if (!node)
        return;
    const int32_t kind = CyKeywordCode(g_GradationKindKeywords, CyArgText(args, 1));
    Cy_Gradient* gradient = kind ? new (std::nothrow) Cy_Gradient : nullptr;
    if (gradient) {
        gradient->type = kind;
        gradient->startXPercent = static_cast<float>(CyArgNumber(args, 2));
        gradient->startYPercent = static_cast<float>(CyArgNumber(args, 3));
        gradient->startColour = CyArgColor(args, 4);
        gradient->endXPercent = static_cast<float>(CyArgNumber(args, 5));
        gradient->endYPercent = static_cast<float>(CyArgNumber(args, 6));
        gradient->endColour = CyArgColor(args, 7);
        if (v8::Local<v8::Array> pegs = CyArgArray(args, 8); !pegs.IsEmpty()) {
            v8::Local<v8::Context> context = args.GetIsolate()->GetCurrentContext();
            for (uint32_t i = 0; i + 1 < pegs->Length(); i += 2) {
                v8::Local<v8::Value> at;
                v8::Local<v8::Value> colour;
                if (!pegs->Get(context, i).ToLocal(&at) || !pegs->Get(context, i + 1).ToLocal(&colour))
                    break;
                const uint32_t position = at->Uint32Value(context).FromMaybe(0);
                gradient->AddPeg(position / 100.0, CyScriptColor(colour->Uint32Value(context).FromMaybe(0)));
            }
        }
    } else if (kind) {
        return;  // no memory: nothing posted
    }
    CyPostNodeCommand<Cy_SGCMD_SetBackGroundGradation>(node, gradient);
}

void CyNative_setElementHandleBackgroundImage(const Cy_NativeArgs& args)
{
    Cy_SGNode* node = Bound(args);
    if (!node)
        return;
    const Cy_XString url = CyArgText(args, 1);
    if (url.IsEmpty()) {
        CyPostNodeCommand<Cy_SGCMD_SetBackGroundImage>(node, nullptr, 0u, 0, 0, 0, 0);
        return;
    }
    const uint32_t p1 = CyArgUint(args, 3);
    const uint32_t p2 = CyArgUint(args, 4);
    const uint32_t p3 = CyArgUint(args, 5);
    const uint32_t p4 = CyArgUint(args, 6);
    const auto mode = static_cast<uint32_t>(CyImageRepeatCode(CyArgText(args, 2), p3, p4));
    CyPostNodeCommand<Cy_SGCMD_SetBackGroundImage>(node, CachedImage(url), mode, static_cast<int32_t>(p1),
                                         static_cast<int32_t>(p2), static_cast<int32_t>(p3),
                                         static_cast<int32_t>(p4));
}

void CyNative_setElementHandleBordertype(const Cy_NativeArgs& args)
{
    Cy_SGNode* node = Bound(args);
    if (!node)
        return;
    const auto type = static_cast<uint32_t>(CyKeywordCode(g_BorderCornerKeywords, CyArgText(args, 1)));
    uint32_t corners = 0;
    for (int i = 0; i < 4; ++i)
        if (CyArgIsTrue(args, 4 + i))
            corners |= 1u << i;
    CyPostNodeCommand<Cy_SGCMD_SetBorderType>(node, type, corners, CyArgUint(args, 2), CyArgUint(args, 3));
}

void CyNative_setElementHandleBorder(const Cy_NativeArgs& args)
{
    BorderSetter<Cy_SGCMD_SetBorder>(args);
}

void CyNative_setElementHandleBorderLeft(const Cy_NativeArgs& args)
{
    BorderSetter<Cy_SGCMD_SetLeftBorder>(args);
}

void CyNative_setElementHandleBorderTop(const Cy_NativeArgs& args)
{
    BorderSetter<Cy_SGCMD_SetTopBorder>(args);
}

void CyNative_setElementHandleBorderRight(const Cy_NativeArgs& args)
{
    BorderSetter<Cy_SGCMD_SetRightBorder>(args);
}

void CyNative_setElementHandleBorderBottom(const Cy_NativeArgs& args)
{
    BorderSetter<Cy_SGCMD_SetBottomBorder>(args);
}

// Always a record, even for style 0 or width 0.
void CyNative_setElementHandleFocusBorder(const Cy_NativeArgs& args)
{
    Cy_SGNode* node = Bound(args);
    if (!node)
        return;
    const int32_t style = CyKeywordCode(g_BorderStyleKeywords, CyArgText(args, 1));
    if (tagCY_SG_BORDER_EACHSIDE_INFO* record = NewLineRecord(args, style, CyArgUint(args, 2)))
        CyPostNodeCommand<Cy_SGCMD_SetFocusBorder>(node, record);
}

void CyNative_setElementHandlePadding(const Cy_NativeArgs& args)
{
    Cy_SGNode* node = Bound(args);
    if (!node)
        return;
    const int32_t p1 = CyArgInt(args, 1);
    const int32_t p2 = CyArgInt(args, 2);
    const int32_t p3 = CyArgInt(args, 3);
    const int32_t p4 = CyArgInt(args, 4);
    if (Cy_SGInputNode* input = AsInput(node))
        input->Context().SetPadding(p2, p3, p4, p1);
    CyPostNodeCommand<Cy_SGCMD_SetPadding>(node, p1, p2, p3, p4);
}

void CyNative_setElementHandleShadow(const Cy_NativeArgs& args)
{
    Cy_SGNode* node = Bound(args);
    if (!node)
        return;
    tagCY_SG_EFFECT_SHADOW_INFO* record = nullptr;
    if (CyWcsICmp(CyArgText(args, 1).GetString(), u"outer") == 0) {
        record = new (std::nothrow) tagCY_SG_EFFECT_SHADOW_INFO;
        if (!record)
            return;
        record->type = 0;
        record->colour = CyArgColor(args, 2);
        record->blur = CyArgInt(args, 3);
        record->offsetX = CyArgInt(args, 4);
        record->offsetY = CyArgInt(args, 5);
    }
    CyPostNodeCommand<Cy_SGCMD_SetShadowEffect>(node, record);
}

void CyNative_setElementHandleCursor(const Cy_NativeArgs& args)
{
    Cy_SGNode* node = Bound(args);
    if (!node)
        return;
    const int32_t id = CyCursorId(CyArgText(args, 1), node->GetKind() == NODE_INPUT);
    // An input node shows its context's cursor, which its mouse moves on
    // this thread read; the command serves the controls.
    if (Cy_SGInputNode* input = AsInput(node)) {
        input->Context().SetCursor(id);
        return;
    }
    CyPostNodeCommand<Cy_SGCMD_SetCursorType>(node, id);
}

void CyNative_setElementHandleScale(const Cy_NativeArgs& args)
{
    IntSetter<Cy_SGCMD_SetScale>(args);
}

void CyNative_setElementHandleOpacity(const Cy_NativeArgs& args)
{
    IntSetter<Cy_SGCMD_SetOpacity>(args);
}

void CyNative_setElementHandleMaxSize(const Cy_NativeArgs& args)
{
    if (Cy_SGNode* node = Bound(args))
        CyPostNodeCommand<Cy_SGCMD_SetScrollableMaxSize>(node, CyArgInt(args, 1), CyArgInt(args, 2));
}

void CyNative_setElementHandleOffset(const Cy_NativeArgs& args)
{
    if (Cy_SGNode* node = Bound(args))
        CyPostNodeCommand<Cy_SGCMD_SetScrollableOffset>(node, CyArgInt(args, 1), CyArgInt(args, 2));
}

void CyNative_setElementHandleHScrollPos(const Cy_NativeArgs& args)
{
    if (Cy_SGNode* node = Bound(args))
        CyPostNodeCommand<Cy_SGCMD_SetHScrollPos>(node, NonNegative(CyArgInt(args, 1)));
}

void CyNative_setElementHandleVScrollPos(const Cy_NativeArgs& args)
{
    if (Cy_SGNode* node = Bound(args))
        CyPostNodeCommand<Cy_SGCMD_SetVScrollPos>(node, NonNegative(CyArgInt(args, 1)));
}

void CyNative_setInputElementHandleMaxLength(const Cy_NativeArgs& args)
{
    if (Cy_SGInputNode* input = AsInput(Bound(args)))
        input->Context().SetMaxLength(CyArgInt(args, 1));
}

void CyNative_setInputElementHandleUsePassword(const Cy_NativeArgs& args)
{
    if (Cy_SGInputNode* input = AsInput(Bound(args)))
        input->Context().SetPassword(CyArgInt(args, 1));
}

void CyNative_setInputElementHandleUseIme(const Cy_NativeArgs& args)
{
    if (Cy_SGInputNode* input = AsInput(Bound(args)))
        input->Context().SetImeUse(CyArgText(args, 1), 1);
}

void CyNative_setInputElementHandleImeMode(const Cy_NativeArgs& args)
{
    if (Cy_SGInputNode* input = AsInput(Bound(args)))
        input->Context().SetImeMode(CyArgText(args, 1), 1);
}

void CyNative_setInputElementHandleSetIme(const Cy_NativeArgs& args)
{
    if (Cy_SGInputNode* input = AsInput(Bound(args)))
        input->Context().SetIme(CyArgText(args, 1), CyArgText(args, 2));
}

void CyNative_setInputElementHandleSelectBackgroundColor(const Cy_NativeArgs& args)
{
    if (Cy_SGInputNode* input = AsInput(Bound(args)))
        input->Context().SetSelectedBrush(Cy_Brush(CyArgColor(args, 1)));
}

void CyNative_setInputElementHandleSelectColor(const Cy_NativeArgs& args)
{
    if (Cy_SGInputNode* input = AsInput(Bound(args)))
        input->Context().SetSelectedTextcolor(CyArgColor(args, 1));
}

void CyNative_setInputElementHandleCaretColor(const Cy_NativeArgs& args)
{
    if (Cy_SGInputNode* input = AsInput(Bound(args)))
        input->Context().SetCaretColor(Cy_Brush(CyArgColor(args, 1)));
}

void CyNative_setInputElementHandleCompositeColor(const Cy_NativeArgs& args)
{
    if (Cy_SGInputNode* input = AsInput(Bound(args)))
        input->Context().SetCompositeTextColor(CyArgColor(args, 1));
}

}  // namespace lumrt
