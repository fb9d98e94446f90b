// The peer's objects: database, item, check-outs, check-out, versions, the
// versions' walk and version, each a counted COM object of this process.
#include "VssPeer.h"

#include "automation/SsAutomation.h"

#include "platform/com/ClassRegistry.h"
#include "platform/com/ComObject.h"
#include "platform/com/ErrorInfo.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace vsspeer {

namespace {

using namespace lumvss;
namespace fs = std::filesystem;

constexpr CLSID kPeerClass = {0x5C1D0A52, 0x7E21, 0x4F0B, {0x9A, 0x3C, 0x52, 0x52, 0x0A, 0x55, 0x53, 0x53}};

struct PeerState {
    std::deque<PeerItem> items;  // references stay valid as items are added
    std::vector<std::u16string> log;
    std::map<std::u16string, std::u16string> failures;
    int live = 0;
    void (*observer)() = nullptr;
};
PeerState& State()
{
    static PeerState state;
    return state;
}

std::u16string Lower(std::u16string text)
{
    for (char16_t& unit : text)
        if (unit >= u'A' && unit <= u'Z')
            unit = char16_t(unit - u'A' + u'a');
    return text;
}

std::u16string Text(BSTR text)
{
    return text ? std::u16string(text, SysStringLen(text)) : std::u16string();
}

std::string Utf8(const std::u16string& text)
{
    std::string out;
    for (char16_t unit : text) {
        if (unit < 0x80)
            out += char(unit);
        else if (unit < 0x800)
            out += {char(0xC0 | (unit >> 6)), char(0x80 | (unit & 0x3F))};
        else
            out += {char(0xE0 | (unit >> 12)), char(0x80 | ((unit >> 6) & 0x3F)), char(0x80 | (unit & 0x3F))};
    }
    return out;
}

std::u16string Wide(const std::string& text)
{
    return std::u16string(text.begin(), text.end());
}

BSTR Give(const std::u16string& text)
{
    return SysAllocStringLen(text.data(), UINT(text.size()));
}

// Sets the thread's error object to the text; the failing result.
HRESULT Fail(const std::u16string& text)
{
    ICreateErrorInfo* create = nullptr;
    CreateErrorInfo(&create);
    create->SetDescription(const_cast<LPOLESTR>(text.c_str()));
    IErrorInfo* info = nullptr;
    create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info));
    SetErrorInfo(0, info);
    info->Release();
    create->Release();
    return E_FAIL;
}

// Records the call; answers the failure a test asked for, if any.
HRESULT Enter(const std::u16string& member, const std::vector<std::u16string>& args)
{
    std::u16string line = member + u"(";
    for (size_t i = 0; i < args.size(); ++i)
        line += (i ? u", " : u"") + args[i];
    State().log.push_back(line + u")");
    if (State().observer)
        State().observer();
    const auto planned = State().failures.find(member);
    if (planned == State().failures.end())
        return S_OK;
    const std::u16string text = planned->second;
    State().failures.erase(planned);
    return Fail(text);
}

std::string ReadAll(const fs::path& path, bool& ok)
{
    std::ifstream in(path, std::ios::binary);
    ok = bool(in);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void SetReadOnly(const fs::path& path, bool readOnly)
{
    std::error_code ec;
    const fs::perms write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    fs::permissions(path, write, readOnly ? fs::perm_options::remove : fs::perm_options::add, ec);
}

bool WriteLocal(const fs::path& path, const std::string& bytes, bool readOnly)
{
    std::error_code ec;
    if (path.has_parent_path())
        fs::create_directories(path.parent_path(), ec);
    SetReadOnly(path, false);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    if (!out)
        return false;
    SetReadOnly(path, readOnly);
    return true;
}

// IDispatch's members, which nobody here calls by name.
#define VSSPEER_DISPATCH                                                                                        \
    HRESULT GetTypeInfoCount(UINT* count) override                                                              \
    {                                                                                                            \
        *count = 0;                                                                                              \
        return S_OK;                                                                                             \
    }                                                                                                            \
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }                                 \
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }                \
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override               \
    {                                                                                                            \
        return E_NOTIMPL;                                                                                        \
    }

struct Counted {
    Counted() { ++State().live; }
    ~Counted() { --State().live; }
};

class Session {
public:
    std::u16string user;
    fs::path iniPath;
};

