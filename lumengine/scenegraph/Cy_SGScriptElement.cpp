// The V8 element hooks and the rectangle hit test's script array.
#include "lumengine/scenegraph/Cy_SGScriptElement.h"

#include "lumengine/scenegraph/Cy_SGElement.h"
#include "lumengine/scenegraph/Cy_SGNode.h"
#include "lumengine/scenegraph/Cy_SceneGraph.h"
#include "lumengine/scenegraph/Cy_ScriptHandleSet.h"
#include "lumv8base/script/Cy_ScriptEngine.h"

#include <vector>

namespace lumrt {

namespace {

Cy_ScriptHandleSet& Elements()
{
    // Never destroyed: nodes may still be disposed at process exit.
    static Cy_ScriptHandleSet* set = new Cy_ScriptHandleSet;
    return *set;
}

// Equal addresses settle it first, which needs no isolate and also covers two nulls. Different
// pointers can still hold one object, but only pointers the set knows are looked up; for others,
// or without an isolate, the answer is 0.
int SameObject(const Cy_SGElement* a, const Cy_SGElement* b)
{
    if (a == b)
        return 1;
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!isolate || !Elements().Holds(a) || !Elements().Holds(b))
        return 0;
    v8::HandleScope scope(isolate);
    return Elements().Get(a)->StrictEquals(Elements().Get(b)) ? 1 : 0;
}

void DisposeElement(Cy_SGElement* element)
{
    Elements().Release(element);  // a pointer of no handle is only forgotten
}

}  // namespace

void CySGInstallV8ElementHooks()
{
    CySGSetElementHooks(Cy_SGElementHooks{SameObject, DisposeElement});
}

Cy_SGElement* CySGMakeElement(v8::Local<v8::Value> value)
{
    return static_cast<Cy_SGElement*>(Elements().Make(value));
}

v8::Local<v8::Value> CySGElementValue(const Cy_SGElement* element)
{
    return Elements().Get(element);
}

// There are three outcomes: an array of the hit nodes' script objects, null when HitTestNodes
// reports no hit, and an empty handle without an isolate, without a context or when filling the
// array fails.
v8::Local<v8::Value> Cy_SceneGraph::HitTest(Cy_SGNode* node, const Cy_Rect& rect, int partial)
{
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!isolate)
        return {};
    std::vector<Cy_SGNode*> hits;
    if (!HitTestNodes(node, rect, partial, hits))
        return v8::Null(isolate);
    // Handles made in the loop go with this scope; only the array is passed on to the caller's.
    v8::EscapableHandleScope scope(isolate);
    v8::Local<v8::Context> context = isolate->GetCurrentContext();
    v8::Local<v8::Array> array = v8::Array::New(isolate, int(hits.size()));
    if (context.IsEmpty())
        return {};
    for (size_t i = 0; i < hits.size(); ++i) {
        // A hit without a script object becomes null, so that array index and hit index stay
        // equal.
        v8::Local<v8::Value> element = CySGElementValue(hits[i]->GetElement());
        if (element.IsEmpty())
            element = v8::Null(isolate);
        if (array->Set(context, uint32_t(i), element).IsNothing())
            return {};
    }
    return scope.Escape(array);
}

}  // namespace lumrt
