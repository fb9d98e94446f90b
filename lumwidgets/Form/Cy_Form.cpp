// The form's class, its script surface as rows, its parts (the two bars,
// the resize button, the step control and the overlay canvas), the wiring
// of their events, the forwarding of events to the parent form and the
// plain operations of the form's table. Input is in Cy_FormInput.cpp,
// painting in Cy_FormPaint.cpp, scrolling in Cy_FormScroll.cpp and the
// step slide in Cy_FormStep.cpp.
#include "lumwidgets/Form/Cy_Form.h"
#include "lumcore/PlatformLib/AppServices/Cy_PointerSettings.h"
#include "lumcore/PlatformLib/Component/Cy_BaseFormLinks.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Common/Cy_WidgetStyleRows.h"
#include "lumwidgets/Common/Cy_WidgetStyleSlots.h"
#include "lumwidgets/Display/Cy_Step.h"
#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "lumwidgets/Menu/Cy_PopupMenu.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "lumdata/Cy_Dataset.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Form, Cy_FormBase, 0, 1)

namespace {

using namespace cy_widget_style_rows;

// Where and how the parts are made: a 17-pixel square; the bars and the
// button among the non-client children (-2), the overlay on top of
// everything (-1). Every part is a sub-window of the form (0x2000); the
// bars fold double clicks into presses (0x3000000); the overlay starts
// hidden and disabled.
const Cy_Rect kPartStart(0, 0, 17, 17);
constexpr int kNonClientPosition = -2;
constexpr int kTopMostPosition = -1;
constexpr int kBarCanvasFlags = 0x3002000;
constexpr int kPartCanvasFlags = 0x2000;
constexpr int kOverlayCanvasFlags = 0x2003;
constexpr int kOwnStyleUse = 2;
constexpr int kAccessibleRoleClient = 10;
constexpr int32_t kObjectType = 100;
constexpr int32_t kStyleValueType = 13;
constexpr uint32_t kPartRowFlags = 16416;
constexpr int32_t kCategoryObject = 20;
constexpr int32_t kCategoryName = 19;

// A part of form: made from its class object, named, created with the
// form as parent and its canvas in container.
template <class Part>
Cy_ObjectPtrT<Part> MakePart(Cy_Form& form, Cy_Canvas* container, const char* name, int styleUse, int position,
                             int flags)
{
    Cy_ClassObjectBase* classObject = Part::GetClassObject();
    Cy_Object* made = classObject ? classObject->CreateInstanceObject() : nullptr;
    if (!made || !made->IsInstanceOf(Part::_TypeCode())) {
        const Cy_ObjectPtr discard(made);
        return {};
    }
    Cy_ObjectPtrT<Part> part(static_cast<Part*>(made));
    part->SetName(name);
    part->SetStyleUseType(styleUse);
    (void)part->OnCreate(&form, nullptr, nullptr, 0);
    (void)part->CreateCanvas(part.Get(), container, &form, kPartStart, position, flags);
    (void)form.AddControl(part.Get());
    return part;
}

template <class Part>
void DestroyPart(Cy_Form& form, Cy_ObjectPtrT<Part>& part)
{
    if (!part)
        return;
    const Cy_ObjectPtrT<Part> held = part;
    part.Release();
    (void)form.DelControl(held.Get());
    held->OnDestroy();
    held->SetParentObject(nullptr);
}

void ShowPart(Cy_Component* part, int shown)
{
    if (part)
        (void)part->SetVisible(shown);
}

// The event object a part fires under name, made and named on first read.
Cy_EventObject* PartEvent(Cy_Component* part, const char* name)
{
    if (!part)
        return nullptr;
    Cy_Variant value;
    if (part->GetProperty(Cy_XString(name), value) != 0)
        return nullptr;
    return dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
}

// A frame style value of the form (a Cy_Border or a Cy_BorderType, owned
// by the form), made on the first value written; NULL drops it.
template <class Value>
int32_t WriteFrameStyle(Cy_Form& form, Cy_StyleProperty& holder, const Cy_Variant& value)
{
    CyWriteStyleValue(holder, value, [&] {
        return holder.IsNotNull() ? holder.GetObject() : holder.InitNewObject(&form, new Value(&form));
    });
    form.Redraw(4);
    return 0;
}

}  // namespace

