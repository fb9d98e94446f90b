// The table of component references by the component they name.
#include "lumcore/PlatformLib/Component/Cy_ComponentRef.h"

#include <mutex>
#include <unordered_map>

namespace {

std::mutex& RefsLock()
{
    static std::mutex lock;
    return lock;
}

std::unordered_multimap<const Cy_Component*, Cy_ComponentRef*>& Refs()
{
    static std::unordered_multimap<const Cy_Component*, Cy_ComponentRef*> refs;
    return refs;
}

void Unlist(const Cy_Component* target, Cy_ComponentRef* ref)
{
    auto [first, last] = Refs().equal_range(target);
    for (auto it = first; it != last; ++it)
        if (it->second == ref) {
            Refs().erase(it);
            return;
        }
}

}  // namespace

void Cy_ComponentRef::Set(Cy_Component* target)
{
    if (target == m_target)
        return;
    std::lock_guard<std::mutex> hold(RefsLock());
    if (m_target)
        Unlist(m_target, this);
    m_target = target;
    if (m_target)
        Refs().emplace(m_target, this);
}

void Cy_ComponentRef::ForgetTarget(const Cy_Component* target)
{
    std::lock_guard<std::mutex> hold(RefsLock());
    auto [first, last] = Refs().equal_range(target);
    for (auto it = first; it != last; ++it)
        it->second->m_target = nullptr;
    Refs().erase(first, last);
}
