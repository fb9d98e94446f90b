// The cache database of one application: naming, opening, the per-level
// check, sealed content and the trust lists.
#include "lumcore/PlatformLib/Cache/Cy_CacheManager.h"

#include "lumbase/io/Cy_Folder.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppSettings.h"
#include "lumcore/PlatformLib/AppServices/Cy_ErrorReporter.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Util/Cy_TraceLog.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/MessageBox.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <sqlite3.h>
#include <unistd.h>

namespace {

constexpr uint32_t kVersionWarning = 0x00010011;

Cy_XString Without(const Cy_XString& text, const char* characters)
{
    std::string out;
    for (const char* p = text.GetString(); *p; ++p)
        if (!std::strchr(characters, *p))
            out += *p;
    return Cy_XString(out.c_str(), int(out.size()));
}

// Failures that say nothing about what the file holds: another process
// has it, or the system refused. Such a file is never replaced.
bool IsTransient(int rc)
{
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_FULL:
    case SQLITE_NOMEM:
    case SQLITE_INTERRUPT:
    case SQLITE_PROTOCOL:
    case SQLITE_AUTH:
    case SQLITE_NOLFS:
        return true;
    default:
        return false;
    }
}

// The database file and what SQLite keeps beside it: a journal left
// behind would otherwise be played into the new file of that name.
bool DeleteDatabaseFile(const Cy_XString& path)
{
    const std::string file = CySystemPath(path.GetString());
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        unlink((file + suffix).c_str());
    return unlink(file.c_str()) == 0 || errno == ENOENT;
}

}  // namespace

Cy_CacheManager::Cy_CacheManager() : m_db(new Cy_CacheDB()) {}

Cy_CacheManager::~Cy_CacheManager()
{
    CloseCacheDatabase();
}

void Cy_CacheManager::SetProfileKey(const Cy_XString& key)
{
    m_key = Without(key, "\\/:*?<>|");
}

int32_t Cy_CacheManager::SetCacheLocation(const Cy_XString& cacheFolder, const Cy_XString& name)
{
    m_folder = cacheFolder;
    m_cacheName = Without(name, "\\/. :'\"");
    m_fileName = m_cacheName;
    m_fileName += "_";
    m_fileName += m_key;
    m_fileName += ".db";
    if (!m_folder.IsEmpty()) {
        Cy_XString temp = CyFolderWithSeparator(m_folder);
        temp += "Temp/";
        Cy_Dir::MakeDir(temp.GetString());
    }
    return 0;
}

void Cy_CacheManager::SetKeyPath(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_keyMutex);
    m_keyPath = path;
    m_haveKey = false;
}

int32_t Cy_CacheManager::OpenCacheDatabase(Cy_PlatformGlobal* global, int tempTableMode)
{
    ++m_openCount;
    if (IsOpen())
        return 0;
    int reopen = 0;
    const int32_t result = OpenOnce(global, tempTableMode, reopen);
    if (!reopen)
        return result;
    m_global = nullptr;
    return OpenOnce(nullptr, 1, reopen) == 0 && !reopen ? 0 : -1;
}

