// Cy_MapPolyline: the script class "MapPolyline", a polyline on a map.
#pragma once

#include "lumdevice/Map/Cy_MapItem.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"

class Cy_MapPolyline : public Cy_MapItem {
    CY_DECLARE_CLASS_OBJECT(Cy_MapPolyline)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_MapPolyline() = default;
    const char* GetTypeName() const override { return _TypeName(); }
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
    }

private:
    Cy_ClassObjectBasePtr m_classObject;
};
