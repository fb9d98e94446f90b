// Cy_ProxySettings: proxy settings from the environment, the server and bypass
// list parsers, and the reader of a proxy script's answer.
#include "lumnet/Cy_ProxySettings.h"

#include "Cy_AutoConfig_p.h"
#include "Cy_PacRunner_p.h"
#include "lumbase/core/Cy_CString.h"
#include "lumnet/Cy_Url.h"
#include "platform/clock/Clock.h"
#include "platform/debug/DebugOutput.h"
#include "platform/error/LastError.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

namespace {

using View = std::string_view;

View AsView(const Cy_XString& text)
{
    return View(text.GetString(), size_t(text.GetLength()));
}

Cy_XString ToText(View text)
{
    return Cy_XString(text.data(), int(text.size()));
}

std::string Str(const Cy_XString& text)
{
    return std::string(AsView(text));
}

// How long and how many proxy script answers are kept.
constexpr uint64_t kAnswerLifetimeMs = 5 * 60 * 1000;
constexpr size_t kMaxCachedAnswers = 256;

void Debug(const char* what, const std::string& url, const std::string& why)
{
    const std::string message = std::string("\n  proxy settings: ") + what + " " + url + " not used: " + why + "\n";
    plat::OutputDebugStringA(message.c_str());
}

bool SameNoCase(View a, View b)
{
    return lum::EqualNoCase(a.data(), a.size(), b.data(), b.size());
}

bool StartsNoCase(View text, size_t at, View word)
{
    return at <= text.size() && text.size() - at >= word.size() && SameNoCase(text.substr(at, word.size()), word);
}

// A port is 1 to 65535 in decimal digits only; anything else gives 0 so a
// server list with "p:80x" or "p:99999" never connects somewhere unintended.
int ParsePort(View digits)
{
    if (digits.empty() || digits.size() > 5)
        return 0;
    int port = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return 0;
        port = port * 10 + (c - '0');
    }
    return port <= 65535 ? port : 0;
}

// Splits a server list at runs of separators. A backslash takes the next
// character as it is; double quotes keep separators inside an entry and are
// dropped themselves.
std::vector<std::string> SplitServerList(View list)
{
    std::vector<std::string> entries;
    std::string entry;
    bool quoted = false;
    bool any = false;
    for (size_t i = 0; i < list.size(); ++i) {
        const char c = list[i];
        if (c == '\\' && i + 1 < list.size()) {
            entry += list[++i];
            any = true;
        } else if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (c == ' ' || c == ';' || c == ',')) {
            if (any)
                entries.push_back(std::move(entry));
            entry.clear();
            any = false;
        } else {
            entry += c;
            any = true;
        }
    }
    if (any)
        entries.push_back(std::move(entry));
    return entries;
}

// A proxy host goes into request lines and the CONNECT line, so control
// characters, blanks and NUL in it must never reach the wire.
bool IsCleanHost(View host)
{
    for (unsigned char c : host) {
        if (c <= 0x20 || c == 0x7F)
            return false;
    }
    return !host.empty();
}

// "host[:port]" or "[literal][:port]"; false when the host is empty or unclean or the
// port is not a valid one.
bool SplitServer(View server, const Cy_XString& scheme, Cy_XString& host, int& port)
{
    size_t colon = View::npos;
    if (!server.empty() && server[0] == '[') {
        const size_t close = server.find(']');
        if (close == View::npos)
            return false;
        if (close + 1 < server.size()) {
            if (server[close + 1] != ':')
                return false;
            colon = close + 1;
        }
    } else {
        colon = server.find(':');
    }
    const View name = server.substr(0, colon);
    if (!IsCleanHost(name))
        return false;
    int number = SameNoCase(AsView(scheme), "http") ? 80 : 443;
    if (colon != View::npos) {
        number = ParsePort(server.substr(colon + 1));
        if (number == 0)
            return false;
    }
    host = ToText(name);
    port = number;
    return true;
}

// The user-info of a proxy URL ("http://user:pass@p:3128"), which the
// environment's proxy variables carry as the proxy credentials.
Cy_XString UserInfo(View url)
{
    const size_t marker = url.find("://");
    const size_t start = marker == View::npos ? 0 : marker + 3;
    const size_t end = url.find_first_of("/?#", start);
    const View authority = url.substr(start, end == View::npos ? View::npos : end - start);
    const size_t at = authority.rfind('@');
    return at == View::npos ? Cy_XString() : ToText(authority.substr(0, at));
}

