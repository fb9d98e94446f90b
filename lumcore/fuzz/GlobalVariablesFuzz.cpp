// Fuzzes the reading of global-variables documents from memory through
// LoadContextNode, hunting for crashes, leaks and undefined behaviour in the
// child walk, the variable, dataset, image and object builders and the
// operations a loaded context is used with. It aborts when a law breaks:
//   - the walk fails exactly when an element names a class the registry
//     does not know (or that makes no instance), which it then reported;
//   - every variable is found by its name, in exactly one of the lists as
//     the walk left them, and reaches the request's cookies when it is a
//     cookie variable.
#include "FuzzDocument_p.h"
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumdata/Cy_Dataset.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

class QuietGlobal : public Cy_PlatformGlobal {
public:
    void OnSystemError(int, int32_t code, const Cy_Object*, const char*, int, std::span<const Cy_FmtArg>) override
    {
        if (uint32_t(code) == CY_ERR_CLASS_NOT_FOUND || uint32_t(code) == CY_ERR_OBJECT_CREATE_FAILED)
            ++classReports;
    }
    int classReports = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Cy_ObjectPtrT<Cy_XmlDoc> document = FuzzInputDocument(data, size);
    if (!document)
        return 0;
    Cy_XmlNode root(document->GetRootNode());

    Cy_ObjectPtrT<QuietGlobal> global = new QuietGlobal();
    RegisterPlainClasses(*global);
    Cy_ObjectPtrT<Cy_GlobalVariableContext> context = new Cy_GlobalVariableContext();
    context->SetPlatformGlobal(global.Get());
    context->AddVariable("cmd", Cy_XString("command-line"), 0);

    const int32_t result = context->LoadContextNode(Cy_XmlNode(root.GetFirstChild()), global.Get());
    if ((result < 0) != (global->classReports > 0))
        abort();

    Cy_VariableArray outgoing;
    const int32_t cookies = context->CopyFromSharedVariableList(outgoing);
    Cy_VariableArray& ordinary = context->GetGlobalVariable();
    Cy_VariableArray& shared = context->GetCookieVariable();
    for (Cy_VariableArray* list : {&ordinary, &shared})
        for (int i = 0; list->Get() && i < list->Get()->GetCount(); ++i) {
            const Cy_Variable* variable = list->GetAt(i);
            const char* name = variable->name.GetString();
            if (!context->FindVariable(variable->name) || (ordinary.Lookup(name) && shared.Lookup(name)))
                abort();
            if (list == &shared && !variable->name.IsEmpty() && !outgoing.Lookup(name))
                abort();
        }
    if (cookies != (outgoing.Get() ? outgoing->GetCount() : 0))
        abort();

    // What scripts do next with the names the document declared.
    for (Cy_XmlNode child(root.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext())) {
        const Cy_XString id(child.GetAttrStr("id"));
        Cy_Variant value;
        Cy_Object::_InvokeFuncInfo info{};
        (void)context->GetVariable(id, value, 1);
        (void)context->GetObjectByName(id, &value, info, 0);
        (void)context->SetVariable(id, Cy_XString("set"), 1);
        (void)context->DelVariable(id);
    }
    context->Destroy();
    context = nullptr;
    global->Close();
    return 0;
}
