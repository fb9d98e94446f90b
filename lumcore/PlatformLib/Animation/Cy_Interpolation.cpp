// The easing functions and their script classes. The constants are the
// stored ones the curves have always used (1.57079, 3.14159265, 6.28318 and
// the overshoots 1.70158 and 2.5949095), not exact multiples of pi, so that
// animations keep the shapes scripts were written against.
#include "lumcore/PlatformLib/Animation/Cy_Interpolation.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

// Turns elapsed time and duration into eased progress, and offers the curves to scripts as
// function objects. One name list generates the property rows, the function objects and the member
// pointers, so an index means the same curve in all three. A call arrives through the handler
// bound in the class object's constructor, enters an FX_ operation, and that hands its formula to
// Ease, which checks the argument and writes the result into the info record. The curves keep no
// state between calls: the record carries all that a step needs.
constexpr double kHalfPi = 1.57079;
constexpr double kPi = 3.14159265;
constexpr double kTwoPi = 6.28318;
constexpr double kBack = 1.70158;
// Equals kBack times 1.525. The two-sided curve halves its output, so it needs the larger
// overshoot to dip as far as the one-sided curves do, about a tenth of the range.
constexpr double kBackInOut = 2.5949095;

// Duration and progress time have no setter, so a scripted easing can deliver its result through
// progressvalue but cannot alter the timing it was given.
constexpr auto kInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    CyGraphicPropRow<&Cy_InterpolationInfo::get_duration, nullptr>("duration", "duration property", 0,
                                                                    CY_PROPFLAG_READONLY, nullptr, "0"),
    CyGraphicPropRow<&Cy_InterpolationInfo::get_progresstime, nullptr>("progresstime", "progresstime property", 0,
                                                                        CY_PROPFLAG_READONLY, nullptr, "0.0"),
    CyGraphicPropRow<&Cy_InterpolationInfo::get_progressvalue, &Cy_InterpolationInfo::set_progressvalue>(
        "progressvalue", "progressvalue property", 0, 0, nullptr, "0.0"),
});

using ClassObject = Cy_InterpolationObject::Cy_InterpolationObjectClassObject;

constexpr const char* kFunctionNames[] = {
#define CY_NAME(name) #name,
    CY_INTERPOLATION_FUNCTIONS(CY_NAME)
#undef CY_NAME
};
// Ties the hand-written count to the name list. A name added without raising kFunctionCount stops
// the build here instead of leaving a curve without a slot in m_functions.
static_assert(std::size(kFunctionNames) == ClassObject::kFunctionCount);

// A getter receives just the output variant, so the index has to be part of its type. The pack
// expansion instantiates one GetFunctionProperty per index and pairs it with the name at that
// index.
template <std::size_t... I>
constexpr auto MakeFunctionRows(std::index_sequence<I...>)
{
    return std::array<_MAP_OBJPROP_INFO, sizeof...(I)>{CyGraphicPropRow<&ClassObject::GetFunctionProperty<int(I)>,
                                                                        nullptr>(kFunctionNames[I], nullptr, 0,
                                                                                 CY_PROPFLAG_READONLY)...};
}

constexpr auto kFunctionRows = MakeFunctionRows(std::make_index_sequence<ClassObject::kFunctionCount>());

// The FX_ operations in the order of the names, for binding the function
// objects.
using FxMember = int32_t (ClassObject::*)(Cy_Object*);
// The constructor pairs entry i with kFunctionNames[i]. All entries share one type, so a different
// order would still compile and bind names to the wrong curves.
constexpr FxMember kFxMembers[] = {
#define CY_MEMBER(name) &ClassObject::FX_##name,
    CY_INTERPOLATION_FUNCTIONS(CY_MEMBER)
#undef CY_MEMBER
};

// The type test has to come before the static_cast, which checks nothing itself. A null or foreign
// object gives null, which Ease turns into -1.
Cy_InterpolationInfo* InfoOf(Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_InterpolationInfo::_TypeName()) ? static_cast<Cy_InterpolationInfo*>(object)
                                                                               : nullptr;
}

