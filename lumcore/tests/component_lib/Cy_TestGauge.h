// The gauge of the test component library: a component with a value
// between 0 and its maximum that scripts read and write, a step method that
// moves the value, and an onchanged event that tells the form the value
// before and after each change. It draws its background and border as
// every component does, and over them a bar in its "color" whose length is
// the value's share of the maximum. Like every component library, the test
// library is built against lumcore's public headers only.
#pragma once

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Registry/Cy_ComponentClass.h"

#include <cstdint>

class Cy_Variant;

class Cy_TestGauge : public Cy_Component {
    CY_DECLARE_COMPONENT_CLASS()
    CY_DECLARE_MEMBER_MAPS()
public:
    const char* GetTypeName() const override;

    // Takes the value as a number, kept within 0 and the maximum; a change
    // fires onchanged. 0.
    int32_t ChangeValue(const Cy_Variant& value);
    // Moves the value by the given amount as a write of the sum would; the
    // value afterwards.
    int32_t Step(int32_t by);

    int32_t OnDrawClient(Cy_Object* painter) override;

private:
    int32_t m_value = 0;
    int32_t m_max = 100;
    Cy_ObjectPtrT<Cy_EventObject> m_onchanged;
};