class PeerVersionObject final : public plat::ComObjectT<PeerVersionObject, IVSSVersion>, Counted {
public:
    explicit PeerVersionObject(PeerVersion version) : m_version(std::move(version)) {}
    static bool Answers(REFIID iid) { return iid == IID_IDispatch || iid == IID_IVSSVersion; }
    VSSPEER_DISPATCH
    HRESULT get_Username(BSTR* user) override { return Read(u"Username", m_version.user, user); }
    HRESULT get_VersionNumber(int32_t* number) override
    {
        *number = m_version.number;
        return Enter(u"VersionNumber", {});
    }
    HRESULT get_Action(BSTR* action) override { return Read(u"Action", m_version.action, action); }
    HRESULT get_Date(DATE* date) override
    {
        *date = m_version.date;
        return Enter(u"Date", {});
    }
    HRESULT get_Comment(BSTR* comment) override { return Read(u"Comment", m_version.comment, comment); }
    HRESULT get_Label(BSTR* label) override { return Read(u"Label", m_version.label, label); }
    HRESULT Unused13() override { return E_NOTIMPL; }
    HRESULT get_LabelComment(BSTR* comment) override { return Read(u"LabelComment", m_version.labelComment, comment); }

private:
    static HRESULT Read(const char16_t* member, const std::u16string& value, BSTR* out)
    {
        *out = nullptr;
        const HRESULT hr = Enter(member, {});
        if (SUCCEEDED(hr))
            *out = Give(value);
        return hr;
    }
    PeerVersion m_version;
};

class PeerCheckout final : public plat::ComObjectT<PeerCheckout, IVSSCheckout>, Counted {
public:
    explicit PeerCheckout(std::u16string comment) : m_comment(std::move(comment)) {}
    static bool Answers(REFIID iid) { return iid == IID_IDispatch; }
    VSSPEER_DISPATCH
    HRESULT Unused7() override { return E_NOTIMPL; }
    HRESULT Unused8() override { return E_NOTIMPL; }
    HRESULT Unused9() override { return E_NOTIMPL; }
    HRESULT Unused10() override { return E_NOTIMPL; }
    HRESULT Unused11() override { return E_NOTIMPL; }
    HRESULT get_Comment(BSTR* comment) override
    {
        *comment = nullptr;
        const HRESULT hr = Enter(u"Comment", {});
        if (SUCCEEDED(hr))
            *comment = Give(m_comment);
        return hr;
    }

private:
    std::u16string m_comment;
};

class PeerVersionWalk final : public plat::ComObjectT<PeerVersionWalk, IEnumVARIANT>, Counted {
public:
    explicit PeerVersionWalk(std::vector<PeerVersion> versions) : m_versions(std::move(versions)) {}
    static bool Answers(REFIID iid) { return iid == IID_IEnumVARIANT; }
    HRESULT Next(ULONG count, VARIANT* items, ULONG* fetched) override
    {
        ULONG given = 0;
        while (given < count && m_next < m_versions.size()) {
            VariantInit(&items[given]);
            items[given].vt = VT_DISPATCH;
            const PeerVersion& version = m_versions[m_next++];
            items[given].pdispVal = version.foreign ? static_cast<IDispatch*>(new PeerCheckout(u""))
                                                    : new PeerVersionObject(version);
            ++given;
        }
        if (fetched)
            *fetched = given;
        return given == count ? S_OK : S_FALSE;
    }
    HRESULT Skip(ULONG count) override
    {
        m_next = std::min(m_versions.size(), m_next + count);
        return S_OK;
    }
    HRESULT Reset() override
    {
        m_next = 0;
        return S_OK;
    }
    HRESULT Clone(IEnumVARIANT**) override { return E_NOTIMPL; }

private:
    std::vector<PeerVersion> m_versions;  // newest first
    size_t m_next = 0;
};

class PeerVersions final : public plat::ComObjectT<PeerVersions, IVSSVersions>, Counted {
public:
    explicit PeerVersions(std::vector<PeerVersion> versions) : m_versions(std::move(versions)) {}
    static bool Answers(REFIID iid) { return iid == IID_IDispatch; }
    VSSPEER_DISPATCH
    HRESULT _NewEnum(IUnknown** enumerator) override
    {
        *enumerator = nullptr;
        const HRESULT hr = Enter(u"_NewEnum", {});
        if (SUCCEEDED(hr))
            *enumerator = new PeerVersionWalk(m_versions);
        return hr;
    }

private:
    std::vector<PeerVersion> m_versions;
};

