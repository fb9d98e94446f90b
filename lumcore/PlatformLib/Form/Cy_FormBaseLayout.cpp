// The form's side of layouts and steps: the script properties layout,
// layoutselecttype, layoutautofittype, stepshowtype and stepalign, the step
// methods, the rebuilding of the components from a layout text, and
// CheckValidLayout, which switches to the layout that fits the form's size
// between the events canlayoutchange and onlayoutchanged.
//
// The layout manager does the parsing, choosing and applying; the form
// only asks it, in this order, on a size change:
//   1. the size: the canvas rectangle grown by the form's margin;
//   2. SelectLayout: which layout fits, if another than the last choice;
//   3. canlayoutchange on the form and every enclosing form: a refusal
//      makes the candidate the last choice, so it is not offered again;
//   4. ApplyLayoutByIndex, then the steps of the new layout;
//   5. onlayoutchanged along the same forms.
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/ScriptLib/Cy_UserInstanceObject.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/AppServices/Cy_DesignMode.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppSettings.h"
#include "lumcore/PlatformLib/AppServices/Cy_ClassLookup.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_LayoutChangeEventInfo.h"
#include "lumcore/PlatformLib/Form/Layout/Cy_LayoutManager.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_UserClassCreator.h"
#include "lumcore/PlatformLib/Registry/Cy_UserInstanceCreator.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"

#include <libxml/tree.h>

#include <strings.h>

#include <vector>

const Cy_StyleEnumInfo g_Enum_LayoutSelectType{
    {"inner,width", 0, 0},
    {"outer,width", 1, 0},
    {"inner,height", 2, 0},
    {"outer,height", 3, 0},
};

const Cy_StyleEnumInfo g_Enum_StepShowType{
    {"always", 0, 0},
    {"action", 1, 0},
};

namespace {

constexpr int32_t kArgCount = static_cast<int32_t>(0x8500012bu);
constexpr int32_t kBadValue = 0x5000003;

bool DesignMode()
{
    return Cy_DesignMode::IsOn() != 0;
}

// The form and the forms that enclose it along the canvas tree, each once,
// held for the length of an event walk whose handlers may drop them.
std::vector<Cy_ObjectPtrT<Cy_FormBase>> LayoutEventForms(Cy_FormBase* form)
{
    std::vector<Cy_ObjectPtrT<Cy_FormBase>> forms{Cy_ObjectPtrT<Cy_FormBase>(form)};
    for (Cy_Canvas* canvas = form->canvas.Get() ? form->canvas->GetParent() : nullptr; canvas;
         canvas = canvas->GetParent()) {
        Cy_FormBase* enclosing = CyObjectAs<Cy_FormBase>(canvas->GetAttachedObject());
        if (enclosing && enclosing != forms.back().Get())
            forms.emplace_back(enclosing);
    }
    return forms;
}

// Fires the named layout event with this form as its source on each form
// of the walk that listens; false at the first handler that says no.
bool FireLayoutEvent(Cy_FormBase* source, const char* name, const Cy_XString& oldName, const Cy_Layout* oldLayout,
                     const Cy_XString& newName, const Cy_Layout* newLayout)
{
    for (const Cy_ObjectPtrT<Cy_FormBase>& form : LayoutEventForms(source)) {
        if (!form->enableEvent)
            continue;
        Cy_EventObject* event = form->GetFormEvent(name, 0);
        if (!event || event->GetHandlerCount() <= 0)
            continue;
        Cy_ObjectPtrT<Cy_LayoutChangeEventInfo> info(new Cy_LayoutChangeEventInfo());
        info->oldLayout = oldName;
        info->newLayout = newName;
        if (oldLayout) {
            info->oldLayoutWidth = Cy_XString::FromInteger(oldLayout->width);
            info->oldLayoutHeight = Cy_XString::FromInteger(oldLayout->height);
        }
        if (newLayout) {
            info->newLayoutWidth = Cy_XString::FromInteger(newLayout->width);
            info->newLayoutHeight = Cy_XString::FromInteger(newLayout->height);
        }
        if (event->FireEvent(source, info.Get(), 1) == 0)
            return false;
    }
    return true;
}

// A form takes part in layout selection in the designer only when it is
// shown inside another form that was loaded from its own URL.
bool NestedInDesigner(Cy_FormBase* form)
{
    Cy_FormBase* parent = CyObjectAs<Cy_FormBase>(form->GetParentObject());
    if (form->IsInstanceOf("Tabpage"))
        parent = parent ? CyObjectAs<Cy_FormBase>(parent->GetParentObject()) : nullptr;
    if (!parent)
        return false;
    Cy_Object* above = parent->GetParentObject();
    return above && !above->IsInstanceOf("FrameBase") && parent->IsUrlLoaded();
}

}  // namespace

