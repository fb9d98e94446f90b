// The tab frame's strip: creation with the owning frame and its two frame
// buttons, the selection road with its veto and notices, the buttons'
// places along each edge, and the frame's border styles.
#include "lumwidgets/Frame/Cy_TabBase.h"
#include "Tab/Cy_TabComponentStyle_p.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Frame/Cy_TabFrame.h"
#include "lumwidgets/Frame/Cy_TabFramePage.h"
#include "lumwidgets/Tab/Cy_TabIndexChangeEventInfo.h"
#include "lumwidgets/Tab/Cy_TabMouseEventInfo.h"

#include "lumcore/PlatformLib/AppServices/Cy_PlatformGlobalRef.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"

CY_IMPLEMENT_TYPE(Cy_TabBase, Cy_TabComponent, "TabBase")

namespace {

using cy_widget_events::CanFire;

// A frame's owner chain is walked at most this far: a chain that loops
// back stops there.
constexpr int kMaxOwnerSteps = 64;

}  // namespace

Cy_TabBase::Cy_TabBase() = default;

Cy_TabBase::~Cy_TabBase() = default;

Cy_XString Cy_TabBase::GetCSSObjTypeName() const
{
    return Cy_XString("TabFrame");
}

Cy_ObjectHashArrayObject* Cy_TabBase::Pages()
{
    return GetChildList().Create();
}

// --- creation and destruction ------------------------------------------------------------

int32_t Cy_TabBase::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    ownerFrame = CyObjectAs<Cy_FrameBase>(parent);
    if (args && argc > 0)
        if (Cy_PlatformGlobal* global = Cy_PlatformGlobalCast::FromObject(args[0].Deref().ToObject())) {
            SetPlatformGlobal(global);
            TakeApplicationStyleSheets(global);
        }
    for (auto [slot, name] : {std::pair{&changeCheckEvent, "canchange"}, std::pair{&changedEvent, "onchanged"}}) {
        if (*slot)
            continue;
        *slot = new Cy_EventObject();
        if (*slot)
            (*slot)->SetName(name);
    }
    return Cy_TabComponent::OnCreate(parent, node, args, argc);
}

Cy_Component* Cy_TabBase::MakeFrameButton(const char* name)
{
    Cy_ObjectPtr made(CreateComponentObject(Cy_XString("Button")));
    auto* button = CyObjectAs<Cy_Component>(made.Get());
    if (!button || !canvas)
        return nullptr;
    button->SetName(name);
    (void)button->RunOnCreate(this, nullptr, nullptr, 0);
    const Cy_Rect square(0, 0, kFrameButtonSize, kFrameButtonSize);
    // In the strip's top-most client zone: the strip has no non-client part,
    // and the pointer finds only client children there.
    if (button->CreateCanvas(button, canvas.Get(), this, square, CY_CANVASPOS_TOPMOST, CY_CANVAS_SUBWINDOW) != 0)
        return nullptr;
    (void)button->MovePosition(square);
    (void)AddControl(button);
    return button;
}

int32_t Cy_TabBase::OnCreateSubCanvas(Cy_Object* created, Cy_Object* creator)
{
    (void)Cy_TabComponent::OnCreateSubCanvas(created, creator);
    minButton = MakeFrameButton("minbutton");
    if (!minButton)
        return -1;
    maxButton = MakeFrameButton("maxbutton");
    return maxButton ? 0 : -1;
}

void Cy_TabBase::InstallFrameButtonHandlers(bool install)
{
    const std::pair<Cy_Component*, int32_t (Cy_TabBase::*)(const Cy_Object*, Cy_Object*)> bindings[] = {
        {minButton.Get(), &Cy_TabBase::OnMinButtonClick},
        {maxButton.Get(), &Cy_TabBase::OnMaxButtonClick},
    };
    for (const auto& [button, handler] : bindings) {
        if (!button)
            continue;
        if (install) {
            if (Cy_EventObject* event = button->RequestEventObject(&Cy_Component::onclick, "onclick"))
                (void)event->AddHandler(this, CyEventHandler(handler));
        } else if (Cy_EventObject* event = button->onclick.Get()) {
            (void)event->RemoveHandler(this, CyEventHandler(handler));
        }
    }
}