class PeerCheckouts final : public plat::ComObjectT<PeerCheckouts, IVSSCheckouts>, Counted {
public:
    PeerCheckouts(bool any, std::u16string comment) : m_any(any), m_comment(std::move(comment)) {}
    static bool Answers(REFIID iid) { return iid == IID_IDispatch; }
    VSSPEER_DISPATCH
    HRESULT get_Count(int32_t* count) override
    {
        *count = m_any ? 1 : 0;
        return Enter(u"Count", {});
    }
    HRESULT get_Item(VARIANT index, IVSSCheckout** checkout) override
    {
        *checkout = nullptr;
        HRESULT hr = Enter(u"Item", {index.vt == VT_I4 ? Wide(std::to_string(index.lVal)) : u"?"});
        if (SUCCEEDED(hr) && (!m_any || index.vt != VT_I4 || index.lVal != 1))
            hr = Fail(u"Invalid index");
        if (SUCCEEDED(hr))
            *checkout = new PeerCheckout(m_comment);
        return hr;
    }

private:
    bool m_any;
    std::u16string m_comment;
};

class PeerItemObject final : public plat::ComObjectT<PeerItemObject, IVSSItem>, Counted {
public:
    // version: 0 for the item itself, else the item as it was in that
    // version (its calls are logged under "<path>;<version>").
    PeerItemObject(std::u16string path, Session session, int32_t version = 0)
        : m_path(std::move(path)), m_session(std::move(session)), m_version(version)
    {
    }
    static bool Answers(REFIID iid) { return iid == IID_IDispatch; }
    VSSPEER_DISPATCH
    HRESULT Unused7() override { return E_NOTIMPL; }
    HRESULT Unused8() override { return E_NOTIMPL; }
    HRESULT Unused9() override { return E_NOTIMPL; }
    HRESULT Unused10() override { return E_NOTIMPL; }
    HRESULT Unused13() override { return E_NOTIMPL; }
    HRESULT Unused14() override { return E_NOTIMPL; }
    HRESULT Unused17() override { return E_NOTIMPL; }
    HRESULT Unused18() override { return E_NOTIMPL; }
    HRESULT Unused19() override { return E_NOTIMPL; }
    HRESULT Unused29() override { return E_NOTIMPL; }
    HRESULT Unused30() override { return E_NOTIMPL; }
    HRESULT Unused31() override { return E_NOTIMPL; }
    HRESULT Unused32() override { return E_NOTIMPL; }