template <>
struct Cy_ScriptTable<Cy_Form> {
    static const _MAP_OBJPROP_INFO properties[21];
    static const _MAP_OBJMETHOD_INFO methods[3];
    static _MAP_OBJSTATUS_INFO status[5];
    static _MAP_OBJPSEUDO_INFO pseudo[4];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Form>::properties[21] = {
    Row<&Cy_FormBase::get_titletext, &Cy_FormBase::set_titletext>("titletext", 0, 1, "titletext", "",
                                                                  kCategoryText, "titletext Property", 1),
    Row<&Cy_FormBase::get_statustext, &Cy_FormBase::set_statustext>("statustext", 0, 1, "statustext", "",
                                                                    kCategoryText, "statustext Property", 1),
    Row<&Cy_Form::get_frameborder, &Cy_Form::set_frameborder>("frameborder", 128, kStyleValueType, "Border", "",
                                                              kCategoryText, "FrameBorder Property", 0),
    Row<&Cy_Form::get_framebordertype, &Cy_Form::set_framebordertype>(
        "framebordertype", 128, kStyleValueType, "BorderType", "", kCategoryText, "FrameBorderType Property", 0),
    Row<&Cy_Form::get_contextmenu>("contextmenu", 16512, kObjectType, "", "", kCategoryObject,
                                   "Popup Menu Property", 0),
    Row<&Cy_Form::get_hscrollbar>("hscrollbar", kPartRowFlags, kObjectType, "", "", kCategoryObject,
                                  "HorizentalScrollbar Property", 1),
    Row<&Cy_Form::get_vscrollbar>("vscrollbar", kPartRowFlags, kObjectType, "", "", kCategoryObject,
                                  "VerticalScrollbar Property", 1),
    Row<&Cy_Form::get_resizebutton>("resizebutton", kPartRowFlags, kObjectType, "", "", kCategoryObject,
                                    "ResizeButton Property", 0),
    Row<&Cy_Form::get_stepcontrol>("stepcontrol", kPartRowFlags, kObjectType, "", "", kCategoryObject,
                                   "StepControl Property", 0),
    Row<&Cy_Component::get_name, &Cy_Component::set_name>("name", 32, 6, "", "", kCategoryName, "Name Property", 1),
    Row<&Cy_Component::get_taborder, &Cy_Component::set_taborder>("taborder", 0, 0, "", "-9999", kCategoryState,
                                                                  "TabOrder Property", 0),
    Row<&Cy_Component::get_tabstop, &Cy_Component::set_tabstop>("tabstop", 0, 2, "", "true", kCategoryState,
                                                                "TabStop Property", 0),
    Row<&Cy_Component::get_text, &Cy_Component::set_text>("text", 0, 1, "", "", kCategoryText, "Text Property", 0),
    EventRow<&Cy_Component::onzoom, "onzoom">("onzoom(obj:Object,e:lumetra.ZoomEventInfo)"),
    // The events the form fires (Cy_FormInput.cpp) that neither the form
    // base nor the component names; without these rows a script could not
    // reach them by name.
    EventRow<&Cy_Component::onclick, "onclick">("onclick(obj:Object,e:lumetra.ClickEventInfo)"),
    EventRow<&Cy_Component::onsetfocus, "onsetfocus">("onsetfocus(obj:Object,e:lumetra.SetFocusEventInfo)"),
    EventRow<&Cy_Component::onkillfocus, "onkillfocus">("onkillfocus(obj:Object,e:lumetra.KillFocusEventInfo)"),
    EventRow<&Cy_Component::onrbuttondown, "onrbuttondown">("onrbuttondown(obj:Object,e:lumetra.MouseEventInfo)"),
    EventRow<&Cy_Component::onrbuttonup, "onrbuttonup">("onrbuttonup(obj:Object,e:lumetra.MouseEventInfo)"),
    EventRow<&Cy_Component::onkeydown, "onkeydown">("onkeydown(obj:Object,e:lumetra.KeyEventInfo)"),
    EventRow<&Cy_Component::onkeyup, "onkeyup">("onkeyup(obj:Object,e:lumetra.KeyEventInfo)"),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_Form>::methods[3] = {
    CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 1, 0, 1, 0x0),
    CyMethodRow<&Cy_Form::method_resetScroll>("resetScroll", "resetScroll()", 0, 0, 1, 0x0),
    CyMethodRow<&Cy_Form::method_updateWindow>("updateWindow", "updateWindow()", 0, 0, 0, 0x0),
};

// Sorted by name in place on first use; the empty row ends each table.
_MAP_OBJSTATUS_INFO Cy_ScriptTable<Cy_Form>::status[5] = {CY_STATUS_ROWS_FOCUS_MOUSE_SELECT_DISABLE};

_MAP_OBJPSEUDO_INFO Cy_ScriptTable<Cy_Form>::pseudo[4] = {
    cy_pseudo_rows::kFocusVerb,
    cy_pseudo_rows::kMouseOver,
    cy_pseudo_rows::kDisableVerb,
    cy_pseudo_rows::kEnd,
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Form, Cy_FormBase, Cy_ScriptTable<Cy_Form>::properties,
                         Cy_ScriptTable<Cy_Form>::methods)
CY_IMPLEMENT_STATUS_MAP(Cy_Form, Cy_ScriptTable<Cy_Form>::status)
CY_IMPLEMENT_PSEUDO_MAP(Cy_Form, Cy_ScriptTable<Cy_Form>::pseudo)

// --- construction and lifecycle --------------------------------------------------------------

Cy_Form::Cy_Form()
{
    SetTitleTextValue(Cy_XString());
}

Cy_Form::~Cy_Form()
{
    (void)OnDestroySubCanvas(nullptr);
    if (m_stepTransition) {
        m_stepTransition->SetParentObject(static_cast<Cy_Object*>(nullptr));
        m_stepTransition.Release();
    }
    frameborder.Destroy();
    framebordertype.Destroy();
}

int32_t Cy_Form::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    return Cy_FormBase::OnCreate(parent, node, args, argc);
}