int32_t Cy_CacheManager::OpenOnce(Cy_PlatformGlobal* global, int tempTableMode, int& reopen)
{
    reopen = 0;
    m_db->SetPath(m_fileName, m_folder);
    m_global = global;
    m_db->SetTempTableMode(tempTableMode);
    if (tempTableMode && !m_db->GetTempFolder().IsEmpty())
        Cy_Dir::MakeDir(m_db->GetTempFolder().GetString());
    if (m_db->OpenConnection() != SQLITE_OK)
        return -1;

    int32_t session = 0;
    int32_t version = 0;
    int rc = m_db->ReadSessionRow(session, version);
    if (rc != SQLITE_OK && !IsTransient(rc)) {
        // The second read tells whether the tables are there now.
        (void)m_db->CreateTables();
        rc = m_db->ReadSessionRow(session, version);
    }
    m_db->SetFileName(m_fileName);
    // The session row says little about the pages behind it: a file damaged
    // there is replaced as a file of another version is, with a line in
    // the trace log in place of the warning.
    if (rc == SQLITE_OK && version == kBaseVersion)
        rc = m_db->QuickCheck();
    if (IsTransient(rc)) {
        m_db->CloseConnection();
        return -1;
    }
    Cy_XString damage;
    if (rc != SQLITE_OK && version == kBaseVersion && m_db->TakeDamage(damage)) {
        ReportDamage(global, damage, "was made anew");
        m_db->CloseConnection();
        if (!DeleteDatabaseFile(m_db->GetPath()))
            return -1;
        reopen = 1;
        return -1;
    }
    if (rc != SQLITE_OK || version != kBaseVersion) {
        WarnVersion(global, rc == SQLITE_OK ? version : m_db->GetSchemaVersion());
        m_db->CloseConnection();
        if (!DeleteDatabaseFile(m_db->GetPath()))
            return -1;
        reopen = 1;
        return -1;
    }

    if (!m_db->HasSessionTable()) {
        m_db->DropTables();
        if (m_db->CreateTables() != 0) {
            m_db->CloseConnection();
            return -1;
        }
    }
    // A copy or a statement that is missing fails the operations that need
    // it until the next open; without the session copy or statement the new
    // session below fails, and with it the open.
    if (m_db->GetTempTableMode())
        (void)m_db->CreateTempTables();
    (void)m_db->PrepareStatements();

    if (m_db->ReadCurrentSession(session) != 0 || m_db->WriteSession(session + 1) != 0) {
        m_db->CloseConnection();
        return -1;
    }
    m_session.store(session + 1, std::memory_order_release);
    m_opened.store(1, std::memory_order_release);
    // Without the transaction each write commits on its own.
    (void)m_db->BeginTransaction();
    return 0;
}

void Cy_CacheManager::WarnVersion(Cy_PlatformGlobal* global, int32_t storedVersion)
{
    Cy_AppSettings* settings = Cy_AppSettingsOf(global);
    Cy_ErrorReporter* reporter = Cy_ErrorReporterOf(global);
    if (!settings || !reporter || settings->GetQuickViewMode() == 1)
        return;
    const Cy_XString text = reporter->GetErrorMsg(kVersionWarning, nullptr, nullptr, 0, {});
    Cy_XString caption;
    caption.Format("[Ver.%d] %s", storedVersion, m_fileName.GetString());
    Cy_Window::MessageBoxW(nullptr, text.GetString(), caption.GetString(), MB_OK | MB_ICONWARNING);
}

void Cy_CacheManager::ReportDamage(Cy_PlatformGlobal* global, const Cy_XString& why, const char* outcome)
{
    Cy_XString text;
    text.Format("The cache database %s is damaged (%s) and %s", m_fileName.GetString(), why.GetString(), outcome);
    if (Cy_ErrorReporter* reporter = Cy_ErrorReporterOf(global))
        reporter->FireSystemTrace(1, 1, text);
    else
        WriteTraceLog(GetTraceFileName(), 1, 1, text);
}

bool Cy_CacheManager::RebuildIfDamaged()
{
    std::lock_guard<std::mutex> lock(m_rebuildMutex);
    Cy_XString damage;
    if (!IsOpen() || !m_db->TakeDamage(damage))
        return false;
    ReportDamage(m_global, damage, "was made anew");
    m_opened.store(0, std::memory_order_release);
    m_db->CloseConnection();
    if (!DeleteDatabaseFile(m_db->GetPath()))
        return false;
    int reopen = 0;
    return OpenOnce(m_global, m_db->GetTempTableMode(), reopen) == 0;
}

template <typename Operation>
int32_t Cy_CacheManager::Retried(Operation operation)
{
    int32_t result = operation();
    if (result != 0 && RebuildIfDamaged())
        result = operation();
    return result;
}

