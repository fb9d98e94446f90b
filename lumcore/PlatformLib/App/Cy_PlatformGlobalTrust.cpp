// What counts as the application's own host, and what the user trusted in
// earlier confirmations: the checks a transaction, a file component or the
// update run before they reach beyond the application.
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

#include "lumcore/PlatformLib/AppServices/Cy_PlatformWndHost.h"

#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "lumnet/Cy_Url.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <pwd.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kUnit = "..\\PlatformLib\\Cy_PlatformGlobal";
// A load the application may not make, reported as forms report theirs.
constexpr int32_t kRefusedRequest = int32_t(0x80010008u);

std::string Text(const Cy_XString& text)
{
    return text.GetString() ? std::string(text.GetString(), size_t(text.GetLength())) : std::string();
}

std::vector<std::string> Labels(const std::string& host)
{
    std::vector<std::string> parts(1);
    for (char c : host) {
        if (c == '.')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// Four parts whose first three are the same text.
bool SameSubnet(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    return a.size() == 4 && b.size() == 4 && a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

// The host's IPv4 addresses in dotted form; empty when it does not resolve.
std::vector<std::string> ResolveHostAddresses(const std::string& host)
{
    std::vector<std::string> addresses;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0)
        return addresses;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        char dotted[INET_ADDRSTRLEN] = {};
        const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
        if (inet_ntop(AF_INET, &address->sin_addr, dotted, sizeof dotted))
            addresses.emplace_back(dotted);
    }
    freeaddrinfo(found);
    return addresses;
}

// A URL's host and the port it reaches: the one it names, else the one its
// scheme implies (0 when neither says), as Cy_Url::ReadServer reads them:
// the reading both transports connect by. A URL without a server that
// reading accepts (user-info, a host it does not name, a port that is none)
// has no host.
struct HostPort {
    std::string host;
    int32_t port = 0;
};

int32_t SchemePort(const Cy_XString& url)
{
    const std::string scheme = Text(Cy_Url::ExtractProtocol(url));
    if (strcasecmp(scheme.c_str(), "http") == 0)
        return 80;
    if (strcasecmp(scheme.c_str(), "https") == 0)
        return 443;
    return 0;
}

HostPort HostPortOf(const Cy_XString& url)
{
    HostPort out;
    const Cy_Url::Server server = Cy_Url::ReadServer(url);
    if (!server.IsUsable())
        return out;
    out.host = Text(server.host);
    out.port = server.port > 0 ? server.port : SchemePort(url);
    return out;
}

// The two names of this machine that stand for one another. Any other
// loopback address (127.0.0.2, [::1]) is a host of its own: another server
// may listen there on the same port.
bool IsThisMachine(const std::string& host)
{
    return strcasecmp(host.c_str(), "localhost") == 0 || host == "127.0.0.1";
}

// Host names compare whole and without letter case, ports exactly.
bool SameHostPort(const HostPort& a, const HostPort& b)
{
    if (a.host.empty() || b.host.empty() || a.port != b.port || a.port < 0)
        return false;
    if (IsThisMachine(a.host) && IsThisMachine(b.host))
        return true;
    return strcasecmp(a.host.c_str(), b.host.c_str()) == 0;
}

// The origin of a URL: scheme, host (lower case) and port (the scheme's
// default when none is written). Empty for a URL without "://" or without
// a server HostPortOf reads.
Cy_XString OriginOf(const Cy_XString& url)
{
    std::string scheme = Text(Cy_Url::ExtractProtocol(url));
    const HostPort server = HostPortOf(url);
    if (scheme.empty() || server.host.empty())
        return Cy_XString();
    for (char& c : scheme)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    std::string host = server.host;
    for (char& c : host)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    const std::string port = server.port > 0 ? std::to_string(server.port) : std::string();
    const std::string origin = scheme + "://" + host + ":" + port;
    return Cy_XString(origin.c_str());
}

// A local file: a "file://" URL or a path without any scheme.
bool IsLocalTarget(const Cy_XString& url)
{
    const std::string text = Text(url);
    const size_t mark = text.find("://");
    return mark == std::string::npos || (mark == 4 && strncasecmp(text.c_str(), "file", 4) == 0);
}

// A URL fetched over HTTP; the engine's own resources and local files are
// not.
bool IsNetworkTarget(const Cy_XString& url)
{
    const std::string text = Text(url);
    return strncasecmp(text.c_str(), "http://", 7) == 0 || strncasecmp(text.c_str(), "https://", 8) == 0;
}

}  // namespace

Cy_XString Cy_PlatformGlobal::GetTrustUserId()
{
    passwd entry{};
    passwd* found = nullptr;
    char buffer[1024];
    if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_name &&
        *found->pw_name)
        return Cy_XString(found->pw_name);
    return Cy_XString("__Guest__");
}

