// The render manager: synchronous requests and its loop.
#include "lumengine/graphics/prerender/Cy_RenderManager.h"

#include "platform/sync/Wait.h"

namespace lumrt {

Cy_RenderCommand::~Cy_RenderCommand() = default;

Cy_RenderManager* Cy_RenderManager::GetManager()
{
    static Cy_RenderManager manager;
    return &manager;
}

int Cy_RenderManager::Init()
{
    SetThreadFunc(RenderLoop, this);
    return 0;
}

int Cy_RenderManager::Request(Cy_RenderCommand* command)
{
    // The null test comes first, so the virtual call never goes through a null pointer.
    if (!command || !command->IsExistReceiver())
        return -1;
    // Execute also destroys the command, so nothing here may touch it afterwards.
    command->Execute();
    return 0;
}

uint32_t Cy_RenderManager::RenderLoop(void* arg)
{
    auto* manager = static_cast<Cy_RenderManager*>(arg);
    do {
        if (manager->m_wakeup.GetHandle())
            manager->m_wakeup.Wait(plat::INFINITE);
        // Drains until Pop answers -1, so one wake-up serves several queued commands. Pop holds
        // the queue's lock only while unlinking; Execute runs outside it, and pushes need not wait
        // for it.
        for (Cy_RenderCommand* command; manager->m_queue.Pop(command) == 0;)
            command->Execute();
    } while (manager->m_wakeup.GetHandle());
    return 0;
}

}  // namespace lumrt
