// The component's lifecycle: creation from a form-definition element
// (OnCreate) or from script (SetInit), the canvas (ImplementCanvas,
// CreateCanvas and the canvas's creation and destruction notices), the end
// of creation (OnCreated), and destruction (OnDestroy, DestroyComponentCanvas).
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Component/Cy_BaseFormLinks.h"

#include "lumcore/PlatformLib/Accessibility/Cy_Accessible.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/AppServices/Cy_FormLookup.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_BindEvent.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Style/Cy_Anchor.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Contents.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Expr.h"
#include "lumcore/PlatformLib/Style/Cy_HotKey.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_FunctionObject.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_VariantArray.h"

namespace {

// Every change of the status word keeps the value before it.
void AddStatus(Cy_VisualObject& object, uint16_t bits)
{
    object.previousStatusFlags = object.statusFlags;
    object.statusFlags = static_cast<uint16_t>(object.statusFlags | bits);
}

void KeepStatus(Cy_VisualObject& object, uint16_t mask)
{
    object.previousStatusFlags = object.statusFlags;
    object.statusFlags = static_cast<uint16_t>(object.statusFlags & mask);
}

// Destroys a counted value (OnDestroy, parent cleared) and lets it go.
template <class T>
void DestroyMember(Cy_ObjectPtrT<T>& member)
{
    if (member) {
        Cy_Object* object = member.Get();
        object->Destroy();
        object->SetParentObject(nullptr);
    }
    member.Release();
}

}  // namespace

// --- creation ----------------------------------------------------------------------

int32_t Cy_Component::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant*, int)
{
    AddStatus(*this, CY_COMPONENT_CREATING);
    SetParentObject(parent);
    // A failing attribute does not stop creation: its result is passed on.
    const int32_t result = node ? LoadObject(parent, *node) : 0;
    ApplyCSSObject(nullptr);
    AddStatus(*this, CY_COMPONENT_LOADED);
    return result;
}

int32_t Cy_Component::SetInit(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (!IsInit()) {
        const Cy_FmtArg name[] = {Cy_FmtArg(GetName())};
        OnSystemError(0, CY_COMPONENT_E_ALREADYCREATED, "..\\PlatformLib\\Cy_Component", 0, name);
        return 0;
    }
    if (argc < 1 || !args)
        return CY_COMPONENT_E_ARGCOUNT;
    const Cy_XString name = args[0].ToString();
    if (!name.IsEmpty())
        SetName(name.GetString());
    if (argc == 5 && position) {
        Cy_Rect rect;
        rect.left = args[1].ToInt32();
        rect.top = args[2].ToInt32();
        rect.right = args[3].ToInt32();
        rect.bottom = args[4].ToInt32();
        position->SetValueRect(rect);
    }
    if (statusFlags == 0) {
        OnCreate(nullptr, nullptr, nullptr, 0);
        CreateComponentCanvas(this, nullptr, nullptr);
        AddStatus(*this, CY_COMPONENT_CREATING);
    }
    return 0;
}

void Cy_Component::OnSystemError(int fire, int32_t code, const char* file, int line,
                                 std::span<const Cy_FmtArg> args)
{
    Cy_Object* form = GetParentForm();
    if (!Cy_FormLookup::IsForm(form))
        return;
    Cy_FormLookup::ReportError(form, this, fire, code, file, line, args);
}

// --- the canvas ------------------------------------------------------------------------

int32_t Cy_Component::ImplementCanvas(const Cy_PVOIDArray& canvases)
{
    Cy_Object* object = nullptr;
    Cy_Canvas* parentCanvas = nullptr;
    Cy_Object* owner = nullptr;
    UnPackWndParam(canvases, object, parentCanvas, owner);
    // The designer shows an invisible component all the same: its canvas is
    // made visible, and the property keeps what the definition said.
    const bool showForDesign = IsDesign() && visible == 0;
    if (showForDesign)
        visible = 1;
    CreateComponentCanvas(object, parentCanvas, owner);
    if (showForDesign)
        visible = 0;
    return 0;
}

