// Forms made and let go per input by the fuzz targets whose inputs are
// form definitions: each is built into the process-wide scene's root
// canvas as a frame builds its form (canvases for its components, then
// completed and laid out) and torn down again, nested forms first, so that
// an input leaves nothing behind for the next.
#pragma once

#include "FormFuzzScene.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include <string>

namespace form_fuzz {

// The form of the definition's Layout section body, at url, or null when
// the definition does not load.
inline Cy_ObjectPtrT<Cy_FormBase> NewForm(const Scene& scene, const std::string& body, const char* url, int width,
                                          int height)
{
    const std::string definition =
        R"(<FDL version="2.0"><Form id="fuzz"><Layout>)" + body + "</Layout></Form></FDL>";
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    if (!doc->LoadXML(definition.c_str(), int(definition.size())))
        return nullptr;
    Cy_ObjectPtrT<Cy_FormBase> form(new Cy_FormBase());
    form->SetPlatformGlobal(scene.global);
    form->SetClassObjectBase(scene.formClass);
    form->SetUrl(Cy_XString(url));
    if (form->LoadUrl(doc.Get(), nullptr, 0) != 0)
        return form;
    const Cy_Rect all(0, 0, width, height);
    if (form->CreateCanvas(nullptr, scene.root, nullptr, all, 0, form->GetCanvasCreateFlag()) != 0)
        return form;
    for (int i = 0; i < form->GetComponentObjectCount(); ++i) {
        auto* component = static_cast<Cy_Component*>(form->GetComponentObject(i));
        (void)component->CreateComponentCanvas(component, form->GetComponentCanvas(), form.Get());
    }
    (void)form->RunOnCreated();
    (void)form->Cy_Component::MovePosition(all);
    return form;
}

// Lets a form built by NewForm go: its components' canvases (those of
// nested forms first), its own, and its members.
inline void DropForm(Cy_FormBase& form, int depth = 0)
{
    for (int i = form.GetComponentObjectCount() - 1; i >= 0; --i) {
        Cy_Object* child = form.GetComponentObject(i);
        if (!child || !child->IsInstanceOf(Cy_Component::_TypeCode()))
            continue;
        if (child->IsInstanceOf(Cy_FormBase::_TypeCode()) && child != &form && depth < 64)
            DropForm(*static_cast<Cy_FormBase*>(child), depth + 1);
        static_cast<Cy_Component*>(child)->DestroyComponentCanvas(child);
        static_cast<Cy_Component*>(child)->SetParentObject(nullptr);
    }
    form.DestroyComponentCanvas(&form);
    if (depth == 0)
        form.Destroy();
}

}  // namespace form_fuzz