int32_t Cy_TabBase::OnCreateCanvas(Cy_Object* created, Cy_Object* creator)
{
    const int32_t result = Cy_TabComponent::OnCreateCanvas(created, creator);
    InstallFrameButtonHandlers(true);
    return result;
}

int32_t Cy_TabBase::OnCreated()
{
    for (Cy_Component* button : {minButton.Get(), maxButton.Get()})
        if (button) {
            (void)button->RunOnCreated();
            Cy_Variant hidden;
            hidden.SetBoolean(0);
            (void)button->SetProperty(Cy_XString("visible"), hidden);
        }
    (void)Cy_TabComponent::OnCreated();
    // The strip lies flush with the frame's client area whatever the
    // definition gave it.
    (void)SetProperty(Cy_XString("margin"), Cy_Variant(Cy_XString("0 0 0 0")));
    return 0;
}

int32_t Cy_TabBase::OnDestroyCanvas(Cy_Object* destroyed)
{
    InstallFrameButtonHandlers(false);
    return Cy_TabComponent::OnDestroyCanvas(destroyed);
}

int32_t Cy_TabBase::OnDestroySubCanvas(Cy_Object* destroyed)
{
    InstallFrameButtonHandlers(false);
    for (Cy_ObjectPtrT<Cy_Component>* slot : {&minButton, &maxButton}) {
        if (Cy_Component* button = slot->Get()) {
            (void)DelControl(button);
            button->OnDestroy();
            button->SetParentObject(nullptr);
        }
        slot->Release();
    }
    return Cy_TabComponent::OnDestroySubCanvas(destroyed);
}

void Cy_TabBase::OnDestroy()
{
    for (Cy_ObjectPtrT<Cy_EventObject>* slot : {&changeCheckEvent, &changedEvent, &extraClickEvent}) {
        if (*slot)
            while ((*slot)->RemoveHandlerByIndex(0)) {
            }
        slot->Release();
    }
    Cy_TabComponent::OnDestroy();
    ownerFrame = nullptr;
}

// --- the frame buttons -------------------------------------------------------------------

// The frame may close, and so drop the strip, inside its handler: both are
// held for the call.
int32_t Cy_TabBase::OnMinButtonClick(const Cy_Object* sender, Cy_Object* info)
{
    const Cy_ObjectPtrT<Cy_TabBase> keep(this);
    const Cy_ObjectPtrT<Cy_FrameBase> frame(ownerFrame);
    return frame ? frame->onminimize(sender, CyObjectAs<Cy_EventInfo>(info)) : 0;
}

int32_t Cy_TabBase::OnMaxButtonClick(const Cy_Object* sender, Cy_Object* info)
{
    const Cy_ObjectPtrT<Cy_TabBase> keep(this);
    const Cy_ObjectPtrT<Cy_FrameBase> frame(ownerFrame);
    return frame ? frame->onmaximize(sender, CyObjectAs<Cy_EventInfo>(info)) : 0;
}

// Both buttons are 23 pixels wide, at the strip's far end:
//
//   position      max button                  min button
//   top           R-23, t,    R, b            R-49, t,    R-26, b
//   left, right   R-23, B-24, R, B-1          R-23, B-50, R,    B-27
//   bottom        R-23, B-22, R, B+1          R-49, B-22, R-26, B+1
//
// R and B are the strip's own width and height; on top, t is the selected
// button's top + 1 and b its height - 1.
int32_t Cy_TabBase::OnRecalcLayout()
{
    if (IsInit())
        return -1;
    Cy_Rect own;
    (void)GetClientRect(own, static_cast<_CYCANVASCOORDINATE>(0));
    const int r = own.right - own.left;
    const int b = own.bottom - own.top;
    Cy_Rect selected;
    (void)GetButtonSize(selected, tabIndex, 0);
    const int w = kFrameButtonSize;
    Cy_Rect maxRect, minRect;
    bool place = true;
    switch (GetTabPosition()) {
    case kTop: {
        const int top = selected.top + 1;
        const int bottom = selected.bottom - selected.top - 1;
        maxRect = Cy_Rect(r - w, top, r, bottom);
        minRect = Cy_Rect(r - 49, top, r - 26, bottom);
        break;
    }
    case kLeft:
    case kRight:
        maxRect = Cy_Rect(r - w, b - 24, r, b - 1);
        minRect = Cy_Rect(r - w, b - 50, r, b - 27);
        break;
    case kBottom:
        maxRect = Cy_Rect(r - w, b - 22, r, b + 1);
        minRect = Cy_Rect(r - 49, b - 22, r - 26, b + 1);
        break;
    default: place = false; break;
    }
    if (place) {
        if (maxButton)
            (void)maxButton->MovePosition(maxRect);
        if (minButton)
            (void)minButton->MovePosition(minRect);
    }
    return Cy_TabComponent::OnRecalcLayout();
}

