// Fill and hatch values. Cy_FillBrush is how an area is filled: a fill
// style keyword (solid, hatch, gradation, image, none), a colour and an
// antialiasing switch ("hatch red true"). Cy_Hatch is a hatch pattern
// keyword and the colour of its lines ("cross blue"). Components build
// brushes and hatch patterns from their parts.
//
// Default state: style not set and the colour opaque white given as RGBA
// digits (which is not the colour's own default). A colour part that fails
// to read drops to the colour's own default, so the value then no longer
// counts as default. The parts keep no owner; the fill or hatch notifies
// its owner.
// Every member that changes a value moves the style value era after the
// change, a part's setter also when the part rejects the text.
#pragma once

#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"

#include <cstdint>

extern const Cy_StyleEnumInfo g_Enum_FillBrushStyle;
extern const Cy_StyleEnumInfo g_Enum_HatchStyle;

class Cy_FillBrush : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_FillBrush)
    CY_DECLARE_MEMBER_MAPS()
public:
    explicit Cy_FillBrush(Cy_Object* owner = nullptr);
    ~Cy_FillBrush() override;

    using Cy_PropertyValue_Interface::Init;
    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    void Init() override;
    void SetDefault() override;
    int ChkDefault() const override;
    // Each part goes to the first of style, colour and antialiasing ("true"
    // only) that is still unset and reads it. 0; -1 for an empty text or
    // one without parts.
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    // style (or "solid"), colour (or "#000080"), then the antialiasing text
    // when it prints one.
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    Cy_Object* GetPropertyParent() const override;
    virtual void Init(const Cy_XString& text);
    virtual int32_t SubPropertyRedraw(int kind);

    Cy_Color* GetColor() const { return m_color; }
    Cy_Enum* GetStyle() const { return m_style; }
    Cy_Boolean* GetAntialiasing() const { return m_antialiasing; }

    int32_t set_color(const Cy_Variant& value);
    int32_t set_style(const Cy_Variant& value);
    // Changes the value without a repaint request.

protected:
    void OnDestroy() override;

private:
    Cy_ObjectPtrT<Cy_Color> m_color;
    Cy_ObjectPtrT<Cy_Enum> m_style;
    Cy_ObjectPtrT<Cy_Boolean> m_antialiasing;
    Cy_Object* m_owner;
};

class Cy_Hatch : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_Hatch)
    CY_DECLARE_MEMBER_MAPS()
public:
    explicit Cy_Hatch(Cy_Object* owner = nullptr);
    ~Cy_Hatch() override;

    using Cy_PropertyValue_Interface::Init;
    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    void Init() override;
    void SetDefault() override;
    int ChkDefault() const override;
    // Each part goes to the style, else to the colour, while unset. 0; -1
    // for an empty text or one without parts.
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    // style (or "horizontal") and colour (or "#000080").
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    Cy_Object* GetPropertyParent() const override;
    virtual void Init(const Cy_XString& text);
    virtual int32_t SubPropertyRedraw(int kind);

    Cy_Enum* GetStyle() const { return m_style; }
    Cy_Color* GetColor() const { return m_color; }

    int32_t set_color(const Cy_Variant& value);
    int32_t set_style(const Cy_Variant& value);

protected:
    void OnDestroy() override;

private:
    Cy_ObjectPtrT<Cy_Enum> m_style;
    Cy_ObjectPtrT<Cy_Color> m_color;
    Cy_Object* m_owner;
};
