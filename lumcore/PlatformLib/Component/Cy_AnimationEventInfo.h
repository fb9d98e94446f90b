// The event infos of animations: Cy_AnimationEventInfo, the argument of
// "onstart" and "onend" of animations and of a canvas's per-frame animation
// event, and Cy_AnimationRepeatEventInfo, which adds the number of passes
// done for "onrepeat". Scripts see the animated component as targetcomp:
// the target itself when it is a component, the object that owns a
// user-defined component's run-time instance, and nothing otherwise (a
// canvas's own per-frame event names none).
//
// A canvas fires the per-frame event with mode 1 before a paint (move and
// property animations step) and mode 0 while it paints (transitions draw);
// a handler that drew the frame leaves a result above 0 so that the canvas
// skips its normal painting.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"

#include <cstdint>

enum ANIMATIONTYPE : int32_t {
    CY_ANIMATION_TRANSITION = 0,
    CY_ANIMATION_PROPERTY = 1,
};

class Cy_AnimationEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_AnimationEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_AnimationEventInfo() = default;
    // An info about the animation of target (see TargetCompOf).
    Cy_AnimationEventInfo(Cy_Object* target, int32_t mode) : m_target(TargetCompOf(target)), m_mode(mode) {}
    ~Cy_AnimationEventInfo() override;

    const char* GetTypeName() const override;

    // What scripts see as the animated component of target: target when it
    // is a component, the owner of a user-defined component's instance,
    // else null.
    static Cy_Object* TargetCompOf(Cy_Object* target);

    Cy_Object* GetTargetComp() const { return m_target.Get(); }
    void SetTargetComp(Cy_Object* target) { m_target = target; }
    void SetMode(int32_t mode) { m_mode = mode; }
    int32_t GetMode() const { return m_mode; }
    int IsTransitionAnimation() const { return m_mode == CY_ANIMATION_TRANSITION ? 1 : 0; }
    int IsPropertyAnimation() const { return m_mode == CY_ANIMATION_PROPERTY ? 1 : 0; }
    // What the handlers of the per-frame event leave for the canvas.
    int32_t GetResult() const { return m_result; }
    void SetResult(int32_t result) { m_result = result; }

    int32_t get_targetcomp(Cy_Variant& out) const;

private:
    Cy_ObjectPtr m_target;
    int32_t m_mode = CY_ANIMATION_PROPERTY;
    int32_t m_result = 0;
};

class Cy_AnimationRepeatEventInfo : public Cy_AnimationEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_AnimationRepeatEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_AnimationRepeatEventInfo() = default;
    Cy_AnimationRepeatEventInfo(Cy_Object* target, int32_t repeatCount)
        : Cy_AnimationEventInfo(target, CY_ANIMATION_PROPERTY), m_repeatCount(repeatCount)
    {
    }
    ~Cy_AnimationRepeatEventInfo() override;

    const char* GetTypeName() const override;
    int32_t GetRepeatCount() const { return m_repeatCount; }
    void SetRepeatCount(int32_t count) { m_repeatCount = count; }

private:
    int32_t m_repeatCount = 0;
};