int Cy_Component::GetCanvasCreateFlag()
{
    int flags = 0;
    if (visible == 0)
        flags |= CY_CANVASFLAG_HIDDEN;
    if (enable == 0)
        flags |= CY_CANVASFLAG_DISABLED;
    if (tabStop != 0)
        flags |= CY_CANVASFLAG_TABSTOP;
    if (useBitmapCache != 0)
        flags |= CY_CANVASFLAG_BITMAPCACHE;
    if (transparentHitTest != 0)
        flags |= CY_CANVASFLAG_TRANSPARENTHIT;
    return flags;
}

int32_t Cy_Component::CreateCanvas(Cy_Object*, Cy_Canvas* parentContainer, Cy_Object* object, const Cy_Rect& rect,
                                   int position, int flags)
{
    // The owner stands in for the parent in the style lookups below.
    if (object != ownerObject)
        CyNoteStyleChangeOf(&StyleStamp());
    if (ownerObject != object)
        CyNoteBaseFormLinkChange(this);
    ownerObject = object;
    canvas = new Cy_ContainerCanvas;
    int32_t result = 0;
    if (canvas)
        result = canvas->Create(this, parentContainer, object, rect, position, flags);
    ApplyCSSObject(nullptr);
    return result;
}

int32_t Cy_Component::DestroyCanvas()
{
    DestroyComponentCanvas(this);
    return 0;
}

Cy_Canvas* Cy_Component::DestroyComponentCanvas(Cy_Object*)
{
    if (canvas) {
        Cy_ObjectPtrT<Cy_Canvas> old = canvas;
        if (Cy_Window* window = old->GetRootWindow())
            window->OnCanvasDestroyed(old.Get());
        old->Destroy();
        old->SetParentObject(nullptr);
        canvas.Release();
    }
    KeepStatus(*this, 0xffe1);
    return nullptr;
}

namespace {

Cy_Object* CreatorOf(Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr;
    return record ? reinterpret_cast<Cy_Object*>(record->lParam) : nullptr;
}

}  // namespace

void Cy_Component::OnCreatedCanvas(Cy_Canvas* created, Cy_WinMsgEventInfo* info)
{
    OnCreateCanvas(created, CreatorOf(info));
}

void Cy_Component::OnDestroyedCanvas(Cy_Canvas* destroyed, Cy_WinMsgEventInfo*)
{
    OnDestroyCanvas(destroyed);
}

void Cy_Component::OnCreatedSubCanvas(Cy_Canvas* created, Cy_WinMsgEventInfo* info)
{
    OnCreateSubCanvas(created, CreatorOf(info));
}

void Cy_Component::OnDestroyedSubCanvas(Cy_Canvas* destroyed, Cy_WinMsgEventInfo*)
{
    OnDestroySubCanvas(destroyed);
}

int32_t Cy_Component::OnCreateCanvas(Cy_Object*, Cy_Object* creator)
{
    if (creator != ownerObject)
        CyNoteStyleChangeOf(&StyleStamp());
    if (ownerObject != creator)
        CyNoteBaseFormLinkChange(this);
    ownerObject = creator;
    // A canvas made for no other object keeps the logical parent as the
    // style parent: clearing it would cut the component off from the
    // colour and font it inherits.
    if (creator && creator != this)
        Cy_VisualObject::SetParentObject(creator);
    if (canvas)
        ApplyCanvasStyleAll();
    return 0;
}

int32_t Cy_Component::OnCreateSubCanvas(Cy_Object*, Cy_Object*)
{
    return 0;
}

int32_t Cy_Component::OnDestroyCanvas(Cy_Object*)
{
    if (ownerObject)
        CyNoteStyleChangeOf(&StyleStamp());
    if (ownerObject != nullptr)
        CyNoteBaseFormLinkChange(this);
    ownerObject = nullptr;
    Cy_VisualObject::SetParentObject(nullptr);
    return 0;
}

int32_t Cy_Component::OnDestroySubCanvas(Cy_Object*)
{
    return 0;
}

int Cy_Component::SetInAnimation(int inAnimation)
{
    return canvas ? canvas->SetInAnimation(inAnimation) : 0;
}

// --- end of creation -------------------------------------------------------------------

