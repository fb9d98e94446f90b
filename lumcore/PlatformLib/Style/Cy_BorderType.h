// Cy_BorderType: the corners of a component's frame. Rectangular
// ("normal") or "round" with two radii, and which of the four corners are
// rounded ("round 4 4 lefttop rightbottom"). Its parts keep no owner; the
// border type notifies its own.
#pragma once

#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include <cstdint>

class Cy_BorderType : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_BorderType)
    CY_DECLARE_MEMBER_MAPS()
public:
    explicit Cy_BorderType(Cy_Object* owner = nullptr);
    ~Cy_BorderType() override;

    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    void Init() override;
    void SetDefault() override;
    int ChkDefault() const override;
    // Type, then the two radii, then corner names (case ignored), each part
    // taken by the first of them still unassigned that reads it. 0; -1 for
    // a blank text.
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    // The radii matter only for a frame that is not round.
    EnumPropEnable CheckPropEnable(const Cy_XString& name) override;
    Cy_Object* GetPropertyParent() const override;
    virtual void Init(const Cy_StyleEnumInfo* table, const Cy_XString& text);
    virtual void Init(const Cy_XString& text);
    virtual void ClearObject();
    virtual int32_t SubPropertyRedraw(int kind);

    Cy_Enum* GetType() const { return m_type; }
    Cy_Scalar* GetRadiusX() const { return m_radiusX; }
    Cy_Scalar* GetRadiusY() const { return m_radiusY; }
    // Corner 0 lefttop, 1 righttop, 2 leftbottom, 3 rightbottom.
    Cy_Boolean* GetCorner(int corner) const;

protected:
    void OnDestroy() override;

private:
    int32_t SetPart(Cy_PropertyValue_Interface* part, const Cy_Variant& value);
    int32_t GetPart(const Cy_Object* part, Cy_Variant& out) const;

    Cy_ObjectPtrT<Cy_Enum> m_type;
    Cy_ObjectPtrT<Cy_Scalar> m_radiusX;
    Cy_ObjectPtrT<Cy_Scalar> m_radiusY;
    Cy_ObjectPtrT<Cy_Boolean> m_corners[4];
    Cy_Object* m_owner;
};