// --- pages and borders -------------------------------------------------------------------

Cy_XString Cy_TabBase::GetTabPageTitle(int index)
{
    auto* page = CyObjectAs<Cy_TabFramePage>(PageAt(index));
    return page ? page->text : Cy_XString();
}

Cy_Border* Cy_TabBase::GetRealBorderPtr(int pseudo)
{
    if (auto* frame = CyObjectAs<Cy_TabFrame>(ownerFrame))
        return frame->TabBorderFor(pseudo);
    return Cy_TabComponent::GetRealBorderPtr(pseudo);
}

Cy_BorderType* Cy_TabBase::GetRealBorderTypePtr(int pseudo)
{
    if (auto* frame = CyObjectAs<Cy_TabFrame>(ownerFrame))
        return frame->TabBorderTypeFor(pseudo);
    return Cy_TabComponent::GetRealBorderTypePtr(pseudo);
}

// --- events ------------------------------------------------------------------------------

// The change infos carry the two indexes ("preindex", "postindex").
int32_t Cy_TabBase::FireChange(const Cy_ObjectPtrT<Cy_EventObject>& event, int before, int after, int cancel)
{
    const Cy_ObjectPtrT<Cy_EventObject> hold(event);
    const Cy_ObjectPtrT<Cy_TabIndexChangeEventInfo> info(new Cy_TabIndexChangeEventInfo(before, after));
    if (!info)
        return 1;
    return hold->FireEvent(this, info.Get(), cancel);
}

int32_t Cy_TabBase::OnExtraButtonClick(int index, Cy_WinMsgEventInfo*)
{
    if (!CanFire(*this, extraClickEvent))
        return 1;
    const Cy_ObjectPtrT<Cy_TabBase> keep(this);
    const Cy_ObjectPtrT<Cy_EventObject> hold(extraClickEvent);
    const Cy_ObjectPtrT<Cy_TabMouseEventInfo> info(new Cy_TabMouseEventInfo());
    if (info) {
        info->SetIndex(index);
        (void)hold->FireEvent(this, info.Get(), 0);
    }
    return 1;
}

void Cy_TabBase::ReapplyOwnerTitle()
{
    if (ownerFrame) {
        const Cy_ObjectPtrT<Cy_FrameBase> frame(ownerFrame);
        frame->ApplyTitleText();
    }
}

void Cy_TabBase::RefreshZoomCombo()
{
    Cy_FrameBase* frame = ownerFrame;
    for (int step = 0; frame && step < kMaxOwnerSteps; ++step) {
        Cy_FormBase* status = frame->GetStatusbar();
        if (status && frame->GetFrameWindow()) {
            const Cy_ObjectPtrT<Cy_FormBase> hold(status);
            Cy_Variant result;
            (void)status->CallMethod(Cy_XString("refreshZoomCombo"), nullptr, 0, result);
            return;
        }
        Cy_FrameBase* up = frame->GetOwnerFrame(1);
        if (up == frame)
            return;
        frame = up;
    }
}

int32_t Cy_TabBase::ChangeTabIndex(int index)
{
    const Cy_ObjectPtrT<Cy_TabBase> keep(this);
    const int before = tabIndex;
    if (CanFire(*this, changeCheckEvent) && FireChange(changeCheckEvent, before, index, 1) == 0) {
        ReapplyOwnerTitle();
        return 0;
    }
    // An index outside the pages changes nothing: no change is reported.
    if (Cy_TabComponent::ChangeTabIndex(index) != 0) {
        ReapplyOwnerTitle();
        return -1;
    }
    RefreshZoomCombo();
    if (CanFire(*this, changedEvent))
        (void)FireChange(changedEvent, before, index, 1);
    NotifyEvent(kEventSelection, index + 1, 1);
    NotifyEvent(kEventFocus, index + 1, 1);
    ReapplyOwnerTitle();
    return 0;
}
