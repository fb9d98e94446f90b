// The adaptor object: construction, options, logins and their settings,
// working folders and the project's control file.
#include "core/CLumvcsProc.h"

#include "core/CoreShared_p.h"
#include "ini/IniFile.h"

#include "lumdesignmodel/util/TiMessages.h"
#include "platform/window/MessageBox.h"
#include "vcs/common/registry/CAdaptorRegKey.h"
#include "vcs/common/secrets/SecretText.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace lumvss {

CLumvcsProc* g_pLumvcsProc = nullptr;

namespace {

void Box(const CString& text, UINT style)
{
    MsgBox(nullptr, text, kCaption, style);
}

// The folder retrieved copies go to: the user's own, made on demand.
CString ScratchFolderOfUser()
{
    std::string base;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        base = data;
    else if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        base = std::string(home) + "/.local/share";
    if (base.empty())
        return CString(u"/");
    return CString::FromUtf8(base + "/lumetra/SourceSafe/");
}

bool IsFolder(const CString& path)
{
    std::error_code ec;
    return !path.IsEmpty() && std::filesystem::is_directory(LocalPath(path), ec);
}

// The folder part of a path, without its final "/".
CString FolderOf(const CString& path)
{
    const int slash = path.ReverseFind(u'/');
    return slash < 0 ? CString() : path.Left(slash);
}

// The section names of an INI file, the buffer doubled while the list is
// cut (the routine then answers the size minus 2).
std::vector<CString> SectionNames(const CString& file)
{
    std::vector<char16_t> buffer(8000);
    uint32_t got = 0;
    for (;;) {
        got = IniFile::GetString(nullptr, nullptr, nullptr, buffer.data(), uint32_t(buffer.size()), file);
        if (got != buffer.size() - 2 || buffer.size() >= (1u << 24))
            break;
        buffer.resize(buffer.size() * 2);
    }
    std::vector<CString> names;
    for (uint32_t at = 0; at < got;) {
        const CString name(buffer.data() + at);
        if (name.IsEmpty())
            break;
        names.push_back(name);
        at += uint32_t(name.GetLength()) + 1;
    }
    return names;
}

CString IniValue(const CString& file, const CString& section, const CString& key)
{
    std::vector<char16_t> buffer(4097);
    IniFile::GetString(section, key, u"", buffer.data(), uint32_t(buffer.size()), file);
    return CString(buffer.data());
}

}  // namespace

CString WorkingFolderKey()
{
    char host[259] = {};
    if (gethostname(host, sizeof host - 1) != 0 || !host[0])
        return CString();
    return CString::FromUtf8(std::string("Dir (") + host + ")");
}

CLumvcsProc::CLumvcsProc() : m_scratchFolder(ScratchFolderOfUser())
{
    g_pLumvcsProc = this;
}

CLumvcsProc::~CLumvcsProc()
{
    // Saved again only when it changed since it was last saved: an
    // adaptor left to the end of the process goes after the process's
    // cryptography, which protecting the password needs.
    if (SavedLoginState() != m_savedLogin)
        SaveLoginSettings();
    if (m_controlFileExists)
        WriteControlFile();
    if (g_pLumvcsProc == this)
        g_pLumvcsProc = nullptr;
}

int CLumvcsProc::StoreProjectInfo(const CString& installFolder, const CString& projectName,
                                  const CString& projectFolder)
{
    m_installFolder = installFolder;
    m_projectName = projectName;
    m_projectFolder = projectFolder;
    return 1;
}

int CLumvcsProc::GetOptions(CStringArray* names, CStringArray* kinds) const
{
    if (!names || !kinds)
        return 0;
    for (const char16_t* name : {kOptionGetOnOpen, kOptionCheckInOnClose, kOptionCheckOutOnOpen, kOptionNoAutoLogin}) {
        names->Add(name);
        kinds->Add(u"BOOL");
    }
    names->Add(kOptionDiffProgram);
    kinds->Add(u"FILENAME");
    return 1;
}

