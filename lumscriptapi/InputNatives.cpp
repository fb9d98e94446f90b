// The input family: caret, selection and scroll offsets of an input node,
// the size of its laid-out text, and which element of a window has the
// focus.
//
// These act at once on the script thread, which also runs the input
// context's keyboard and mouse handling, so they call the context
// directly and queue nothing. An input node here is a node of kind 4
// bound to a window; any other handle gives the row's neutral result.
#include "lumscriptapi/Conventions/Cy_NativeResults.h"
#include "lumscriptapi/Conventions/Cy_NativeTargets.h"
#include "lumscriptapi/Entry/Cy_NativeFamiliesScene.h"

#include "lumengine/scenegraph/Cy_SGInputNode.h"
#include "lumengine/scenegraph/Cy_SGScriptElement.h"
#include "lumengine/window/Cy_Window.h"

#include <algorithm>

namespace lumrt {

namespace {

Cy_InputContext* Input(const Cy_NativeArgs& args)
{
    Cy_SGNode* node = CyFindBoundElementNode(CyArgInt(args, 0));
    return node && node->GetKind() == NODE_INPUT ? &static_cast<Cy_SGInputNode*>(node)->Context() : nullptr;
}

void ResultPair(const Cy_NativeArgs& args, int32_t first, int32_t second)
{
    v8::Isolate* isolate = args.GetIsolate();
    v8::Local<v8::Value> both[] = {v8::Integer::New(isolate, first), v8::Integer::New(isolate, second)};
    args.GetReturnValue().Set(v8::Array::New(isolate, both, 2));
}

// The ordered selection, or the neutral pair.
void Selection(const Cy_NativeArgs& args, int32_t neutralEnd)
{
    Cy_InputContext* input = Input(args);
    if (!input) {
        ResultPair(args, -1, neutralEnd);
        return;
    }
    int32_t start = 0, end = 0;
    input->GetSelect(start, end);
    ResultPair(args, std::min(start, end), std::max(start, end));
}

// The script object of the focused element of the node's window, and the
// node's own (empty for none).
bool FocusObjects(const Cy_NativeArgs& args, v8::Local<v8::Value>& focused, v8::Local<v8::Value>& own)
{
    Cy_SGNode* node = CyFindBoundElementNode(CyArgInt(args, 0));
    if (!node)
        return false;
    focused = CySGElementValue(node->GetWindow()->GetLastFocusedElement());
    own = CySGElementValue(node->GetElement());
    return true;
}

}  // namespace

void CyNative_getInputElementHandleCaretPos(const Cy_NativeArgs& args)
{
    Selection(args, -1);
}

void CyNative_getInputElementHandleSelectionRange(const Cy_NativeArgs& args)
{
    Selection(args, 0);
}

void CyNative_getInputElementHandleCaretLine(const Cy_NativeArgs& args)
{
    Cy_InputContext* input = Input(args);
    CyResultInt(args, input ? input->GetCaretLine() : 1);
}

void CyNative_setInputElementHandleCaretPos(const Cy_NativeArgs& args)
{
    if (Cy_InputContext* input = Input(args))
        input->SetCaretPos(CyArgInt(args, 1));
}

void CyNative_setInputElementHandleSetSelect(const Cy_NativeArgs& args)
{
    Cy_InputContext* input = Input(args);
    if (!input || (args.Length() > 1 && args[1]->IsNull()))
        return;
    const int32_t start = CyArgInt(args, 1);
    const int32_t end = args.Length() > 2 && !args[2]->IsUndefined() ? CyArgInt(args, 2) : start;
    input->SetSelect(start, end, 0, end != start ? 1 : 0, CyArgFlag(args, 3) ? 1 : 0);
}

void CyNative_getInputElementHandleScrollLeft(const Cy_NativeArgs& args)
{
    if (Cy_InputContext* input = Input(args))
        CyResultInt(args, input->GetHScrollPos());
}

void CyNative_setInputElementHandleScrollLeft(const Cy_NativeArgs& args)
{
    if (Cy_InputContext* input = Input(args))
        input->SetHScrollPos(std::max(CyArgInt(args, 1), 0));
}

void CyNative_getInputElementHandleScrollTop(const Cy_NativeArgs& args)
{
    if (Cy_InputContext* input = Input(args))
        CyResultInt(args, input->GetVScrollPos());
}

void CyNative_setInputElementHandleScrollTop(const Cy_NativeArgs& args)
{
    if (Cy_InputContext* input = Input(args))
        input->SetVScrollPos(std::max(CyArgInt(args, 1), 0));
}

// The text's own width, not widened to the client's.
void CyNative_getInputElementHandleScrollWidth(const Cy_NativeArgs& args)
{
    if (Cy_InputContext* input = Input(args)) {
        const Cy_Rect extent = input->GetTextExtentRect();
        CyResultInt(args, int32_t(int64_t(extent.right) - extent.left));
    }
}

void CyNative_getInputElementHandleScrollHeight(const Cy_NativeArgs& args)
{
    if (Cy_InputContext* input = Input(args)) {
        const Cy_Rect extent = input->GetTextExtentRect();
        const Cy_Rect client = input->GetClientRect();
        CyResultInt(args, int32_t(std::max(int64_t(client.bottom) - client.top, int64_t(extent.bottom) - extent.top)));
    }
}

void CyNative_checkActiveElement(const Cy_NativeArgs& args)
{
    v8::Local<v8::Value> focused;
    v8::Local<v8::Value> own;
    if (!FocusObjects(args, focused, own)) {
        CyResultFlag(args, false);
        return;
    }
    if (focused.IsEmpty() || own.IsEmpty())
        CyResultFlag(args, focused.IsEmpty() && own.IsEmpty());
    else
        CyResultFlag(args, focused->StrictEquals(own));
}

void CyNative_getActiveElement(const Cy_NativeArgs& args)
{
    v8::Local<v8::Value> focused;
    v8::Local<v8::Value> own;
    if (FocusObjects(args, focused, own) && !focused.IsEmpty())
        args.GetReturnValue().Set(focused);
}

}  // namespace lumrt
