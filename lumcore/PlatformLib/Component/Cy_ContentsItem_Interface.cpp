// The content-item base: its type identity and its name.
#include "lumcore/PlatformLib/Component/Cy_ContentsItem_Interface.h"

#include "lumbase/value/Cy_Variant.h"
#include "PlatformLib/Component/EventInfo/Cy_EventInfoRows_p.h"

#include <array>
#include <span>

namespace {

// The row flag that keeps a property out of an object's serialised
// properties; the object model writes "name" all the same.
constexpr uint32_t kNameRowFlags = 0x20;

constexpr auto kContentsItemProps = std::to_array<_MAP_OBJPROP_INFO>({
    lum::inforows::Row<&Cy_ContentsItem_Interface::get_name, &Cy_ContentsItem_Interface::set_name>(
        "name", 6, "", "", 0, 1, kNameRowFlags),
});

}  // namespace

CY_IMPLEMENT_TYPE(Cy_ContentsItem_Interface, Cy_Object, "ContentsItem_Interface")
CY_IMPLEMENT_MEMBER_MAPS(Cy_ContentsItem_Interface, Cy_Object, kContentsItemProps,
                         std::span<const _MAP_OBJMETHOD_INFO>())

Cy_ContentsItem_Interface::Cy_ContentsItem_Interface() = default;
Cy_ContentsItem_Interface::~Cy_ContentsItem_Interface() = default;

const char* Cy_ContentsItem_Interface::GetTypeName() const { return _TypeName(); }

int32_t Cy_ContentsItem_Interface::get_name(Cy_Variant& out) const
{
    out.Set(m_name);
    return 0;
}

int32_t Cy_ContentsItem_Interface::set_name(const Cy_Variant& value)
{
    m_name = value.ToString();
    return 0;
}