int CLumvcsProc::SetOption(const CString& name, const CString& value)
{
    const int on = value.CompareNoCase(u"true") == 0 ? 1 : 0;
    const struct {
        const char16_t* name;
        int* flag;
    } flags[] = {{kOptionGetOnOpen, &m_getOnOpen},
                 {kOptionCheckInOnClose, &m_checkInOnClose},
                 {kOptionCheckOutOnOpen, &m_checkOutOnOpen},
                 {kOptionNoAutoLogin, &m_noAutoLogin}};
    for (const auto& flag : flags)
        if (name.CompareNoCase(flag.name) == 0) {
            *flag.flag = on;
            return 1;
        }
    if (name.CompareNoCase(kOptionDiffProgram) == 0) {
        m_diffProgram = value;
        return 1;
    }
    return 0;
}

int CLumvcsProc::Option(int id) const
{
    switch (id) {
    case 21090: return m_getOnOpen;
    case 21091: return m_checkInOnClose;
    case 1037: return m_checkOutOnOpen;
    case 1039: return m_noAutoLogin;
    default: return 0;
    }
}

void CLumvcsProc::TakeProjectPaths()
{
    m_workingRoot = FolderOf(m_projectFolder);
    m_projectSsPath = MakeProjectSsPath(m_projectFolder);
}

int CLumvcsProc::EnsureConnected()
{
    if (m_loginDeclined)
        return 0;
    if (m_database)
        return 1;
    LoadLoginSettings();
    TakeProjectPaths();
    if (!m_noAutoLogin && !m_auxPath.IsEmpty()) {
        CString error;
        if (!OpenDatabase(m_userName, m_password, m_databasePath, error, m_database)) {
            if (!error.IsEmpty())
                Box(error, kErrorBox);
            return 0;
        }
        if (!SetWorkingFolder(m_workingRoot)) {
            Box(u"Fail to change a Working Folder", kErrorBox);
            return 0;
        }
    } else {
        const int answer = m_runLogin ? m_runLogin(*this, m_rememberedLogin) : IDCANCEL;
        if (answer != IDOK || !m_database) {
            m_loginDeclined = 1;
            return 0;
        }
        if (!SetWorkingFolder(m_workingRoot)) {
            Box(u"Fail to change a working folder", kErrorBox);
            return 0;
        }
    }
    SaveLoginSettings();
    if (m_controlFileExists)
        WriteControlFile();
    m_connected = 1;
    return 1;
}

int CLumvcsProc::Login(const CString& userName, const CString& password, const CString& databasePath,
                       CString& error)
{
    if (!OpenDatabase(userName, password, databasePath, error, m_database))
        return 0;
    m_userName = userName;
    m_password = password;
    m_databasePath = databasePath;
    return 1;
}

int CLumvcsProc::ChangeDatabase()
{
    m_loginDeclined = 0;
    if (m_database)
        Box(u"Already connected to the Database.\n( Warning! : If you change the Database, can be wrong lumetra "
            u"studio action. )",
            kWarningBox);
    TakeProjectPaths();
    LoadLoginSettings();
    const int answer = m_runLogin ? m_runLogin(*this, m_rememberedLogin) : IDCANCEL;
    if (answer != IDOK || !m_database)
        return 0;
    if (!SetWorkingFolder(m_workingRoot)) {
        Box(u"Fail to change a Working Folder", kErrorBox);
        return 0;
    }
    SaveLoginSettings();
    if (m_controlFileExists)
        WriteControlFile();
    m_connected = 1;
    return 1;
}

