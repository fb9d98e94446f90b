// Cy_MapMarker: the script class "MapMarker", a marker on a map: a
// location, a text, an image and the image's alignment.
#pragma once

#include "lumdevice/Map/Cy_MapItem.h"

#include "lumcore/PlatformLib/Style/Cy_Location.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"

class Cy_MapMarker : public Cy_MapItem {
    CY_DECLARE_CLASS_OBJECT(Cy_MapMarker)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_MapMarker();
    const char* GetTypeName() const override { return _TypeName(); }
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
    }
    void OnDestroy() override;

    int32_t get_location(Cy_Variant& out) const;
    int32_t set_location(const Cy_Variant& value);
    int32_t get_text(Cy_Variant& out) const;
    int32_t set_text(const Cy_Variant& value);
    // The marker's own alignment, in the visual object's alignment slot.
    int32_t get_align(Cy_Variant& out) override;
    int32_t set_align(const Cy_Variant& value) override;
    virtual int32_t get_image(Cy_Variant& out) const;
    virtual int32_t set_image(const Cy_Variant& value);

private:
    Cy_ClassObjectBasePtr m_classObject;
    Cy_ObjectPtrT<Cy_Location> m_location;
    Cy_XString m_text;
    mutable Cy_StyleProperty m_image;
    Cy_StyleProperty m_align;
};
