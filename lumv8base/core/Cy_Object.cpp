// The counted object's defaults and its storage in the shared pool.
#include "lumv8base/core/Cy_Object.h"

#include "lummem/CyMem.h"


namespace lumrt {

Cy_Object::~Cy_Object() = default;

void Cy_Object::OnDestroy() {}

Cy_XString Cy_Object::GetName() const
{
    return Cy_XString();
}

void Cy_Object::SetName(const Cy_XString&) {}

Cy_XString Cy_Object::ToString() const
{
    return GetName();
}

Cy_XString Cy_Object::ToLocaleString() const
{
    return ToString();
}

int32_t Cy_Object::ToLong() const
{
    return 0;
}

double Cy_Object::ToDouble() const
{
    return ToLong();
}

int32_t Cy_Object::Release()
{
    // The acquire-release order lets the thread that drops the last reference see the writes other
    // threads made before dropping theirs.
    int32_t before = m_refs.fetch_sub(1, std::memory_order_acq_rel);
    if (before > 1)
        return before - 1;
    OnDestroy();
    delete this;
    return 0;
}

void* Cy_Object::operator new(size_t size) noexcept
{
    return CyMemAlloc(size);
}

void Cy_Object::operator delete(void* block) noexcept
{
    CyMemFree(block);
}

}  // namespace lumrt
