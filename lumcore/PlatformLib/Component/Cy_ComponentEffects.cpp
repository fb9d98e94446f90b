// The component's effect triggers and what it tells the animations that
// play them. The six effect properties hold a Cy_EffectTrigger each; a
// script may give them the text of an animation or the animation object
// itself. The show, hide, move and mouse effects are played where the
// component is shown, hidden, moved or entered (the states, geometry and
// input code); here they get the component's geometry, and while one runs
// the form or frame that hosts windowed controls is told to draw those as
// bitmaps, since a native window cannot follow a picture that moves.
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumcore/PlatformLib/Animation/Cy_CompositeAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_MoveAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_TransitionAnimation.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppSettings.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_EffectTrigger.h"

#include "lumbase/value/Cy_Variant.h"

namespace {

// The style lookup writes this tag into the variant it passes when it
// only reads: a trigger that was never set is then reported missing
// instead of being made.
constexpr uint8_t kNoCreateTag = 'B';

// A chain of composites is only as deep as a script made it.
constexpr int kMaxCompositeDepth = 64;

Cy_EffectTrigger* HeldTrigger(Cy_Component& component, Cy_StyleProperty& holder)
{
    Cy_Object* held = holder.GetObject();
    if (held && held->IsInstanceOf(Cy_EffectTrigger::_TypeCode()))
        return static_cast<Cy_EffectTrigger*>(held);
    Cy_Object* made = holder.InitNewObject(&component, new Cy_EffectTrigger(&component));
    return made ? static_cast<Cy_EffectTrigger*>(made) : nullptr;
}

int32_t GetEffect(Cy_Component& component, Cy_StyleProperty& holder, Cy_Variant& out)
{
    if (holder.IsNull() && out.GetTag() == kNoCreateTag)
        return 0;
    out.SetObject(HeldTrigger(component, holder), 0);
    return 0;
}

// No repaint follows: a trigger changes nothing that shows until it plays.
int32_t SetEffect(Cy_Component& component, Cy_StyleProperty& holder, const Cy_Variant& value)
{
    const Cy_Variant& given = value.Deref();
    if (given.IsNull()) {
        holder.Destroy();
        return 0;
    }
    if (Cy_Object* object = given.ToObject()) {
        const bool fresh = holder.IsNull();
        Cy_EffectTrigger* trigger = HeldTrigger(component, holder);
        if (!trigger)
            return 0;
        // A trigger given whole is copied in by its text; an animation
        // becomes the trigger's animation.
        if (fresh)
            (void)holder.SetValue(given);
        trigger->Init(Cy_ObjectPtr(object));
        return 0;
    }
    if (HeldTrigger(component, holder))
        (void)holder.SetValue(given);
    return 0;
}

int32_t SetMoveData(Cy_Animation* animation, const Cy_Rect& from, const Cy_Rect& to, int depth)
{
    if (!animation || depth > kMaxCompositeDepth || !animation->IsInstanceOf(Cy_CompositeAnimation::_TypeCode()))
        return 0;
    auto* composite = static_cast<Cy_CompositeAnimation*>(animation);
    for (int i = 0; i < composite->GetItemCount(); ++i) {
        Cy_Animation* item = composite->GetItem(i);
        if (!item)
            continue;
        if (item->IsInstanceOf(Cy_MoveAnimation::_TypeCode())) {
            auto* move = static_cast<Cy_MoveAnimation*>(item);
            move->SetFromPos(from);
            move->SetToPos(to);
        } else {
            (void)SetMoveData(item, from, to, depth + 1);
        }
    }
    return 0;
}

// How far the switch to bitmap drawing reaches: the application's
// "windowedbitmapanimation" ("none" 0, "form" 1, "all" 2); "form" when
// there is no application to ask.
int32_t BitmapAnimationMode(Cy_Component& component)
{
    Cy_AppSettings* settings = Cy_AppSettingsOf(component.GetPlatformGlobal());
    Cy_Object* application = settings ? settings->GetApplicationObject() : nullptr;
    if (!application || !application->IsInstanceOf(Cy_ApplicationObject::_TypeCode()))
        return 1;
    return static_cast<Cy_ApplicationObject*>(application)->GetWindowedBitmapAnimation();
}

// The form (mode 1) or the outermost frame (mode 2) whose windowed
// controls follow the animation; null when there is none.
Cy_Component* BitmapDrawingHost(Cy_Component& component, int32_t mode)
{
    if (mode == 1) {
        for (Cy_Object* up = component.GetParentObject(); up; up = up->GetParentObject())
            if (up->IsInstanceOf("FormBase"))
                return static_cast<Cy_Component*>(up);
        return nullptr;
    }
    if (mode == 2) {
        Cy_Object* form = component.GetBaseForm();
        if (!form || !form->IsInstanceOf(Cy_FormBase::_TypeCode()))
            return nullptr;
        Cy_FrameBase* frame = static_cast<Cy_FormBase*>(form)->GetOwnerFrame(1);
        return frame ? frame->GetRootOwnerFrame() : nullptr;
    }
    return nullptr;
}

}  // namespace

#define CY_DEFINE_EFFECT_ACCESSORS(name)                                                              \
    int32_t Cy_Component::get_##name(Cy_Variant& out) { return GetEffect(*this, name, out); }         \
    int32_t Cy_Component::set_##name(const Cy_Variant& value) { return SetEffect(*this, name, value); }
CY_DEFINE_EFFECT_ACCESSORS(showeffect)
CY_DEFINE_EFFECT_ACCESSORS(hideeffect)
CY_DEFINE_EFFECT_ACCESSORS(moveeffect)
CY_DEFINE_EFFECT_ACCESSORS(mouseentereffect)
CY_DEFINE_EFFECT_ACCESSORS(mouseleaveeffect)
CY_DEFINE_EFFECT_ACCESSORS(clickeffect)
#undef CY_DEFINE_EFFECT_ACCESSORS

int Cy_Component::IsInAnimation()
{
    return canvas && (canvas->GetStatus() & CY_CANVAS_INANIMATION) ? 1 : 0;
}

int Cy_Component::SetTransitionAnimationData(Cy_Animation* animation, int showing)
{
    if (!animation || !animation->IsInstanceOf(Cy_CompositeAnimation::_TypeCode()))
        return 0;
    auto* composite = static_cast<Cy_CompositeAnimation*>(animation);
    int prepared = 0;
    for (int i = 0; i < composite->GetItemCount(); ++i) {
        Cy_Animation* item = composite->GetItem(i);
        if (!item || !item->IsInstanceOf(Cy_TransitionAnimation::_TypeCode()))
            continue;
        if (showing) {
            (void)item->DoBeginTransition(this);
            (void)item->DoEndTransition(this);
        }
        static_cast<Cy_TransitionAnimation*>(item)->SetShown(showing ? 1 : 0);
        ++prepared;
    }
    return prepared;
}

// Move items inside nested composites get the way too: a script may group
// effects more than one level deep.
int32_t Cy_Component::SetMoveAnimationData(Cy_Animation* composite, Cy_Rect target)
{
    return SetMoveData(composite, GetRect(), target, 0);
}

void Cy_Component::OnBeginAnimation(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    if (Cy_Component* host = BitmapDrawingHost(*this, BitmapAnimationMode(*this)))
        host->BeginAxBitmapDrawing();
}

void Cy_Component::OnEndAnimation(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    if (Cy_Component* host = BitmapDrawingHost(*this, BitmapAnimationMode(*this)))
        host->EndAxBitmapDrawing();
}