// --- choosing the layout --------------------------------------------------------------

int32_t Cy_FormBase::ParseDefinitionLayouts(Cy_XmlNode& formElement)
{
    // The designer lays out a top form, or one shown straight in a frame,
    // itself.
    if (DesignMode()) {
        Cy_Object* parent = GetParentObject();
        Cy_Object* above = parent ? parent->GetParentObject() : nullptr;
        if (!parent || (above && above->IsInstanceOf("FrameBase")))
            return 0;
    }
    Cy_LayoutManager* manager = GetLayoutManager();
    if (!manager)
        return -1;
    manager->ClearLayout(this);
    manager->ParseLayouts(this, formElement, m_platformGlobal.Get());
    return 0;
}

int32_t Cy_FormBase::CheckValidLayout()
{
    if (!m_platformGlobal)
        return 0;
    if (DesignMode() && !NestedInDesigner(this))
        return 0;
    Cy_LayoutManager* manager = GetLayoutManager();
    if (!manager)
        return 0;
    const Cy_ObjectPtrT<Cy_FormBase> keep(this);
    const Cy_Rect rect = manager->GetCanvasMarginRect(this);
    const int size[2] = {rect.right - rect.left, rect.bottom - rect.top};
    int index = -1;
    if (manager->SelectLayout(this, size, &index) != 0)
        return 0;
    const Cy_XString selected = manager->GetLayoutName(this, index);
    if (selected == m_layoutData.currentLayoutName) {
        m_layoutData.previousLayoutName = m_layoutData.currentLayoutName;
        return 0;
    }
    const Cy_XString current = m_layoutData.currentLayoutName;
    const Cy_Layout* currentLayout = manager->GetCurrentLayout(this);
    const Cy_Layout* selectedLayout = m_layoutData.layoutList.LayoutAt(index);
    if (!FireLayoutEvent(this, "canlayoutchange", current, currentLayout, selected, selectedLayout)) {
        m_layoutData.previousLayoutName = selected;
        return 0;
    }
    manager->ApplyLayoutByIndex(this, index);
    (void)manager->SetStepIndex(this, -1, 1);
    manager->RefreshStepInfo(this);
    // The records may have gone with a handler or setter that reloaded
    // the form: the event then carries the names alone.
    currentLayout = nullptr;
    selectedLayout = manager->GetCurrentLayout(this);
    if (!FireLayoutEvent(this, "onlayoutchanged", current, currentLayout, selected, selectedLayout))
        m_layoutData.previousLayoutName = selected;
    return 0;
}

int32_t Cy_FormBase::OnLayoutSelectTypeChanged()
{
    const Cy_ObjectPtrT<Cy_FormBase> keep(this);
    std::vector<Cy_ObjectPtr> components;
    for (int i = 0; i < m_componentList.GetCount(); ++i)
        if (Cy_Object* child = m_componentList.GetAt(i))
            components.emplace_back(child);
    for (const Cy_ObjectPtr& child : components) {
        Cy_Object* target = child.Get();
        // A composite answers through its root component.
        if (target->IsInstanceOf(Cy_UserInstanceCreator::_TypeCode()))
            target = target->GetRootObject();
        if (target && target != this && target->IsInstanceOf(Cy_Component::_TypeCode()))
            (void)static_cast<Cy_Component*>(target)->OnLayoutSelectTypeChanged();
    }
    (void)CheckValidLayout();
    return 0;
}

// --- properties ---------------------------------------------------------------------------

int32_t Cy_FormBase::get_layout(Cy_Variant& out) const
{
    if (DesignMode() || !m_layout.IsEmpty()) {
        out = m_layout;
        return 0;
    }
    Cy_XString text;
    const Cy_ClassObjectBase* classObject = GetClassObjectBase();
    if (classObject && classObject->IsInstanceOf(Cy_ClassObject::_TypeCode())) {
        const Cy_XmlNode definition(static_cast<const Cy_ClassObject*>(classObject)->GetDefinitionNode());
        const Cy_XmlNode first(definition.GetFirstChild());
        if (!first.IsNull() && !first.SaveXML_NODECL(text, 0))
            text = Cy_XString();
    }
    out = text;
    return 0;
}

