// The mouse-gesture recogniser: capture, direction text, registry and the
// swipe between the steps of a multi-step form.
#include "lumcore/PlatformLib/Touch/Cy_GestureRecognizer.h"

#include "lumcore/PlatformLib/AppServices/Cy_ComponentLookup.h"
#include "lumcore/PlatformLib/AppServices/Cy_DesignMode.h"
#include "lumcore/PlatformLib/AppServices/Cy_FormLookup.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "lumbase/value/Cy_Variant.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// The form's step count under the component's layout manager, 0 when it
// has no current layout.
int32_t StepCount(Cy_LayoutManager* manager, Cy_Component* form)
{
    return Cy_FormLookup::StepCount(manager, Cy_ComponentLookup::Get().AsObject(form));
}

Cy_Component* AsForm(Cy_Component* component)
{
    return Cy_ComponentLookup::Get().AsObject(component)->IsInstanceOf("FormBase") ? component : nullptr;
}

// Whether some form above the component (itself included) shows a layout
// of more than one step. Without a layout manager there is no step to see.
bool HasMultiStepForm(Cy_Component* component)
{
    const Cy_ComponentLookup& components = Cy_ComponentLookup::Get();
    Cy_LayoutManager* manager = components.LayoutManagerOf(component);
    if (!manager)
        return false;
    for (Cy_Component* walk = component; walk; walk = components.ParentComponentOf(walk))
        if (Cy_Component* form = AsForm(walk))
            if (StepCount(manager, form) > 1)
                return true;
    return false;
}

}  // namespace

Cy_GestureRecognizer& Cy_GestureRecognizer::Instance()
{
    static Cy_GestureRecognizer recognizer;
    return recognizer;
}

bool Cy_GestureRecognizer::DesignMode()
{
    return Cy_DesignMode::IsOn();
}

int Cy_GestureRecognizer::GetDirection(int64_t dx, int64_t dy)
{
    if (std::abs(dx) <= 5 && std::abs(dy) <= 5)
        return CY_GESTURE_NONE;
    // Squared in double: displacements between far samples exceed 32 bits.
    const double length = std::sqrt(double(dx) * double(dx) + double(dy) * double(dy));
    double angle = std::acos(dx / length) * 180.0 / 3.14159265;
    if (dy / length < 0)
        angle = 360.0 - angle;
    if (angle >= 337.5 || angle < 22.5)
        return CY_GESTURE_R;
    if (angle < 67.5)
        return CY_GESTURE_RD;
    if (angle < 112.5)
        return CY_GESTURE_D;
    if (angle < 157.5)
        return CY_GESTURE_LD;
    if (angle < 202.5)
        return CY_GESTURE_L;
    if (angle < 247.5)
        return CY_GESTURE_LU;
    if (angle < 292.5)
        return CY_GESTURE_U;
    return CY_GESTURE_RU;
}

const char* Cy_GestureRecognizer::GetDirectionCode(int direction)
{
    static const char* const kCodes[] = {"L", "U", "D", "R", "LU", "LD", "RU", "RD"};
    return direction >= 0 && direction < 8 ? kCodes[direction] : "!!";
}

Cy_XString Cy_GestureRecognizer::BuildDirectionText(const std::vector<Sample>& samples)
{
    Cy_XString text;
    if (samples.empty())
        return text;
    Sample reference = samples.front();
    int last = CY_GESTURE_NONE;
    for (size_t i = 1; i < samples.size(); ++i) {
        const Sample& sample = samples[i];
        const int direction = GetDirection(int64_t(sample.x) - reference.x, int64_t(sample.y) - reference.y);
        if (direction != CY_GESTURE_NONE && direction != last) {
            if (!text.IsEmpty())
                text += ",";
            text += GetDirectionCode(direction);
            last = direction;
        }
        reference = sample;
    }
    return text;
}

Cy_GestureRecognizer::~Cy_GestureRecognizer() = default;