    HRESULT put_Deleted(int32_t deleted) override
    {
        PeerItem* item = nullptr;
        HRESULT hr = Begin(u"Deleted", {Wide(std::to_string(deleted))}, item);
        if (SUCCEEDED(hr))
            item->deleted = deleted != 0;
        return hr;
    }
    HRESULT get_Type(int32_t* type) override
    {
        PeerItem* item = nullptr;
        HRESULT hr = Begin(u"Type", {}, item);
        *type = SUCCEEDED(hr) ? (item->project ? kItemProject : 1) : 0;
        return hr;
    }
    HRESULT get_Name(BSTR* name) override
    {
        *name = nullptr;
        PeerItem* item = nullptr;
        HRESULT hr = Begin(u"Name", {}, item);
        if (SUCCEEDED(hr))
            *name = Give(item->path.substr(item->path.rfind(u'/') + 1));
        return hr;
    }
    HRESULT put_Name(BSTR name) override
    {
        PeerItem* item = nullptr;
        HRESULT hr = Begin(u"Name=", {Text(name)}, item);
        if (FAILED(hr))
            return hr;
        const std::u16string renamed = m_path.substr(0, m_path.rfind(u'/') + 1) + Text(name);
        if (Text(name).empty() || Text(name).find(u'/') != std::u16string::npos || FindItem(renamed))
            return Fail(u"Cannot rename " + m_path + u" to " + Text(name));
        item->path = renamed;
        m_path = renamed;
        return S_OK;
    }
    HRESULT Get(BSTR* localPath, int32_t flags) override
    {
        PeerItem* item = nullptr;
        HRESULT hr = Begin(u"Get", {Text(*localPath), Wide(std::to_string(flags))}, item);
        if (FAILED(hr))
            return hr;
        const PeerVersion* version = Shown(*item);
        if (item->project || !version)
            return Fail(m_path + u" has no file to get");
        if (!WriteLocal(fs::path(Utf8(Text(*localPath))), version->text,
                        m_version != 0 || item->checkedOutBy != m_session.user))
            return Fail(u"Cannot write " + Text(*localPath));
        if (!item->getAnswer.empty()) {
            SysFreeString(*localPath);
            *localPath = Give(item->getAnswer);
        }
        return S_OK;
    }
    HRESULT Checkout(BSTR comment, BSTR localPath, int32_t flags) override
    {
        PeerItem* item = nullptr;
        HRESULT hr = Begin(u"Checkout", {Text(comment), Text(localPath), Wide(std::to_string(flags))}, item);
        if (FAILED(hr))
            return hr;
        if (!item->checkedOutBy.empty())
            return Fail(m_path + u" is checked out by " + item->checkedOutBy);
        if (Shown(*item) && !WriteLocal(fs::path(Utf8(Text(localPath))), Shown(*item)->text, false))
            return Fail(u"Cannot write " + Text(localPath));
        item->checkedOutBy = m_session.user;
        item->checkoutComment = Text(comment);
        return S_OK;
    }
    HRESULT Checkin(BSTR comment, BSTR localPath, int32_t flags) override
    {
        PeerItem* item = nullptr;
        HRESULT hr = Begin(u"Checkin", {Text(comment), Text(localPath), Wide(std::to_string(flags))}, item);
        if (FAILED(hr))
            return hr;
        if (item->checkedOutBy != m_session.user)
            return Fail(m_path + u" is not checked out to you");
        bool ok = false;
        std::string bytes = ReadAll(fs::path(Utf8(Text(localPath))), ok);
        if (!ok)
            return Fail(u"Cannot read " + Text(localPath));
        AddVersion(*item, u"Checked in", Text(comment), std::move(bytes));
        item->checkedOutBy.clear();
        item->checkoutComment.clear();
        SetReadOnly(fs::path(Utf8(Text(localPath))), true);
        return S_OK;
    }
    HRESULT UndoCheckout(BSTR localPath, int32_t flags) override
    {
        PeerItem* item = nullptr;
        HRESULT hr = Begin(u"UndoCheckout", {Text(localPath), Wide(std::to_string(flags))}, item);
        if (FAILED(hr))
            return hr;
        if (item->checkedOutBy != m_session.user)
            return Fail(m_path + u" is not checked out to you");
        item->checkedOutBy.clear();
        item->checkoutComment.clear();
        if (!item->versions.empty())
            WriteLocal(fs::path(Utf8(Text(localPath))), item->versions.back().text, true);
        return S_OK;
    }
    HRESULT get_IsCheckedOut(int32_t* state) override
    {
        PeerItem* item = nullptr;
        HRESULT hr = Begin(u"IsCheckedOut", {}, item);
        *state = FAILED(hr) || item->checkedOutBy.empty() ? 0
                 : Lower(item->checkedOutBy) == Lower(m_session.user) ? kCheckedOutToMe
                                                                      : 1;
        return hr;
    }
    HRESULT get_Checkouts(IVSSCheckouts** checkouts) override
    {
        *checkouts = nullptr;
        PeerItem* item = nullptr;
        HRESULT hr = Begin(u"Checkouts", {}, item);
        if (SUCCEEDED(hr))
            *checkouts = new PeerCheckouts(!item->checkedOutBy.empty(), item->checkoutComment);
        return hr;
    }
    HRESULT get_IsDifferent(BSTR localPath, int32_t* different) override
    {
        *different = 0;
        PeerItem* item = nullptr;
        HRESULT hr = Begin(u"IsDifferent", {Text(localPath)}, item);
        if (FAILED(hr))
            return hr;
        bool ok = false;
        const std::string bytes = ReadAll(fs::path(Utf8(Text(localPath))), ok);
        *different = !ok || !Shown(*item) || bytes != Shown(*item)->text ? -1 : 0;
        return S_OK;
    }
    HRESULT Add(BSTR localPath, BSTR comment, int32_t flags, IVSSItem** added) override
    {
        *added = nullptr;
        PeerItem* item = nullptr;
        HRESULT hr = Begin(u"Add", {Text(localPath), Text(comment), Wide(std::to_string(flags))}, item);
        if (FAILED(hr))
            return hr;
        if (!item->project)
            return Fail(m_path + u" is not a project");
        const fs::path local(Utf8(Text(localPath)));
        bool ok = false;
        std::string bytes = ReadAll(local, ok);
        if (!ok)
            return Fail(u"Cannot read " + Text(localPath));
        const std::u16string child = m_path + (m_path.back() == u'/' ? u"" : u"/") + Wide(local.filename().string());
        if (FindItem(child) && !FindItem(child)->deleted)
            return Fail(child + u" is already an item");
        PeerItem& made = SeedItem(child);
        AddVersion(made, u"Created", Text(comment), std::move(bytes));
        SetReadOnly(local, true);
        *added = new PeerItemObject(child, m_session);
        return S_OK;
    }
    HRESULT NewSubproject(BSTR name, BSTR comment, IVSSItem** added) override
    {
        *added = nullptr;
        PeerItem* item = nullptr;
        HRESULT hr = Begin(u"NewSubproject", {Text(name), Text(comment)}, item);
        if (FAILED(hr))
            return hr;
        const std::u16string child = m_path + (m_path.back() == u'/' ? u"" : u"/") + Text(name);
        if (!item->project || Text(name).empty() || FindItem(child))
            return Fail(u"Cannot make the project " + child);
        SeedItem(child, true);
        *added = new PeerItemObject(child, m_session);
        return S_OK;
    }
    HRESULT get_Versions(int32_t flags, IVSSVersions** versions) override
    {
        *versions = nullptr;
        PeerItem* item = nullptr;
        HRESULT hr = Begin(u"Versions", {Wide(std::to_string(flags))}, item);
        if (SUCCEEDED(hr))
            *versions = new PeerVersions(std::vector<PeerVersion>(item->versions.rbegin(), item->versions.rend()));
        return hr;
    }
    HRESULT get_Version(VARIANT version, IVSSItem** out) override
    {
        *out = nullptr;
        PeerItem* item = nullptr;
        HRESULT hr = Begin(u"Version", {version.vt == VT_I4 ? Wide(std::to_string(version.lVal)) : u"?"}, item);
        if (FAILED(hr))
            return hr;
        const auto found = std::find_if(item->versions.begin(), item->versions.end(), [&](const PeerVersion& v) {
            return version.vt == VT_I4 && v.number == version.lVal;
        });
        if (found == item->versions.end())
            return Fail(u"Version not found");
        *out = new PeerItemObject(m_path, m_session, found->number);
        return S_OK;
    }

private:
    HRESULT Begin(const char16_t* member, std::initializer_list<std::u16string> args, PeerItem*& item)
    {
        std::vector<std::u16string> all{m_version ? m_path + u";" + Wide(std::to_string(m_version)) : m_path};
        all.insert(all.end(), args);
        const HRESULT hr = Enter(member, all);
        if (FAILED(hr))
            return hr;
        item = FindItem(m_path);
        return item ? S_OK : Fail(m_path + u" is no longer an item");
    }
    void AddVersion(PeerItem& item, const char16_t* action, std::u16string comment, std::string bytes)
    {
        PeerVersion version;
        version.user = m_session.user;
        version.number = item.versions.empty() ? 1 : item.versions.back().number + 1;
        version.action = action;
        version.date = 41703.5 + version.number;
        version.comment = std::move(comment);
        version.text = std::move(bytes);
        item.versions.push_back(std::move(version));
    }