int32_t Cy_Form::OnCreated()
{
    // A part's creation places it from its own position edges, which
    // nobody set; the parts keep the rectangle they were made with, which
    // the bar layout reads as their thickness.
    for (Cy_Component* part : {static_cast<Cy_Component*>(m_hscrollbar.Get()),
                               static_cast<Cy_Component*>(m_vscrollbar.Get()),
                               static_cast<Cy_Component*>(m_resizebutton.Get()),
                               static_cast<Cy_Component*>(m_stepcontrol.Get())}) {
        if (!part)
            continue;
        const Cy_Rect made = part->GetCanvasRect();
        (void)part->OnCreated();
        if (part->GetCanvasRect() != made)
            (void)part->MovePosition(made);
    }
    return Cy_FormBase::OnCreated();
}

void Cy_Form::OnDestroy()
{
    if (m_stepTransition) {
        const Cy_ObjectPtrT<Cy_Animation> held = m_stepTransition;
        m_stepTransition.Release();
        held->Destroy();
        held->SetParentObject(static_cast<Cy_Object*>(nullptr));
    }
    Cy_FormBase::OnDestroy();
}

void Cy_Form::Initialize(Cy_VariantArray*) {}

// --- canvases -------------------------------------------------------------------------------

Cy_Canvas* Cy_Form::CreateComponentCanvas(Cy_Object* parent, Cy_Canvas* parentCanvas, Cy_Object* baseForm)
{
    SetBaseFormObject(baseForm);
    if (canvas)
        (void)DestroyComponentCanvas(this);
    Cy_Canvas* container = parentCanvas ? parentCanvas->ContainerCanvas() : nullptr;
    // A form's canvas takes the focus (bit 4), and with it the pointer
    // capture of a press on its empty area.
    if (CreateCanvas(parent, container, baseForm, GetRect(), 0, GetCanvasCreateFlag() | CY_CANVAS_FOCUSACCEPT) != 0 ||
        !canvas)
        return nullptr;
    (void)CreateChildCanvas(canvas.Get(), this);
    return canvas.Get();
}