int32_t Cy_FormBase::set_layout(const Cy_Variant& value)
{
    const Cy_XString text = value.Deref().ToString();
    if (DesignMode() || IsInit()) {
        m_layout = text;
        return 0;
    }
    if (ReloadXMLLayout(text) == 0) {
        if (m_urlLoaded != 0)
            CyNoteBaseFormLinkChange(this);
        m_urlLoaded = 0;
        (void)RecalcLayout(4);
        m_layout = text;
    }
    return 0;
}

int32_t Cy_FormBase::get_layoutselecttype(Cy_Variant& out) const
{
    const char* name = g_Enum_LayoutSelectType.ConvToName(m_layoutselecttype);
    out = Cy_XString(name ? name : "");
    return 0;
}

int32_t Cy_FormBase::set_layoutselecttype(const Cy_Variant& value)
{
    const int32_t type = g_Enum_LayoutSelectType.ConvToValue(value.Deref().ToString().GetString(), 0);
    if (type != m_layoutselecttype) {
        m_layoutselecttype = type;
        (void)OnLayoutSelectTypeChanged();
    }
    return 0;
}

int32_t Cy_FormBase::get_layoutautofittype(Cy_Variant& out) const
{
    out.SetObject(m_layoutautofittype.Get(), 0);
    return 0;
}

int32_t Cy_FormBase::set_layoutautofittype(const Cy_Variant& value)
{
    if (m_layoutautofittype && m_layoutautofittype->Load(value.Deref().ToString()) < 0)
        return kBadValue;
    return 0;
}

// --- steps ----------------------------------------------------------------------------------

bool Cy_FormBase::ResolveStepShowtype(int32_t& value)
{
    Cy_Variant resolved;
    (void)GetStyleValue(m_stepshowtype, Cy_XString("stepshowtype"), resolved, nullptr);
    const auto* keyword = dynamic_cast<const Cy_Enum*>(resolved.Deref().ToObject());
    if (!keyword || keyword->ChkDefault())
        return false;
    value = keyword->GetCurValue();
    return true;
}

int32_t Cy_FormBase::GetStepShowtypeValue()
{
    int32_t value = 0;
    return ResolveStepShowtype(value) ? value : 0;
}

Cy_Component* Cy_FormBase::GetStepControl()
{
    Cy_Variant value;
    if (GetProperty(Cy_XString("stepcontrol"), value) != 0)
        return nullptr;
    Cy_Object* object = value.Deref().ToObject();
    return object && object != this && object->IsInstanceOf(Cy_Component::_TypeCode())
               ? static_cast<Cy_Component*>(object)
               : nullptr;
}

int32_t Cy_FormBase::get_stepshowtype(Cy_Variant& out)
{
    if (m_stepshowtype.IsNull())
        (void)m_stepshowtype.InitNewObject(this, new Cy_Enum(this, &g_Enum_StepShowType));
    out.SetObject(m_stepshowtype.GetObject(), 0);
    return 0;
}

int32_t Cy_FormBase::set_stepshowtype(const Cy_Variant& value)
{
    int32_t before = 0;
    const bool hadBefore = ResolveStepShowtype(before);
    if (value.IsNull()) {
        m_stepshowtype.Destroy();
    } else {
        if (m_stepshowtype.IsNull())
            (void)m_stepshowtype.InitNewObject(this, new Cy_Enum(this, &g_Enum_StepShowType));
        (void)m_stepshowtype.SetValue(value);
    }
    int32_t after = 0;
    const bool hasAfter = ResolveStepShowtype(after);
    if (DesignMode() && (!IsUrlLoaded() || !GetParentObject()))
        return 0;
    Cy_LayoutManager* manager = GetLayoutManager();
    if (!manager || manager->GetStepCount(this) < 2 || !hasAfter || !GetStepControl())
        return 0;
    if (!hadBefore || before != after)
        manager->SetStepShowtype(this, after);
    return 0;
}

int32_t Cy_FormBase::get_stepalign(Cy_Variant& out)
{
    if (m_stepalign.IsNull()) {
        auto* align = new Cy_Align(this);
        (void)align->Load(Cy_XString("center bottom"));
        (void)m_stepalign.InitNewObject(this, align);
    }
    out.SetObject(m_stepalign.GetObject(), 0);
    return 0;
}