    // The version this object shows: the newest, or its own.
    const PeerVersion* Shown(const PeerItem& item) const
    {
        if (item.versions.empty())
            return nullptr;
        if (!m_version)
            return &item.versions.back();
        for (const PeerVersion& version : item.versions)
            if (version.number == m_version)
                return &version;
        return nullptr;
    }

    std::u16string m_path;
    Session m_session;
    int32_t m_version = 0;
};

class PeerDatabase final : public plat::ComObjectT<PeerDatabase, IVSSDatabase>, Counted {
public:
    static bool Answers(REFIID iid) { return iid == IID_IDispatch || iid == IID_IVSSDatabase; }
    VSSPEER_DISPATCH
    HRESULT Open(BSTR databasePath, BSTR userName, BSTR password) override
    {
        HRESULT hr = Enter(u"Open", {Text(databasePath), Text(userName), Text(password).empty() ? u"" : u"***"});
        if (FAILED(hr))
            return hr;
        const fs::path ini(Utf8(Text(databasePath)));
        std::error_code ec;
        if (Text(databasePath).empty() || !fs::is_regular_file(ini, ec))
            return Fail(u"The SourceSafe database path " + Text(databasePath) + u" does not exist.");
        std::ifstream accounts(ini.parent_path() / "accounts");
        std::string user, secret;
        while (accounts >> user >> secret)
            if (Lower(Wide(user)) == Lower(Text(userName))) {
                if (Wide(secret) != Text(password))
                    return Fail(u"Invalid SourceSafe password for " + Text(userName));
                m_session.user = Wide(user);
                m_session.iniPath = ini;
                return S_OK;
            }
        return Fail(u"User \"" + Text(userName) + u"\" not found");
    }
    HRESULT get_SrcSafeIni(BSTR* path) override
    {
        *path = nullptr;
        HRESULT hr = Enter(u"SrcSafeIni", {});
        if (SUCCEEDED(hr) && m_session.iniPath.empty())
            hr = Fail(u"The database is not open");
        if (SUCCEEDED(hr))
            *path = Give(Wide(m_session.iniPath.string()));
        return hr;
    }
    HRESULT Unused9() override { return E_NOTIMPL; }
    HRESULT Unused10() override { return E_NOTIMPL; }
    HRESULT Unused11() override { return E_NOTIMPL; }
    HRESULT Unused12() override { return E_NOTIMPL; }
    HRESULT get_VSSItem(BSTR path, int32_t deleted, IVSSItem** item) override
    {
        *item = nullptr;
        HRESULT hr = Enter(u"VSSItem", {Text(path), Wide(std::to_string(deleted))});
        if (FAILED(hr))
            return hr;
        if (m_session.iniPath.empty())
            return Fail(u"The database is not open");
        const PeerItem* found = FindItem(Text(path));
        if (!found || (found->deleted && !deleted))
            return Fail(Text(path) + u" is not an existing filename or project");
        *item = new PeerItemObject(found->path, m_session);
        return S_OK;
    }

private:
    Session m_session;
};

}  // namespace