std::vector<Cy_XString> Cy_PlatformGlobal::GetSBTrustPathList() const
{
    std::vector<Cy_XString> folders;
    Cy_ObjectPtrT<Cy_XStrArrayObject> paths;
    // The cache database serialises its own reads.
    if (const_cast<Cy_CacheManager&>(m_cacheManager).GetSBTrustPathList(GetTrustUserId(), paths) >= 0 && paths)
        for (int i = 0; i < paths->GetCount(); ++i)
            folders.push_back(paths->GetAt(i));
    return folders;
}

std::vector<std::pair<Cy_XString, int32_t>> Cy_PlatformGlobal::GetSBTrustDomainList() const
{
    std::vector<std::pair<Cy_XString, int32_t>> records;
    Cy_ObjectPtrT<Cy_XStrArrayObject> domains;
    Cy_ObjectPtrT<Cy_IntArrayObject> ports;
    if (const_cast<Cy_CacheManager&>(m_cacheManager).GetSBTrustDomainList(GetTrustUserId(), domains, ports) < 0 ||
        !domains || !ports)
        return records;
    for (int i = 0; i < domains->GetCount() && i < ports->GetCount(); ++i)
        records.emplace_back(domains->GetAt(i), ports->GetAt(i));
    return records;
}

int32_t Cy_PlatformGlobal::IsSameSubnetHost(const Cy_XString& name, const Cy_XString& address)
{
    const std::vector<std::string> wanted = Labels(Text(address));
    const std::string host = Text(name);
    auto entry = m_hostAddresses.find(host);
    if (entry == m_hostAddresses.end())
        entry = m_hostAddresses.emplace(host, ResolveHostAddresses(host)).first;
    for (const std::string& known : entry->second)
        if (SameSubnet(Labels(known), wanted))
            return 1;
    return 0;
}

int32_t Cy_PlatformGlobal::CheckValidDomain(Cy_XString target)
{
    Cy_XString resolved;
    Cy_Service* service = nullptr;
    const int32_t made = TransUrlIntoFullUrl(Cy_XString(), target, resolved, service);
    const Cy_XString& full = made != 0 ? resolved : target;

    // An application from a local file owns its own folder and nothing
    // else; its servers are the ones its type definition names.
    const std::string definition = Text(m_adlUrl);
    const bool localDefinition = strncasecmp(definition.c_str(), "file://", 7) == 0 ||
                                 (!definition.empty() && (definition[0] == '\\' || definition[0] == '/'));
    if (localDefinition && IsLocalTarget(full))
        return IsBelowApplicationFolder(full);

    const HostPort wanted = HostPortOf(full);
    if (wanted.host.empty())
        return 0;
    if (!localDefinition && SameHostPort(wanted, HostPortOf(m_adlUrl)))
        return 1;
    if (Cy_TypeDefinitionContext* context = GetTypeDefinitionContext(Cy_XString())) {
        for (int i = 0; i < context->GetServiceCount(); ++i) {
            const Cy_Service* own = context->GetServiceAt(i);
            if (own && SameHostPort(wanted, HostPortOf(own->GetUrl())))
                return 1;
        }
    }
    return 0;
}

int32_t Cy_PlatformGlobal::IsTrustDomain(Cy_XString url) const
{
    if (url.IsEmpty())
        return 0;
    // The server as the transports read it: only a port the URL really
    // reaches matches ("8080x" is not 8080), and a URL with user-info is
    // trusted for no host.
    const Cy_Url::Server server = Cy_Url::ReadServer(url);
    if (!server.IsUsable())
        return 0;
    const std::string domain = Text(server.host);
    const int32_t port = server.port > 0 ? server.port : -1;
    for (const auto& [trusted, trustedPort] : GetSBTrustDomainList())
        if (Text(trusted) == domain && trustedPort == port)
            return 1;
    return 0;
}

int32_t Cy_PlatformGlobal::CanAccessUrl(const Cy_XString& url)
{
    if (CheckValidDomain(url))
        return 1;
    // A network URL no transport would send (user-info, a server that
    // cannot be named) is not put to the user either: the dialog would show
    // a host that is not the one connected to.
    if (IsNetworkTarget(url) && !Cy_Url::ReadServer(url).IsUsable())
        return 0;
    Cy_PlatformWndHost* host = GetPlatformWndHost();
    return host && host->CanAccessNonPrivate(1) && (IsTrustDomain(url) || host->CallUserConfirm(url, 1) != 0) ? 1 : 0;
}

bool Cy_PlatformGlobal::AdmitDefinition(const Cy_XString& fullUrl, const Cy_Object* source, int line)
{
    if (CanFetchDefinition(fullUrl))
        return true;
    const Cy_FmtArg args[] = {fullUrl, -1};
    OnSystemError(0, kRefusedRequest, source, kUnit, line, args);
    return false;
}

int32_t Cy_PlatformGlobal::IsApplicationOrigin(const Cy_XString& fullUrl) const
{
    const Cy_XString own = OriginOf(GetADLUrl());
    return !own.IsEmpty() && own == OriginOf(fullUrl) ? 1 : 0;
}

int32_t Cy_PlatformGlobal::CanReachUrl(const Cy_XString& fullUrl)
{
    return IsNetworkTarget(fullUrl) ? CanAccessUrl(fullUrl) : 1;
}
