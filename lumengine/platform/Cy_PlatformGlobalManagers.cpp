// The platform global's managers: made with it, started before the
// bootstrap download, stopped when the script environment goes. The two
// worker pools, the pre-render thread and the device-API thread belong to
// the process: only the last platform global alive stops them.
#include "lumengine/platform/Cy_PlatformGlobal.h"

#include "lumengine/comm/Cy_CacheManager.h"
#include "lumengine/comm/Cy_CommManager.h"
#include "lumengine/comm/Cy_CookieManager.h"
#include "lumengine/comm/Cy_LoadManager.h"
#include "lumengine/comm/Cy_QueueManager.h"
#include "lumengine/comm/Cy_ResourceManager.h"
#include "lumengine/device/Cy_DeviceAPIManager.h"
#include "lumengine/graphics/prerender/Cy_PreRenderManager.h"
#include "lumv8base/io/Cy_Dir.h"
#include "lumv8base/io/Cy_File.h"
#include "lumv8base/text/Cy_XStrArray.h"

#include <atomic>

namespace lumrt {

namespace {

// Fixed: the communication thread count setting does not change them.
constexpr int kLoadWorkers = 2;
constexpr int kCommWorkers = 3;

// Whether a platform global started the pools since they last stopped.
std::atomic<int> s_poolsStarted{0};

}  // namespace

void Cy_PlatformGlobal::CreateManagers()
{
    m_resourceManager = new Cy_ResourceManager;
    m_imageResourceManager = new Cy_ImageResourceManager;
    m_rawImageResourceManager = new Cy_RawImageResourceManager;
    m_bufferResourceManager = new Cy_BufferResourceManager;
    m_cacheManager = new Cy_CacheManager;
    m_cookieManager = new Cy_CookieManager;
}

void Cy_PlatformGlobal::DeleteManagers()
{
    delete m_cookieManager;
    m_cookieManager = nullptr;
    delete m_cacheManager;
    m_cacheManager = nullptr;
    delete m_bufferResourceManager;
    m_bufferResourceManager = nullptr;
    delete m_imageResourceManager;
    m_imageResourceManager = nullptr;
    delete m_rawImageResourceManager;
    m_rawImageResourceManager = nullptr;
    delete m_resourceManager;
    m_resourceManager = nullptr;
}

int Cy_PlatformGlobal::OpenCacheDB()
{
    // The hosts start the managers while the application definition URL
    // still holds the bootstrap URL: the database is named after it.
    return m_cacheManager->Open(m_key, m_cachePath, m_appDefUrl, m_onlyOne == 1 ? 0 : 1);
}

int Cy_PlatformGlobal::StartManagers()
{
    if (!m_key.IsEmpty() && m_cacheManager)
        OpenCacheDB();
    Cy_QueueManager& loads = GetLoadQueue();
    loads.SetJobManager(&GetLoadManager());
    loads.StartQueueHandler(kLoadWorkers);
    Cy_QueueManager& comm = GetCommQueue();
    comm.SetJobManager(&Cy_CommManager::Get());
    comm.StartQueueHandler(kCommWorkers);
    s_poolsStarted = 1;
    return 0;
}

int Cy_PlatformGlobal::StopManagers()
{
    if (GetLiveCount() <= m_liveCounted) {
        if (Cy_PreRenderManager* manager = Cy_PreRenderManager::GetManager())
            manager->Stop();
        Cy_DeviceAPIManager::GetManager().Stop();
        if (s_poolsStarted.exchange(0)) {
            GetCommQueue().StopQueueHandler(-1);
            GetLoadQueue().StopQueueHandler(-1);
        }
    }
    if (m_cacheManager)
        m_cacheManager->Close();
    return 0;
}

int Cy_PlatformGlobal::deleteCacheDB()
{
    if (!m_cacheManager)
        return -1;
    // The content files go; the database beside their folder keeps its
    // rows (an entry whose file is gone has no validators to send).
    const Cy_XString folder = m_cacheManager->GetDB() ? m_cacheManager->GetDB()->GetContentFolder() : Cy_XString();
    m_cacheManager->Close();
    Cy_XStrArray names;
    if (!folder.IsEmpty() && Cy_Dir::GetFileList(folder, Cy_XString(u"*"), names) > 0) {
        for (int32_t i = 0; i < names.GetSize(); ++i) {
            Cy_XString path = folder;
            path.ConcatInPlace(names.GetAt(i));
            if (IsFileExist(path))
                Cy_File::Delete(path);
        }
    }
    return OpenCacheDB();
}

}  // namespace lumrt
