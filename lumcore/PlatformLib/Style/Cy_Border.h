// Line and border values. Cy_LineType is one line: width, style keyword and
// up to two colours ("1px solid #808080"). Cy_Border is a line for all
// sides plus one line per side, read from one to four comma-separated line
// texts in the order top, right, bottom, left; a side without a line of its
// own draws with the all-sides line.
//
// The parts of a line are values without an owner; the line or border
// holding them notifies its owner. The four side lines of a border carry
// the border's owner themselves, so a script change made through a side
// line reaches the component directly.
#pragma once

#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include <cstdint>

class Cy_LineType : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_LineType)
    CY_DECLARE_MEMBER_MAPS()
public:
    explicit Cy_LineType(Cy_Object* owner = nullptr);
    ~Cy_LineType() override;

    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    void Init() override;
    void SetDefault() override;
    int ChkDefault() const override;
    // Parts in any order: the first that reads as a width is the width,
    // then the style, the colour and the second colour; a line without a
    // style is solid. 0; -1 when the text splits into nothing.
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    // width, style, colour and second colour, each separator written.
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    Cy_Object* GetPropertyParent() const override;
    // Copies the other line: the width as an integer, the style by value,
    // the colours as RGBA colours.
    virtual void Init(const Cy_LineType& other);
    virtual void Init(const Cy_XString& text);
    // Releases the parts and the class-object reference in place.
    virtual void ClearObject();
    virtual int32_t SubPropertyRedraw(int kind);
    virtual void SetRedrawFlag(int kind);

    Cy_Enum* GetStyle() const { return m_style; }
    Cy_Scalar* GetWidth() const { return m_width; }
    Cy_Color* GetColor() const { return m_color; }
    Cy_Color* GetColor2() const { return m_color2; }
    int GetRedrawKind() const { return m_redrawKind; }
    Cy_Object* GetOwner() const { return m_owner; }

protected:
    void OnDestroy() override;
    // Loads the variant's text into a part: 0 after notifying with kind, or
    // the rejected-text code without a notice.
    int32_t SetPart(Cy_PropertyValue_Interface* part, const Cy_Variant& value, int kind);

private:
    Cy_ObjectPtrT<Cy_Enum> m_style;
    Cy_ObjectPtrT<Cy_Scalar> m_width;
    Cy_ObjectPtrT<Cy_Color> m_color;
    Cy_ObjectPtrT<Cy_Color> m_color2;
    // Nothing sets a kind before a component does; 1 repaints.
    int m_redrawKind = 1;
    Cy_Object* m_owner;
};

class Cy_Border : public Cy_LineType {
    CY_DECLARE_STYLE_VALUE(Cy_Border)
    CY_DECLARE_MEMBER_MAPS()
public:
    explicit Cy_Border(Cy_Object* owner = nullptr);
    ~Cy_Border() override;

    using Cy_LineType::Init;
    using Cy_LineType::Load;
    using Cy_LineType::Save;
    void SetDefault() override;
    int ChkDefault() const override;
    // Without a comma the all-sides line; else two to four side lines. 0.
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    // The all-sides line, or the side lines in the shortest of the forms
    // "T", "T,R" and "T,R,B,L".
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    void Init(const Cy_XString& text) override;

    int ChkWidthDefault() const;
    int ChkStyleDefault() const;
    int ChkColorDefault() const;
    int ChkColor2Default() const;
    // One text into that part of all four side lines, then a notice; the
    // left side's result.
    int32_t SetWidth(const Cy_XString& text);
    int32_t SetStyle(const Cy_XString& text);
    int32_t SetColor(const Cy_XString& text);
    int32_t SetColor2(const Cy_XString& text);
    // One to four blank-separated texts for that part of the sides (top,
    // right, bottom, left as in style sheets); -1 for an empty text or more
    // than four.
    int32_t LoadWidth(const Cy_XString& text);
    int32_t LoadStyle(const Cy_XString& text);
    int32_t LoadColor(const Cy_XString& text);
    int32_t LoadColor2(const Cy_XString& text);
    int32_t SaveWidth(Cy_XString& out) const;
    int32_t SaveStyle(Cy_XString& out) const;
    int32_t SaveColor(Cy_XString& out) const;
    int32_t SaveColor2(Cy_XString& out) const;
    int GetWidthLeft() const;
    int GetWidthTop() const;
    int GetWidthRight() const;
    int GetWidthBottom() const;
    // The line drawing code uses for the side.
    const Cy_LineType* GetLeftDrawValue() const;
    const Cy_LineType* GetTopDrawValue() const;
    const Cy_LineType* GetRightDrawValue() const;
    const Cy_LineType* GetBottomDrawValue() const;

    Cy_LineType* GetBottom() const { return m_bottom; }
    Cy_LineType* GetLeft() const { return m_left; }
    Cy_LineType* GetTop() const { return m_top; }
    Cy_LineType* GetRight() const { return m_right; }
    Cy_Enum* GetCollapse() const { return m_collapse; }

protected:
    void OnDestroy() override;

private:
    // Loads a side line from a text, notifying with the border's redraw kind.
    int32_t SetSide(Cy_PropertyValue_Interface* side, const Cy_Variant& value)
    {
        return SetPart(side, value, GetRedrawKind());
    }
    enum Part { Width, Style, Color, Color2 };
    static Cy_PropertyValue_Interface* PartOf(const Cy_LineType* line, Part part);
    int ChkPartDefault(Part part) const;
    int32_t SetSides(Part part, const Cy_XString& text);
    int32_t LoadPart(Part part, const Cy_XString& text);
    const Cy_LineType* DrawValue(const Cy_LineType* side) const;

    Cy_ObjectPtrT<Cy_LineType> m_bottom;
    Cy_ObjectPtrT<Cy_LineType> m_left;
    Cy_ObjectPtrT<Cy_LineType> m_top;
    Cy_ObjectPtrT<Cy_LineType> m_right;
    Cy_ObjectPtrT<Cy_Enum> m_collapse;
};