int32_t Cy_Component::OnCreated()
{
    createdMarker = 1;
    if (canvas) {
        canvas->SetRootWindow(canvas->GetRootWindow());
        const int positionIndex = positionType ? positionType->GetCurIdx() : layoutPositionType;
        if (positionIndex == 0)
            ResetPosition2ByPosition();
        else
            ResetPositionByPosition2();
        if (positionType && positionIndex != layoutPositionType)
            positionType->SetEnum(layoutPositionType);
        if (position)
            MovePosition(position->GetRect());
        if (Cy_ContainerCanvas* container = canvas->GetContainerParent(); anchor && container) {
            // The anchor keeps the container's rectangle as the reference
            // its sides move against.
            Cy_Rect reference;
            container->GetCanvasRect(reference, static_cast<_CYCANVASCOORDINATE>(2));
            Cy_XString sides;
            anchor->Save(sides);
            anchor->Init(sides, reference, this);
        }
        canvas->SetTabOrder(GetTabOrder());
    }
    // A bound gesture set needs no preparing: the recogniser reads its items
    // when a gesture runs.
    RegisterHotKey();
    AddStatus(*this, CY_COMPONENT_CREATED);
    RecalcLayout(4);
    AddStatus(*this, CY_COMPONENT_LAIDOUT);
    if (Cy_PlatformGlobal* global = GetPlatformGlobal()) {
        if (global->IsExistTestCallback() && !IsDesign())
            global->CallTestCallback(this);
    }
    return Cy_VisualObject::OnCreated();
}

// --- destruction ---------------------------------------------------------------------

void Cy_Component::OnDestroy()
{
    if (destroyEvent) {
        if (enableEvent == 1 && destroyEvent->GetHandlerCount() > 0) {
            Cy_ObjectPtrT<Cy_EventInfo> info(new Cy_EventInfo);
            if (info)
                destroyEvent->FireEvent(this, info.Get(), 0);
        }
        destroyEvent.Release();
    }
    DetachBindDatasets();
    // A form offering key-downs to this component must not call it once gone.
    Cy_FormLookup::ForgetTracking(this);
    if (createdMarker != 1)
        return;
    // An agent a screen reader still holds must stop asking a component
    // that is gone. No agent is made just to be torn down.
    if (Cy_Accessible* accessible = GetExistingAccessible()) {
        accessible->OnDestroy();
        accessible->SetParentObject(nullptr);
    }
    UnRegisterHotKey();
    DestroyMember(hotKey);
    if (bindEvent)
        bindEvent->RemoveAllHandlers();
    if (!IsDesign())
        DetachFromBindItems();
    ReleaseMembers();
    DestroyComponentCanvas(this);
    Cy_VisualObject::OnDestroy();
    createdMarker = 0;
    DestroyMember(position2);
    DestroyMember(positionType);
}

// What OnDestroy lets go between the hot key and the canvas: the event
// objects, the values, the style holders but the cursor (the pointer may
// still be over the component), the draw hooks, the script variables and
// the sub-controls.
void Cy_Component::ReleaseMembers()
{
#define CY_RELEASE_COMPONENT_EVENT(name)   \
    if (name) {                             \
        name->ClearScriptHandlers();        \
        name->RemoveHandler(this);          \
    }                                       \
    name.Release();
    CY_COMPONENT_EVENTS(CY_RELEASE_COMPONENT_EVENT)
#undef CY_RELEASE_COMPONENT_EVENT
    DestroyMember(position);
    DestroyMember(contents);
    DestroyMember(expr);
#define CY_CLEAR_COMPONENT_HOLDER(name) \
    if (&name != &cursor)               \
        name.Destroy();
    CY_COMPONENT_STYLE_HOLDERS(CY_CLEAR_COMPONENT_HOLDER)
#undef CY_CLEAR_COMPONENT_HOLDER
    ondraw.Release();
    onsetregion.Release();
    onsetncregion.Release();
    ondrawnc.Release();
    onsetskipregion.Release();
    anchor.Release();
    DestroyMember(tooltipText);
    DestroyMember(tooltipType);
    DestroyMember(dropFormat);
    variables.Release();
    ForgetStyleAnswers();
    ForgetSkipValues();
    if (controls) {
        Cy_ObjectPtrT<Cy_ObjectArrayObject> list = controls;
        for (int i = 0; i < list->GetCount(); ++i) {
            if (Cy_Object* control = list->GetAt(i).Get()) {
                control->Destroy();
                control->SetParentObject(nullptr);
            }
        }
        controls.Release();
    }
}
