// The form script pre-compile (see the header for its steps).
#include "lumemit/serialize/compile/PreCompileFormScript.h"

#include "lumemit/engine/EngineStart.h"
#include "lumemit/log/EmitLog.h"
#include "lumemit/serialize/compile/PreCompileForm.h"
#include "lumemit/serialize/compile/ScriptConversion.h"
#include "lumemit/services/ServiceFolders.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

namespace lumemit {

namespace {

// The definition without the Script elements of its root and its Form
// element, in a document of its own.
Cy_ObjectPtrT<Cy_XmlDoc> DefinitionWithoutScript(const Cy_ObjectPtrT<Cy_XmlDoc>& document)
{
    Cy_ObjectPtrT<Cy_XmlDoc> copy(new Cy_XmlDoc);
    if (!document || !copy->CreateLibXml2())
        return Cy_ObjectPtrT<Cy_XmlDoc>();
    Cy_XmlNode source(document->GetRootNode());
    Cy_XmlNode target(copy->GetRootNode());
    if (!source.CopyAllTo(&target))
        return Cy_ObjectPtrT<Cy_XmlDoc>();
    for (Cy_XmlNode holder : {target, ChildElementNamed(target, "Form")})
        for (Cy_XmlNode script = ChildElementNamed(holder, "Script"); !script.IsNull();
             script = ChildElementNamed(holder, "Script"))
            (void)holder.RemoveChild(script.GetNode());
    return copy;
}

// The form's registration with the global and its class object, ended on
// every road out.
class FormRegistration {
public:
    FormRegistration(Cy_PlatformGlobal* global, PreCompileForm* form) : m_global(global), m_form(form)
    {
        (void)m_form->RunOnCreated();
        (void)m_global->AddBaseForm(m_form, nullptr, nullptr, nullptr);
    }
    ~FormRegistration()
    {
        (void)m_global->DelBaseForm(m_form);
        if (Cy_ClassObjectBase* base = m_form->GetClassObjectBase();
            base && base->IsInstanceOf(Cy_ClassObject::_TypeCode()))
            static_cast<Cy_ClassObject*>(base)->Clear();
        m_form->Destroy();
    }
    FormRegistration(const FormRegistration&) = delete;
    FormRegistration& operator=(const FormRegistration&) = delete;

private:
    Cy_PlatformGlobal* m_global;
    PreCompileForm* m_form;
};

// Hands the form the class object of an instance of the engine's "Form"
// class; false when there is no such class.
bool TakeFormClass(Cy_PlatformGlobal* global, PreCompileForm& form)
{
    Cy_ClassObjectBase* formClass = GetClassObjectBase("Form", "", global, 1);
    if (!formClass)
        return false;
    Cy_ObjectPtr instance(formClass->CreateInstanceObject());
    if (!instance || !instance->GetClassObjectBase()) {
        if (instance)
            instance->SetParentObject(nullptr);
        return false;
    }
    form.SetClassObjectBase(instance->GetClassObjectBase());
    instance->SetParentObject(nullptr);
    return true;
}

void Failed(GenerationContext& context, const FormSource& source)
{
    LogMessage(kLogError, "Failed Pre-compile Form : %s\n", source.Path().GetString());
    context.FileFailed(source.Path(), SourceFault{0, "the form cannot be built to compile its script"});
    ++context.fail;
}

}  // namespace

void PreCompileFormScript(GenerationContext& context, const FormSource& source, Cy_XString& compiled)
{
    const char* value = source.Script().IsNull() ? nullptr : source.Script().GetValue();
    const Cy_XString text(value ? value : "");
    Cy_PlatformGlobal* global = EngineGlobal(context);
    if (text.IsEmpty() || !global)
        return;
    Cy_ObjectPtrT<PreCompileForm> form(new PreCompileForm);
    form->SetPlatformGlobal(global);
    form->SetName("_PreCompileForm");
    form->SetUrl(ToFileUrl(source.Path(), 1));
    if (!TakeFormClass(global, *form)) {
        form->SetParentObject(nullptr);
        Failed(context, source);
        return;
    }
    {
        const FormRegistration registration(global, form.Get());
        if (Cy_CSSObject* styles = form->GetCSSObject())
            styles->ClearStyleSheet();
        const Cy_ObjectPtrT<Cy_XmlDoc> definition = DefinitionWithoutScript(source.Document());
        if (!definition || form->LoadDirect(definition.Get(), nullptr, 0) < 0)
            Failed(context, source);
        else
            ConvertScript(context, form.Get(), source.Path(), text, compiled);
    }
    form->SetParentObject(nullptr);
}

}  // namespace lumemit
