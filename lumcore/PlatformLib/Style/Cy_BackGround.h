// Background values. Cy_BackGround is a component's background: colour,
// image, how the image repeats or stretches, where it sits, which edges
// stay fixed when it is stretched, whether only the client area is painted
// and whether it scrolls. Its text takes the parts in any order and tells
// them apart by content ("red URL('a.png') no-repeat center middle").
// Cy_BkPosition is the position part: per axis a keyword or a number with
// its unit.
//
// The parts keep no owner; the background notifies its owner for all of
// them. Only the picture's image is tied to the owner, as the component the
// image is loaded for.
#pragma once

#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include <cstdint>

extern const Cy_StyleEnumInfo g_Enum_BkPositionHorz;
extern const Cy_StyleEnumInfo g_Enum_BkPositionVert;

class Cy_BkPosition : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_BkPosition)
public:
    // Axis kinds.
    enum : int16_t { KindNotSet = -9, KindNumber = -1, KindKeyword = 0 };

    explicit Cy_BkPosition(Cy_Object* owner = nullptr);
    ~Cy_BkPosition() override;

    using Cy_PropertyValue_Interface::Init;
    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    void Init() override;
    void SetDefault() override;
    // Only the horizontal axis counts: a position with just a vertical
    // part is default.
    int ChkDefault() const override { return m_hKind == KindNotSet ? 1 : 0; }
    // The horizontal form: "left", "center right", "30% 70%", "12px": 0;
    // -1 with the horizontal axis reset when the text reads as neither.
    // Parts are split at blanks and at the separator characters, so the
    // separator Save writes between the axes never joins a unit.
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    // Horizontal text, the separator, then the vertical text when set.
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    virtual void Init(const Cy_XString& text);
    // The vertical form: a single part sets the vertical axis.
    virtual int32_t Load2(const Cy_XString& text, Cy_XString separator);

    int SetDefaultPosition();
    int SetDefaultPosition1();
    int SetDefaultPosition2();
    // Keyword or number reading of one or two parts, split at blanks and
    // at the separator characters given; 1 when the asked axis is set
    // afterwards, else 0.
    int SetNamedPosition(const Cy_XString& text, int vertical, const Cy_XString& separators = Cy_XString(" "));
    int SetValuePosition(const Cy_XString& text, int vertical, const Cy_XString& separators = Cy_XString(" "));
    int GetNamedPosition(Cy_XString& out, int vertical) const;
    int GetValuePosition(Cy_XString& out, int vertical) const;
    int GetHValue(int fallback) const { return m_hValue == -1 ? fallback : m_hValue; }
    int GetVValue(int fallback) const { return m_vValue == -1 ? fallback : m_vValue; }
    // Drawing alignment: 0, 4 or 8 across plus 0, 1 or 2 down.
    int GetValueAlign() const;

    int16_t GetHKind() const { return m_hKind; }
    int16_t GetVKind() const { return m_vKind; }
    const Cy_XString& GetHUnit() const { return m_hUnit; }
    const Cy_XString& GetVUnit() const { return m_vUnit; }

private:
    void SetAxis(int vertical, int16_t value, const Cy_XString& unit, int16_t kind);
    bool IsAxisSet(int vertical) const { return (vertical ? m_vKind : m_hKind) != KindNotSet; }
    int32_t LoadAxis(const Cy_XString& text, const Cy_XString& separator, int vertical);
    void AxisText(Cy_XString& out, int vertical) const;

    int16_t m_hValue = -1;
    int16_t m_vValue = -1;
    Cy_XString m_hUnit;
    Cy_XString m_vUnit;
    int16_t m_hKind = KindNotSet;
    int16_t m_vKind = KindNotSet;
};

class Cy_BackGround : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_BackGround)
    CY_DECLARE_MEMBER_MAPS()
public:
    explicit Cy_BackGround(Cy_Object* owner = nullptr);
    ~Cy_BackGround() override;

    using Cy_PropertyValue_Interface::Init;
    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    void Init() override;
    void SetDefault() override;
    int ChkDefault() const override;
    // Parts in any order, each taken by the first part of the background it
    // reads as while that part is unset; parts nothing takes are dropped.
    // 0; -1 for a text of blanks only.
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    void SetRunBaseObject(Cy_Object* base) override;
    // The image edge is read and written with ",".
    void GetDilimiterStr(const Cy_XString& name, Cy_XString& out) const override;
    Cy_Object* GetPropertyParent() const override;
    // Ties the image to target, then reads text.
    virtual void Init(const Cy_XString& text, Cy_Object* target);
    virtual void Init(const Cy_XString& text);
    virtual int32_t SubPropertyRedraw(int kind);

    Cy_Color* GetColor() const { return m_color; }
    Cy_Picture* GetImage() const { return m_image; }
    Cy_Enum* GetRepeat() const { return m_repeat; }
    Cy_Boolean* GetClientOnly() const { return m_clientOnly; }
    Cy_Enum* GetAttachment() const { return m_attachment; }
    Cy_BkPosition* GetPosition() const { return m_position; }
    Cy_Scalar2* GetImageEdge() const { return m_imageEdge; }
    // Whether the client-only switch is set and true.
    bool IsClientOnly() const;

    int32_t set_color(const Cy_Variant& value);
    int32_t set_image(const Cy_Variant& value);
    int32_t set_repeat(const Cy_Variant& value);
    int32_t set_imageedge(const Cy_Variant& value);
    int32_t set_position(const Cy_Variant& value);
    int32_t set_clientonly(const Cy_Variant& value);
    int32_t set_attachment(const Cy_Variant& value);

protected:
    void OnDestroy() override;

private:
    int32_t Loaded(int32_t result);

    Cy_ObjectPtrT<Cy_Color> m_color;
    Cy_ObjectPtrT<Cy_Picture> m_image;
    Cy_ObjectPtrT<Cy_Enum> m_repeat;
    Cy_ObjectPtrT<Cy_Boolean> m_clientOnly;
    Cy_ObjectPtrT<Cy_Enum> m_attachment;
    Cy_ObjectPtrT<Cy_BkPosition> m_position;
    Cy_ObjectPtrT<Cy_Scalar2> m_imageEdge;
    Cy_Object* m_owner;
};
