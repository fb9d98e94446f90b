// The rules of the repository dialogs, apart from their windows: what each
// shows as it opens, what its OK accepts and what it hands back. The
// dialog classes bind their controls to these.
#pragma once

#include "lumstrings/strings/CString.h"

#include <vector>

class CRepositoryAuthList;

namespace lumvcssvn {

// The values of the adaptor the dialogs read.
struct RepositoryContext {
    CString repositoryRoot;
    CString lastRepository;
    CString projectFolder;
};

// The authentication dialog's fields.
struct AuthFields {
    CString userName;
    CString password;
    CString url;
};

// Which field OK sends the focus back to; None accepts.
enum class AuthField { None, UserName, Password, Url };

// Opening: an empty URL takes the last repository; saved credentials of
// the URL replace the given ones. The combo shows "svn://" for no URL.
AuthFields OpenAuth(AuthFields given, const CString& lastRepository, const CRepositoryAuthList& logins);
CString AuthComboText(const CString& url);
// A combo entry chosen: the URL becomes the entry, and the edits show its
// saved credentials, else the values the dialog opened with.
AuthFields ChooseAuthEntry(const AuthFields& opened, const CString& entry, const CRepositoryAuthList& logins);
AuthField CheckAuth(const AuthFields& typed);

// Checkout and export: the URL shown, the first non-empty of the given
// one, the repository root and the last repository.
CString InitialRepositoryUrl(const CString& url, const RepositoryContext& context);
// The depth list's choices, in list order.
inline constexpr const char16_t* kDepthTexts[] = {u"Fully recursive", u"Immediate children, including folders",
                                                   u"Only file children", u"Only this item"};
// The depth value of a position of the depth list (3 down to 0).
int DepthOfPosition(int position);
// The question before checking out or exporting into the folder; empty
// when the folder holds no file directly.
CString NonEmptyFolderQuestion(const CString& folder);
// Export: the folder shown, else the project folder.
CString InitialExportFolder(const CString& folder, const RepositoryContext& context);

// Import: the URL typed without one trailing "/", then "/" and the last
// component of the project folder; empty when nothing was typed.
CString ImportUrl(const CString& typed, const CString& projectFolder);

// A name typed to become one component of a repository URL: not empty,
// no "/", not "." or "..".
bool IsUrlComponentName(const CString& name);
// A listed name made safe to append to a URL: "%", "#" and "?" encoded.
CString EncodeUrlName(const CString& name);
// The text after the last "/".
CString LastUrlComponent(const CString& url);

// Delete in the repository: the static's text.
CString DeleteRepositoryText(const CString& resourceText, const CString& url);

// Save as: OK is enabled while the name differs from the current one in
// any case; the refusal of an existing name.
bool SaveAsEnabled(const CString& typed, const CString& current);
bool IsExistingName(const CString& typed, const std::vector<CString>& existing);
CString AlreadyExistsMessage(const CString& name);

}  // namespace lumvcssvn