int32_t Cy_Form::CreateCanvas(Cy_Object*, Cy_Canvas* parentContainer, Cy_Object* baseForm, const Cy_Rect& rect,
                              int position, int flags)
{
    SetBaseFormObject(baseForm);
    if (ownerObject != nullptr)
        CyNoteBaseFormLinkChange(this);
    ownerObject = nullptr;
    canvas = new Cy_ContainerCanvas;
    const int32_t result = canvas ? canvas->Create(this, parentContainer, nullptr, rect, position, flags) : -1;
    (void)ApplyCSSObject(nullptr);
    return result;
}

int32_t Cy_Form::DestroyCanvas()
{
    (void)DestroyComponentCanvas(this);
    return 0;
}

int Cy_Form::GetSize(int& width, int& height) const
{
    if (!canvas) {
        width = height = 0;
        return 0;
    }
    const Cy_Rect rect = const_cast<Cy_Form*>(this)->GetCanvasRect();
    width = int(rect.Width());
    height = int(rect.Height());
    return 1;
}

// --- the parts ------------------------------------------------------------------------------

int32_t Cy_Form::OnCreateSubCanvas(Cy_Object* object, Cy_Object*)
{
    Cy_Canvas* container = dynamic_cast<Cy_Canvas*>(object);
    if (!container)
        container = canvas.Get();
    if (!container)
        return 0;
    // A canvas made again gets new parts; the old ones go first.
    (void)OnDestroySubCanvas(nullptr);
    m_hscrollbar = MakePart<Cy_ScrollBar>(*this, container, "hscrollbar", kOwnStyleUse, kNonClientPosition,
                                          kBarCanvasFlags);
    m_vscrollbar = MakePart<Cy_ScrollBar>(*this, container, "vscrollbar", kOwnStyleUse, kNonClientPosition,
                                          kBarCanvasFlags);
    m_resizebutton = MakePart<Cy_Button>(*this, container, "resizebutton", kOwnStyleUse, kNonClientPosition,
                                         kPartCanvasFlags);
    // The step control floats over the form: it lives beside the form's
    // canvas, in the container that holds it, and does not scroll.
    Cy_Canvas* beside = container->GetContainerParent();
    m_stepHolder = beside ? beside : container;
    m_stepcontrol = MakePart<Cy_Step>(*this, m_stepHolder.Get(), "stepcontrol", 0, 0, kPartCanvasFlags);

    for (Cy_ScrollBar* bar : {m_hscrollbar.Get(), m_vscrollbar.Get()})
        if (bar)
            (void)bar->MovePosition(kPartStart);
    if (m_hscrollbar)
        (void)m_hscrollbar->SetDirection(CY_SCROLLBAR_HORZ);
    if (m_vscrollbar)
        (void)m_vscrollbar->SetDirection(CY_SCROLLBAR_VERT);
    ShowPart(m_hscrollbar.Get(), 0);
    ShowPart(m_vscrollbar.Get(), 0);
    ShowPart(m_resizebutton.Get(), 0);
    if (m_stepcontrol) {
        Cy_Variant reset[2] = {Cy_Variant(int32_t(0)), Cy_Variant(int32_t(-1))};
        Cy_Variant ignored;
        (void)m_stepcontrol->method_refreshStepInfo(reset, 2, ignored);
        // Hidden until the layout shows it (a paged form, not "action").
        ShowPart(m_stepcontrol.Get(), 0);
        if (Cy_Canvas* stepCanvas = m_stepcontrol->GetComponentCanvas())
            (void)stepCanvas->BringToFront();
    }

    m_overlay = new Cy_Canvas;
    if (m_overlay) {
        (void)m_overlay->Create(nullptr, container, nullptr, Cy_Rect(), kTopMostPosition, kOverlayCanvasFlags);
        m_overlay->AttachObject(this);
    }
    return 0;
}

