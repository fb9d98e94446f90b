// Cy_AsyncTyrseCommandControl: the script class "TyrseCommandControl", one
// command registration of the push shell as scripts read it.
//
// A named content item with eight read-only values. The shell makes no
// registrations, so nothing here fills them: a control reads its defaults.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_ContentsItem_Interface.h"

#include <cstdint>

class Cy_AsyncTyrseCommandControl : public Cy_ContentsItem_Interface {
    CY_DECLARE_CLASS_OBJECT(Cy_AsyncTyrseCommandControl)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_AsyncTyrseCommandControl() = default;
    const char* GetTypeName() const override { return _TypeName(); }
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
    }

    // The registration's values, read through the property rows.
    Cy_XString messagetype;
    Cy_XString messagekey;
    Cy_Variant objform;
    Cy_XString objdataset;
    Cy_XString type;
    Cy_XString callback;
    int32_t row = 0;
    bool check = false;

private:
    Cy_ClassObjectBasePtr m_classObject;
};