Cy_XString RealEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? Cy_XString(value) : Cy_XString();
}

}  // namespace

Cy_ProxySettings::Cy_ProxySettings() = default;

Cy_ProxySettings::~Cy_ProxySettings() = default;

Cy_ProxySettings& Cy_ProxySettings::Instance()
{
    static Cy_ProxySettings settings;
    return settings;
}

int Cy_ProxySettings::ParseServerList(const Cy_XString& list, const Cy_XString& scheme, Cy_XString& host, int& port)
{
    // Fields start empty on every call, so a list without an entry for this
    // scheme never hands back the proxy of an earlier request.
    host = Cy_XString();
    port = 0;
    const std::vector<std::string> entries = SplitServerList(AsView(list));
    for (const std::string& entry : entries) {
        const size_t equals = entry.find('=');
        if (equals == std::string::npos) {
            if (entries.size() != 1) {
                host = Cy_XString();
                port = 0;
                return 0;
            }
            SplitServer(entry, scheme, host, port);
            continue;
        }
        if (!SameNoCase(View(entry).substr(0, equals), AsView(scheme)))
            continue;
        Cy_XString entryHost;
        int entryPort = 0;
        if (SplitServer(View(entry).substr(equals + 1), scheme, entryHost, entryPort)) {
            host = entryHost;
            port = entryPort;
        }
    }
    return host.IsEmpty() ? 0 : 1;
}

std::vector<Cy_XString> Cy_ProxySettings::SplitBypassList(const Cy_XString& list)
{
    std::vector<Cy_XString> entries;
    const View text = AsView(list);
    bool local = false;
    size_t begin = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && View(";, \t\n").find(text[i]) == View::npos)
            continue;
        const View entry = text.substr(begin, i - begin);
        begin = i + 1;
        if (entry.empty())
            continue;
        if (!local && SameNoCase(entry, "<local>")) {
            local = true;
            continue;
        }
        entries.push_back(ToText(entry));
    }
    if (local || entries.empty())
        entries.push_back(Cy_XString("127.0.0.1"));
    return entries;
}

int Cy_ProxySettings::IsBypassed(const std::vector<Cy_XString>& bypass, const Cy_XString& host)
{
    for (auto entry = bypass.rbegin(); entry != bypass.rend(); ++entry) {
        if (AsView(*entry) == "*" || Cy_Url::CompareDomain(*entry, host, 1) >= 0)
            return 1;
    }
    return 0;
}

int Cy_ProxySettings::ParsePacAnswer(const Cy_XString& answer, Cy_XString& host, int& port)
{
    const View text = AsView(answer);
    host = Cy_XString();
    port = 0;
    if (text.empty() || SameNoCase(text, "direct"))
        return 0;

    // The scan begins one character past the first "PROXY", and the first
    // "DIRECT" met from there means a direct connection.
    const int first = answer.Findi("PROXY");
    size_t i = first >= 0 ? size_t(first) + 6 : 0;
    std::string name;
    while (i < text.size()) {
        if (StartsNoCase(text, i, "DIRECT")) {
            host = Cy_XString();
            port = 0;
            return 0;
        }
        if (StartsNoCase(text, i, "PROXY ")) {
            name.clear();
            port = 80;
            i += 6;
            continue;
        }
        const char c = text[i];
        if (c == ':') {
            View rest = text.substr(i + 1);
            const size_t semicolon = rest.find(';');
            rest = rest.substr(0, semicolon);
            const size_t digits = rest.find_first_not_of(" \t");
            rest = digits == View::npos ? View() : rest.substr(digits);
            rest = rest.substr(0, rest.find_last_not_of(" \t") + 1);
            port = ParsePort(rest);
            if (port == 0)
                port = 80;
            break;
        }
        if (c == ';')
            break;
        // Blanks separate words in an answer; none belongs in a host name.
        if (c != ' ' && c != '\t')
            name += c;
        ++i;
    }
    if (port == 0)
        port = 80;
    if (!IsCleanHost(name)) {
        port = 0;
        return 0;
    }
    host = ToText(name);
    return 1;
}

int Cy_ProxySettings::Refresh(const Environment& env)
{
    plat::CriticalSectionLock hold(m_lock);
    return RefreshLocked(env);
}

int Cy_ProxySettings::RefreshLocked(const Environment& env)
{
    m_serverList = Cy_XString();
    m_credentials.clear();
    m_bypassList.clear();
    m_script.clear();
    m_answers.clear();
    m_fixedProxy = 0;
    m_enabled = ReadEnvironment(env);
    if (m_enabled != 1)
        m_enabled = ReadSettingsFile(env);
    return m_enabled;
}