// Runs curve(t, d) on the info's time and duration and stores the result.
template <class Curve>
int32_t Ease(Cy_Object* object, Curve curve)
{
    Cy_InterpolationInfo* info = InfoOf(object);
    if (!info)
        return -1;
    // The curve gets both numbers as doubles and does not see the record. A time of 250 with a
    // duration of 1000 stores 0.25 for FX_linear.
    info->progressValue = curve(info->progressTime, double(info->duration));
    return 0;
}

// The arcsine of 1 is a quarter turn, so this is about p / 4; a period of 300 gives roughly 75.
// The shift puts the sine at -1 where its time argument is zero, which makes the wave curves meet
// their end values.
double WavePeriodShift(double p)
{
    return p * std::asin(1.0) / kTwoPi;
}

}  // namespace

// --- Cy_InterpolationInfo -----------------------------------------------------

CY_IMPLEMENT_GRAPHIC_VALUE(Cy_InterpolationInfo, kInfoProps, std::span<const _MAP_OBJMETHOD_INFO>())

int32_t Cy_InterpolationInfo::get_duration(Cy_Variant& out) const
{
    out.Set(duration);
    return 0;
}

int32_t Cy_InterpolationInfo::get_progresstime(Cy_Variant& out) const
{
    out.Set(progressTime);
    return 0;
}

int32_t Cy_InterpolationInfo::get_progressvalue(Cy_Variant& out) const
{
    out.Set(progressValue);
    return 0;
}

int32_t Cy_InterpolationInfo::set_progressvalue(const Cy_Variant& value)
{
    // Nothing is clamped: values below 0 or above 1 are legitimate, since the back and wave curves
    // produce them too.
    progressValue = value.ToDouble();
    return 0;
}

// --- the "Interpolation" class object -------------------------------------------

ClassObject::Cy_InterpolationObjectClassObject() : Cy_ClassObjectBase("Cy_InterpolationObject")
{
    for (int i = 0; i < kFunctionCount; ++i) {
        Cy_FunctionObject* function = new Cy_FunctionObject;
        if (!function)
            continue;
        // A slot skipped above stays null, so GetFunction can answer null for a valid index as
        // well.
        m_functions[i] = function;
        function->SetClassObjectBase(Cy_FunctionObject::GetClassObject());
        function->SetName(kFunctionNames[i]);
        function->SetMemberHandler(this, kFxMembers[i]);
    }
}

// The function objects name this class object without counting it; they
// go first so that none outlives it bound.
ClassObject::~Cy_InterpolationObjectClassObject()
{
    // A script may still hold a function object after its slot lets go, so the handler is cleared
    // first, while the slot still gives access to the object.
    for (auto& function : m_functions) {
        if (function)
            function->ClearHandler();
        function.Release();
    }
}

CY_IMPLEMENT_TYPE(ClassObject, Cy_ClassObjectBase, "Cy_InterpolationObjectClassObject")
CY_IMPLEMENT_MEMBER_MAPS(ClassObject, Cy_ClassObjectBase, kFunctionRows, std::span<const _MAP_OBJMETHOD_INFO>())

const char* ClassObject::GetTypeName() const { return _TypeName(); }

// The constructor has already given the clone its own function objects, bound to the clone and not
// to this object, before FromObject runs.
Cy_ClassObjectBase* ClassObject::GetCloneObj()
{
    ClassObject* clone = new ClassObject;
    if (clone)
        clone->FromObject(this);
    return clone;
}

// The instance is tied to the class object it was asked of, which may be a clone and not the
// shared one from GetClassObject.
Cy_Object* ClassObject::CreateInstanceObject() const
{
    Cy_InterpolationObject* instance = new Cy_InterpolationObject;
    if (instance)
        instance->SetClassObjectBase(this);
    return instance;
}

// Instances add no rows of their own; the curves are properties of the class object.
const Cy_ObjectMapPtr& ClassObject::GetInstanceObjPropertyMap() const
{
    return Cy_InterpolationObject::GetPropertyMapList();
}

const Cy_ObjectMapPtr& ClassObject::GetInstanceObjMethodMap() const
{
    return Cy_InterpolationObject::GetMethodMapList();
}

Cy_FunctionObject* ClassObject::GetFunction(int index) const
{
    return index >= 0 && index < kFunctionCount ? m_functions[index].Get() : nullptr;
}

