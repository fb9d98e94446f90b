// TiRegistryStore (TiRegistryStore.h).
#include "tests/TiRegistryStore.h"

#include "platform/com/ClassRegistry.h"
#include "platform/com/ComponentCategories.h"

#include <cstdlib>
#include <filesystem>

// Redirects the user's configuration folder to a fresh temporary one, so class keys written by a
// test stay out of the real store. The object has to exist before Write or WriteClass is called,
// since both are static and use whatever store is current. The destructor restores the variable
// and deletes the folder.
TiRegistryStore::TiRegistryStore()
{
    char folder[] = "/tmp/tiregistry.XXXXXX";
    if (mkdtemp(folder))
        m_root = folder;
    const char* value = std::getenv("XDG_CONFIG_HOME");
    // An unset variable is kept apart from an empty one, so the destructor knows whether to
    // restore or remove it.
    m_saved = value ? std::optional<std::string>(value) : std::nullopt;
    setenv("XDG_CONFIG_HOME", m_root.c_str(), 1);
}

TiRegistryStore::~TiRegistryStore()
{
    // The category manager answers from the store it was made over.
    CoRevokeInprocClass(CLSID_StdComponentCategoriesMgr);
    if (m_saved)
        setenv("XDG_CONFIG_HOME", m_saved->c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    // With an error code remove_all reports a failure instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    if (!m_root.empty())
        std::filesystem::remove_all(m_root, ignored);
}

bool TiRegistryStore::Write(const std::u16string& path, const std::u16string& value, uint32_t type)
{
    plat::HKEY key = nullptr;
    if (plat::RegCreateKeyExW(plat::HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, plat::KEY_ALL_ACCESS, nullptr, &key,
                              nullptr) != 0)
        return false;
    // The size is in bytes and counts the terminating zero: a value of two characters gives (2 +
    // 1) * 2 = 6.
    if (!value.empty())
        plat::RegSetValueExW(key, nullptr, 0, type, reinterpret_cast<const uint8_t*>(value.c_str()),
                             uint32_t((value.size() + 1) * 2));
    plat::RegCloseKey(key);
    return true;
}

void TiRegistryStore::WriteClass(const std::u16string& clsid, const std::u16string& userType, bool control,
                                 const std::u16string& serverKey, const std::u16string& server, uint32_t type)
{
    const std::u16string key = u"CLSID\\" + clsid;
    Write(key, userType);
    // The category is marked by the key being there, so it gets no value.
    if (control)
        Write(key + u"\\Implemented Categories\\" + GuidToString(CATID_Control), u"");
    Write(key + u"\\" + serverKey, server, type);
}
