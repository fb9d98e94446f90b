// The canvas's side of animations: beginning one (the template is cloned
// and the clone bound to this canvas and registered), ending one, the
// per-frame event the clones answer, and ending what still runs when the
// canvas goes.
//
// While at least one animation runs the canvas paints from its own bitmap,
// so that a running animation repaints from cached pixels and a transition
// can take snapshots; the first animation switches the bitmap on
// (notification 1686) and the last one switches it off again (1687).
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"

#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumcore/PlatformLib/Animation/Cy_AnimationManager.h"
#include "lumcore/PlatformLib/Animation/Cy_TransitionAnimation.h"
#include "lumcore/PlatformLib/Component/Cy_AnimationEventInfo.h"
#include "lumcore/PlatformLib/AppServices/Cy_ComponentLookup.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include <atomic>
#include <vector>

namespace {

// How many canvases hold a per-frame animation event: while none does, the
// paint's animation step has nobody to tell and skips the walk.
std::atomic<int64_t> g_animationEvents{0};

}  // namespace

bool Cy_Canvas::AnyAnimationEvents()
{
    return g_animationEvents.load(std::memory_order_acquire) > 0;
}

void Cy_Canvas::ReleaseAnimationEvent()
{
    if (m_animationEvent) {
        m_animationEvent.Release();
        g_animationEvents.fetch_sub(1, std::memory_order_acq_rel);
    }
}

int32_t Cy_Canvas::BeginAnimation(Cy_Animation* animation)
{
    if (!animation)
        return -1;
    Cy_Animation* clone = animation->Clone();
    if (!clone)
        return -1;
    if (m_animationCount++ == 0)
        SendNotify(1686, 0);
    Cy_Variant target;
    clone->GetTargetComp(&target);
    if (target.Deref().IsEmpty())
        clone->SetTarget(Cy_ComponentLookup::Get().AsObject(GetComponent()));
    if (!m_ownBitmap)
        SetHasOwnBitmap(1);
    clone->SetOwnBitmapFlag(1);
    if (!m_animationEvent) {
        m_animationEvent = new Cy_EventObject;
        if (m_animationEvent)
            g_animationEvents.fetch_add(1, std::memory_order_acq_rel);
        NoteBoundsChange();
        if (!m_animationEvent) {
            // Without an event the clone could never step: end it at once.
            if (Cy_Animation* origin = clone->GetOrigin())
                origin->DelClone(clone);
            clone->DoEndAnimation(this);
            return -1;
        }
    }
    clone->OnBeforeAddManager();
    m_animationEvent->AddHandler(clone, CyEventHandler(&Cy_Animation::OnAnimation), CY_EVENT_MEMBER);
    clone->SetStartTick(Cy_AnimationManager::Now());
    Cy_AnimationManager::GetManager().AddInfo(clone, this);
    return 0;
}

int32_t Cy_Canvas::EndAnimation(Cy_Animation* clone)
{
    if (!clone)
        return 0;
    Cy_AnimationManager& manager = Cy_AnimationManager::GetManager();
    plat::CriticalSectionLock lock(manager.GetLock());
    if (m_animationEvent)
        m_animationEvent->RemoveHandler(clone, CyEventHandler(&Cy_Animation::OnAnimation));
    if (m_animationCount > 0 && --m_animationCount == 0) {
        SendNotify(1687, 0);
        ReleaseAnimationEvent();
        NoteBoundsChange();
        if (clone->GetOwnBitmapFlag())
            SetHasOwnBitmap(0);
    }
    manager.DeleteInfo(clone);
    // A root canvas whose window's showing or hiding waited for a
    // transition applies it now that the transition is over.
    if (m_status & CY_CANVAS_ROOTVISIBLEMASK)
        if (Cy_Window* window = GetRootCanvas() == this ? GetRootWindow() : nullptr)
            if (clone->IsInstanceOf(Cy_TransitionAnimation::_TypeCode())) {
                const int visible = (m_status & CY_CANVAS_ROOTVISIBLE) ? 1 : 0;
                m_status &= ~CY_CANVAS_ROOTVISIBLEMASK;
                window->UpdateWindow();
                window->SetVisible(visible);
            }
    return 0;
}

int32_t Cy_Canvas::FireAnimationEvent(int32_t mode)
{
    // The last clone to end releases the event while it is being fired.
    Cy_ObjectPtrT<Cy_EventObject> event(m_animationEvent);
    if (!event)
        return 0;
    // The animation thread posts its repaint requests to the window the
    // canvas paints in now, which it cannot find itself.
    Cy_AnimationManager::GetManager().NoteWindow(this);
    // The canvas's own per-frame event names no animated component.
    Cy_ObjectPtrT<Cy_AnimationEventInfo> info(new Cy_AnimationEventInfo(nullptr, mode));
    if (!info)
        return 0;
    Cy_ObjectPtr keep(GetRefCount() > 0 ? this : nullptr);
    event->FireEvent(this, info, 0);
    return info->GetResult();
}

// A canvas that goes with animations running ends them: their clones are
// handlers of its event and entries of the manager, and nothing else would
// end them once the canvas stops painting.
void Cy_Canvas::EndAllAnimations()
{
    std::vector<Cy_Animation*> running;
    if (m_animationEvent)
        for (int i = 0; i < m_animationEvent->GetHandlerCount(); ++i) {
            const Cy_EventHandler* handler = m_animationEvent->GetHandler(i);
            if (handler && handler->kind == CY_EVENT_MEMBER && handler->object &&
                handler->object->IsInstanceOf(Cy_Animation::_TypeCode()))
                running.push_back(static_cast<Cy_Animation*>(handler->object));
        }
    for (Cy_Animation* clone : running) {
        if (Cy_Animation* origin = clone->GetOrigin())
            origin->DelClone(clone);
        clone->DoEndAnimation(this);
    }
    Cy_AnimationManager::GetManager().DeleteInfo(this);
}