int32_t Cy_FormBase::set_stepalign(const Cy_Variant& value)
{
    if (value.IsNull()) {
        m_stepalign.Destroy();
    } else {
        if (m_stepalign.IsNull())
            (void)m_stepalign.InitNewObject(this, new Cy_Align(this));
        (void)m_stepalign.SetValue(value);
    }
    (void)RecalcLayout(4);
    return 0;
}

int32_t Cy_FormBase::method_getStepCount(const Cy_Variant*, int, Cy_Variant& result)
{
    result.Set(int32_t(0));
    if (const Cy_AppSettings* settings = Cy_AppSettingsOf(m_platformGlobal.Get()))
        if (Cy_LayoutManager* manager = settings->GetLayoutManager())
            result.Set(int32_t(manager->GetStepCount(this)));
    return 0;
}

int32_t Cy_FormBase::method_setStepIndex(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args)
        return kArgCount;
    bool set = false;
    Cy_Variant control;
    if (GetProperty(Cy_XString("stepcontrol"), control) == 0)
        if (Cy_Object* object = control.Deref().ToObject(); object && object != this) {
            const Cy_ObjectPtr keep(object);
            Cy_Variant answer;
            (void)object->CallMethod(Cy_XString("setStepIndex"), args, 1, answer);
            set = answer.Deref().ToBoolean() != 0;
        }
    result.SetBoolean(set ? 1 : 0);
    return 0;
}

int32_t Cy_FormBase::method_getStepIndex(const Cy_Variant*, int, Cy_Variant& result)
{
    Cy_LayoutManager* manager = GetLayoutManager();
    if (!manager)
        return -1;
    result.Set(int32_t(manager->GetStepCount(this) > 1 ? m_layoutData.stepIndex : -1));
    return 0;
}

// --- components from a layout text ----------------------------------------------------------

namespace {

// A class written in script, whose instance the form builds and constructs
// itself. A composite class is one too, but its creator has already run
// its build and its constructor: running them again would do both twice.
Cy_UserClassObject* AsScriptClass(Cy_ClassObjectBase* classObject)
{
    if (!classObject || classObject->IsInstanceOf(Cy_UserClassCreator::_TypeCode()))
        return nullptr;
    return dynamic_cast<Cy_UserClassObject*>(classObject);
}

}  // namespace

int32_t Cy_FormBase::ReloadXMLLayout(const Cy_XString& text)
{
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    if (!doc || !doc->LoadXML(text.GetString(), text.GetLength()))
        return -1;
    // Containers in the text nest as deep as those of a definition: the
    // same cap holds them as they are built, and reports what it drops.
    xmlNode* root = doc->GetRootNode();
    if (!root)
        return -1;
    return ReloadXMLLayout(Cy_XmlNode(root), doc.Get());
}

int32_t Cy_FormBase::ReloadXMLLayout(Cy_XmlNode node)
{
    return ReloadXMLLayout(node, nullptr);
}