void RegisterVssPeer()
{
    State().items.clear();
    State().log.clear();
    State().failures.clear();
    SeedItem(u"$/", true);
    CoRegisterInprocClass(
        kPeerClass, u"SourceSafe",
        [](REFIID iid, void** object) {
            auto* database = new PeerDatabase();
            const HRESULT hr = database->QueryInterface(iid, object);
            database->Release();
            return hr;
        },
        nullptr);
}

void RevokeVssPeer()
{
    CoRevokeInprocClass(kPeerClass);
}

PeerItem& SeedItem(const std::u16string& path, bool project)
{
    if (PeerItem* item = FindItem(path)) {
        item->deleted = false;
        return *item;
    }
    PeerItem item;
    item.path = path;
    item.project = project;
    State().items.push_back(std::move(item));
    return State().items.back();
}

PeerItem* FindItem(const std::u16string& path)
{
    const std::u16string key = Lower(path);
    for (PeerItem& item : State().items)
        if (Lower(item.path) == key)
            return &item;
    return nullptr;
}

const std::vector<std::u16string>& CallLog()
{
    return State().log;
}

void ClearCallLog()
{
    State().log.clear();
}

void FailNext(const std::u16string& member, const std::u16string& text)
{
    State().failures[member] = text;
}

int LiveObjects()
{
    return State().live;
}

void SetCallObserver(void (*observer)())
{
    State().observer = observer;
}

std::string DescribeStore()
{
    std::string text;
    for (const PeerItem& item : State().items) {
        text += Utf8(item.path) + (item.project ? " project" : "") + (item.deleted ? " deleted" : "");
        if (!item.checkedOutBy.empty())
            text += " out:" + Utf8(item.checkedOutBy) + " \"" + Utf8(item.checkoutComment) + "\"";
        text += "\n";
        for (const PeerVersion& version : item.versions) {
            text += "  " + std::to_string(version.number) + " " + Utf8(version.user) + " " + Utf8(version.action) +
                    " \"" + Utf8(version.comment) + "\"";
            if (!version.label.empty())
                text += " \"" + Utf8(version.label) + "\"";
            text += " " + std::to_string(version.text.size()) + " bytes\n";
        }
    }
    return text;
}

}  // namespace vsspeer
