// The platform global's trust area: which folders and domains an
// application may reach, its own domain, the user's permitted lists in the
// cache database, the "Confirm" dialog that asks, and the sandbox message
// for a refused request.
//
// Host names of two labels compare as wholes (an application at
// example.com must not reach every .com host); longer names compare every
// label after the first; single labels accept each other; addresses
// compare their /24 network. The localhost exemptions compare the host,
// never a text inside the URL.
#include "lumengine/platform/Cy_PlatformGlobal.h"

#include "lumengine/comm/Cy_CacheManager.h"
#include "lumengine/comm/Cy_Error.h"
#include "lumengine/platform/Cy_ConfirmDialog.h"
#include "lumengine/platform/Cy_DomainItem.h"
#include "lumengine/platform/Cy_SystemUtil.h"
#include "lumengine/window/Cy_EventHandler.h"
#include "lumengine/window/Cy_Window.h"
#include "lumv8base/io/Cy_Dir.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <vector>

namespace lumrt {

namespace {

// The URL's host: after "://" (or from the start) up to the first ":",
// or without one up to the first "/".
Cy_XString HostOf(const Cy_XString& url)
{
    return Cy_SystemUtil::GetUrlHost(url);
}

// The port text: after the first ":" that follows "://", up to the next
// "/"; empty when there is none.
Cy_XString PortOf(const Cy_XString& url)
{
    const int32_t mark = url.Find(u"://");
    const int32_t from = mark < 0 ? 0 : mark + 3;
    const int32_t colon = url.Find(u':', from);
    if (colon < 0)
        return Cy_XString();
    const int32_t slash = url.Find(u'/', colon + 1);
    return url.Mid(colon + 1, slash < 0 ? -1 : slash - colon - 1);
}

// Only the first character decides. The four-part check comes later, in SameNetwork.
bool IsAddress(const Cy_XString& host)
{
    const char16_t first = host.GetAt(0);
    return first >= u'0' && first <= u'9';
}

bool IsLocalHost(const Cy_XString& host)
{
    return host.CompareNoCase(u"localhost") == 0 || host == u"127.0.0.1";
}

std::vector<Cy_XString> Labels(const Cy_XString& host)
{
    std::vector<Cy_XString> parts;
    int32_t at = 0;
    for (;;) {
        const int32_t dot = host.Find(u'.', at);
        parts.push_back(host.Mid(at, dot < 0 ? -1 : dot - at));
        if (dot < 0)
            break;
        at = dot + 1;
    }
    return parts;
}

// Two names of the same label count: single labels match, two labels
// must be equal, longer names agree after their first label.
bool SameParentDomain(const std::vector<Cy_XString>& a, const std::vector<Cy_XString>& b)
{
    // Callers must have checked that both lists have the same length: b is indexed by a's size.
    if (a.size() < 2)
        return true;
    const size_t from = a.size() == 2 ? 0 : 1;
    for (size_t k = from; k < a.size(); ++k)
        if (a[k].CompareNoCase(b[k].GetString()) != 0)
            return false;
    return true;
}

bool SameNetwork(const std::vector<Cy_XString>& a, const std::vector<Cy_XString>& b)
{
    return a.size() == 4 && b.size() == 4 && a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

// A missing event table or handler is no error: the event is skipped. The handler gets no
// arguments and its result is dropped, so a script cannot change the decision this way.
void FireConfirmEvent(Cy_EventHandler* table, const char16_t* name)
{
    if (!table)
        return;
    if (Cy_ScriptFunction fn = table->FromHandle(Cy_XString(name)))
        (void)CyCallScriptFunction(fn, 0, nullptr);
}

bool EndsWithSeparator(const Cy_XString& text)
{
    const char16_t last = text.GetAt(text.GetLength() - 1);
    return last == u'/' || last == u'\\';
}

}  // namespace

// Kind 0 is file access, kind 1 network access. A result of 0 means refuse without consulting the
// permitted lists or asking the user; it comes only from a level of 1 for that kind.
int Cy_PlatformGlobal::CheckAccessSwitch(int kind) const
{
    if (kind == 0 && m_fileSecureLevel == 1)
        return 0;
    if (kind == 1 && m_networkSecureLevel == 1)
        return 0;
    return 1;
}

// The permitted lists are read and written under this name, so both sides must obtain it here.
// Sessions without a login name share the guest's list.
Cy_XString Cy_PlatformGlobal::GetTrustUserName()
{
    Cy_XString user;
    if (Cy_SystemUtil::GetLoginUserName(user) != 0 || user.IsEmpty())
        user = Cy_XString(u"__Guest__");
    return user;
}

// A store set on the platform global takes precedence over the cache manager. The result can be
// null, which callers treat as an empty list or as nowhere to save.
Cy_CacheManager* Cy_PlatformGlobal::GetConfirmationStore() const
{
    return m_confirmationStore ? m_confirmationStore : GetCacheManager();
}

int Cy_PlatformGlobal::IsTrustPath(const Cy_XString& folder)
{
    // The closing separator puts the folder in the same form as the entries ConfirmAccess stores:
    // "/srv/data" is compared as "/srv/data/".
    Cy_XString path = folder;
    if (!EndsWithSeparator(path))
        (void)path.ConcatInPlace(u"/");
    std::vector<Cy_XString> entries;
    if (Cy_CacheManager* store = GetConfirmationStore())
        (void)store->GetTrustPaths(GetTrustUserName(), entries);
    for (const Cy_XString& entry : entries)
        if (Cy_SystemUtil::IsPathUnderOf(path, entry))
            return 1;
    return 0;
}

int Cy_PlatformGlobal::IsTrustDomain(Cy_XString url)
{
    const Cy_XString host = HostOf(url);
    (void)PortOf(url);  // stored with the permission, never compared
    std::vector<Cy_XString> domains;
    std::vector<int32_t> ports;
    if (Cy_CacheManager* store = GetConfirmationStore())
        (void)store->GetTrustDomains(GetTrustUserName(), domains, ports);
    // An empty list answers 0 before the local host test, so that test counts only once a domain
    // is stored.
    if (host.IsEmpty() || domains.empty())
        return 0;
    if (IsLocalHost(host))
        return 1;
    const std::vector<Cy_XString> parts = Labels(host);
    for (const Cy_XString& entry : domains) {
        if (entry.IsEmpty())
            continue;
        // Like is compared with like; a name against an address needs the name resolved, which the
        // other branch does.
        if (IsAddress(entry) == IsAddress(host)) {
            const std::vector<Cy_XString> other = Labels(entry);
            if (other.size() != parts.size())
                continue;
            // SameParentDomain accepts any two single labels, so one stored single label would
            // admit all others. The size test prevents that here, while CheckValidDomain lets
            // single labels match.
            const bool match = IsAddress(host) ? SameNetwork(parts, other)
                                               : parts.size() >= 2 && SameParentDomain(parts, other);
            if (match)
                return 1;
        } else if (IsAddress(host) ? HostMatchesAddress(entry, host) : HostMatchesAddress(host, entry)) {
            return 1;
        }
    }
    return 0;
}

int Cy_PlatformGlobal::CheckValidDomain(Cy_XString url)
{
    if (m_appDefUrl.FindNoCase(u"file://") >= 0 || m_appDefUrl.GetAt(0) == u'\\' || m_appDefUrl.GetAt(0) == u'/')
        return 1;
    const Cy_XString host = HostOf(url);
    if (host.IsEmpty())
        return 0;
    if (IsLocalHost(host))
        return 1;
    const Cy_XString own = HostOf(m_appDefUrl);
    if (own.IsEmpty())
        return 0;
    // Whichever of the two is the name goes first, since HostMatchesAddress resolves its first
    // argument.
    if (IsAddress(host) != IsAddress(own))
        return IsAddress(host) ? HostMatchesAddress(own, host) : HostMatchesAddress(host, own);
    const std::vector<Cy_XString> a = Labels(host);
    const std::vector<Cy_XString> b = Labels(own);
    if (a.size() != b.size())
        return 0;
    return (IsAddress(host) ? SameNetwork(a, b) : SameParentDomain(a, b)) ? 1 : 0;
}

// Resolves a name once and answers from the cache afterwards. A name that gave no addresses stays
// cached too, so it goes on failing until ClearDomainCache runs.
int Cy_PlatformGlobal::HostMatchesAddress(const Cy_XString& name, const Cy_XString& address)
{
    Cy_DomainItem* item = nullptr;
    if (Cy_DomainItem** cached = m_domainCache.Lookup(name)) {
        item = *cached;
    } else {
        item = new Cy_DomainItem;
        if (!item)
            return 0;
        // This reference belongs to the cache and is given back in ClearDomainCache, or just below
        // when the item cannot be added.
        item->AddRef();
        item->SetName(name);
        if (!m_domainCache.Add(name, item)) {
            item->Release();
            return 0;
        }
        item->Resolve();
    }
    const std::vector<Cy_XString> wanted = Labels(address);
    // One address in the wanted /24 network is enough, so a host with several addresses matches
    // through any of them.
    for (int32_t i = 0; i < item->m_addresses.Count(); ++i)
        if (SameNetwork(wanted, Labels(item->m_addresses.KeyAt(i))))
            return 1;
    return 0;
}

void Cy_PlatformGlobal::ClearDomainCache()
{
    // The map holds plain pointers, so the references are released while the items can still be
    // reached.
    for (int32_t i = 0; i < m_domainCache.Count(); ++i)
        if (Cy_DomainItem* item = m_domainCache.ValueAt(i))
            item->Release();
    m_domainCache.Clear();
}

// Returns 1 for Yes and 0 for any other answer. The check box only decides whether a Yes is
// remembered; a refusal is never stored, so the next request asks again. The two script events
// bracket the dialog whatever the answer.
int Cy_PlatformGlobal::ConfirmAccess(const Cy_XString& target, int kind)
{
    FireConfirmEvent(m_eventTable, u"onbeforeuserconfirm");
    const Cy_XString message = Cy_Error::GetMsg(Cy_XString(kind == 0 ? u"msg_access_invalid_file"
                                                                     : u"msg_access_invalid_domain"),
                                                1, target.GetString());
    const Cy_XString check = Cy_Error::GetMsg(Cy_XString(kind == 0 ? u"msg_permit_folder" : u"msg_permit_domain"), 0);
    int checked = 0;
    HWND owner = GetActiveWindow();
    if (!owner && GetPlatformWindow())
        owner = GetPlatformWindow()->hwnd;
    const int answer = Cy_ConfirmDialog::DoModal(owner, message, check, &checked);
    int allowed = 0;
    if (answer == Cy_ConfirmDialog::kYes) {
        allowed = 1;
        // Without the check mark the store stays null, which skips both ways of saving below.
        Cy_CacheManager* store = checked ? GetConfirmationStore() : nullptr;
        if (store && kind == 0) {
            Cy_XString folder = Cy_Path::GetPurePath(target);
            if (!EndsWithSeparator(folder))
                (void)folder.ConcatInPlace(u"/");
            (void)store->AddTrustPath(GetTrustUserName(), folder);
        } else if (store && kind == 1 && target.FindNoCase(u"http://") >= 0) {
            const Cy_XString port = PortOf(target);
            (void)store->AddTrustDomain(GetTrustUserName(), HostOf(target), port.IsEmpty() ? -1 : port.StrToLong());
        }
    }
    FireConfirmEvent(m_eventTable, u"onafteruserconfirm");
    return allowed;
}

// Returns 0 for allowed and -1 for refused, unlike CheckNetworkAccess with its 1 and 0. Personal
// paths pass before the switch is read, so they stay reachable even at level 1.
int Cy_PlatformGlobal::CheckFileAccess(const Cy_XString& path)
{
    if (Cy_SystemUtil::IsPersonalPath(path))
        return 0;
    if (!CheckAccessSwitch(0))
        return -1;
    // The later of the two separators ends the folder: "/srv/data/a.txt" has its last at 9, so
    // Left(10) gives "/srv/data/".
    const int32_t cut = std::max(path.ReverseFind(u'/'), path.ReverseFind(u'\\'));
    const Cy_XString folder = cut < 0 ? path : path.Left(cut + 1);
    // The dialog opens only when the stored list does not already cover the folder.
    return IsTrustPath(folder) || ConfirmAccess(path, 0) ? 0 : -1;
}

int Cy_PlatformGlobal::CheckNetworkAccess(const Cy_XString& url)
{
    // A local application definition reaches anything; the test is of its
    // host, so http://localhost.evil.example/ is no local application.
    const Cy_XString own = HostOf(m_appDefUrl);
    if (IsLocalHost(own) || CheckValidDomain(url))
        return 1;
    // The order matters: the switch can refuse without a question, and a stored permission spares
    // the user the dialog.
    if (CheckAccessSwitch(1) && (IsTrustDomain(url) || ConfirmAccess(url, 1)))
        return 1;
    // Reached both when the switch forbids asking and when the user declines, so a declined dialog
    // is followed by this notice.
    Cy_XString text;
    (void)text.Format(u"Try to Access Unsafe Domain.\nPlease note.\n\n%s", url.GetString());
    ShowSandboxNotice(text);
    return 0;
}

void Cy_PlatformGlobal::ShowSandboxNotice(const Cy_XString& text)
{
    HWND owner = GetActiveWindow();
    if (!owner && GetPlatformWindow())
        owner = GetPlatformWindow()->hwnd;
    (void)MessageBoxW(owner, text.GetString(), u"lumetra platform 14 - SandBox", MB_OK);
}

}  // namespace lumrt