int32_t Cy_Form::OnDestroySubCanvas(Cy_Object*)
{
    DestroyContextMenu();
    DestroyPart(*this, m_hscrollbar);
    DestroyPart(*this, m_vscrollbar);
    DestroyPart(*this, m_resizebutton);
    if (m_stepcontrol) {
        // Its canvas lies in another container than the form's: it leaves
        // that one first, when that one still lists it.
        Cy_Canvas* stepCanvas = m_stepcontrol->GetComponentCanvas();
        Cy_ContainerCanvas* holder = m_stepHolder ? m_stepHolder->ContainerCanvas() : nullptr;
        if (stepCanvas && holder && holder->GetChildWindowPos(stepCanvas) >= 0)
            holder->DelChildCanvas(stepCanvas);
        DestroyPart(*this, m_stepcontrol);
    }
    m_stepHolder.Release();
    if (m_overlay) {
        const Cy_ObjectPtrT<Cy_Canvas> held = m_overlay;
        m_overlay.Release();
        held->AttachObject(nullptr);
        held->OnDestroy();
        held->SetParentObject(nullptr);
    }
    return 0;
}

bool Cy_Form::IsPartCanvas(const Cy_Canvas* target) const
{
    if (!target)
        return false;
    if (target == m_overlay.Get())
        return true;
    for (const Cy_Component* part : {static_cast<const Cy_Component*>(m_hscrollbar.Get()),
                                     static_cast<const Cy_Component*>(m_vscrollbar.Get()),
                                     static_cast<const Cy_Component*>(m_resizebutton.Get()),
                                     static_cast<const Cy_Component*>(m_stepcontrol.Get())}) {
        const Cy_Canvas* own = part ? part->GetComponentCanvas() : nullptr;
        if (own && (own == target || Cy_Canvas::IsChild(const_cast<Cy_Canvas*>(own), target)))
            return true;
    }
    return false;
}

// --- event wiring ---------------------------------------------------------------------------

void Cy_Form::WireEvents(bool on)
{
    struct Wire {
        Cy_Component* part;
        const char* event;
        CY_EVENT_HANDLER handler;
    };
    const Wire wires[] = {
        {m_hscrollbar.Get(), "onscroll", CyEventHandler(&Cy_Form::OnHScrollBarScroll)},
        {m_vscrollbar.Get(), "onscroll", CyEventHandler(&Cy_Form::OnVScrollBarScroll)},
        {m_stepcontrol.Get(), "canstepchange", CyEventHandler(&Cy_Form::OnStepCanChange)},
        {m_stepcontrol.Get(), "onstepchanged", CyEventHandler(&Cy_Form::OnStepChanged)},
    };
    for (const Wire& wire : wires) {
        Cy_EventObject* event = PartEvent(wire.part, wire.event);
        if (!event)
            continue;
        // Never twice: a canvas made again wires again.
        (void)event->RemoveHandler(this, wire.handler);
        if (on)
            (void)event->AddHandler(this, wire.handler);
    }
}

int32_t Cy_Form::OnCreateCanvas(Cy_Object* created, Cy_Object* parent)
{
    const int32_t result = Cy_Component::OnCreateCanvas(created, parent);
    WireEvents(true);
    return result;
}

