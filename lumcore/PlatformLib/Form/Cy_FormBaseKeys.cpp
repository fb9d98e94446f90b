// The keys a form handles before its components see them: Tab and
// Shift+Tab move the focus through the tab order, Enter clicks the default
// button when the focused component does not want it, quick view's Ctrl+F5
// and Ctrl+F7 reload the form and open its source, hot keys reach the
// component that registered them, and while a wait cursor is up every key
// but Escape and every click is held back.
//
// Two lists of plain pointers live here, and each is kept from outliving
// what it points at:
//   - hotKeyList holds the components' hot-key values; a component takes
//     its value off before it lets it go (Cy_ComponentHotKey.cpp);
//   - trackingComponent is linked both ways with the component's
//     trackingForm, and whichever of the two goes first cuts the link.
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_HotKey.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "platform/window/WinUser.h"

#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Variant.h"

namespace {

constexpr int kMaxFrameDepth = Cy_FormBase::kMaxDefinitionDepth;

enum : int {
    kKeyTab = 9,
    kKeyEnter = 13,
    kKeyEscape = 27,
    kKeyF5 = 116,
    kKeyF7 = 118,
};

// Dialog codes of a component that keeps keys for itself.
enum : int {
    kWantsTab = 0x2,
    kWantsEnter = 0x4000,
};

Cy_Canvas* CanvasOf(Cy_Object* object)
{
    Cy_Object* canvas = object ? object->GetCanvas() : nullptr;
    return canvas && canvas->IsInstanceOf(Cy_Canvas::_TypeCode()) ? static_cast<Cy_Canvas*>(canvas) : nullptr;
}

int IsKeyDown(int virtualKey)
{
    return GetKeyState(virtualKey) < 0 ? 1 : 0;
}

// The record keeps whether a form already acted on this key press in its
// spare word.
int32_t& HandledFlag(CY_WINDOW_MESSAGE_ARGUMENT& record)
{
    return record.reserved;
}

Cy_PVOIDArrayObject* HotKeys(const Cy_ObjectPtr& list)
{
    Cy_Object* object = list.Get();
    return object && object->IsInstanceOf(Cy_PVOIDArrayObject::_TypeCode()) ? static_cast<Cy_PVOIDArrayObject*>(object)
                                                                          : nullptr;
}

int IndexOf(const Cy_PVOIDArrayObject* list, const void* pointer)
{
    for (int i = 0; list && i < list->GetCount(); ++i)
        if (list->GetAt(i) == pointer)
            return i;
    return -1;
}

// The hot key a component would list: null when it has none or it is
// unset.
Cy_HotKey* ListableHotKey(Cy_Component* component)
{
    Cy_HotKey* hotKey = component ? component->hotKey.Get() : nullptr;
    if (!hotKey || (hotKey->ChkDefault() && !hotKey->IsMulti()))
        return nullptr;
    return hotKey;
}

}  // namespace

// --- hot keys --------------------------------------------------------------------------------

int32_t Cy_FormBase::RegisterHotKey(Cy_Component* component)
{
    if (IsDesign())
        return -1;
    Cy_HotKey* hotKey = ListableHotKey(component);
    if (!hotKey)
        return -1;
    Cy_PVOIDArrayObject* list = HotKeys(m_hotKeyList);
    if (!list) {
        m_hotKeyList = new Cy_PVOIDArrayObject;
        list = HotKeys(m_hotKeyList);
        if (!list)
            return -1;
    }
    const int index = IndexOf(list, hotKey);
    return index >= 0 ? index : list->Add(hotKey);
}

int32_t Cy_FormBase::UnRegisterHotKey(Cy_Component* component)
{
    if (IsDesign() || !component || !component->hotKey)
        return -1;
    Cy_PVOIDArrayObject* list = HotKeys(m_hotKeyList);
    const int index = IndexOf(list, component->hotKey.Get());
    if (index < 0)
        return -1;
    list->RemoveAt(index);
    return index;
}

int Cy_FormBase::GetHotKeyCount() const
{
    const Cy_PVOIDArrayObject* list = HotKeys(m_hotKeyList);
    return list ? list->GetCount() : 0;
}

