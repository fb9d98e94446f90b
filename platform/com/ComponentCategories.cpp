// Component categories over the registry store (ComponentCategories.h).
#include "platform/com/ComponentCategories.h"

#include "platform/com/ClassRegistry.h"
#include "platform/com/ComObject.h"
#include "platform/registry/Registry.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using plat::HKEY;

// A key's string value (REG_SZ or REG_EXPAND_SZ), or nothing.
std::optional<std::u16string> ReadString(HKEY root, const std::u16string& path)
{
    HKEY key = nullptr;
    if (plat::RegOpenKeyExW(root, path.c_str(), 0, plat::KEY_READ, &key) != 0)
        return std::nullopt;
    uint32_t type = 0, size = 0;
    std::optional<std::u16string> text;
    if (plat::RegQueryValueExW(key, nullptr, nullptr, &type, nullptr, &size) == 0 &&
        (type == plat::REG_SZ || type == plat::REG_EXPAND_SZ)) {
        std::u16string buffer(size / 2 + 1, u'\0');
        uint32_t got = static_cast<uint32_t>(buffer.size() * 2);
        if (plat::RegQueryValueExW(key, nullptr, nullptr, &type, reinterpret_cast<uint8_t*>(buffer.data()), &got) ==
            0) {
            buffer.resize(std::min<size_t>(got / 2, buffer.size()));
            buffer.erase(std::find(buffer.begin(), buffer.end(), u'\0'), buffer.end());
            text = std::move(buffer);
        }
    }
    plat::RegCloseKey(key);
    return text;
}

// The names of a key's subkeys.
std::vector<std::u16string> SubKeys(HKEY root, const std::u16string& path)
{
    std::vector<std::u16string> names;
    HKEY key = nullptr;
    if (plat::RegOpenKeyExW(root, path.c_str(), 0, plat::KEY_READ, &key) != 0)
        return names;
    for (uint32_t i = 0;; ++i) {
        char16_t name[plat::kRegMaxKeyNameLength + 1] = {};
        uint32_t length = static_cast<uint32_t>(std::size(name));
        const uint32_t status = plat::RegEnumKeyExW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (status == plat::ERROR_NO_MORE_ITEMS)
            break;
        if (status == 0)
            names.emplace_back(name, length);
    }
    plat::RegCloseKey(key);
    return names;
}

std::vector<GUID> GuidsUnder(HKEY root, const std::u16string& path)
{
    std::vector<GUID> ids;
    for (const std::u16string& name : SubKeys(root, path)) {
        GUID id{};
        if (CLSIDFromString(name.c_str(), &id) == S_OK)
            ids.push_back(id);
    }
    return ids;
}

std::u16string ClassPath(REFCLSID clsid) { return u"CLSID\\" + GuidToString(clsid); }

LPOLESTR TaskCopy(const std::u16string& text)
{
    auto* copy = static_cast<LPOLESTR>(CoTaskMemAlloc((text.size() + 1) * sizeof(char16_t)));
    if (copy != nullptr)
        std::memcpy(copy, text.c_str(), (text.size() + 1) * sizeof(char16_t));
    return copy;
}

class GuidList final : public plat::ComObjectT<GuidList, IEnumGUID> {
public:
    explicit GuidList(std::vector<GUID> ids) : m_ids(std::move(ids)) {}
    static bool Answers(REFIID iid) { return iid == IID_IEnumGUID; }

    HRESULT Next(ULONG count, GUID* ids, ULONG* fetched) override
    {
        if (ids == nullptr || (count > 1 && fetched == nullptr))
            return E_POINTER;
        ULONG n = 0;
        for (; n < count && m_at < m_ids.size(); ++n)
            ids[n] = m_ids[m_at++];
        if (fetched != nullptr)
            *fetched = n;
        return n == count ? S_OK : S_FALSE;
    }
    HRESULT Skip(ULONG count) override
    {
        const size_t left = m_ids.size() - m_at;
        m_at += std::min<size_t>(count, left);
        return count <= left ? S_OK : S_FALSE;
    }
    HRESULT Reset() override
    {
        m_at = 0;
        return S_OK;
    }
    HRESULT Clone(IEnumGUID** copy) override
    {
        if (copy == nullptr)
            return E_POINTER;
        auto* list = new GuidList(m_ids);
        list->m_at = m_at;
        *copy = list;
        return S_OK;
    }

private:
    std::vector<GUID> m_ids;
    size_t m_at = 0;
};

