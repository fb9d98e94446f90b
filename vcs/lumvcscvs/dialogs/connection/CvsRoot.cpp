// CVSROOT composing and reading, and the recent-CVSROOT list (CvsRoot.h).
#include "dialogs/connection/CvsRoot.h"

#include "vcs/common/registry/CAdaptorRegKey.h"

namespace lumcvs {

// The order is that of the combo, and the first entry is the one selected at the start. The word
// in parentheses must equal the keyword, since ProtocolKeyword and ProtocolIndex work on the text.
// The mask should offer what ComposeCvsRoot writes for the kind: "ext" has no port and no
// parameters there, so it has neither bit here.
const CvsProtocol kProtocols[kProtocolCount] = {
    {u"Password server (pserver)", u"pserver", kFieldParameters | kFieldUser | kFieldServer | kFieldPort | kFieldFolder},
    {u"Windows authentication (sspi)", u"sspi", kFieldParameters | kFieldUser | kFieldServer | kFieldPort | kFieldFolder},
    {u"Secure shell (ext)", u"ext", kFieldUser | kFieldServer | kFieldFolder},
    {u"Secure shell (ssh)", u"ssh", kFieldParameters | kFieldUser | kFieldServer | kFieldPort | kFieldFolder},
    {u"Remote shell (server)", u"server", kFieldParameters | kFieldUser | kFieldServer | kFieldFolder},
    {u"Locally mounted folder (local)", u"local", kFieldFolder},
    {u"Kerberos (gserver)", u"gserver", kFieldParameters | kFieldServer | kFieldPort | kFieldFolder},
    {u"SSL (sserver)", u"sserver", kFieldParameters | kFieldUser | kFieldServer | kFieldPort | kFieldFolder},
    {u"Named pipe (ntserver)", u"ntserver", kFieldParameters | kFieldServer | kFieldFolder},
};

namespace {

constexpr const char16_t* kRootsKey = u"Software\\AppDataLow\\Software\\lumetra\\lumetrastudio\\CVS\\Settings\\CVSROOTs";

bool IsOneOf(const CString& keyword, std::initializer_list<const char16_t*> names)
{
    for (const char16_t* name : names)
        if (keyword == name)
            return true;
    return false;
}

// A user or server name the remote shell cannot take for an option.
bool IsSafeHostPart(const CString& text)
{
    if (text.IsEmpty() || text[0] == u'-')
        return false;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] <= u' ' || text[i] == 0x7F)
            return false;
    return true;
}

// Takes the text before separator out of rest (through the separator);
// empty, and rest unchanged, when the separator is not there.
CString TakeUntil(CString& rest, char16_t separator)
{
    const int at = rest.Find(separator);
    if (at < 0)
        return CString();
    CString taken = rest.Left(at);
    rest = rest.Mid(at + 1);
    return taken;
}

CString ValueName(int n)
{
    CString name;
    name.Format(u"CVSROOT%d", n);
    return name;
}

}  // namespace

CString ProtocolKeyword(const CString& itemText)
{
    const int open = itemText.Find(u'(');
    if (open < 0 || open + 1 >= itemText.GetLength())
        return CString();
    // "Secure shell (ext)" has 18 characters and its "(" at 13, so this takes 18 - 13 - 2 = 3
    // characters from 14: "ext". The last character is dropped whatever it is.
    return itemText.Mid(open + 1, itemText.GetLength() - open - 2);
}

int ProtocolIndex(const CString& keyword)
{
    if (keyword.IsEmpty())
        return -1;
    // The parentheses make the match exact: a bare "server" would already be found in "Password
    // server (pserver)" and give index 0 instead of the entry for "(server)".
    const CString needle = u"(" + keyword + u")";
    for (int i = 0; i < kProtocolCount; ++i)
        if (CString(kProtocols[i].text).Find(needle) >= 0)
            return i;
    return -1;
}

CString ComposeCvsRoot(const CvsRootFields& f, CvsRootMissing& missing)
{
    missing = CvsRootMissing::None;
    const CString& k = f.keyword;
    // The account kinds need a user and a server, the next group a server alone, and "local"
    // neither. Another keyword, or an empty one, counts as a missing protocol.
    const bool account = IsOneOf(k, {u"pserver", u"sspi", u"ssh", u"sserver", u"ext", u"server"});
    const bool serverOnly = IsOneOf(k, {u"gserver", u"ntserver"});
    if (!account && !serverOnly && k != u"local") {
        missing = CvsRootMissing::Protocol;
        return CString();
    }
    // CvsRootMissing has no value for the user, so a refused user name is reported as Server too.
    if ((account && !IsSafeHostPart(f.user)) || ((account || serverOnly) && !IsSafeHostPart(f.server))) {
        missing = CvsRootMissing::Server;
        return CString();
    }
    if (f.folder.IsEmpty()) {
        missing = CvsRootMissing::Folder;
        return CString();
    }
    CString root = u":" + k;
    const bool withParameters = k != u"ext" && k != u"local";
    if (withParameters && !f.parameters.IsEmpty())
        root += u";" + f.parameters;
    // With "user", "host", "2401" and "repo" this gives ":pserver:user@host:2401/repo", and the
    // folder "/repo" gives the same string. An empty port leaves its colon in place:
    // ":pserver:user@host:/repo".
    if (IsOneOf(k, {u"pserver", u"sspi", u"ssh", u"sserver"})) {
        root += u":" + f.user + u"@" + f.server + u":" + f.port;
        if (f.folder[0] != u'/')
            root += u"/";
        return root + f.folder;
    }
    // "ext" and "server" are left here. They write no port, and the slash is always added: "repo"
    // becomes ":ext:user@host:/repo".
    if (account)
        return root + u":" + f.user + u"@" + f.server + u":/" + f.folder;
    if (k == u"local")
        return root + u":/" + f.folder;
    if (k == u"gserver")
        return root + u":" + f.server + u":" + f.port + u"/" + f.folder;
    // The checks above leave just "ntserver" to reach this line, which has neither user nor port.
    return root + u":" + f.server + u":/" + f.folder;
}

