// Easing functions: Cy_InterpolationInfo, the record an easing function
// reads the elapsed time and duration from and writes its progress into,
// and Cy_InterpolationObject, the script class "Interpolation" whose class
// object carries the 31 built-in easing functions as read-only function
// objects ("Interpolation.linear", "Interpolation.sineIn", ...).
//
// An animation turns its `interpolation` setting into one of these function
// objects (or a script function) and calls it once per step with a fresh
// info record; the function sets the record's progress value from the
// progress time t and the duration d. Every curve starts at 0 for t = 0 and
// ends at 1 for t = d, up to the rounding of its stored constants.
#pragma once

#include "lumpaint/PlatformLib/GraphicValue/Cy_GraphicValueObject.h"

#include "lumbase/object/Cy_FunctionObject.h"

#include <cstdint>

class Cy_InterpolationInfo : public Cy_Object {
    CY_DECLARE_GRAPHIC_VALUE(Cy_InterpolationInfo)
public:
    Cy_InterpolationInfo() = default;
    ~Cy_InterpolationInfo() override = default;

    double progressTime = 0;   // milliseconds since the animation's start
    int32_t duration = 0;      // milliseconds
    double progressValue = 0;  // what the easing function writes
};

using Cy_InterpolationInfoPtr = Cy_ObjectPtrT<Cy_InterpolationInfo>;

// The 31 easing names in their fixed order; the class object's property
// rows, function objects and FX_ operations follow the same order.
#define CY_INTERPOLATION_FUNCTIONS(X)                                                                            \
    X(linear) X(curve2In) X(curve2Out) X(curve2InOut) X(curve3In) X(curve3Out) X(curve3InOut) X(curve4In)         \
        X(curve4Out) X(curve4InOut) X(curve5In) X(curve5Out) X(curve5InOut) X(expoIn) X(expoOut) X(expoInOut)     \
            X(sineIn) X(sineOut) X(sineInOut) X(circIn) X(circOut) X(circInOut) X(waveIn) X(waveOut) X(waveInOut) \
                X(backIn) X(backOut) X(backInOut) X(bounceIn) X(bounceOut) X(bounceInOut)

class Cy_InterpolationObject : public Cy_Object {
public:
    class Cy_InterpolationObjectClassObject : public Cy_ClassObjectBase {
        CY_DECLARE_TYPE()
        CY_DECLARE_MEMBER_MAPS()
    public:
        static constexpr int kFunctionCount = 31;

        Cy_InterpolationObjectClassObject();
        ~Cy_InterpolationObjectClassObject() override;
        const char* GetTypeName() const override;
        Cy_ClassObjectBase* GetCloneObj() override;
        Cy_Object* CreateInstanceObject() const override;
        const Cy_ObjectMapPtr& GetInstanceObjPropertyMap() const override;
        const Cy_ObjectMapPtr& GetInstanceObjMethodMap() const override;

        // Each sets the progress value of a Cy_InterpolationInfo and answers
        // 0; -1, nothing written, for a null argument or any other object.
#define CY_DECLARE_FX(name) virtual int32_t FX_##name(Cy_Object* info);
        CY_INTERPOLATION_FUNCTIONS(CY_DECLARE_FX)
#undef CY_DECLARE_FX

        // The function object of an easing by index, or null.
        Cy_FunctionObject* GetFunction(int index) const;
        // The getter behind each read-only property row.
        template <int Index>
        int32_t GetFunctionProperty(Cy_Variant& out) const
        {
            out.SetObjectValue(GetFunction(Index), 0);
            return 0;
        }

    private:
        Cy_ObjectPtrT<Cy_FunctionObject> m_functions[kFunctionCount];
    };

    static Cy_InterpolationObjectClassObject* GetClassObject();
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
    CY_DECLARE_GRAPHIC_VALUE_IDENTITY()

    Cy_InterpolationObject() = default;
    ~Cy_InterpolationObject() override = default;
};

// The bounce curve shared by the bounce easings.
double CyBounceCurve(double y);