// The function-local static builds the class object on the first call, and later calls return the
// same one.
ClassObject* Cy_InterpolationObject::GetClassObject()
{
    static Cy_ClassObjectHolder holder(new ClassObject);
    return static_cast<ClassObject*>(holder.Get());
}

namespace {
// Forces the class object into being during static initialisation. Nothing reads the pointer,
// hence the attribute.
[[maybe_unused]] const Cy_ClassObjectBase* const g_loadInterpolationClassObject =
    Cy_InterpolationObject::GetClassObject();
}

CY_IMPLEMENT_TYPE_WITH(Cy_InterpolationObject, Cy_Object,
                       Cy_ClassObjectBase::NameOf(Cy_InterpolationObject::GetClassObject(), "Cy_InterpolationObject"))
CY_IMPLEMENT_MEMBER_MAPS(Cy_InterpolationObject, Cy_Object, std::span<const _MAP_OBJPROP_INFO>(),
                         std::span<const _MAP_OBJMETHOD_INFO>())

const char* Cy_InterpolationObject::GetTypeName() const { return _TypeName(); }
Cy_ClassObjectBase* Cy_InterpolationObject::GetClassObjectBase() const { return m_classObject.Get(); }
void Cy_InterpolationObject::SetClassObjectBase(const Cy_ClassObjectBase* classObject)
{
    // CreateInstanceObject is const and passes its own this pointer, so the const has to be cast
    // away to store it.
    m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
}

// --- the curves -------------------------------------------------------------------

double CyBounceCurve(double y)
{
    // Four parabolas share this steepness, which is 11/4 squared, so the first one reaches exactly
    // 1 at 4/11. Changing it alone would open gaps between the arcs.
    constexpr double k = 7.5625;
    if (y < 0.36363636363636365)
        return k * y * y;
    if (y < 0.7272727272727273) {
        // Recentres on the middle of the second arc, 6/11, where the curve dips to 0.75. At either
        // edge the offset is 2/11, which adds 0.25 and returns to 1. An input of 0.5 gives
        // 0.015625 + 0.75 = 0.765625.
        y -= 0.5454545454545454;
        return k * y * y + 0.75;
    }
    if (y < 0.9090909090909091) {
        y -= 0.8181818181818182;
        return k * y * y + 0.9375;
    }
    // The last arc is centred on 21/22, so an input of 1 is 1/22 away and gives 0.015625 +
    // 0.984375 = 1.
    y -= 0.9545454545454546;
    return k * y * y + 0.984375;
}

int32_t ClassObject::FX_linear(Cy_Object* info)
{
    return Ease(info, [](double t, double d) { return t / d; });
}

int32_t ClassObject::FX_curve2In(Cy_Object* info)
{
    return Ease(info, [](double t, double d) { return (t / d) * (t / d); });
}

int32_t ClassObject::FX_curve2Out(Cy_Object* info)
{
    return Ease(info, [](double t, double d) {
        const double x = t / d;
        return -x * (x - 2);
    });
}

int32_t ClassObject::FX_curve2InOut(Cy_Object* info)
{
    return Ease(info, [](double t, double d) {
        // Here h runs from 0 to 2, so each half of the duration covers one unit. The other
        // two-sided power curves use the same scale.
        const double h = t / (d / 2);
        // Both branches give 0.5 at h = 1, so the halves join without a jump, and the second
        // reaches 1 at h = 2.
        return h < 1 ? h * h / 2 : -((h - 1) * (h - 3) - 1) / 2;
    });
}

int32_t ClassObject::FX_curve3In(Cy_Object* info)
{
    return Ease(info, [](double t, double d) { return std::pow(t / d, 3); });
}

int32_t ClassObject::FX_curve3Out(Cy_Object* info)
{
    // The base runs from -1 to 0 and an odd power keeps its sign, so adding 1 is enough. Halfway
    // gives -0.125 + 1 = 0.875.
    return Ease(info, [](double t, double d) { return std::pow(t / d - 1, 3) + 1; });
}

int32_t ClassObject::FX_curve3InOut(Cy_Object* info)
{
    return Ease(info, [](double t, double d) {
        const double h = t / (d / 2);
        return h < 1 ? std::pow(h, 3) / 2 : (std::pow(h - 2, 3) + 2) / 2;
    });
}