CvsRootFields ParseCvsRoot(const CString& cvsRoot)
{
    CvsRootFields f;
    CString rest = cvsRoot;
    if (rest.Left(1) == u":")
        rest = rest.Mid(1);
    f.keyword = TakeUntil(rest, u':');
    // Parameters sit between the keyword and the next colon: "pserver;a=1" is split at 7 into
    // "pserver" and "a=1". Parameters are taken first, because the next line shortens the keyword
    // they are read from.
    const int semicolon = f.keyword.Find(u';');
    if (semicolon >= 0) {
        f.parameters = f.keyword.Mid(semicolon + 1);
        f.keyword = f.keyword.Left(semicolon);
    }
    if (IsOneOf(f.keyword, {u"pserver", u"sspi", u"ssh", u"sserver", u"ext", u"server"})) {
        // Each call removes what it returns from rest, so the order must follow the string:
        // "user@host:2401/repo" gives "user", "host", "2401" and leaves "repo". If there is no
        // "@", the user stays empty and the server is still read from the same place.
        f.user = TakeUntil(rest, u'@');
        f.server = TakeUntil(rest, u':');
        f.port = TakeUntil(rest, u'/');
        f.folder = rest;
        // These kinds write the slash after the port only when the folder
        // does not start with one, so a folder that does ("//repo") keeps
        // the slash taken here, or composing the fields again drops it.
        if (IsOneOf(f.keyword, {u"pserver", u"sspi", u"ssh", u"sserver"}) && rest.Left(1) == u"/")
            f.folder = u"/" + rest;
    } else if (f.keyword == u"local") {
        // For ":local:/repo" this takes an empty port and drops the slash that ComposeCvsRoot puts
        // back in front of the folder.
        f.port = TakeUntil(rest, u'/');
        f.folder = rest;
    } else if (IsOneOf(f.keyword, {u"gserver", u"ntserver"})) {
        f.server = TakeUntil(rest, u':');
        f.port = TakeUntil(rest, u'/');
        f.folder = rest;
    }
    return f;
}

namespace RecentCvsRoots {

void Load(CStringArray& roots)
{
    roots.RemoveAll();
    CAdaptorRegKey key;
    if (!key.Open(plat::HKEY_CURRENT_USER, kRootsKey, 0))
        return;
    for (int n = 0;; ++n) {
        CString value;
        // The first gap ends the list, so Add and Remove have to keep the numbers without one.
        if (!key.ReadString(ValueName(n), value) || value.IsEmpty())
            return;
        roots.Add(value);
    }
}

int Add(const CStringArray& loaded, const CString& root)
{
    for (int i = 0; i < loaded.GetSize(); ++i)
        if (!loaded[i].IsEmpty() && loaded[i].CompareNoCase(root) == 0)
            return 0;
    CAdaptorRegKey key;
    if (root.IsEmpty() || !key.Open(plat::HKEY_CURRENT_USER, kRootsKey, 1))
        return 0;
    // With three entries loaded the new value is CVSROOT3, the first free number as long as loaded
    // matches the registry. The array itself is not changed, so a caller that wants to see the new
    // entry has to load again.
    return key.WriteString(ValueName(int(loaded.GetSize())), root);
}

int Remove(CStringArray& loaded, const CString& root)
{
    const int oldCount = int(loaded.GetSize());
    int found = -1;
    for (int i = 0; i < oldCount && found < 0; ++i)
        if (loaded[i].CompareNoCase(root) == 0)
            found = i;
    if (found < 0)
        return 0;
    loaded.RemoveAt(found);
    CAdaptorRegKey key;
    if (!key.Open(plat::HKEY_CURRENT_USER, kRootsKey, 1))
        return 1;
    for (int i = 0; i < loaded.GetSize(); ++i)
        key.WriteString(ValueName(i), loaded[i]);
    // The rest moved down by one, so the last old number is left over. Removing the second of
    // three rewrites CVSROOT0 and CVSROOT1 and deletes CVSROOT2; without this, Load would return
    // the last entry twice.
    key.DeleteValue(ValueName(oldCount - 1));
    return 1;
}

}  // namespace RecentCvsRoots

}  // namespace lumcvs