// The first listed key that matches wins; a hidden or disabled owner takes
// the key all the same, without acting on it.
int Cy_FormBase::ProcessHotKey(void* record, int& handled)
{
    if (IsDesign() || !record)
        return 0;
    auto* message = static_cast<CY_WINDOW_MESSAGE_ARGUMENT*>(record);
    if (message->size < sizeof(CY_WINMSG_KEY_ARG))
        return 0;
    const int code = Cy_HotKey::ConvToKeyCode(*static_cast<CY_WINMSG_KEY_ARG*>(message));
    Cy_PVOIDArrayObject* list = HotKeys(m_hotKeyList);
    Cy_HotKey* winner = nullptr;
    for (int i = 0; list && i < list->GetCount() && !winner; ++i) {
        auto* hotKey = static_cast<Cy_HotKey*>(list->GetAt(i));
        if (hotKey && hotKey->Find(code) >= 0)
            winner = hotKey;
    }
    if (!winner)
        return 0;
    const Cy_ObjectPtr owner(winner->GetPropComp());
    Cy_Component* component = CyObjectAs<Cy_Component>(owner.Get());
    if (component && component->visible && component->enable) {
        const Cy_WinMsgEventInfoLease info(message);
        handled = component->CanIgnoreWinMsgChar(info.Get());
        (void)component->OnHotKeyDown(nullptr, info.Get());
    }
    return 1;
}

// --- the tracking component --------------------------------------------------------------------

// The main form of the topmost frame keeps the tracking component.
void Cy_FormBase::SetTrackingComp(Cy_Object* obj, int on)
{
    Cy_Component* component = CyObjectAs<Cy_Component>(obj);
    if (!component && obj)
        component = CyObjectAs<Cy_Component>(obj->GetRootObject());
    Cy_FormBase* form = this;
    Cy_FormBase* keeper = nullptr;
    for (int depth = 0; form && depth < kMaxFrameDepth; ++depth) {
        Cy_FrameBase* frame = form->GetOwnerFrameField();
        if (!frame)
            break;
        Cy_FormBase* main = frame->GetMainForm();
        if (!main)
            break;
        if (main == form) {
            keeper = form;
            break;
        }
        form = main;
    }
    if (on == 1) {
        if (!keeper || !component)
            return;
        ForgetTrackingComp(component);
        if (Cy_Component* previous = CyObjectAs<Cy_Component>(keeper->m_trackingComponent))
            previous->trackingForm = nullptr;
        keeper->m_trackingComponent = component;
        component->trackingForm = keeper;
        return;
    }
    // Off: wherever the component was registered, also when the frames
    // have changed since.
    if (component) {
        ForgetTrackingComp(component);
    } else if (!obj && keeper) {
        if (Cy_Component* previous = CyObjectAs<Cy_Component>(keeper->m_trackingComponent))
            previous->trackingForm = nullptr;
        keeper->m_trackingComponent = nullptr;
    }
}

void Cy_FormBase::ForgetTrackingComp(Cy_Component* component)
{
    if (!component)
        return;
    Cy_FormBase* form = CyObjectAs<Cy_FormBase>(component->trackingForm);
    if (form && form->m_trackingComponent == component)
        form->m_trackingComponent = nullptr;
    component->trackingForm = nullptr;
}

// --- pre-translation ---------------------------------------------------------------------------

