// The registry of open applets.
#include "lumjavahost/Control/Cy_AppletRegistry.h"

#include "lumjavahost/Control/Cy_AppletHandleTable.h"

Cy_AppletRegistry& Cy_AppletRegistry::Global()
{
    static auto* registry = new Cy_AppletRegistry;
    return *registry;
}

int Cy_AppletRegistry::Register(int32_t identity, Cy_Component* component, jobject applet)
{
    if (identity == 0 || !component)
        return 0;
    const std::lock_guard<std::mutex> hold(m_lock);
    m_records.push_back(Cy_AppletRecord{identity, component, applet});
    return 1;
}

bool Cy_AppletRegistry::Unregister(int32_t identity)
{
    const std::lock_guard<std::mutex> hold(m_lock);
    for (auto it = m_records.begin(); it != m_records.end(); ++it) {
        if (it->identity != identity)
            continue;
        Cy_Component* component = it->component;
        m_records.erase(it);
        bool shown = false;
        for (const Cy_AppletRecord& record : m_records)
            shown = shown || record.component == component;
        if (!shown)
            Cy_AppletHandleTable::Global().Revoke(component);
        return true;
    }
    return false;
}

uint32_t Cy_AppletRegistry::NewWindowId(int32_t identity)
{
    const std::lock_guard<std::mutex> hold(m_lock);
    for (const Cy_AppletRecord& record : m_records)
        if (record.identity == identity)
            return Cy_AppletHandleTable::Global().AddTarget(Cy_AppletHandleKind::Window, record.component);
    return 0;
}

jobject Cy_AppletRegistry::AppletOf(const Cy_Component* component) const
{
    const std::lock_guard<std::mutex> hold(m_lock);
    for (const Cy_AppletRecord& record : m_records)
        if (record.component == component)
            return record.applet;
    return nullptr;
}

jobject Cy_AppletRegistry::LocalAppletOf(JNIEnv* env, const Cy_Component* component) const
{
    const std::lock_guard<std::mutex> hold(m_lock);
    for (const Cy_AppletRecord& record : m_records)
        if (record.component == component)
            return record.applet ? env->NewLocalRef(record.applet) : nullptr;
    return nullptr;
}

std::vector<Cy_AppletRecord> Cy_AppletRegistry::Snapshot() const
{
    const std::lock_guard<std::mutex> hold(m_lock);
    return m_records;
}

int Cy_AppletRegistry::GetCount() const
{
    const std::lock_guard<std::mutex> hold(m_lock);
    return int(m_records.size());
}
