// What counts as the application's own host, and what the user trusted in
// earlier confirmations: the checks a transaction, a file component or the
// update run before they reach beyond the application.
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

#include "lumnet/Cy_Url.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <pwd.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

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

bool IsNumericHost(const std::string& host)
{
    return !host.empty() && std::isdigit(static_cast<unsigned char>(host[0]));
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
    const std::string definition = Text(m_adlUrl);
    if (strcasestr(definition.c_str(), "file://") || (!definition.empty() && (definition[0] == '\\' || definition[0] == '/')))
        return 1;

    Cy_XString resolved;
    Cy_Service* service = nullptr;
    const int32_t made = TransUrlIntoFullUrl(Cy_XString(), target, resolved, service);
    const std::string host = Text(Cy_Url::ExtractDomain(made != 0 ? resolved : target));
    if (host.empty())
        return 0;
    if (strcasecmp(host.c_str(), "localhost") == 0 || host == "127.0.0.1")
        return 1;

    const std::string reference = Text(Cy_Url::ExtractDomain(m_adlUrl));
    const bool hostNumeric = IsNumericHost(host);
    const bool referenceNumeric = IsNumericHost(reference);
    if (hostNumeric != referenceNumeric) {
        const std::string& named = hostNumeric ? reference : host;
        const std::string& numeric = hostNumeric ? host : reference;
        return IsSameSubnetHost(Cy_XString(named.c_str()), Cy_XString(numeric.c_str()));
    }
    const std::vector<std::string> a = Labels(reference);
    const std::vector<std::string> b = Labels(host);
    if (a.size() != b.size())
        return 0;
    if (hostNumeric)
        return SameSubnet(a, b) ? 1 : 0;
    // Hosts of one organisation differ in their first label only.
    for (size_t i = 1; i < a.size(); ++i)
        if (strcasecmp(a[i].c_str(), b[i].c_str()) != 0)
            return 0;
    return 1;
}

int32_t Cy_PlatformGlobal::IsTrustDomain(Cy_XString url) const
{
    if (url.IsEmpty())
        return 0;
    const std::string domain = Text(Cy_Url::ExtractDomain(url));
    std::string portText = Text(Cy_Url::ExtractPort(url));
    if (portText.size() > 1 && portText[0] == ':')
        portText.erase(0, 1);
    const int32_t port = portText.empty() ? -1 : int32_t(std::atoi(portText.c_str()));
    for (const auto& [trusted, trustedPort] : GetSBTrustDomainList())
        if (Text(trusted) == domain && trustedPort == port)
            return 1;
    return 0;
}
