// The grid style record's construction and release (Cy_GridStyleInfo.h).
// The members release in reverse order on their own; the accessibility
// value is the one object the record makes.
#include "lumsheet/Format/Cy_GridStyleInfo.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumcore/PlatformLib/Style/Cy_StyleClassTable.h"

namespace {

Cy_PropertyValue_Interface* MakeAccessibility()
{
    const int32_t index = GetStyleInnerClassIdx("Accessibility");
    Cy_ClassObjectBase* made = index >= 0 ? GetStyleInnerClass(index) : nullptr;
    Cy_Object* object = made ? made->CreateInstanceObject() : nullptr;
    if (object && object->IsInstanceOf(Cy_PropertyValue_Interface::_TypeCode()))
        return static_cast<Cy_PropertyValue_Interface*>(object);
    // Never expected; a stray object is still let go.
    Cy_ObjectPtrT<Cy_Object> stray(object);
    return nullptr;
}

}  // namespace

Cy_GridStyleInfo::Cy_GridStyleInfo() : accessibility(MakeAccessibility()) {}

Cy_GridStyleInfo::~Cy_GridStyleInfo() = default;
