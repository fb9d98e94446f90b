// Effect values: Cy_Blur ("blur": a factor), Cy_Glow ("glow": a size and a
// colour, in either order), Cy_Shadow ("shadow": "outer", an offset x,y, a
// blur factor and a colour) and Cy_Stroke (the outline of graphic shapes:
// width, line style, colour and antialiasing, in any order).
//
// The parts are values without an owner; the effect value notifies its
// owner. A script change of a blur, glow or shadow part also asks the
// owning component to copy the effect onto its canvas again. Every member
// that changes a value or one of its parts moves the values' era once,
// after its last write, whether the change was accepted or not.
#pragma once

#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include <cstdint>

// "outer" 1, the one shadow type a text may name.
extern const Cy_StyleEnumInfo g_Enum_ShadowType;
// Stroke styles: "none" 6, "solid" 1, "dashed" 2, "dashdot" 3,
// "dashdotdot" 4, "dotted" 5, "custom" 7.
extern const Cy_StyleEnumInfo g_Enum_StrokeType;

// What the four share: the owner and how a part change reaches it.
class Cy_EffectValue : public Cy_PropertyValue_Interface {
public:
    explicit Cy_EffectValue(Cy_VisualObject* owner);

    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    void Init() override { SetDefault(); }
    Cy_Object* GetPropertyParent() const override;
    // Loads the text with the blank separator; the result is dropped.
    virtual void Init(const Cy_XString& text);
    virtual int32_t SubPropertyRedraw(int kind);

    Cy_Object* GetOwner() const { return m_owner; }

protected:
    enum class Apply { None, Blur, Glow, Shadow };
    // Loads the variant's text into a part (with the separator when one is
    // given); on success repaints, has the component re-apply the effect
    // and repaints again. The rejected-text code without any notice.
    int32_t SetPart(Cy_PropertyValue_Interface* part, const Cy_Variant& value, Apply apply,
                    const char* separator = nullptr);

private:
    Cy_Object* m_owner;
};

class Cy_Blur : public Cy_EffectValue {
    CY_DECLARE_STYLE_VALUE(Cy_Blur)
    CY_DECLARE_MEMBER_MAPS()
public:
    explicit Cy_Blur(Cy_VisualObject* owner = nullptr);
    ~Cy_Blur() override;

    using Cy_EffectValue::Init;
    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    void SetDefault() override;
    int ChkDefault() const override;
    // One token: the factor, a negative one read as 0. Two or more leave
    // the blur default. -1 for a text without a token.
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;

    Cy_Scalar* GetFactor() const { return m_factor; }
    // The factor as drawing reads it.
    int32_t GetFactorInt() const;

    int32_t set_factor(const Cy_Variant& value);

protected:
    void OnDestroy() override;

private:
    // SetDefault without the change notice, for a member that writes on.
    void ResetParts();
    Cy_ObjectPtrT<Cy_Scalar> m_factor;
};

class Cy_Glow : public Cy_EffectValue {
    CY_DECLARE_STYLE_VALUE(Cy_Glow)
    CY_DECLARE_MEMBER_MAPS()
public:
    explicit Cy_Glow(Cy_VisualObject* owner = nullptr);
    ~Cy_Glow() override;

    using Cy_EffectValue::Init;
    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    void SetDefault() override;
    int ChkDefault() const override;
    // A size and a colour in either order; a lone colour glows 3 wide, a
    // lone size yellow. -1 unless the text has one or two tokens.
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    // The size ("10" when it has none), the separator and the colour.
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;

    Cy_Scalar* GetFactor() const { return m_factor; }
    Cy_Color* GetColor() const { return m_color; }
    int32_t GetFactorInt() const;

    int32_t set_color(const Cy_Variant& value);
    int32_t set_factor(const Cy_Variant& value);

protected:
    void OnDestroy() override;

private:
    // SetDefault without the change notice, for a member that writes on.
    void ResetParts();
    Cy_ObjectPtrT<Cy_Scalar> m_factor;
    Cy_ObjectPtrT<Cy_Color> m_color;
};

class Cy_Shadow : public Cy_EffectValue {
    CY_DECLARE_STYLE_VALUE(Cy_Shadow)
    CY_DECLARE_MEMBER_MAPS()
public:
    explicit Cy_Shadow(Cy_VisualObject* owner = nullptr);
    ~Cy_Shadow() override;

    using Cy_EffectValue::Init;
    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    // The offset is written x,y: "," for every part.
    void GetDilimiterStr(const Cy_XString& name, Cy_XString& out) const override;
    void SetDefault() override;
    int ChkDefault() const override;
    // [outer] offset [factor [colour]]; a missing factor is 1, a missing
    // colour gray. -1 for a text without a token.
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;

    Cy_Enum* GetType() const { return m_type; }
    Cy_Scalar2* GetOffset() const { return m_offset; }
    Cy_Scalar* GetFactor() const { return m_factor; }
    Cy_Color* GetColor() const { return m_color; }
    int32_t GetFactorInt() const;
    int32_t GetOffsetX() const;
    int32_t GetOffsetY() const;

    int32_t set_type(const Cy_Variant& value);
    int32_t set_color(const Cy_Variant& value);
    int32_t set_offset(const Cy_Variant& value);
    int32_t set_factor(const Cy_Variant& value);

protected:
    void OnDestroy() override;

private:
    // SetDefault without the change notice, for a member that writes on.
    void ResetParts();
    Cy_ObjectPtrT<Cy_Enum> m_type;
    Cy_ObjectPtrT<Cy_Scalar2> m_offset;
    Cy_ObjectPtrT<Cy_Scalar> m_factor;
    Cy_ObjectPtrT<Cy_Color> m_color;
};

class Cy_Stroke : public Cy_EffectValue {
    CY_DECLARE_STYLE_VALUE(Cy_Stroke)
    CY_DECLARE_MEMBER_MAPS()
public:
    explicit Cy_Stroke(Cy_VisualObject* owner = nullptr);
    ~Cy_Stroke() override;

    using Cy_EffectValue::Init;
    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    void SetDefault() override;
    int ChkDefault() const override;
    // Tokens in any order, each taken by the first free part that reads
    // it: width, style (a pen style word too), colour, then "true" (any
    // case) for antialiasing. 0; -1 when the text splits into nothing.
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    // width ("1"), style ("solid"), then the colour and the antialiasing
    // when they are set; trimmed.
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    // Releases the parts and the class-object reference in place.
    virtual void ClearObject();

    Cy_Enum* GetStyle() const { return m_style; }
    Cy_Scalar* GetWidth() const { return m_width; }
    Cy_Color* GetColor() const { return m_color; }
    Cy_Boolean* GetAntialiasing() const { return m_antialias; }

    int32_t set_style(const Cy_Variant& value);
    int32_t set_width(const Cy_Variant& value);
    int32_t set_color(const Cy_Variant& value);
    int32_t set_antialiasing(const Cy_Variant& value);

protected:
    void OnDestroy() override;

private:
    // SetDefault without the change notice, for a member that writes on.
    void ResetParts();
    Cy_ObjectPtrT<Cy_Enum> m_style;
    Cy_ObjectPtrT<Cy_Scalar> m_width;
    Cy_ObjectPtrT<Cy_Color> m_color;
    Cy_ObjectPtrT<Cy_Boolean> m_antialias;
};