void Cy_GestureRecognizer::BeginCapture(const CY_WINDOW_MESSAGE_ARGUMENT* message)
{
    if (!message || !message->target || DesignMode())
        return;
    bool qualifies = !m_registry.empty();
    if (!qualifies) {
        Cy_Component* component = message->target->GetComponent();
        if (!component)
            return;
        qualifies = !Cy_ComponentLookup::Get().LayoutManagerOf(component) || HasMultiStepForm(component);
    }
    if (!qualifies)
        return;
    m_samples.clear();
    m_capturing = 1;
    m_target = message->target;
}

void Cy_GestureRecognizer::AddSample(const CY_WINDOW_MESSAGE_ARGUMENT* message)
{
    if (!m_capturing || !message || message->size < sizeof(CY_WINMSG_MOUSE_ARG) || m_samples.size() >= kMaxSamples)
        return;
    const auto* pointer = static_cast<const CY_WINMSG_MOUSE_ARG*>(message);
    m_samples.push_back(Sample{pointer->x, pointer->y});
}

void Cy_GestureRecognizer::EndCapture(const CY_WINDOW_MESSAGE_ARGUMENT* message)
{
    (void)message;
    if (!m_capturing || DesignMode())
        return;
    // The target is forgotten before anything is sent: a handler may press
    // again or free the canvas.
    Cy_ObjectPtrT<Cy_Canvas> target = std::move(m_target);
    m_capturing = 0;
    if (m_samples.empty() || !target)
        return;

    const Cy_XString text = BuildDirectionText(m_samples);
    // The swipe needs the component before a gesture handler may free the
    // canvas; a handler that frees the component itself ends the swipe.
    Cy_Component* component = target->GetComponent();
    const Cy_ObjectPtr holdComponent(Cy_ComponentLookup::Get().AsObject(component));
    const int32_t id = FindGesture(text);
    if (id >= 0) {
        Cy_Variant argument;
        argument.Set(id);
        Cy_Canvas::SendWindowMessage(target.Get(), CYWM_GESTURE, 1, &argument, nullptr);
    }
    if (component && (text == "L" || text == "R"))
        StepForm(component, text == "L");
}

void Cy_GestureRecognizer::StepForm(Cy_Component* component, bool forward)
{
    const Cy_ComponentLookup& components = Cy_ComponentLookup::Get();
    Cy_LayoutManager* manager = components.LayoutManagerOf(component);
    if (!manager)
        return;
    for (Cy_Component* walk = component; walk; walk = components.ParentComponentOf(walk)) {
        Cy_Component* form = AsForm(walk);
        if (!form)
            continue;
        const int32_t steps = StepCount(manager, form);
        if (steps <= 1)
            continue;
        int32_t index = Cy_FormLookup::CurrentStepIndex(manager, components.AsObject(form)) + (forward ? 1 : -1);
        if (index < 0)
            index = 0;
        if (index >= steps - 1)
            index = steps - 1;
        Cy_Variant argument;
        argument.Set(index);
        Cy_Variant result;
        components.AsObject(form)->CallMethod(Cy_XString("setStepIndex"), &argument, 1, result);
        return;
    }
}

int32_t Cy_GestureRecognizer::RegisterText(const Cy_XString& text)
{
    if (DesignMode())
        return -1;
    const int32_t found = FindGesture(text);
    if (found >= 0)
        return found;
    const int32_t id = m_nextId++;
    m_registry.push_back(Entry{id, text});
    return id;
}

int32_t Cy_GestureRecognizer::FindGesture(const Cy_XString& text) const
{
    for (const Entry& entry : m_registry)
        if (entry.text == text)
            return entry.id;
    return -1;
}

int Cy_GestureRecognizer::GetGestureCount(int list) const
{
    return int(list == 1 ? m_registry.size() : m_touchGestures.size());
}

int Cy_GestureRecognizer::GetGestureText(Cy_XString& text, int index, int list) const
{
    const std::vector<Entry>& entries = list == 1 ? m_registry : m_touchGestures;
    if (index < 0 || size_t(index) >= entries.size())
        return 0;
    text = entries[size_t(index)].text;
    return 1;
}