int32_t Cy_Form::OnDestroyCanvas(Cy_Object* destroyed)
{
    WireEvents(false);
    // A press's canvas left for its release must not outlive the canvas.
    if (Cy_PointerSettings* pointer = Cy_PointerSettingsOf(GetPlatformGlobal());
        pointer && GetComponentCanvas() && pointer->GetExtensionSlot3() == GetComponentCanvas())
        pointer->SetExtensionSlot3(nullptr);
    return Cy_Component::OnDestroyCanvas(destroyed);
}

// --- forwarding -----------------------------------------------------------------------------

Cy_Form* Cy_Form::GetParentFormObject() const
{
    Cy_Object* parent = GetParentObject();
    return parent && parent != this && parent->IsInstanceOf(Cy_Form::_TypeCode()) ? static_cast<Cy_Form*>(parent)
                                                                                 : nullptr;
}

Cy_EventObject* Cy_Form::EventOf(EventSlot slot, const char* formEvent)
{
    if (slot)
        return (this->*slot).Get();
    return formEvent ? GetFormEvent(formEvent, 0) : nullptr;
}

Cy_Form* Cy_Form::ForwardTarget(EventSlot slot, const char* formEvent)
{
    auto fires = [&](Cy_Form& form) {
        Cy_EventObject* event = form.EventOf(slot, formEvent);
        return form.enableEvent != 0 && event && event->GetHandlerCount() > 0;
    };
    if (fires(*this))
        return this;
    Cy_Form* parent = GetParentFormObject();
    return parent && fires(*parent) ? parent : nullptr;
}

int32_t Cy_Form::FireForwarded(EventSlot slot, const char* formEvent, Cy_Object* info)
{
    Cy_Form* target = info ? ForwardTarget(slot, formEvent) : nullptr;
    if (!target)
        return 0;
    // A handler may drop the form's own references to the event and the
    // target form.
    const Cy_ObjectPtr holdTarget(target);
    const Cy_ObjectPtrT<Cy_EventObject> event(target->EventOf(slot, formEvent));
    return event ? event->FireEvent(target, info, 0) : 0;
}

// --- script members -------------------------------------------------------------------------

int32_t Cy_Form::get_contextmenu(Cy_Variant& out)
{
    out.SetObject(m_contextmenu.Get(), 0);
    return 0;
}

int32_t Cy_Form::get_hscrollbar(Cy_Variant& out)
{
    out.SetObject(m_hscrollbar.Get(), 0);
    return 0;
}

int32_t Cy_Form::get_vscrollbar(Cy_Variant& out)
{
    out.SetObject(m_vscrollbar.Get(), 0);
    return 0;
}

int32_t Cy_Form::get_resizebutton(Cy_Variant& out)
{
    out.SetObject(m_resizebutton.Get(), 0);
    return 0;
}

int32_t Cy_Form::get_stepcontrol(Cy_Variant& out)
{
    out.SetObject(m_stepcontrol.Get(), 0);
    return 0;
}

// The stored frame style values read back as they are (a read that left
// the result untouched would hide what a script wrote).
int32_t Cy_Form::get_frameborder(Cy_Variant& out)
{
    if (frameborder.IsNotNull())
        out.SetObject(frameborder.GetObject(), 0);
    return 0;
}

int32_t Cy_Form::set_frameborder(const Cy_Variant& value)
{
    return WriteFrameStyle<Cy_Border>(*this, frameborder, value);
}

int32_t Cy_Form::get_framebordertype(Cy_Variant& out)
{
    if (framebordertype.IsNotNull())
        out.SetObject(framebordertype.GetObject(), 0);
    return 0;
}

int32_t Cy_Form::set_framebordertype(const Cy_Variant& value)
{
    return WriteFrameStyle<Cy_BorderType>(*this, framebordertype, value);
}

int32_t Cy_Form::method_resetScroll(const Cy_Variant*, int, Cy_Variant&)
{
    (void)RecalcLayout(4);
    return 0;
}

