// The repository dialogs' rules (RepositoryRules.h).
#include "dialogs/repository/RepositoryRules.h"

#include "core/CSvnProc.h"

#include "vcs/common/auth/CRepositoryAuthList.h"

namespace lumvcssvn {

// Decides what the repository dialogs show on opening, which input their OK accepts and which URL,
// depth or message comes out. The functions hold no state: texts and context come in as arguments
// and results go back by value, with the saved logins consulted through Lookup. Only the folder
// question looks at the disk, through CSvnProc's file count.
AuthFields OpenAuth(AuthFields given, const CString& lastRepository, const CRepositoryAuthList& logins)
{
    if (given.url.IsEmpty())
        given.url = lastRepository;
    // Comes after the default above, so the last repository's saved login is found as well.
    logins.Lookup(given.url, given.userName, given.password);
    return given;
}

CString AuthComboText(const CString& url)
{
    return url.IsEmpty() ? CString(u"svn://") : url;
}

AuthFields ChooseAuthEntry(const AuthFields& opened, const CString& entry, const CRepositoryAuthList& logins)
{
    AuthFields fields = opened;
    fields.url = entry;
    logins.Lookup(entry, fields.userName, fields.password);
    return fields;
}

AuthField CheckAuth(const AuthFields& typed)
{
    // The order of the tests decides the focus: with everything empty the user name is reported
    // first.
    if (typed.userName.IsEmpty())
        return AuthField::UserName;
    if (typed.password.IsEmpty())
        return AuthField::Password;
    if (typed.url.IsEmpty())
        return AuthField::Url;
    return AuthField::None;
}

CString InitialRepositoryUrl(const CString& url, const RepositoryContext& context)
{
    if (!url.IsEmpty())
        return url;
    return context.repositoryRoot.IsEmpty() ? context.lastRepository : context.repositoryRoot;
}

int DepthOfPosition(int position)
{
    // Position 0 gives 3 and position 3 gives 0. There is no range check, so callers pass a valid
    // list position.
    return 3 - position;
}

CString NonEmptyFolderQuestion(const CString& folder)
{
    // A count of zero or below asks nothing.
    if (CSvnProc::CountFilesInFolder(folder, u"*.*") <= 0)
        return {};
    CString text;
    text.Format(u"The target folder is not empty! Are you sure you want to checkout into that folder?\n\"%s\"",
                folder);
    return text;
}

CString InitialExportFolder(const CString& folder, const RepositoryContext& context)
{
    return folder.IsEmpty() ? context.projectFolder : folder;
}

CString LastUrlComponent(const CString& url)
{
    // A text ending in "/" has an empty last component; one without "/" is returned whole.
    return url.Mid(url.ReverseFind(u'/') + 1);
}

CString ImportUrl(const CString& typed, const CString& projectFolder)
{
    CString url = typed;
    if (!url.IsEmpty() && url[url.GetLength() - 1] == u'/')
        url = url.Left(url.GetLength() - 1);
    if (url.IsEmpty())
        return url;
    return url + u"/" + LastUrlComponent(projectFolder);
}

bool IsUrlComponentName(const CString& name)
{
    return !name.IsEmpty() && name.Find(u'/') < 0 && name != u"." && name != u"..";
}

CString EncodeUrlName(const CString& name)
{
    CString out;
    for (int i = 0; i < name.GetLength(); ++i) {
        // One pass over the input, so the "%" of an inserted code is not encoded again: "a%b#"
        // becomes "a%25b%23".
        switch (name[i]) {
        case u'%':
            out += u"%25";
            break;
        case u'#':
            out += u"%23";
            break;
        case u'?':
            out += u"%3F";
            break;
        default:
            out += name[i];
        }
    }
    return out;
}

CString DeleteRepositoryText(const CString& resourceText, const CString& url)
{
    return resourceText + u" " + LastUrlComponent(url);
}

bool SaveAsEnabled(const CString& typed, const CString& current)
{
    // Case is ignored, so "App.pas" against "app.pas" counts as unchanged and gives false.
    return typed.CompareNoCase(current) != 0;
}

bool IsExistingName(const CString& typed, const std::vector<CString>& existing)
{
    for (const CString& name : existing) {
        if (typed.CompareNoCase(name) == 0)
            return true;
    }
    return false;
}

CString AlreadyExistsMessage(const CString& name)
{
    CString text;
    text.Format(u"The file is already exist.\n\"%s\"", name);
    return text;
}

}  // namespace lumvcssvn
