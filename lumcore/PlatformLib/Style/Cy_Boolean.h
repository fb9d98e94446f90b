// The two single-part values: Cy_Boolean (true, false, or undefined, which
// scripts see as null) and Cy_Text (a text kept exactly as given). Neither
// has an owner or sub-properties.
#pragma once

#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"

#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

class Cy_Boolean : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_Boolean)
public:
    explicit Cy_Boolean(Cy_VisualObject* owner = nullptr);
    ~Cy_Boolean() override;

    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    void Init() override;
    void SetDefault() override;
    int ChkDefault() const override { return m_value.GetTag() == CY_VT_EMPTY ? 1 : 0; }
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    // Default: nothing in design mode, "undefined" otherwise; else the
    // script text of the value ("true", "false", "null").
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    virtual void Init(const Cy_Variant& value);
    virtual void Init(int value);

    const Cy_Variant& GetValue() const { return m_value; }

private:
    Cy_Variant m_value;
};

class Cy_Text : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_Text)
public:
    explicit Cy_Text(Cy_VisualObject* owner = nullptr);
    ~Cy_Text() override;

    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    void Init() override;
    void SetDefault() override;
    int ChkDefault() const override;
    // Keeps a non-empty text whole (no split, no trim); 0 always.
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    virtual void Init(const Cy_XString& text);

    const Cy_XString& GetText() const { return m_text; }

private:
    Cy_XString m_text;
};
