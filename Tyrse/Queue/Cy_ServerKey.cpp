// The server-key registry.
#include "Tyrse/Queue/Cy_ServerKey.h"

#include "lumbase/text/Cy_Buffer.h"

CY_IMPLEMENT_TYPE(Cy_ServerKey, Cy_Object, "ServerKey")
CY_IMPLEMENT_TYPE(Cy_ServerKeyArrayObject, Cy_ObjectArrayObject, "ServerKeyArray")

void Cy_ServerKey::ParseKeys() {}

int32_t Cy_ServerKey::FindKey(const Cy_XString& key) const
{
    return -1;
}

int32_t Cy_ServerKey::BuildFrame(Cy_Buffer& out) const
{
    return -1;
}

Cy_ServerKey* Cy_ServerKeyArrayObject::GetKeyAt(int32_t index) const
{
    return nullptr;
}

int32_t Cy_ServerKeyArrayObject::FindType(const Cy_XString& type) const
{
    return -1;
}

int32_t AddServerKey(Cy_ServerKeyArrayObject& registry, Cy_ServerKey* key, Cy_XString& added)
{
    return 0;
}

int32_t RemoveServerKey(Cy_ServerKeyArrayObject& registry, const Cy_ServerKey* key, Cy_XString& removed)
{
    return 0;
}