int32_t Cy_FormBase::ReloadXMLLayout(Cy_XmlNode node, Cy_XmlDoc* document)
{
    Cy_ClassLookup* lookup = Cy_ClassLookupOf(m_platformGlobal.Get());
    if (!lookup || node.IsNull() || strcasecmp(node.GetName() ? node.GetName() : "", "Layout") != 0)
        return -1;
    const Cy_ObjectPtrT<Cy_FormBase> keep(this);
    for (int i = m_componentList.GetCount() - 1; i >= 0; --i)
        if (Cy_Object* component = m_componentList.GetAt(i)) {
            const Cy_ObjectPtr held(component);
            (void)DeleteChild(component);
        }

    Cy_ClassObjectManager& classes = lookup->GetClassObjectManager();
    for (xmlNode* child = node.GetFirstChild(); child; child = Cy_XmlNode(child).GetNext()) {
        const Cy_XmlNode element(child);
        const char* className = element.GetName();
        Cy_ClassObjectBase* classObject =
            className ? classes.Request(className, m_typeDefinitionName.GetString(), 0) : nullptr;
        if (!classObject)
            continue;
        // The classes a nested layout names are known before the copy
        // builds its members from it.
        const Cy_XmlNode first(element.GetFirstChild());
        if (!first.IsNull() && strcasecmp(first.GetName() ? first.GetName() : "", "Layout") == 0)
            for (xmlNode* inner = first.GetFirstChild(); inner; inner = Cy_XmlNode(inner).GetNext())
                if (const char* innerName = Cy_XmlNode(inner).GetName(); innerName && !classes.Find(innerName))
                    (void)classes.Request(innerName, m_typeDefinitionName.GetString(), 0);

        Cy_ObjectPtrT<Cy_ClassObjectBase> copy(classObject->GetCloneObj());
        if (!copy)
            continue;
        copy->SetBaseObject(this);
        Cy_ObjectPtr instance(copy->CreateInstanceObject());
        if (!instance)
            continue;
        if (copy->IsInstanceOf(Cy_ClassObject::_TypeCode())) {
            auto* platformClass = static_cast<Cy_ClassObject*>(copy.Get());
            // The copy keeps the document its element lives in.
            if (document)
                platformClass->SetDefinitionDocument(document);
            platformClass->SetDefinitionNode(child);
            // A container is built from its own layout, one level below
            // this form's, as a definition's container is.
            if (xmlNode* layout = Cy_ClassObject::FindBuildLayout(child))
                platformClass->ReadMemberClasses(layout, m_platformGlobal.Get(), 1);
        }
        // A form past the nesting cap is not made (and is reported), as a
        // definition's member is not.
        if (copy->CreateComponentInstance(instance.Get(), this, instance.Get(), this) < 0 &&
            copy->IsInstanceOf(Cy_ClassObject::_TypeCode()))
            continue;
        // A script instance, and each one below it, runs in this form on
        // behalf of the new instance.
        Cy_Object* link = instance.Get();
        for (int depth = 0; link && depth < kMaxDefinitionDepth; ++depth, link = link->GetSuperObject())
            if (auto* member = dynamic_cast<Cy_UserInstanceObject*>(link)) {
                member->SetRunBaseObject(this);
                member->SetOuterObject(instance.Get());
            }
        instance->SetRunBaseObject(this);

        bool built;
        if (Cy_UserClassObject* userClass = AsScriptClass(copy.Get())) {
            Cy_XmlNode own(child);
            int32_t answer = instance->RunOnCreate(this, &own, nullptr, 0);
            Cy_Object* ctor = userClass->GetUserObject(Cy_UserClassObject::kConstructorSlot);
            if (answer >= 0 && ctor && ctor->IsInstanceOf(Cy_JFunctionObject::_TypeCode())) {
                const Cy_ObjectPtr holdFunction(ctor);
                Cy_Variant ignored;
                answer = static_cast<Cy_JFunctionObject*>(ctor)->CallMethod(this, instance.Get(), nullptr, nullptr, 0,
                                                                          ignored);
            }
            built = answer >= 0;
        } else {
            Cy_Variant constructed;
            const int32_t answer = instance->CallMethod(Cy_XString("constructor"), nullptr, 0, constructed);
            built = answer >= 0 || answer == -2 || answer == -5;
        }
        Cy_Component* component = instance->IsInstanceOf(Cy_Component::_TypeCode())
                                      ? static_cast<Cy_Component*>(instance.Get())
                                      : nullptr;
        if (built && component)
            (void)component->CreateComponentCanvas(component, nullptr, nullptr);
        else if (built && instance->IsInstanceOf(Cy_UserInstanceCreator::_TypeCode()))
            (void)static_cast<Cy_UserInstanceCreator*>(instance.Get())
                ->CreateComponentCanvas(this, nullptr, instance->GetRootObject());
        instance->SetParentObject(nullptr);
        if (!built) {
            if (component)
                (void)component->DestroyComponentCanvas(component);
            continue;
        }

        Cy_Variant args[2];
        args[0] = Cy_XString(instance->GetName() ? instance->GetName() : "");
        args[1].SetObject(instance.Get(), 0);
        Cy_Variant index;
        if (CallMethod(Cy_XString("addChild"), args, 2, index) < 0 || index.Deref().ToInt32() < 0) {
            if (component)
                (void)component->DestroyComponentCanvas(component);
            continue;
        }
        instance->SetParentObject(this);
        Cy_Variant shown;
        (void)instance->CallMethod(Cy_XString("show"), nullptr, 0, shown);
        (void)ReservedMethod(0, &args[1], 0, nullptr);
    }
    return 0;
}