int32_t ClassObject::FX_curve4In(Cy_Object* info)
{
    return Ease(info, [](double t, double d) { return std::pow(t / d, 4); });
}

int32_t ClassObject::FX_curve4Out(Cy_Object* info)
{
    // An even power loses the sign of the negative base, so the result is negated here, unlike in
    // the cubic and quintic forms. Halfway gives 0.9375.
    return Ease(info, [](double t, double d) { return -(std::pow(t / d - 1, 4) - 1); });
}

int32_t ClassObject::FX_curve4InOut(Cy_Object* info)
{
    return Ease(info, [](double t, double d) {
        const double h = t / (d / 2);
        // The second half needs the same negation for its even power; at h = 1 it gives -(1 - 2) /
        // 2 = 0.5.
        return h < 1 ? std::pow(h, 4) / 2 : -(std::pow(h - 2, 4) - 2) / 2;
    });
}

int32_t ClassObject::FX_curve5In(Cy_Object* info)
{
    return Ease(info, [](double t, double d) { return std::pow(t / d, 5); });
}

int32_t ClassObject::FX_curve5Out(Cy_Object* info)
{
    return Ease(info, [](double t, double d) { return std::pow(t / d - 1, 5) + 1; });
}

int32_t ClassObject::FX_curve5InOut(Cy_Object* info)
{
    return Ease(info, [](double t, double d) {
        const double h = t / (d / 2);
        return h < 1 ? std::pow(h, 5) / 2 : (std::pow(h - 2, 5) + 2) / 2;
    });
}

int32_t ClassObject::FX_expoIn(Cy_Object* info)
{
    // The power never reaches zero: at t = 0 it would give 2^-10, about 0.001, so the start is
    // pinned.
    return Ease(info, [](double t, double d) { return t == 0 ? 0.0 : std::pow(2.0, 10 * (t / d - 1)); });
}

int32_t ClassObject::FX_expoOut(Cy_Object* info)
{
    // The mirror case: at t = d the formula would stop near 0.999, so the end is pinned to 1.
    return Ease(info, [](double t, double d) { return t == d ? 1.0 : 1 - std::pow(2.0, -10 * t / d); });
}

int32_t ClassObject::FX_expoInOut(Cy_Object* info)
{
    return Ease(info, [](double t, double d) {
        // Both ends are pinned because each half approaches its limit without touching it. In the
        // middle, h = 1, both branches give 0.5.
        if (t == 0)
            return 0.0;
        if (t == d)
            return 1.0;
        const double h = t / (d / 2);
        return h < 1 ? std::pow(2.0, 10 * (h - 1)) / 2 : (2 - std::pow(2.0, -10 * (h - 1))) / 2;
    });
}

int32_t ClassObject::FX_sineIn(Cy_Object* info)
{
    // The stored constant is slightly below a quarter turn, so the curve ends a few millionths
    // short of 1.
    return Ease(info, [](double t, double d) { return 1 - std::cos(t / d * kHalfPi); });
}

int32_t ClassObject::FX_sineOut(Cy_Object* info)
{
    return Ease(info, [](double t, double d) { return std::sin(t / d * kHalfPi); });
}

int32_t ClassObject::FX_sineInOut(Cy_Object* info)
{
    return Ease(info, [](double t, double d) { return -(std::cos(kPi * t / d) - 1) / 2; });
}

int32_t ClassObject::FX_circIn(Cy_Object* info)
{
    return Ease(info, [](double t, double d) {
        const double x = t / d;
        // Needs t no greater than d, since beyond that the root's argument turns negative and the
        // result is NaN. At x = 0.6 the value is 1 - 0.8 = 0.2.
        return -(std::sqrt(1 - x * x) - 1);
    });
}

int32_t ClassObject::FX_circOut(Cy_Object* info)
{
    return Ease(info, [](double t, double d) {
        const double u = t / d - 1;
        return std::sqrt(1 - u * u);
    });
}

