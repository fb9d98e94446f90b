// Cy_ContactPhoto: the script class "ContactPhoto", a photo of a contact:
// the decoded image, or nothing when there is none or its bytes did not
// decode. Its label, type and url properties exist for scripts written
// against other contact stores and hold nothing.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

class Cy_ContactPhoto : public Cy_Object {
    CY_DECLARE_CLASS_OBJECT(Cy_ContactPhoto)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ContactPhoto() = default;
    const char* GetTypeName() const override { return _TypeName(); }
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
    }

    // The held image object, or null.
    Cy_Object* GetImageData() const { return imagedata.ToObject(); }
    // Holds object (null: nothing).
    void SetImageData(Cy_Object* object);

    int32_t get_imagedata(Cy_Variant& out) const;
    int32_t set_imagedata(const Cy_Variant& value);
    // label, type and url: reading leaves the result empty, writing is
    // ignored.
    int32_t get_nothing(Cy_Variant& out) const;
    int32_t set_nothing(const Cy_Variant& value);

    Cy_Variant imagedata;

private:
    Cy_ClassObjectBasePtr m_classObject;
};
