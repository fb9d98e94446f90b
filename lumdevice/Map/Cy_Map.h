// Cy_Map: the script class "Map", a visual component that shows a map
// with its markers, polylines and polygons. Its class object is of the
// registry's component kind, so the registry keeps a copy of it and forms
// place maps from their layouts.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"

class Cy_Map : public Cy_Component {
public:
    class Cy_MapClassObject : public Cy_ClassObject {
        CY_DECLARE_TYPE()
    public:
        Cy_MapClassObject();
        const char* GetTypeName() const override;
        Cy_ClassObjectBase* GetCloneObj() override;
        Cy_Object* CreateInstanceObject() const override;
        const Cy_ObjectMapPtr& GetInstanceObjPropertyMap() const override;
        const Cy_ObjectMapPtr& GetInstanceObjMethodMap() const override;
    };
    // The singleton (null only when memory ran out at load).
    static Cy_MapClassObject* GetClassObject();
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()

public:
    Cy_Map() = default;
    const char* GetTypeName() const override { return _TypeName(); }
};
