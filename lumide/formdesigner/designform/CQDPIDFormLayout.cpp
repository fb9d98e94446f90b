// The form object's layout passes: placing the form's components again
// from their position models, the layout check an embedded form asks for
// when it is sized, and the fixed-resize value the layout resize reads.
//
// The designer lays the top form's children out by hand (the engine's own
// pass leaves them alone in design mode), so the form object's
// recalculation is the only one they get: a component placed by its
// second-form position (positiontype past its first entry) is resolved
// against the form again; one placed in pixels moves only when its
// position is "fixed", which keeps it put while the form scrolls.
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Layout/Cy_LayoutManager.h"
#include "lumcore/PlatformLib/Registry/Cy_UserInstanceCreator.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"

#include <libxml/tree.h>

#include <optional>
#include <string>

namespace {

// The value of the position kind that keeps a component put while the
// form scrolls ("fixed").
constexpr int kFixedPosition = 3;
// The layout state of an embedded form that follows its parent's layout.
constexpr int32_t kLayoutLinked = 1;

// The component a child canvas stands for: a user-defined instance's own
// root component; null when it is none.
Cy_Component* ComponentOf(Cy_Canvas* canvas)
{
    Cy_Object* object = canvas ? canvas->GetAttachedObject() : nullptr;
    if (object && object->IsInstanceOf(Cy_UserInstanceCreator::_TypeCode()))
        object = object->GetRootObject();
    return object && object->IsInstanceOf(Cy_Component::_TypeCode()) ? static_cast<Cy_Component*>(object)
                                                                     : nullptr;
}

void Replace(Cy_Component& component)
{
    Cy_Position* position = component.GetPositionValue();
    if (!position)
        return;
    const int index = component.positionType ? component.positionType->GetCurIdx() : component.layoutPositionType;
    if (index != 0) {
        if (!component.position2)
            return;
        component.position2->RecalcRect();
        (void)component.MovePosition(position->GetRect());
    } else if (position->GetStyle() && position->GetStyle()->GetCurValue() == kFixedPosition) {
        (void)component.MovePosition(position->GetRect());
    }
}

}  // namespace

int32_t CQDPIDFormBase::OnRecalcLayout()
{
    const Cy_ObjectPtrT<Cy_Canvas> canvas(GetComponentCanvas());
    for (int i = 0; canvas && i < canvas->GetChildCount(); ++i) {
        Cy_Component* component = ComponentOf(canvas->GetChildCanvas(i));
        if (!component || component == this)
            continue;
        const Cy_ObjectPtrT<Cy_Component> hold(component);
        Replace(*component);
    }
    return 0;
}

void CQDPIDFormBase::OnSizeFormBaseComponent(Cy_Object* object)
{
    // A composite's form has no item of its own: the composite wrapping it
    // has, and holds its step.
    Cy_Object* owner = object;
    if (Cy_Object* derived = object ? object->GetDerivedObject() : nullptr;
        derived && derived != object && derived->IsInstanceOf(Cy_CompositeInstanceCreator::_TypeCode()))
        owner = derived;
    CTiObject* item = m_bSizeNotify && owner ? ItemOf(owner) : nullptr;
    if (!item || IsSubEditedItem(owner))
        return;
    // A tab page's step belongs to its tab.
    Cy_Object* stepOwner = IsTabPage(object) && object->GetParentObject() ? object->GetParentObject() : owner;
    const Cy_XString stepName("positionstep");
    Cy_Variant kept;
    (void)stepOwner->GetProperty(stepName, kept);

    const std::optional<Cy_PlatformGlobal*> answered = m_sites.resources.DefaultGlobal();
    Cy_PlatformGlobal* global = answered ? *answered : GetPlatformGlobal();
    Cy_LayoutManager* manager = global ? global->GetLayoutManager() : nullptr;
    auto* form = object->IsInstanceOf(Cy_FormBase::_TypeCode()) ? static_cast<Cy_FormBase*>(object) : nullptr;
    if (!manager || !form || form->GetLayoutStyleLinked() == kLayoutLinked || !item->GetNode())
        return;

    // The layouts are checked against a copy, so the project's node keeps
    // its own step whatever the check writes.
    static const char kFrame[] = "<root/>";
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    if (!doc->LoadXML(kFrame, int(sizeof kFrame - 1)))
        return;
    xmlNodePtr copy = xmlDocCopyNode(item->GetNode(), doc->GetDocument(), 1);
    if (!copy)
        return;
    xmlFreeNode(xmlDocSetRootElement(doc->GetDocument(), copy));
    Cy_Variant current;
    (void)object->GetProperty(stepName, current);
    const std::string step = std::to_string(current.Deref().ToInt32());
    (void)xmlSetProp(copy, BAD_CAST "positionstep", BAD_CAST step.c_str());
    Cy_XmlNode node(copy);
    const Cy_ObjectPtrT<Cy_FormBase> hold(form);
    manager->CheckValidAndChangeLayout(form, node);
    (void)stepOwner->SetProperty(stepName, kept);
    m_sites.panes.RefreshLayoutProperties();
}

int CQDPIDFormBase::GetFixedResize(Cy_Object* object)
{
    CTiObject* item = ItemOf(object);
    return item ? item->GetFixedResize() : 0;
}

void CQDPIDFormBase::SetFixedResize(Cy_Object* object, int fixed)
{
    if (CTiObject* item = ItemOf(object))
        item->SetFixedResize(fixed);
}