int Cy_ProxySettings::ReadEnvironment(const Environment& env)
{
    // HTTP_PROXY is left out on purpose: a CGI program finds a request's
    // "Proxy:" header there, and a client must not take it for its setting.
    struct Source {
        const char* scheme;
        const char* names[2];
    };
    static const Source sources[] = {
        {"http", {"http_proxy", nullptr}},
        {"https", {"https_proxy", "HTTPS_PROXY"}},
    };
    Cy_XString list;
    for (const Source& source : sources) {
        for (const char* name : source.names) {
            if (!name)
                continue;
            const Cy_XString value = env(name);
            const Cy_XString host = Cy_Url::ExtractDomain(value);
            if (host.IsEmpty())
                continue;
            Cy_XString entry(source.scheme);
            entry += "=";
            entry += host;
            entry += Cy_Url::ExtractPort(value);
            if (!list.IsEmpty())
                list += ";";
            list += entry;
            m_credentials.emplace_back(Cy_XString(source.scheme), UserInfo(AsView(value)));
            break;
        }
    }
    if (list.IsEmpty())
        return 0;
    m_serverList = list;
    m_fixedProxy = 1;

    Cy_XString noProxy = env("no_proxy");
    if (noProxy.IsEmpty())
        noProxy = env("NO_PROXY");
    // "corp" and ".corp" both mean the domain and every host under it.
    for (const Cy_XString& entry : SplitBypassList(noProxy)) {
        View name = AsView(entry);
        while (!name.empty() && name[0] == '.')
            name.remove_prefix(1);
        if (name.empty())
            continue;
        m_bypassList.push_back(ToText(name));
        if (name != "*" && name.find('*') == View::npos && Cy_Url::IsDomain(ToText(name)) == 0)
            m_bypassList.push_back(Cy_XString("*.") += ToText(name));
    }
    return 1;
}

int Cy_ProxySettings::UseServerList(const Cy_XString& list)
{
    // A list counts when it names a proxy for either scheme a request uses.
    Cy_XString host;
    int port = 0;
    if (!ParseServerList(list, Cy_XString("http"), host, port) &&
        !ParseServerList(list, Cy_XString("https"), host, port))
        return 0;
    m_serverList = list;
    m_fixedProxy = 1;
    return 1;
}

int Cy_ProxySettings::ReadSettingsFile(const Environment& env)
{
    std::string folder = Str(env("XDG_CONFIG_HOME"));
    if (folder.empty() || folder[0] != '/') {
        const std::string home = Str(env("HOME"));
        if (home.empty() || home[0] != '/')
            return 0;
        folder = home + "/.config";
    }
    std::string text;
    if (!lumproxy::ReadLocalFile(folder + "/lumetra/proxy.ini", text))
        return 0;
    const lumproxy::IniText settings(text);

    int result = 0;
    const std::string server = settings.Get("Proxy", "ProxyServer");
    if (settings.Get("Proxy", "ProxyEnable") == "1" && !server.empty())
        result = UseServerList(ToText(server));
    const std::string autoConfig = settings.Get("Proxy", "AutoConfigURL");
    if (result == 0 && !autoConfig.empty())
        result = UseAutoConfigUrl(autoConfig);
    if (result != 0)
        m_bypassList = SplitBypassList(ToText(settings.Get("Proxy", "ProxyOverride")));
    return result;
}

int Cy_ProxySettings::UseAutoConfigUrl(const std::string& url)
{
    std::string scriptUrl = url;
    const View withoutQuery = View(url).substr(0, url.find('?'));
    std::string text;
    std::string why;
    if (withoutQuery.size() >= 4 && SameNoCase(withoutQuery.substr(withoutQuery.size() - 4), ".ins")) {
        if (!lumproxy::FetchAutoConfig(url, text, why)) {
            Debug("auto-configuration file", url, why);
            return 0;
        }
        const lumproxy::IniText ins(text);
        if (ins.Get("URL", "AutoConfig") == "1") {
            scriptUrl = ins.Get("URL", "AutoConfigJSURL");
            if (scriptUrl.empty())
                scriptUrl = ins.Get("URL", "AutoConfigURL");
            if (scriptUrl.empty())
                return 0;
        } else {
            if (ins.Get("Proxy", "Proxy_Enable") != "1")
                return 0;
            std::string list = ins.Get("Proxy", "HTTP_Proxy_Server");
            if (ins.Get("Proxy", "Use_Same_Proxy") != "0" || list.empty())
                list = ins.Get("Proxy", "Proxy_Override");
            return list.empty() ? 0 : UseServerList(ToText(list));
        }
    }
    if (!lumproxy::FetchAutoConfig(scriptUrl, text, why)) {
        Debug("proxy script", scriptUrl, why);
        return 0;
    }
    if (text.size() > size_t(Cy_PacRunner::kMaxScript) || text.find_first_not_of(" \t\r\n") == std::string::npos)
        return 0;
    m_script = std::move(text);
    return 1;
}

