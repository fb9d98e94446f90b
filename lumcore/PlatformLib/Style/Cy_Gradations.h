// Gradation values: the linear colour gradient of a style.
//
//   linear 0,0 white 100,100 black [50 red][75 blue]
//
// Cy_Gradations holds a style keyword, a start and an end point colour and
// the intermediate stops (pegs), and keeps a Cy_Gradient built from them
// that drawing code hands to a brush. Points are percentages of the area
// filled; MakeGradient (rectangle) places them on the screen just before
// drawing. Cy_PointColor is one point with its colour; Cy_PointColorList
// the pegs in text order.
//
// Only the start, the end and the peg list carry the gradation's owner;
// the points and colours inside them, and the pegs a list makes, carry
// none.
//
// Every member that changes a value moves the style value era after the
// change; the gradient is a memo of the parts and moves nothing.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Gradient.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include "lumbase/value/Cy_ArrayObject.h"

#include <cstdint>

// "none" 0, "linear" 1 and its alternative spelling "liner" 1. (The
// graphic layer's own gradation table, with radial and conical, has a name
// of its own.)
extern const Cy_StyleEnumInfo g_Enum_GradationsStyle;

class Cy_PointColor : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_PointColor)
    CY_DECLARE_MEMBER_MAPS()
public:
    // Point (0, 0) and opaque white given as RGBA digits.
    explicit Cy_PointColor(Cy_Object* owner = nullptr);
    ~Cy_PointColor() override;

    using Cy_PropertyValue_Interface::Init;
    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    void Init() override;
    void SetDefault() override;
    int ChkDefault() const override;
    // "x,y colour": 0; -1 for fewer than two parts. An empty text is the
    // default state (0).
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    // The full point "x,y" and the colour (or "black").
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    Cy_Object* GetPropertyParent() const override;
    virtual void Init(const Cy_Variant& x, const Cy_Variant& y, uint32_t color);
    virtual void Init(const Cy_Variant& x, const Cy_Variant& y, const Cy_XString& color);
    virtual void Init(const Cy_Variant& x, const Cy_Variant& y);
    // The stop form inside a gradation text, "position colour": -1 for an
    // empty text or fewer than two parts.
    virtual int32_t Load1(const Cy_XString& text, Cy_XString separator);
    virtual int32_t Save1(Cy_XString& out, Cy_XString separator) const;
    virtual int32_t SubPropertyRedraw(int kind);

    void SetOwner(Cy_Object* owner) { m_owner = owner; }
    Cy_Scalar2* GetValuePoint() const { return m_point; }
    Cy_Colorref GetValueColor() const;
    Cy_Color* GetColor() const { return m_color; }

    int32_t set_point(const Cy_Variant& value);
    int32_t set_color(const Cy_Variant& value);

protected:
    void OnDestroy() override;

private:
    Cy_ObjectPtrT<Cy_Scalar2> m_point;
    Cy_ObjectPtrT<Cy_Color> m_color;
    Cy_Object* m_owner;
};

class Cy_PointColorList : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_PointColorList)
public:
    explicit Cy_PointColorList(Cy_Object* owner = nullptr);
    ~Cy_PointColorList() override;

    using Cy_PropertyValue_Interface::Init;
    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    void Init() override;
    void SetDefault() override;
    int ChkDefault() const override;
    // "[x,y colour][x,y colour]...": what comes before the first "[" is
    // dropped; stops that do not read are skipped. 0.
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    // "[...]" per stop that prints something, with nothing between.
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    Cy_Object* GetPropertyParent() const override;
    // The stop form of a gradation text, "[position colour]...": the text
    // before the first "[" counts as a stop too. 0.
    virtual int32_t Load1(const Cy_XString& text, Cy_XString separator);
    virtual int32_t Save1(Cy_XString& out, Cy_XString separator) const;
    virtual int32_t SubPropertyRedraw(int kind);

    void SetOwner(Cy_Object* owner) { m_owner = owner; }
    int GetCount() const { return m_items.GetCount(); }
    Cy_PointColor* GetAt(int index) const;

protected:
    void OnDestroy() override;

private:
    int32_t LoadStops(const Cy_XString& text, bool skipFirst, bool stopForm);

    Cy_ObjectArray m_items;
    Cy_Object* m_owner;
};

class Cy_Gradations : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_Gradations)
    CY_DECLARE_MEMBER_MAPS()
public:
    explicit Cy_Gradations(Cy_Object* owner = nullptr);
    ~Cy_Gradations() override;

    using Cy_PropertyValue_Interface::Init;
    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    void Init() override;
    void SetDefault() override;
    int ChkDefault() const override;
    // "none" (any case, whatever follows) or style, start point, start
    // colour, end point, end colour and optional "[...]" stops: 0; -1 for
    // fewer than five parts, the value then default. The gradient is
    // rebuilt either way.
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    Cy_Object* GetPropertyParent() const override;
    virtual void Init(const Cy_XString& text);
    virtual int32_t SubPropertyRedraw(int kind);

    // Rebuilds the gradient from the parts, points in percent.
    void MakeGradient();
    // Places the start and end points inside r: a percentage of 0 or below
    // is the left or top edge; numbers beyond the integer range stop at it.
    void MakeGradient(const Cy_Rect& r);
    // The gradient's middle colour when it is linear, else its start colour.
    Cy_Colorref GetValueMiddleColor() const;
    const Cy_Gradient& GetGradient() const { return m_gradient; }

    Cy_Enum* GetStyle() const { return m_style; }
    Cy_PointColor* GetStart() const { return m_start; }
    Cy_PointColor* GetEnd() const { return m_end; }
    Cy_PointColorList* GetPegList() const { return m_pegs; }

protected:
    void OnDestroy() override;

private:
    int32_t SetPart(Cy_PropertyValue_Interface* part, const Cy_Variant& value);

    Cy_ObjectPtrT<Cy_Enum> m_style;
    Cy_ObjectPtrT<Cy_PointColor> m_start;
    Cy_ObjectPtrT<Cy_PointColor> m_end;
    Cy_ObjectPtrT<Cy_PointColorList> m_pegs;
    Cy_Gradient m_gradient;
    Cy_Object* m_owner;
};
