// Box values: Cy_Margin and Cy_Padding, four distances (top, right, bottom,
// left), each a Cy_Scalar the value owns for its whole life. Layout reads a
// side as an integer. The two differ only in what a script change of one
// side asks of the component: a margin repaints it (its redraw kind), a
// padding re-lays it out.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include <cstdint>

// What margin and padding share; not a value class of its own.
class Cy_BoxValue : public Cy_PropertyValue_Interface {
    template <class>
    friend struct ::Cy_ScriptTable;

public:
    explicit Cy_BoxValue(Cy_Object* owner);
    ~Cy_BoxValue() override;

    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    void Init() override;
    void SetDefault() override;
    int ChkDefault() const override;
    // One to four parts spread over the sides as in style sheets; five or
    // more leave every side unset. 0 always.
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    // All four sides, "0" for one without a number.
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    Cy_Object* GetPropertyParent() const override;
    virtual void Init(int top, int right, int bottom, int left);
    virtual void Init(const Cy_Rect& rect);
    virtual int32_t SubPropertyRedraw(int kind);
    // The era moves only when the kind changes: a container sets it again
    // at every script read of its padding.
    virtual void SetRedrawFlag(int kind);

    Cy_Scalar* GetTop() const { return m_sides[0]; }
    Cy_Scalar* GetRight() const { return m_sides[1]; }
    Cy_Scalar* GetBottom() const { return m_sides[2]; }
    Cy_Scalar* GetLeft() const { return m_sides[3]; }
    int GetRedrawKind() const { return m_redrawKind; }
    Cy_Object* GetOwner() const { return m_owner; }

protected:
    void OnDestroy() override;
    // The kind a side change passes to the owner.
    virtual int SideRedrawKind() const = 0;

private:
    int32_t SetSide(int side, const Cy_Variant& value);
    // SetDefault's work without the era's move: Load moves it once, after
    // its whole change.
    void ResetSides();

    Cy_ObjectPtrT<Cy_Scalar> m_sides[4];  // top, right, bottom, left
    int m_redrawKind = 1;
    Cy_Object* m_owner;
};

class Cy_Margin : public Cy_BoxValue {
    CY_DECLARE_STYLE_VALUE(Cy_Margin)
    CY_DECLARE_MEMBER_MAPS()
public:
    explicit Cy_Margin(Cy_Object* owner = nullptr);
    ~Cy_Margin() override;

protected:
    int SideRedrawKind() const override { return GetRedrawKind(); }
};

class Cy_Padding : public Cy_BoxValue {
    CY_DECLARE_STYLE_VALUE(Cy_Padding)
    CY_DECLARE_MEMBER_MAPS()
public:
    explicit Cy_Padding(Cy_Object* owner = nullptr);
    ~Cy_Padding() override;

protected:
    int SideRedrawKind() const override { return 16; }
};
