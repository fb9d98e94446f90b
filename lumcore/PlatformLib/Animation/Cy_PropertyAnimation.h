// Cy_PropertyAnimation, the script class "PropertyAnimation": drives one
// numeric property of a component from a start value to an end value,
// setting start + (end - start) x eased progress through the ordinary
// property machinery on every step. `targetprop` names the property
// relative to the target: a plain name, or an object property, a dot and a
// member name. An EMPTY `fromvalue` takes the property's value when the run
// starts; an EMPTY `tovalue` is the start plus `byvalue`. `endingmode` says
// which value the property keeps at the end.
#pragma once

#include "lumcore/PlatformLib/Animation/Cy_RepeatingAnimation.h"

class Cy_PropertyAnimation : public Cy_RepeatingAnimation {
    CY_DECLARE_CLASS_OBJECT(Cy_PropertyAnimation)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_PropertyAnimation();
    ~Cy_PropertyAnimation() override;

    const char* GetTypeName() const override;
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    void Init() override;

    int32_t DoRun(Cy_Object* target) override;
    void DoEndAnimation(Cy_Canvas* canvas) override;
    Cy_Animation* Clone() override;
    void OnBeforeAddManager() override;
    int32_t OnAnimation(const Cy_Object* sender, Cy_Object* info) override;
    int CanRun(Cy_Object* target) override;

    int32_t set_targetprop(const Cy_Variant& value);
    int32_t get_fromvalue(Cy_Variant& out) const;
    int32_t set_fromvalue(const Cy_Variant& value);
    int32_t get_tovalue(Cy_Variant& out) const;
    int32_t set_tovalue(const Cy_Variant& value);
    int32_t get_byvalue(Cy_Variant& out) const;
    int32_t set_byvalue(const Cy_Variant& value);
    int32_t get_endingmode(Cy_Variant& out) const;
    int32_t set_endingmode(const Cy_Variant& value);

    // The animated property: read (-1 without an owner) and written (-1
    // without an owner or with an EMPTY value).
    using Cy_Object::GetProperty;
    using Cy_Object::SetProperty;
    int32_t GetProperty(Cy_Variant& out) const;
    int32_t SetProperty(const Cy_Variant& value);
    // One step: 0 to go on, non-zero when the clone is to end.
    int DoPropertyAnimation();
    // The value at progress p (see the header comment): 0, or -1 when no
    // end value can be had.
    int ValueAt(double p, Cy_Variant& out);

    int32_t GetEndingMode() const { return m_endingMode; }
    Cy_Object* GetPropertyOwner() const { return m_owner.Get(); }

private:
    // Finds the object that holds the property on target; false when the
    // path leads to no object.
    [[nodiscard]] bool ResolveOwner(Cy_Object* target);
    bool HasMember() const;
    Cy_XString MemberName() const;

    int32_t m_endingMode = 1;
    Cy_ObjectPtr m_owner;
    Cy_XString m_targetProp;
    Cy_Variant m_fromValue;
    Cy_Variant m_toValue;
    Cy_Variant m_byValue;
};