int Cy_FormBase::ProcessPreTranslateMsg(void* message)
{
    if (!IsValidBase() || !message)
        return 0;
    auto* record = static_cast<CY_WINDOW_MESSAGE_ARGUMENT*>(message);
    Cy_PlatformGlobal* global = GetPlatformGlobal();
    const UINT windowMessage = record->message;
    const int virtualKey = int(record->wParam);

    // While the root frame shows a wait cursor, input is held back; a click
    // brings the wait window forward where the application allows it.
    const bool keyMessage = windowMessage >= 0x100 && windowMessage <= 0x108;
    const bool mouseMessage = windowMessage >= 0x200 && windowMessage <= 0x20D;
    if ((keyMessage && virtualKey != kKeyEscape) || mouseMessage) {
        Cy_FrameBase* frame = GetOwnerFrame(1);
        Cy_FrameBase* root = frame ? frame->GetRootFrameHasWindow() : nullptr;
        if (root && root->GetWaitCursorCount() > 0) {
            if (!global || global->GetWaitWindowActivation() != 1)
                return 1;
            if (mouseMessage && windowMessage > 0x200) {
                Cy_Window* aux = root->GetAuxWindow();
                if (aux && aux->IsVisible())
                    (void)SetActiveWindow(aux->GetWindowHandle());
            }
            return 1;
        }
    }

    if (record->code == CYWM_KEYUP) {
        int32_t* mark = nullptr;
        if (global) {
            if (virtualKey == kKeyTab)
                mark = &global->tabKeyDownHandled;
            else if (virtualKey == kKeyEscape)
                mark = &global->escapeKeyDownHandled;
            else if (virtualKey == kKeyEnter)
                mark = &global->enterKeyDownHandled;
        }
        if (mark && *mark) {
            *mark = 0;
            return 1;
        }
        return 0;
    }
    if (record->code != CYWM_KEYDOWN)
        return 0;

    if (m_trackingComponent) {
        const Cy_ObjectPtr tracking(m_trackingComponent);
        if (tracking->ProcessPreTranslateMsg(message) == 1)
            return 1;
    }

    switch (virtualKey) {
    case kKeyTab: {
        if (IsKeyDown(VK_CONTROL))
            return 0;
        Cy_Canvas* focus = global ? global->GetGlobalFocusedWindow() : nullptr;
        if (!focus && canvas)
            focus = canvas->GetLastFocusedChild();
        Cy_Canvas* base = focus ? focus->GetParentBaseCanvas() : nullptr;
        Cy_Object* attached = base ? base->GetAttachedObject() : nullptr;
        Cy_Component* owner = CyObjectAs<Cy_Component>(attached ? attached->GetRootObject() : nullptr);
        if (!owner)
            return 0;
        const int forward = (GetAsyncKeyState(VK_SHIFT) & 0x8000) ? 0 : 1;
        if (owner->GetDlgCode() & kWantsTab)
            return 0;
        Cy_Canvas* target = nullptr;
        Cy_Component* baseComponent = base->GetComponent();
        if (owner->IsInstanceOf(Cy_FrameBase::_TypeCode())) {
            Cy_FormBase* main = static_cast<Cy_FrameBase*>(owner)->GetMainForm();
            if (main) {
                target = CanvasOf(GetFirstOrLastChildByTabOrder(main, forward, 1));
                if (!target)
                    return 0;
            } else {
                target = base;
            }
        } else if (forward && baseComponent && baseComponent->CanHaveContainerOnlyFocus() &&
                   baseComponent->GetComponentCanvas() == base) {
            target = CanvasOf(GetFirstOrLastChildByTabOrder(baseComponent, 1, 1));
        } else {
            target = GetNextComponentWnd(base, forward, 1);
        }
        if (!target)
            return 0;
        const Cy_ObjectPtrT<Cy_Canvas> hold(target);
        Cy_Component* targetComponent = target->GetComponent();
        if (targetComponent && targetComponent->CanHaveContainerOnlyFocus())
            targetComponent->SetContainerOnlyFocus(1);
        (void)target->SetFocus(0);
        Cy_Canvas* now = global ? global->GetGlobalFocusedWindow() : target;
        if (Cy_Component* focused = now ? now->GetComponent() : nullptr)
            (void)focused->ResetScrollPos(focused);
        if (global)
            global->tabKeyDownHandled = 1;
        return 1;
    }
    case kKeyF5:
        if (global && global->GetQuickViewMode() && Cy_Window::CyGetKeyStateCtrl() == 1 &&
            HandledFlag(*record) == 0) {
            HandledFlag(*record) = 1;
            // A quick-view reload is the script's go to the form's own
            // address.
            Cy_Variant address(m_url);
            Cy_Variant ignored;
            (void)CallMethod(Cy_XString("go"), &address, 1, ignored);
        }
        return 0;
    case kKeyF7:
        // Opening the source is a quick-view tool, like Ctrl+F5's reload;
        // outside quick view the key is the application's.
        if (!global || !global->GetQuickViewMode() || !Cy_Window::CyGetKeyStateCtrl())
            return 0;
        if (HandledFlag(*record))
            return 0;
        HandledFlag(*record) = 1;
        if (Cy_Canvas* focus = global->GetGlobalFocusedWindow()) {
            if (Cy_Component* component = focus->GetComponent())
                global->RequestOpenSource(component->GetBaseForm());
        }
        return 0;
    case kKeyEscape:
        return 0;
    case kKeyEnter: {
        Cy_Canvas* focus = global ? global->GetGlobalFocusedWindow() : nullptr;
        Cy_Component* focused = focus ? focus->GetComponent() : nullptr;
        if (!focused)
            return 0;
        if (focused->GetDlgCode() & kWantsEnter)
            return 0;
        Cy_Object* root = focused->GetRootObject();
        Cy_Component* walk = CyObjectAs<Cy_Component>(root) ? static_cast<Cy_Component*>(root) : focused;
        const bool isButton = cy_strcmp(walk->GetTypeName(), "Button") == 0;
        for (int depth = 0; walk && walk->IsControl() && depth < kMaxFrameDepth; ++depth) {
            Cy_Component* parent = walk->GetParentComponent();
            if (!parent || parent == walk)
                break;
            walk = parent;
        }
        int32_t popupOpen = 0;
        if (walk)
            (void)walk->ReservedMethod(1, nullptr, 0, &popupOpen);
        if (isButton || popupOpen)
            return 0;
        const int32_t clicked = ClickDefaultButton();
        if (global)
            global->enterKeyDownHandled = clicked;
        return clicked;
    }
    default:
        return 0;
    }
}
