// Cy_Transformation: the "transformation" of a component's canvas, written
// as an origin and bracketed operations, "50,50 [rotate 45][scale 2,2]".
// Each operation's arguments are kept as parts for printing and scripts;
// MakeTransform builds the embedded Cy_Transform the canvas draws through.
// Operations apply in a fixed order whatever order they are written in.
// Every member that changes the parts moves the style value era after the
// change; the transform is a memo of them and moves nothing.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Transform.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include <cstdint>

// "none" 0, "vertical" 16, "horizontal" 1, "vertical,horizontal" 17: bit 0
// mirrors horizontally, bit 4 vertically.
extern const Cy_StyleEnumInfo g_Enum_TransformFlip;

class Cy_Transformation : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_Transformation)
    CY_DECLARE_MEMBER_MAPS()
public:
    explicit Cy_Transformation(Cy_Object* owner = nullptr);
    ~Cy_Transformation() override;

    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    void Init() override;
    // Pairs are written x,y: "," for every part.
    void GetDilimiterStr(const Cy_XString& name, Cy_XString& out) const override;
    void SetDefault() override;
    int ChkDefault() const override;
    // Origin, then [rotate a] [translate x,y] [scale x,y] [skew x,y]
    // [flip keyword] in any order, the last of each kind deciding; rebuilds
    // the transform. -1 (and no rebuild) for a text without a token.
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    // The origin ("0,0" when none) and the set operations in fixed order.
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    Cy_Object* GetPropertyParent() const override;
    virtual void Init(const Cy_XString& text);
    // Releases the parts and the class-object reference in place.
    virtual void ClearObject();
    virtual int32_t SubPropertyRedraw(int kind);

    // Rebuilds the embedded transform from the parts.
    void MakeTransform();
    // Read only: a canvas draws through it, and only the parts change it.
    const Cy_Transform& GetTransform() const { return m_transform; }

    Cy_Scalar2* GetOrigin() const { return m_origin; }
    Cy_Scalar* GetRotate() const { return m_rotate; }
    Cy_Scalar2* GetScale() const { return m_scale; }
    Cy_Scalar2* GetSkew() const { return m_skew; }
    Cy_Enum* GetFlip() const { return m_flip; }
    Cy_Scalar2* GetTranslate() const { return m_translate; }

    int32_t get_rotateAngle(Cy_Variant& out) const;
    int32_t set_rotateAngle(const Cy_Variant& value);
    int32_t get_translateX(Cy_Variant& out) const;
    int32_t set_translateX(const Cy_Variant& value);
    int32_t get_translateY(Cy_Variant& out) const;
    int32_t set_translateY(const Cy_Variant& value);
    int32_t get_scaleX(Cy_Variant& out) const;
    int32_t set_scaleX(const Cy_Variant& value);
    int32_t get_scaleY(Cy_Variant& out) const;
    int32_t set_scaleY(const Cy_Variant& value);
    int32_t get_skewX(Cy_Variant& out) const;
    int32_t set_skewX(const Cy_Variant& value);
    int32_t get_skewY(Cy_Variant& out) const;
    int32_t set_skewY(const Cy_Variant& value);

protected:
    void OnDestroy() override;

private:
    // Repaint, rebuild, repaint: what every successful change ends with.
    void Rebuild();
    int32_t SetTextPart(Cy_PropertyValue_Interface* part, const Cy_Variant& value, bool pair);
    int32_t SetRealPair(Cy_Scalar2* pair, const Cy_Variant& value, bool second);

    Cy_ObjectPtrT<Cy_Scalar2> m_origin;
    Cy_ObjectPtrT<Cy_Scalar> m_rotate;
    Cy_ObjectPtrT<Cy_Scalar2> m_scale;
    Cy_ObjectPtrT<Cy_Scalar2> m_skew;
    Cy_ObjectPtrT<Cy_Enum> m_flip;
    Cy_ObjectPtrT<Cy_Scalar2> m_translate;
    Cy_Transform m_transform;
    Cy_Object* m_owner;
};
