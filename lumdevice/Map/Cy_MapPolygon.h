// Cy_MapPolygon: the script class "MapPolygon", a polygon on a map.
#pragma once

#include "lumdevice/Map/Cy_MapItem.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"

// Extends the map item with a fill brush and a class object of its own; the outline's locations,
// stroke pen and visible flag stay in the base class, whose OnDestroy the override here has to
// call.
class Cy_MapPolygon : public Cy_MapItem {
    CY_DECLARE_CLASS_OBJECT(Cy_MapPolygon)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_MapPolygon() = default;
    const char* GetTypeName() const override { return _TypeName(); }
    void OnDestroy() override;
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
    }

    virtual int32_t get_fillbrush(Cy_Variant& out) const;
    virtual int32_t set_fillbrush(const Cy_Variant& value);

private:
    Cy_ClassObjectBasePtr m_classObject;
    // Mutable because the const getter hands this slot to ReadStyle, which takes it by non-const
    // reference.
    mutable Cy_StyleProperty m_fillBrush;
};
