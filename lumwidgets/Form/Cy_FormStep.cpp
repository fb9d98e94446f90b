// The form's step navigation: a form whose layout has several steps shows
// one at a time, and its step control moves between them. The form asks
// its own (or its parent form's) canstepchange before a change and, after
// it, slides from the old step to the new one with a transition animation
// while both scroll bars stay hidden.
#include "lumwidgets/Form/Cy_Form.h"

#include "lumwidgets/Framework/Cy_ScrollBar.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumcore/PlatformLib/Form/Layout/Cy_LayoutManager.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"

namespace {

constexpr int kSlideDuration = 500;

int32_t IndexOf(Cy_Object* info, const char* name)
{
    Cy_Variant value;
    return info && info->GetProperty(Cy_XString(name), value) == 0 ? value.Deref().ToInt32() : 0;
}

void SetText(Cy_Object& object, const char* name, const char* text)
{
    (void)object.SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(text)));
}

}  // namespace

// The form's own handlers decide, else its parent form's; with none a
// change is allowed.
int32_t Cy_Form::OnStepCanChange(const Cy_Object*, Cy_Object* info)
{
    if (!ForwardTarget(nullptr, "canstepchange"))
        return 1;
    return FireForwarded(nullptr, "canstepchange", info);
}

// The transition is made on the first change and set up again on every
// change, so that the direction follows each change: forward slides
// "right", anything else "left", over 500 ms with a circular ease-out.
void Cy_Form::PrepareStepTransition(int forward)
{
    if (!m_stepTransition) {
        Cy_Object* made = CreateComponentObject(Cy_XString("TransitionAnimation"));
        auto* animation = dynamic_cast<Cy_Animation*>(made);
        if (!animation) {
            const Cy_ObjectPtr discard(made);
            return;
        }
        m_stepTransition = animation;
        (void)m_stepTransition->OnCreate(this, nullptr, nullptr, 0);
    }
    Cy_Animation& slide = *m_stepTransition;
    SetText(slide, "direction", forward == 1 ? "right" : "left");
    (void)slide.SetProperty(Cy_XString("duration"), Cy_Variant(int32_t(kSlideDuration)));
    SetText(slide, "type", "slide");
    (void)slide.OnCreated();
    SetText(slide, "interpolation", "Interpolation.circOut");
}

// After the step control moved:
//   1. without an application or a layout manager, only the event fires;
//   2. the slide is set up for the direction of the change;
//   3. the scroll type is "none" while the slide runs, so no bar shows;
//   4. the transition photographs the old step, the layout goes to the new
//      one, the bars are hidden, the transition photographs the new step
//      and runs;
//   5. the scroll type is put back and the layout recalculated;
//   6. onstepchanged fires on the form, else on its parent form.
int32_t Cy_Form::OnStepChanged(const Cy_Object*, Cy_Object* info)
{
    const Cy_ObjectPtr hold(this);
    Cy_LayoutManager* manager = GetLayoutManager();
    if (GetPlatformGlobal() && manager) {
        if (!info)
            return -1;
        const int32_t pre = IndexOf(info, "preindex");
        const int32_t post = IndexOf(info, "postindex");
        PrepareStepTransition(pre < post ? 1 : 0);
        const Cy_Enum* type = GetScrollbars();
        const char* kept = g_Enum_ScrollType.ConvToName(type ? type->GetCurValue() : 0);
        const Cy_XString keptName(kept ? kept : "none");
        (void)set_scrollbars(Cy_Variant(Cy_XString("none")));

        const Cy_ObjectPtrT<Cy_Animation> slide = m_stepTransition;
        if (slide) {
            slide->DoStop(this);
            (void)slide->DoBeginTransition(this);
        }
        (void)manager->SetStepIndex(this, post, 1);
        for (Cy_ScrollBar* bar : {m_hscrollbar.Get(), m_vscrollbar.Get()})
            if (bar)
                (void)bar->SetProperty(Cy_XString("visible"), Cy_Variant(false));
        if (slide) {
            (void)slide->DoEndTransition(this);
            (void)slide->DoRun(this);
        }
        (void)set_scrollbars(Cy_Variant(keptName));
    }
    (void)FireForwarded(nullptr, "onstepchanged", info);
    return 0;
}