bool Contains(const std::vector<GUID>& ids, REFGUID id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

class CategoryManager final : public plat::ComObjectT<CategoryManager, ICatInformation> {
public:
    static bool Answers(REFIID iid) { return iid == IID_ICatInformation; }

    HRESULT EnumCategories(ULONG, IUnknown** categories) override
    {
        if (categories != nullptr)
            *categories = nullptr;
        return E_NOTIMPL;
    }
    HRESULT GetCategoryDesc(REFCATID, ULONG, LPOLESTR* description) override
    {
        if (description != nullptr)
            *description = nullptr;
        return E_NOTIMPL;
    }
    HRESULT EnumClassesOfCategories(ULONG implementedCount, const CATID* implemented, ULONG requiredCount,
                                    const CATID* required, IEnumGUID** classes) override
    {
        if (classes == nullptr)
            return E_POINTER;
        *classes = nullptr;
        std::vector<GUID> matching;
        for (const GUID& clsid : GuidsUnder(plat::HKEY_CLASSES_ROOT, u"CLSID"))
            if (Matches(clsid, implementedCount, implemented, requiredCount, required))
                matching.push_back(clsid);
        *classes = new GuidList(std::move(matching));
        return S_OK;
    }
    HRESULT IsClassOfCategories(REFCLSID clsid, ULONG implementedCount, const CATID* implemented, ULONG requiredCount,
                                const CATID* required) override
    {
        return Matches(clsid, implementedCount, implemented, requiredCount, required) ? S_OK : S_FALSE;
    }
    HRESULT EnumImplCategoriesOfClass(REFCLSID clsid, IEnumGUID** categories) override
    {
        return ListUnder(clsid, u"\\Implemented Categories", categories);
    }
    HRESULT EnumReqCategoriesOfClass(REFCLSID clsid, IEnumGUID** categories) override
    {
        return ListUnder(clsid, u"\\Required Categories", categories);
    }

private:
    static bool Matches(REFCLSID clsid, ULONG implementedCount, const CATID* implemented, ULONG requiredCount,
                        const CATID* required)
    {
        const std::u16string path = ClassPath(clsid);
        if (implementedCount != ULONG(-1) && implementedCount > 0) {
            const std::vector<GUID> has = GuidsUnder(plat::HKEY_CLASSES_ROOT, path + u"\\Implemented Categories");
            for (ULONG i = 0; i < implementedCount; ++i)
                if (implemented == nullptr || !Contains(has, implemented[i]))
                    return false;
        }
        if (requiredCount == ULONG(-1))
            return true;
        // Every category the class requires must be one the caller offers.
        for (const GUID& needs : GuidsUnder(plat::HKEY_CLASSES_ROOT, path + u"\\Required Categories"))
            if (required == nullptr || std::find(required, required + requiredCount, needs) == required + requiredCount)
                return false;
        return true;
    }
    static HRESULT ListUnder(REFCLSID clsid, const char16_t* subKey, IEnumGUID** categories)
    {
        if (categories == nullptr)
            return E_POINTER;
        *categories = new GuidList(GuidsUnder(plat::HKEY_CLASSES_ROOT, ClassPath(clsid) + subKey));
        return S_OK;
    }
};

}  // namespace

HRESULT CoRegisterComponentCategoriesMgr()
{
    return CoRegisterInprocClass(
        CLSID_StdComponentCategoriesMgr, nullptr,
        [](REFIID iid, void** object) {
            auto* manager = new CategoryManager;
            const HRESULT hr = manager->QueryInterface(iid, object);
            manager->Release();
            return hr;
        },
        nullptr);
}

HRESULT OleRegGetUserType(REFCLSID clsid, DWORD form, LPOLESTR* userType)
{
    if (userType == nullptr)
        return E_POINTER;
    *userType = nullptr;
    const std::u16string path = ClassPath(clsid);
    std::optional<std::u16string> name;
    if (form == USERCLASSTYPE_SHORT || form == USERCLASSTYPE_APPNAME)
        name = ReadString(plat::HKEY_CLASSES_ROOT, path + u"\\AuxUserType\\" + (form == USERCLASSTYPE_SHORT ? u"2" : u"3"));
    if (!name)
        name = ReadString(plat::HKEY_CLASSES_ROOT, path);
    if (!name) {
        HKEY key = nullptr;
        if (plat::RegOpenKeyExW(plat::HKEY_CLASSES_ROOT, path.c_str(), 0, plat::KEY_READ, &key) != 0)
            return REGDB_E_CLASSNOTREG;
        plat::RegCloseKey(key);
        return REGDB_E_READREGDB;
    }
    *userType = TaskCopy(*name);
    return *userType != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT ProgIDFromCLSID(REFCLSID clsid, LPOLESTR* progId)
{
    if (progId == nullptr)
        return E_POINTER;
    *progId = nullptr;
    const std::optional<std::u16string> name = ReadString(plat::HKEY_CLASSES_ROOT, ClassPath(clsid) + u"\\ProgID");
    if (!name || name->empty())
        return REGDB_E_CLASSNOTREG;
    *progId = TaskCopy(*name);
    return *progId != nullptr ? S_OK : E_OUTOFMEMORY;
}