int32_t ClassObject::FX_circInOut(Cy_Object* info)
{
    return Ease(info, [](double t, double d) {
        const double h = t / (d / 2);
        if (h < 1)
            return -(std::sqrt(1 - h * h) - 1) / 2;
        const double u = h - 2;
        return (std::sqrt(1 - u * u) + 1) / 2;
    });
}

int32_t ClassObject::FX_waveIn(Cy_Object* info)
{
    return Ease(info, [](double t, double d) {
        const double x = t / d;
        if (t == 0)
            return 0.0;
        // Also catches times past the duration, so a late step still answers exactly 1.
        if (x >= 1)
            return 1.0;
        // The period is a share of the duration, and u is multiplied by d again below, so d
        // cancels out and the shape is the same for short and long animations.
        const double p = 0.3 * d;
        const double s = WavePeriodShift(p);
        const double u = x - 1;
        // The swing grows from 2^-10 to 1 as u goes from -1 to 0. There the shifted sine is at -1,
        // and the minus sign brings the end to 1.
        return -(std::pow(2.0, 10 * u) * std::sin((u * d - s) * kTwoPi / p));
    });
}

int32_t ClassObject::FX_waveOut(Cy_Object* info)
{
    return Ease(info, [](double t, double d) {
        const double x = t / d;
        if (t == 0)
            return 0.0;
        if (x >= 1)
            return 1.0;
        const double p = 0.3 * d;
        const double s = WavePeriodShift(p);
        // The swing fades around 1 and overshoots on the way: at x = 0.15 the sine peaks and the
        // value is about 1.35.
        return std::pow(2.0, -10 * x) * std::sin((x * d - s) * kTwoPi / p) + 1;
    });
}

int32_t ClassObject::FX_waveInOut(Cy_Object* info)
{
    return Ease(info, [](double t, double d) {
        const double h = t / (d / 2);
        if (t == 0)
            return 0.0;
        if (h >= 2)
            return 1.0;
        const double p = 0.44999999999999996 * d;
        const double s = WavePeriodShift(p);
        const double u = h - 1;
        const double wave = std::sin((u * d - s) * kTwoPi / p);
        // At h = 1 the power is 1 and the wave is -1, so one side gives 1/2 and the other -1/2 +
        // 1, which meet at 0.5.
        return h < 1 ? -(std::pow(2.0, 10 * u) * wave) / 2 : std::pow(2.0, -10 * u) * wave / 2 + 1;
    });
}

int32_t ClassObject::FX_backIn(Cy_Object* info)
{
    return Ease(info, [](double t, double d) {
        const double x = t / d;
        // Goes negative before it rises: at x = 0.5 the value is about -0.088.
        return x * x * ((kBack + 1) * x - kBack);
    });
}

int32_t ClassObject::FX_backOut(Cy_Object* info)
{
    return Ease(info, [](double t, double d) {
        const double u = t / d - 1;
        // The same curve turned round, passing above 1 before settling: halfway gives about 1.088.
        return u * u * ((kBack + 1) * u + kBack) + 1;
    });
}

int32_t ClassObject::FX_backInOut(Cy_Object* info)
{
    return Ease(info, [](double t, double d) {
        const double h = t / (d / 2);
        if (h < 1)
            return h * h * ((kBackInOut + 1) * h - kBackInOut) / 2;
        const double u = h - 2;
        return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
    });
}

int32_t ClassObject::FX_bounceIn(Cy_Object* info)
{
    // Runs the bounce backwards in time and flips it. Halfway gives 1 - 0.765625 = 0.234375.
    return Ease(info, [](double t, double d) { return 1 - CyBounceCurve((d - t) / d); });
}

int32_t ClassObject::FX_bounceOut(Cy_Object* info)
{
    return Ease(info, [](double t, double d) { return CyBounceCurve(t / d); });
}

int32_t ClassObject::FX_bounceInOut(Cy_Object* info)
{
    return Ease(info, [](double t, double d) {
        // Each half is stretched to a full bounce and then halved. A quarter of the way gives (1 -
        // 0.765625) / 2, about 0.117, three quarters gives about 0.883, and the halves meet at
        // 0.5.
        if (t < d / 2)
            return (1 - CyBounceCurve((d - 2 * t) / d)) / 2;
        return CyBounceCurve((2 * t - d) / d) / 2 + 0.5;
    });
}