int32_t Cy_CacheManager::CloseCacheDatabase()
{
    if (!IsOpen())
        return 0;
    m_opened.store(0, std::memory_order_release);
    // The close answers 0 whatever the commit and the write-back met: a
    // failed flush leaves the file as it was at the last commit.
    (void)m_db->EndTransaction();
    if (m_flushAtClose && m_db->GetTempTableMode())
        (void)m_db->Flush();
    m_db->CloseConnection();
    // Damage met by the last statements: the next open starts afresh.
    Cy_XString damage;
    if (m_db->TakeDamage(damage)) {
        ReportDamage(m_global, damage, "was deleted");
        DeleteDatabaseFile(m_db->GetPath());
    }
    return 0;
}

int32_t Cy_CacheManager::DeleteCacheDatabase()
{
    m_opened.store(0, std::memory_order_release);
    m_db->CloseConnection();
    if (m_db->GetPath().IsEmpty() || !DeleteDatabaseFile(m_db->GetPath()))
        return -1;
    return OpenCacheDatabase(m_global, 1);
}

bool Cy_CacheManager::CopyKey(Cy_CacheCipher::Key& key)
{
    std::lock_guard<std::mutex> lock(m_keyMutex);
    if (!m_haveKey) {
        const std::string path = m_keyPath.empty() ? Cy_CacheCipher::UserKeyPath() : m_keyPath;
        m_haveKey = Cy_CacheCipher::LoadOrCreateKey(path, m_cipherKey) == 0;
    }
    if (m_haveKey)
        key = m_cipherKey;
    return m_haveKey;
}

bool Cy_CacheManager::Opens(const Cy_XString& id, const Cy_CacheRow& row)
{
    Cy_Buffer plain;
    return DecodeCacheContent(id, row.content, row.contentLen, plain) == 0;
}

int32_t Cy_CacheManager::CheckCache(const Cy_XString& id, int32_t level, const Cy_XString& version,
                                    Cy_XString& etag, Cy_XString& date, Cy_Buffer& content, int32_t& contentLen)
{
    if (!IsOpen() || level == 0)
        return CY_CACHECHECK_UNUSED;
    Cy_CacheRow row;
    const int read = m_db->ReadEntry(id, row);
    if (read < 0)
        return RebuildIfDamaged() ? CY_CACHECHECK_NOTCACHED : CY_CACHECHECK_UNUSED;
    if (read == 1)
        return CY_CACHECHECK_NOTCACHED;
    etag = row.etag;
    date = row.cacheDate;
    content = row.content;
    contentLen = row.contentLen;

    if ((level == -1 ? 0 : level) != row.cacheLevel)
        return CY_CACHECHECK_REFETCH;
    if (row.cacheLevel == 0)
        return CY_CACHECHECK_UNUSED;
    const int32_t session = GetSessionNumber();
    int32_t answer = CY_CACHECHECK_REVALIDATE;
    if (row.cacheLevel == 2)
        answer = Cy_SystemUtil::VersionCompare(version, row.version) > 0 ? CY_CACHECHECK_REFETCH
                                                                          : CY_CACHECHECK_VALID;
    else if (row.cacheLevel == 3)
        answer = row.sessionValue >= session ? CY_CACHECHECK_VALID : CY_CACHECHECK_REVALIDATE;
    // Content that does not open is as good as none: fetch it anew.
    if (answer != CY_CACHECHECK_REFETCH && !Opens(id, row))
        return CY_CACHECHECK_REFETCH;
    if (row.cacheLevel == 3 && answer == CY_CACHECHECK_REVALIDATE && m_db->MarkEntrySession(id, session) != 0 &&
        RebuildIfDamaged())
        return CY_CACHECHECK_NOTCACHED;
    return answer;
}

int32_t Cy_CacheManager::Store(bool insert, const Cy_XString& id, const Cy_XString& version,
                               const Cy_XString& etag, const Cy_XString& date, int32_t level,
                               const Cy_Buffer& content)
{
    if (!IsOpen())
        return -1;
    Cy_CacheCipher::Key key;
    if (!CopyKey(key))
        return -1;
    Cy_CacheRow row;
    if (Cy_CacheCipher::Seal(key, id, content.GetData(), content.GetLength(), row.content) != 0)
        return -1;
    row.sessionValue = GetSessionNumber();
    row.version = version;
    row.etag = etag;
    row.cacheDate = date;
    row.cacheLevel = level;
    row.contentLen = content.GetLength();
    row.timeEnter = Cy_CacheDB::Now();
    return Retried([&] { return insert ? m_db->InsertEntry(id, row) : m_db->UpdateEntry(id, row); });
}