int32_t Cy_Form::method_updateWindow(const Cy_Variant*, int, Cy_Variant&)
{
    if (Cy_Window* window = GetWindow())
        window->UpdateWindow();
    return 0;
}

// --- plain entries of the table ---------------------------------------------------------------

int32_t Cy_Form::OnMovePosition(const Cy_Rect& rect)
{
    return Cy_Component::OnMovePosition(rect);
}

void Cy_Form::ShowTitleBar(int, uint32_t, int) {}
void Cy_Form::ShowStatusBar(int) {}
void Cy_Form::ShowScrollBar(int) {}

int Cy_Form::GetAccessibleRole(int)
{
    return kAccessibleRoleClient;
}

Cy_XString Cy_Form::GetAccessibleValue(int child)
{
    if (Cy_FrameBase* frame = GetOwnerFrameField()) {
        Cy_XString title;
        frame->GetTitleText(title);
        return title;
    }
    return Cy_Component::GetAccessibleValue(child);
}

int32_t Cy_Form::SerializeXML_Contents(Cy_XmlNode* node)
{
    const int32_t result = Cy_FormBase::SerializeXML_Contents(node);
    if (!node || result != 0 || IsUrlLoaded() || GetInvisibleObjectCount() == 0)
        return result;
    Cy_XmlNode objects(node->AppendChild("Objects"));
    if (objects.IsNull())
        return -1;
    for (int i = 0; i < GetInvisibleObjectCount(); ++i)
        if (Cy_Object* object = GetInvisibleObject(i))
            (void)SerializeXML_ChildObject(&objects, Cy_XString(), object, 0);
    return 0;
}

int32_t Cy_Form::onchange_focus(void*)
{
    return 0;
}

namespace {

// Every component of form's list, by index.
template <class Visit>
void ForEachComponent(Cy_FormBase& form, Visit&& visit)
{
    for (int i = 0; i < form.GetComponentObjectCount(); ++i) {
        Cy_Object* object = form.GetComponentObject(i);
        if (object && object->IsInstanceOf(Cy_Component::_TypeCode())) {
            const Cy_ObjectPtr hold(object);
            visit(*static_cast<Cy_Component*>(object));
        }
    }
}

}  // namespace

int32_t Cy_Form::AmbientPropertyChange(const Cy_XString& name, const Cy_Variant& value)
{
    ForEachComponent(*this, [&](Cy_Component& component) { (void)component.AmbientPropertyChange(name, value); });
    return 0;
}

int32_t Cy_Form::OnActivatedForm()
{
    ForEachComponent(*this, [](Cy_Component& component) { (void)component.OnActivatedForm(); });
    return 0;
}

int32_t Cy_Form::OnDeActivatedForm()
{
    ForEachComponent(*this, [](Cy_Component& component) { (void)component.OnDeActivatedForm(); });
    return 0;
}

int32_t Cy_Form::OnRecalcWindowedControl()
{
    ForEachComponent(*this, [](Cy_Component& component) {
        if (component.IsVisible())
            (void)component.OnRecalcWindowedControl();
    });
    return 0;
}

int32_t Cy_Form::onchange_formmouse(void*)
{
    return 0;
}

int32_t Cy_Form::onchange_invalidtitlebar(void*)
{
    return 0;
}

int32_t Cy_Form::OnRecalcContents()
{
    return 0;
}

int32_t Cy_Form::FormHookA()
{
    return 0;
}

int32_t Cy_Form::BarsHookA()
{
    return 0;
}

int32_t Cy_Form::BarsHookB()
{
    return 0;
}

int32_t Cy_Form::FormHookB()
{
    return 0;
}

void Cy_Form::OnWindowPosChanged() {}
void Cy_Form::OnActiveApp() {}

int32_t Cy_Form::RedrawCanvas()
{
    (void)RedrawSystemButton();
    Cy_Component::Redraw(1);
    return 0;
}

int32_t Cy_Form::RedrawSystemButton()
{
    return 0;
}
