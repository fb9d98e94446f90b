// The adaptor object: construction and settings, logins, the project's
// opening and closing, and options (CSvnProc.h).
#include "core/CSvnProc.h"

#include "commands/Command.h"
#include "core/StatusIcons.h"

#include "vcs/common/auth/RepositoryLogins.h"
#include "vcs/common/export/ToolProbe.h"
#include "vcs/common/registry/CAdaptorRegKey.h"

namespace lumvcssvn {

namespace {

// Sets the adaptor up, keeps its settings in the registry and takes a project from opening to
// closing. SetProjectInfo has to come before the login and the opening, since both ask svn about
// m_projectFolder. EnsureLogin settles for the login in use or a saved one and otherwise leaves it
// to Authenticate, which asks the user. The login lands in m_session, on which the command objects
// are built. ProjectClose clears the project, the login and the status cache, but keeps the
// options, the saved logins and the last repository.
const char16_t* const kToolKey = u"SVN";

struct OptionRow {
    const char16_t* name;
    const char16_t* kind;
};

// The order is fixed by SetOption, which pairs the first four rows with its flags by index and
// gives the row after them to the diff program.
const OptionRow kOptions[] = {
    {u"Update file(s) when opening the project", u"BOOL"},
    {u"Commit file(s) when closing the project", u"BOOL"},
    {u"Get lock file(s) when edited", u"BOOL"},
    {u"Prompt to add file when inserted", u"BOOL"},
    {u"Program used for diff", u"FILENAME"},
};

CString ToolKey()
{
    return CString(kIdeKey) + u"\\" + kToolKey;
}

}  // namespace

CString FindSvnClient()
{
    return CString::FromUtf8(
        lumvcs::ProbeTool(plat::HKEY_CURRENT_USER, kSvnAppPathsKey, u"Path", lumvcs::ToolValue::Folder, "svn"));
}

CSvnProc::CSvnProc(std::unique_ptr<SvnDialogs> dialogs) : m_dialogs(std::move(dialogs))
{
    // The default dialogs are handed this object before the client path, the settings and the
    // icons are set, so their construction must not rely on those.
    if (!m_dialogs)
        m_dialogs = std::make_unique<DefaultSvnDialogs>(*this);
    m_session.svnPath = FindSvnClient();
    LoadSettings();
    m_icons = std::make_unique<StatusIcons>();
}

// The result is 0 whether or not an icon was drawn, so it says nothing about success.
int CSvnProc::DrawStatusIcon(int status, CDC* dc, int left, int top)
{
    if (m_active && dc)
        m_icons->Draw(status, *dc, left, top);
    return 0;
}

// Defined here, where StatusIcons.h is included: the header only forward-declares StatusIcons, and
// unique_ptr needs the complete type to delete it.
CSvnProc::~CSvnProc() = default;

// If either key does not open, the last repository and the saved logins stay as they were and the
// caller is not told.
void CSvnProc::LoadSettings()
{
    CAdaptorRegKey ide;
    if (!ide.Open(plat::HKEY_CURRENT_USER, kIdeKey, 0))
        return;
    CAdaptorRegKey tool;
    if (!tool.Open(plat::HKEY_CURRENT_USER, ToolKey(), 0))
        return;
    tool.ReadString(u"LastRepository", m_lastRepository);
    lumvcs::LoadRepositoryLogins(plat::HKEY_CURRENT_USER, ToolKey(), m_savedLogins);
}

void CSvnProc::SaveSettings()
{
    CAdaptorRegKey ide;
    if (!ide.Open(plat::HKEY_CURRENT_USER, kIdeKey, 0))
        return;
    CAdaptorRegKey tool;
    if (!tool.Open(plat::HKEY_CURRENT_USER, ToolKey(), 1))
        return;
    tool.WriteString(u"LastRepository", m_lastRepository);
    lumvcs::SaveRepositoryLogins(plat::HKEY_CURRENT_USER, ToolKey(), m_savedLogins);
}

int CSvnProc::SetProjectInfo(const CString& installFolder, const CString& projectName, const CString& projectFolder)
{
    m_installFolder = installFolder;
    m_projectName = projectName;
    m_projectFolder = projectFolder;
    return 1;
}

// Appends without clearing, so a name and its kind share an index only if both arrays arrive with
// the same length.
int CSvnProc::GetOptions(CStringArray* names, CStringArray* kinds)
{
    if (!names || !kinds)
        return 0;
    for (const OptionRow& row : kOptions) {
        names->Add(row.name);
        kinds->Add(row.kind);
    }
    return 1;
}

int CSvnProc::SetOption(const CString& name, const CString& value)
{
    // Only "true", in any case, switches a flag on; another text such as "1" switches it off.
    const bool on = value.CompareNoCase(u"true") == 0;
    bool* flags[] = {&m_updateOnOpen, &m_commitOnClose, &m_lockOnEdit, &m_promptToAdd};
    for (size_t i = 0; i < std::size(kOptions); ++i) {
        if (name.CompareNoCase(kOptions[i].name) != 0)
            continue;
        // Row 2 sets m_lockOnEdit, for example, while row 4 lies past the four flags and takes the
        // value as text.
        if (i < std::size(flags))
            *flags[i] = on;
        else
            m_diffProgram = value;
        return 1;
    }
    return 0;
}

// An empty result means that svn info failed or named no root; ProjectOpen reads it as a folder
// not yet in a repository.
CString CSvnProc::InfoRepositoryRoot(const CString& path)
{
    InfoCommand info(m_session);
    info.SetTarget(path);
    return info.Run() ? info.fields.repositoryRoot : CString();
}

int CSvnProc::EnsureLogin()
{
    // All three are needed: a login without its root would leave the repository browser and the
    // import dialog without a URL.
    if (!m_session.userName.IsEmpty() && !m_session.password.IsEmpty() && !m_repositoryRoot.IsEmpty())
        return 1;
    const CString root = InfoRepositoryRoot(m_projectFolder);
    CString user;
    CString password;
    // A saved login is taken without asking the server; only Authenticate tries one out with svn
    // list.
    if (!root.IsEmpty() && m_savedLogins.Lookup(root, user, password) >= 0) {
        m_repositoryRoot = root;
        m_session.userName = user;
        m_session.password = password;
        return 1;
    }
    return Authenticate(root);
}

void CSvnProc::RestoreLogin(const CString& userName, const CString& password, const CString& repositoryRoot)
{
    if (!userName.IsEmpty())
        m_session.userName = userName;
    if (!password.IsEmpty())
        m_session.password = password;
    if (!repositoryRoot.IsEmpty())
        m_repositoryRoot = repositoryRoot;
}

int CSvnProc::Authenticate(const CString& url)
{
    if (!m_session.userName.IsEmpty() && !m_session.password.IsEmpty()) {
        ListCommand list(m_session);
        list.SetTarget(url);
        if (list.Run())
            return 1;
    }
    // Three wrong logins end in the error message, while cancelling the dialog returns 0 at once
    // without it.
    for (int attempt = 0; attempt < 3; ++attempt) {
        AuthAnswer answer;
        answer.url = url;
        if (m_dialogs->Authenticate(url, answer) != IDOK)
            return 0;
        ListCommand list(m_session);
        list.SetTarget(answer.url);
        // The candidate login lives in ListCommand's temporary session, so a failed attempt leaves
        // m_session unchanged.
        if (!list.Run(answer.userName, answer.password, false))
            continue;
        m_session.userName = answer.userName;
        m_session.password = answer.password;
        m_repositoryRoot = answer.url;
        m_lastRepository = answer.url;
        // This changes the list in memory only; SaveSettings writes it to the registry. The Find
        // test prevents a second entry for the same URL.
        if (answer.save && m_savedLogins.Find(answer.url) < 0)
            m_savedLogins.Add(answer.url, answer.userName, answer.password);
        return 1;
    }
    Message(u"Authentication error from server : username or password incorrect", MB_OK | MB_ICONERROR);
    return 0;
}

int CSvnProc::ProjectOpen()
{
    if (!EnsureLogin())
        return 0;
    if (!InfoRepositoryRoot(m_projectFolder).IsEmpty()) {
        // The clean-up comes before the update because svn update fails on a working copy that is
        // still locked.
        OfferCleanup();
        if (m_updateOnOpen)
            UpdateFiles({m_projectFolder});
        m_active = true;
        return 1;
    }
    if (Message(u"This project does not exist in the SVN repository.\n"
                u"Do you want to import this project to SVN repository?",
                MB_YESNO | MB_ICONQUESTION) == IDNO)
        return 0;
    ImportAnswer import;
    if (m_dialogs->Import(m_repositoryRoot, import) != IDOK)
        return 0;
    ProgressInputs importing;
    importing.operation = kOpImport;
    importing.paths = {m_projectFolder};
    importing.importUrl = import.url;
    importing.message = import.message;
    importing.includeIgnored = import.includeIgnored;
    if (!RunProgress(importing))
        return 0;
    Message(u"Checkout command will be started in order to replace the current.\n"
            u"The project to resisted project in SVN repository.\n\"" +
                m_projectName + u"\"",
            MB_OK | MB_ICONINFORMATION);
    // An import leaves the local folder unversioned, so the project is checked out over it from
    // the same URL. It needs force because the files are already there and svn would otherwise
    // treat them as obstructions.
    ProgressInputs checkout;
    checkout.operation = kOpCheckout;
    checkout.paths = {m_projectFolder};
    checkout.checkoutUrl = import.url;
    checkout.force = true;
    checkout.depth = -1;
    RunProgress(checkout);
    m_active = true;
    return 1;
}

bool CSvnProc::IsWorkingCopyLocked()
{
    StatusCommand status(m_session);
    status.SetTarget(m_projectFolder);
    // The test below goes by column, so leading blanks must survive: in "  L     src" the "L" is
    // at index 2, but trimming would move it to 0.
    status.SetTrimLines(0);
    if (!status.Run(false, false))
        return false;
    // The third column of a status line: "L" for a folder an svn command
    // holds locked, or left locked when it was ended half way.
    for (const CString& line : status.GetLines())
        if (line.GetLength() > 2 && line.GetAt(2) == u'L')
            return true;
    return false;
}

void CSvnProc::OfferCleanup()
{
    if (!IsWorkingCopyLocked())
        return;
    if (Message(u"The working copy was left locked by an SVN command that did not finish.\n\"" + m_projectFolder +
                    u"\"\nDo you want to clean it up now?",
                MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    CleanupCommand cleanup(m_session);
    cleanup.SetTarget(m_projectFolder);
    if (!cleanup.Run() || IsWorkingCopyLocked())
        Message(u"The working copy could not be cleaned up.\n" + cleanup.GetOutput(), MB_OK | MB_ICONERROR);
}

int CSvnProc::ProjectClose()
{
    // The commit has to run before the clearing below, as it needs the project folder and the
    // login. Its result is not looked at, so a cancelled commit does not stop the closing.
    if (m_commitOnClose)
        CommitFiles({m_projectFolder}, 1);
    m_installFolder.Empty();
    m_projectName.Empty();
    m_projectFolder.Empty();
    m_session.userName.Empty();
    m_session.password.Empty();
    m_repositoryRoot.Empty();
    // The index holds line numbers of the cache, so the two must be emptied together.
    m_statusCache.clear();
    m_cacheIndex.clear();
    m_active = false;
    return 1;
}

// Takes the inputs by value so that it can fill in the project folder itself; callers leave that
// field alone.
int CSvnProc::RunProgress(ProgressInputs inputs)
{
    inputs.projectFolder = m_projectFolder;
    return m_dialogs->Progress(m_session, inputs);
}

int CSvnProc::Message(const CString& text, UINT style)
{
    return m_dialogs->Message(text, style);
}

}  // namespace lumvcssvn