int CLumvcsProc::LoadLoginSettings()
{
    CAdaptorRegKey key;
    if (!key.Open(plat::HKEY_CURRENT_USER, CString(kSettingsKey) + u"\\" + kSettingsSubKey, 0))
        return 0;
    m_logins.RemoveAll();
    CString name;
    for (int index = 0; key.EnumSubKey(index, name); ++index) {
        CAdaptorRegKey login;
        if (!login.Open(key.GetHandle(), name, 0))
            continue;
        CString user, stored, database;
        login.ReadString(u"UserName", user);
        login.ReadString(u"PassWord", stored);
        login.ReadString(u"DataBase", database);
        m_logins.Add(user, lumvcs::UnprotectSecretText(stored), database);
    }
    if (HasControlFile())
        m_auxPath = IniValue(ControlFilePath(), m_projectName + u".jprj", u"QD_SCC_Aux_Path");
    else {
        m_auxPath.Empty();
        key.ReadString(u"lastconnecthost", m_auxPath);
    }
    m_rememberedLogin = m_logins.FindDatabase(m_databasePath.IsEmpty() ? m_auxPath : m_databasePath);
    if (m_rememberedLogin >= 0) {
        m_userName = m_logins.UserName(m_rememberedLogin);
        m_password = m_logins.Password(m_rememberedLogin);
        m_databasePath = m_logins.Database(m_rememberedLogin);
    }
    return 1;
}

CString CLumvcsProc::SavedLoginState() const
{
    return m_userName + u"\n" + m_password + u"\n" + m_databasePath + (HasControlFile() ? u"\n1" : u"\n0");
}

int CLumvcsProc::SaveLoginSettings()
{
    m_savedLogin = SavedLoginState();
    CAdaptorRegKey top;
    if (!top.Open(plat::HKEY_CURRENT_USER, kSettingsKey, 0))
        return 0;
    if (HasControlFile())
        IniFile::WriteString(m_projectName + u".jprj", u"QD_SCC_Aux_Path", m_databasePath, ControlFilePath());
    CAdaptorRegKey key;
    if (!key.Open(top.GetHandle(), kSettingsSubKey, 1))
        return 0;
    key.WriteString(u"lastconnecthost", m_databasePath);
    CString stored;
    // A password that cannot be protected is not written at all.
    const bool protectedOk = lumvcs::ProtectSecretText(m_password, stored);
    const auto writeLogin = [&](CAdaptorRegKey& login) {
        login.WriteString(u"UserName", m_userName);
        if (protectedOk)
            login.WriteString(u"PassWord", stored);
        login.WriteString(u"DataBase", m_databasePath);
    };
    if (m_logins.ContainsDatabase(m_databasePath)) {
        CString name;
        for (int index = 0; key.EnumSubKey(index, name); ++index) {
            CAdaptorRegKey login;
            CString database;
            if (login.Open(key.GetHandle(), name, 0) && login.ReadString(u"DataBase", database) &&
                database == m_databasePath)
                writeLogin(login);
        }
        return 1;
    }
    int count = 0;
    CString name;
    while (key.EnumSubKey(count, name))
        ++count;
    CString subKey;
    subKey.Format(u"database_%d", count);
    CAdaptorRegKey login;
    if (login.Open(key.GetHandle(), subKey, 1))
        writeLogin(login);
    return 1;
}

CString CLumvcsProc::LocalToSsPath(const CString& localPath)
{
    CString ssPath;
    if (SsPathFromWorkingFolders(localPath, ssPath))
        return ssPath;
    const int n = m_workingRoot.GetLength();
    if (n == 0 || localPath.Left(n) != m_workingRoot)
        return CString();
    CString rest = localPath.Mid(n);
    if (!rest.IsEmpty() && rest[0] != u'/' && n > 0 && m_workingRoot[n - 1] != u'/')
        return CString();  // "/w" names "/w/p", never "/wx/p"
    if (!rest.IsEmpty() && rest[0] == u'/')
        rest = rest.Mid(1);
    return CString(u"$/") + rest;
}

CString CLumvcsProc::UserSettingsFile()
{
    if (!m_database)
        return CString();
    Bstr ini;
    if (FAILED(m_database->get_SrcSafeIni(ini.Out())))
        return CString();
    const CString path = BstrToText(ini.Release());
    const int slash = path.ReverseFind(u'/');
    if (slash < 0 || m_userName.IsEmpty())
        return CString();
    return path.Left(slash + 1) + u"users/" + m_userName + u"/ss.ini";
}

