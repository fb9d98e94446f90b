// The move animation's members, clone, step and end.
#include "lumcore/PlatformLib/Animation/Cy_MoveAnimation.h"

#include "lumcore/PlatformLib/AppServices/Cy_ComponentLookup.h"
#include "PlatformLib/Animation/Cy_AnimationRows_p.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

using MA = Cy_MoveAnimation;

// Slides the target between two rectangles, one step event at a time. OnAnimation filters the
// events and runs DoMoveAnimation, which obtains the progress from AdvancePasses, interpolates the
// edges and moves the target. A non-zero step result leads to EndFromStep. The working rectangles
// drive the steps, while the saved pair, filled by Clone, supplies the start for the pass callback
// and the final position.
constexpr auto kMoveProps = std::to_array<_MAP_OBJPROP_INFO>({
    CyAnimationPropRow<&MA::get_repeat, &MA::set_repeat>("repeat", 0, 0, "repeat Property"),
    CyAnimationKeywordRow<&MA::get_repeattype, &MA::set_repeattype>(
        "repeattype", Cy_RepeatingAnimation::s_repeatTypeKeywords, "repeattype Property"),
    CyAnimationEventRow<&MA::get_onstart>("onstart", "onstart(obj:MoveAnimation,e:lumetra.AnimationEventInfo)"),
    CyAnimationEventRow<&MA::get_onend>("onend", "onend(obj:MoveAnimation,e:lumetra.AnimationEventInfo)"),
    CyAnimationEventRow<&MA::get_onrepeat>("onrepeat",
                                           "onrepeat(obj:MoveAnimation,e:lumetra.AnimationRepeatEventInfo)"),
});

// A coordinate after double arithmetic, kept inside the 32-bit range (an
// easing may answer anything, NaN included).
int32_t Saturate(double value)
{
    // NaN fails both range comparisons below and would reach the integer cast, which is undefined
    // for it.
    if (std::isnan(value))
        return 0;
    value = std::trunc(value);
    if (value <= double(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (value >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return int32_t(value);
}

int32_t Edge(int32_t from, int32_t to, double p)
{
    // Widening before the subtraction keeps distant edges from overflowing. The travel is cut
    // towards zero: from 10 to 0 at 0.25 it is -2, giving 8.
    return Saturate(double(from) + std::trunc((double(to) - double(from)) * p));
}

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_MoveAnimation, Cy_Animation, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_MoveAnimation, Cy_Animation, kMoveProps, std::span<const _MAP_OBJMETHOD_INFO>())

Cy_MoveAnimation::Cy_MoveAnimation() { InitRepeats(); }
Cy_MoveAnimation::~Cy_MoveAnimation() = default;

const char* Cy_MoveAnimation::GetTypeName() const { return _TypeName(); }

void Cy_MoveAnimation::Init() { InitRepeats(); }

int32_t Cy_MoveAnimation::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    Init();
    return Cy_Animation::OnCreate(parent, node, args, argc);
}

int32_t Cy_MoveAnimation::DoRun(Cy_Object* target) { return RunOnTarget(target); }

Cy_Animation* Cy_MoveAnimation::Clone()
{
    Cy_MoveAnimation* clone = new Cy_MoveAnimation;
    if (!clone)
        return nullptr;
    clone->SetClassObjectBase(m_classObject);
    CopyRepeatsTo(*clone);
    // The saved pair starts from the current rectangles, not from this object's own saved ones, so
    // later SetFromPos or SetToPos calls here do not reach the clone.
    clone->m_from = clone->m_savedFrom = m_from;
    clone->m_to = clone->m_savedTo = m_to;
    CopyToClone(clone);
    return clone;
}

Cy_Rect Cy_MoveAnimation::Interpolate(const Cy_Rect& from, const Cy_Rect& to, double p)
{
    const int32_t left = Edge(from.left, to.left, p);
    const int32_t top = Edge(from.top, to.top, p);
    const int32_t right = Edge(from.right, to.right, p);
    const int32_t bottom = Edge(from.bottom, to.bottom, p);
    // An overshooting easing can make edges cross. With left fixed at 0 and right going from 40 to
    // 10, progress 1.5 puts right at -5, so the pair is swapped to -5 and 0.
    return Cy_Rect(std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom));
}

void Cy_MoveAnimation::MoveTarget(const Cy_Rect& rect)
{
    Cy_Object* target = m_target.Get();
    if (!target)
        return;
    const Cy_ComponentLookup& targets = Cy_ComponentLookup::Get();
    // The mark must surround just this move and be cleared after it, or the target would stay
    // flagged between steps.
    targets.SetInAnimation(target, 1);
    targets.MoveTo(target, rect);
    targets.SetInAnimation(target, 0);
}

int Cy_MoveAnimation::DoMoveAnimation()
{
    double progress = 0;
    const int state = AdvancePasses(progress, [this] { MoveTarget(m_savedFrom); });
    // Zero ends this step quietly and keeps the animation going; a negative state makes
    // OnAnimation end it.
    if (state <= 0)
        return state;
    m_progress = progress;
    if (!m_target)
        return -1;
    MoveTarget(Interpolate(m_from, m_to, progress));
    return 0;
}

int32_t Cy_MoveAnimation::OnAnimation(const Cy_Object* sender, Cy_Object* info)
{
    if (!IsStepEvent(info))
        return 0;
    if (DoMoveAnimation() != 0)
        EndFromStep(sender);
    return 0;
}

void Cy_MoveAnimation::DoEndAnimation(Cy_Canvas* canvas)
{
    // Restored before the last MoveTarget, so the target lands on the destination the clone was
    // given, whatever the working rectangles hold by now.
    m_from = m_savedFrom;
    m_to = m_savedTo;
    m_repeatMode = -1;
    if (canvas)
        canvas->EndAnimation(this);
    MoveTarget(m_to);
    // Raised after the final move, so a handler finds the target already in place.
    OnEndEvent();
    FinishClone();
}

CY_PUBLISH_CLASS(Platform, 3, "MoveAnimation", Cy_MoveAnimation, 0, CY_CLASSGROUP_ANIMATION)
