// The Key script class: its one property, the expansion of a user key and
// the wipe of the round keys when the key goes.
#include "lumcore/PlatformLib/System/Cy_Key.h"

#include "lumbase/io/Cy_Seed.h"
#include "lumbase/object/Cy_ScriptRows.h"

#include <algorithm>
#include <cstring>
#include <string.h>

CY_IMPLEMENT_CLASS_OBJECT(Cy_Key, Cy_Object, 0)

template <>
struct Cy_ScriptTable<Cy_Key> {
    static const _MAP_OBJPROP_INFO properties[1];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Key>::properties[1] = {
    CyPropRow<CyReadMember<&Cy_Key::m_name>, CyWriteMember<&Cy_Key::m_name>>("name", 101, 0, "Name Property"),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Key, Cy_Object, Cy_ScriptTable<Cy_Key>::properties, std::span<const _MAP_OBJMETHOD_INFO>())

const char* Cy_Key::GetTypeName() const { return _TypeName(); }

Cy_Key::~Cy_Key()
{
    // explicit_bzero, unlike memset, survives the optimiser although the
    // words are never read again.
    explicit_bzero(m_roundKeys, sizeof m_roundKeys);
}

void Cy_Key::SetUserKey(const unsigned char* userKey, size_t length)
{
    unsigned char padded[kUserKeyBytes] = {};
    if (userKey)
        std::memcpy(padded, userKey, std::min(length, kUserKeyBytes));
    SeedRoundKey(m_roundKeys, padded);
    explicit_bzero(padded, sizeof padded);
}

CY_PUBLISH_CLASS(Platform, 81, "Key", Cy_Key, 0, CY_CLASSGROUP_TEMPLATE)