Cy_ProxyAnswer Cy_ProxySettings::AskScript(const Cy_XString& host, const Cy_XString& url, const Cy_XString& scheme)
{
    // The script is asked about the request's origin only: one answer then
    // serves every path of a host, and paths and queries stay out of it.
    std::string origin = Str(scheme) + "://";
    const View whole = AsView(url);
    const size_t marker = whole.find("://");
    const size_t start = marker == View::npos ? 0 : marker + 3;
    View authority = whole.substr(start, whole.find_first_of("/?#", start) - start);
    const size_t at = authority.rfind('@');
    if (at != View::npos)
        authority.remove_prefix(at + 1);
    origin.append(authority.data(), authority.size());
    origin += '/';

    // The host is cut before a port, unless the ":" comes first or belongs
    // to a bracketed IPv6 address.
    View name = AsView(host);
    const size_t colon = name.find(name.rfind('[', 0) == 0 ? "]:" : ":");
    if (colon != View::npos && colon > 0)
        name = name.substr(0, name[colon] == ']' ? colon + 1 : colon);

    const std::string key = origin;
    const uint64_t now = plat::GetTickCount64();
    auto cached = m_answers.find(key);
    Cy_XString answer;
    if (cached != m_answers.end() && cached->second.expires > now) {
        answer = cached->second.answer;
    } else {
        if (Cy_PacRunner::Run(Cy_XString(m_script.data(), int(m_script.size())), ToText(origin), ToText(name),
                              answer) == 0) {
            char message[96];
            std::snprintf(message, sizeof message, "\n  ERROR: InternetGetProxyInfo failed with error number %u.\n",
                          unsigned(plat::GetLastError()));
            plat::OutputDebugStringA(message);
            answer = Cy_XString("DIRECT");
        }
        if (m_answers.size() >= kMaxCachedAnswers)
            m_answers.clear();
        m_answers[key] = CachedAnswer{answer, now + kAnswerLifetimeMs};
    }
    Cy_ProxyAnswer result;
    result.useProxy = ParsePacAnswer(answer, result.host, result.port);
    if (!result.useProxy)
        result = Cy_ProxyAnswer();
    return result;
}

Cy_ProxyAnswer Cy_ProxySettings::FindProxy(const Cy_XString& host, const Cy_XString& url, const Cy_XString& scheme)
{
    plat::CriticalSectionLock hold(m_lock);
    if (m_enabled == -1)
        RefreshLocked(RealEnvironment);
    m_result = Cy_ProxyAnswer();
    if (m_enabled != 1 || IsBypassed(m_bypassList, host))
        return m_result;
    if (m_fixedProxy == 0) {
        if (!m_script.empty())
            m_result = AskScript(host, url, scheme);
        return m_result;
    }
    Cy_ProxyAnswer answer;
    if (!ParseServerList(m_serverList, scheme, answer.host, answer.port))
        return m_result;
    answer.useProxy = 1;
    for (const auto& [proxyScheme, credentials] : m_credentials) {
        if (SameNoCase(AsView(proxyScheme), AsView(scheme)))
            answer.credentials = credentials;
    }
    m_result = answer;
    return m_result;
}

int Cy_ProxySettings::IsEnabled()
{
    plat::CriticalSectionLock hold(m_lock);
    return m_enabled;
}

Cy_XString Cy_ProxySettings::GetProxyHost()
{
    plat::CriticalSectionLock hold(m_lock);
    return m_result.host;
}

int Cy_ProxySettings::GetProxyPort()
{
    plat::CriticalSectionLock hold(m_lock);
    return m_result.port;
}

Cy_XString Cy_ProxySettings::GetProxyCredentials()
{
    plat::CriticalSectionLock hold(m_lock);
    return m_result.credentials;
}