int32_t Cy_CacheManager::AddCache(const Cy_XString& id, const Cy_XString& version, const Cy_XString& etag,
                                  const Cy_XString& date, int32_t level, const Cy_Buffer& content)
{
    return Store(true, id, version, etag, date, level, content);
}

int32_t Cy_CacheManager::UpdateCache(const Cy_XString& id, const Cy_XString& version, const Cy_XString& etag,
                                     const Cy_XString& date, int32_t level, const Cy_Buffer& content)
{
    return Store(false, id, version, etag, date, level, content);
}

int32_t Cy_CacheManager::DecodeCacheContent(const Cy_XString& id, const Cy_Buffer& content, int32_t contentLen,
                                            Cy_Buffer& out)
{
    out = Cy_Buffer();
    Cy_CacheCipher::Key key;
    if (!CopyKey(key))
        return -1;
    return Cy_CacheCipher::Open(key, id, content.GetData(), content.GetLength(), contentLen, out);
}

Cy_XString Cy_CacheManager::GetCacheVersion(const Cy_XString& id)
{
    Cy_XString version;
    if (!IsOpen() || Retried([&] { return m_db->ReadFileVersion(id, version); }) != 0)
        return Cy_XString();
    return version;
}

int32_t Cy_CacheManager::AddSBTrustPath(const Cy_XString& user, const Cy_XString& path)
{
    return IsOpen() ? Retried([&] { return m_db->AddTrustPath(user, path); }) : -1;
}

int32_t Cy_CacheManager::DeleteSBTrustPath(const Cy_XString& user)
{
    return IsOpen() ? Retried([&] { return m_db->DeleteTrustPaths(user); }) : -1;
}

int32_t Cy_CacheManager::GetSBTrustPathList(const Cy_XString& user, Cy_ObjectPtrT<Cy_XStrArrayObject>& paths)
{
    if (!IsOpen())
        return -1;
    if (!paths)
        paths = new Cy_XStrArrayObject();
    std::vector<Cy_XString> found;
    if (!paths || Retried([&] {
            found.clear();
            return m_db->ReadTrustPaths(user, found);
        }) != 0)
        return -1;
    for (const Cy_XString& path : found)
        if (paths->Add(path) < 0)
            return -1;
    return 0;
}

int32_t Cy_CacheManager::AddSBTrustDomain(const Cy_XString& user, const Cy_XString& domain, int32_t port)
{
    return IsOpen() ? Retried([&] { return m_db->AddTrustDomain(user, domain, port); }) : -1;
}

int32_t Cy_CacheManager::DeleteSBTrustDomain(const Cy_XString& user)
{
    return IsOpen() ? Retried([&] { return m_db->DeleteTrustDomains(user); }) : -1;
}

int32_t Cy_CacheManager::GetSBTrustDomainList(const Cy_XString& user, Cy_ObjectPtrT<Cy_XStrArrayObject>& domains,
                                              Cy_ObjectPtrT<Cy_IntArrayObject>& ports)
{
    if (!IsOpen())
        return -1;
    if (!domains)
        domains = new Cy_XStrArrayObject();
    if (!ports)
        ports = new Cy_IntArrayObject();
    std::vector<std::pair<Cy_XString, int32_t>> found;
    if (!domains || !ports || Retried([&] {
            found.clear();
            return m_db->ReadTrustDomains(user, found);
        }) != 0)
        return -1;
    for (const auto& [domain, port] : found)
        if (domains->Add(domain) < 0 || ports->Add(port) < 0)
            return -1;
    return 0;
}

int32_t Cy_CacheManager::CacheDatabaseCommit()
{
    return IsOpen() ? Retried([&] { return m_db->Commit(); }) : -1;
}

int32_t Cy_CacheManager::CacheDatabaseCommitAndBeginTr()
{
    return IsOpen() ? Retried([&] { return m_db->CommitAndBegin(); }) : -1;
}