int CLumvcsProc::SsPathFromWorkingFolders(const CString& localPath, CString& ssPath)
{
    const bool folder = IsFolder(localPath);
    const CString match = folder ? localPath : FolderOf(localPath);
    const CString file = UserSettingsFile();
    if (file.IsEmpty())
        return 0;
    const std::vector<CString> sections = SectionNames(file);
    if (sections.empty())
        return 0;
    const CString key = WorkingFolderKey();
    if (key.IsEmpty())
        return 0;
    int best = -1;
    CString bestValue;
    for (size_t i = 0; i < sections.size(); ++i) {
        const CString value = IniValue(file, sections[i], key);
        if (value.IsEmpty())
            continue;
        if (value == match) {
            ssPath = sections[i];
            if (!folder)
                ssPath += CString(u"/") + localPath.Mid(localPath.ReverseFind(u'/') + 1);
            return 1;
        }
        // A prefix counts only up to a folder boundary: "/w/p" holds
        // "/w/p/sub", not "/w/pq".
        if (match.Left(value.GetLength()) == value && match.GetLength() > value.GetLength() &&
            (match[value.GetLength()] == u'/' || value[value.GetLength() - 1] == u'/') &&
            (best < 0 || sections[i].GetLength() > sections[size_t(best)].GetLength())) {
            best = int(i);
            bestValue = value;
        }
    }
    if (best < 0)
        return 0;
    CString rest = localPath.Mid(bestValue.GetLength());
    if (!rest.IsEmpty() && rest[0] == u'/')
        rest = rest.Mid(1);
    ssPath = sections[size_t(best)];
    if (!rest.IsEmpty())
        ssPath += (ssPath.Right(1) == u"/" ? CString() : CString(u"/")) + rest;
    return 1;
}

int CLumvcsProc::SetWorkingFolder(const CString& folder)
{
    const CString file = UserSettingsFile();
    if (file.IsEmpty())
        return 0;
    {
        std::ifstream probe(LocalPath(file));
        if (!probe)
            return 0;
    }
    std::vector<CString> sections = SectionNames(file);
    if (sections.empty())
        sections.push_back(u"$/");
    const CString key = WorkingFolderKey();
    if (key.IsEmpty())
        return 0;
    for (const CString& section : sections)
        if (section == u"$/")
            return IniFile::WriteString(u"$/", key, folder, file);
    return 0;
}

CString CLumvcsProc::MakeProjectSsPath(const CString& projectFolder)
{
    return CString(u"$/") + projectFolder.Mid(projectFolder.ReverseFind(u'/') + 1);
}

void CLumvcsProc::RemoveDuplicates(CStringArray& paths)
{
    for (INT_PTR i = 0; i < paths.GetSize(); ++i)
        for (INT_PTR j = paths.GetSize() - 1; j > i; --j)
            if (paths[j] == paths[i])
                paths.RemoveAt(j);
}

CString CLumvcsProc::ControlFilePath() const
{
    return m_projectFolder + u"/" + m_projectName + u".jprjscc";
}

int CLumvcsProc::HasControlFile() const
{
    if (m_projectFolder.IsEmpty() || m_projectName.IsEmpty())
        return 0;
    std::ifstream in(LocalPath(ControlFilePath()));
    return in ? 1 : 0;
}

int CLumvcsProc::WriteControlFile()
{
    if (HasControlFile() || m_projectFolder.IsEmpty() || m_projectName.IsEmpty())
        return 0;
    {
        std::ofstream out(LocalPath(ControlFilePath()), std::ios::binary);
        if (!out)
            return 0;
        m_controlFileExists = 1;
        for (const char16_t* unit = u"jprjscc = This is a Source Code Control file\r\n\r\n"; *unit; ++unit)
            out << char(*unit & 0xFF) << char(*unit >> 8);
    }
    const CString file = ControlFilePath();
    IniFile::WriteString(m_projectName + u".jprj", u"QD_SCC_Aux_Path", m_auxPath, file);
    IniFile::WriteString(m_projectName + u".jprj", u"QD_SCC_Project_Name", u"$/", file);
    return 0;
}

}  // namespace lumvss
