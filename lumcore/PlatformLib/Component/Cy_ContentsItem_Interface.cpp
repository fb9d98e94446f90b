// The content-item base: its type identity and its name.
#include "lumcore/PlatformLib/Component/Cy_ContentsItem_Interface.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"
#include "PlatformLib/Component/EventInfo/Cy_EventInfoRows_p.h"

#include <array>
#include <span>

namespace {

// The row flag that keeps a property out of an object's serialised
// properties; the object model writes "name" all the same.
constexpr uint32_t kNameRowFlags = 0x20;

}  // namespace

CY_IMPLEMENT_TYPE(Cy_ContentsItem_Interface, Cy_Object, "ContentsItem_Interface")

template <>
struct Cy_ScriptTable<Cy_ContentsItem_Interface> {
    static const _MAP_OBJPROP_INFO properties[1];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_ContentsItem_Interface>::properties[1] = {
    lum::inforows::Row<CyReadMember<&Cy_ContentsItem_Interface::m_name>,
                       CyWriteMember<&Cy_ContentsItem_Interface::m_name>>("name", 6, "", "", 0, 1, kNameRowFlags),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_ContentsItem_Interface, Cy_Object, Cy_ScriptTable<Cy_ContentsItem_Interface>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>())

Cy_ContentsItem_Interface::Cy_ContentsItem_Interface() = default;
Cy_ContentsItem_Interface::~Cy_ContentsItem_Interface() = default;

const char* Cy_ContentsItem_Interface::GetTypeName() const { return _TypeName(); }
