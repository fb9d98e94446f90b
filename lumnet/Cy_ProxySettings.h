// Cy_ProxySettings: decides for each request whether it goes direct or
// through a proxy, and through which. The settings are read once (and again
// on Refresh), from the first of these sources that names a proxy:
//
//   1. the proxy environment variables http_proxy, https_proxy (or
//      HTTPS_PROXY) and no_proxy (or NO_PROXY); HTTP_PROXY is never read;
//   2. the user's settings file, $XDG_CONFIG_HOME/lumetra/proxy.ini
//      (~/.config/lumetra/proxy.ini without XDG_CONFIG_HOME):
//
//        [Proxy]
//        ProxyEnable=1                       ; 1: use ProxyServer
//        ProxyServer=http=p1:8080;https=p2   ; a server list (below)
//        ProxyOverride=<local>;*.corp        ; the bypass list (below)
//        AutoConfigURL=https://h/proxy.pac   ; used when no ProxyServer is
//                                            ; enabled; a proxy script, or an
//                                            ; ".ins" file naming one or a list
//
//      Keys are matched without regard to case; lines starting with ";" or
//      "#" are comments.
//
// An auto-configuration URL is used only when it is a local "file://" URL or
// an "https://" one; the ".ins" file may name a script URL under
// [URL] AutoConfig=1 (AutoConfigJSURL, else AutoConfigURL) or a server list
// under [Proxy] Proxy_Enable=1 (HTTP_Proxy_Server, or Proxy_Override when
// Use_Same_Proxy is not 0 or HTTP_Proxy_Server is empty). Proxy discovery on
// the network is not done. A script runs in the helper process (see
// Cy_PacRunner_p.h); its answers are kept per scheme, host and port for five
// minutes, and a script that fails answers "direct".
//
// The text parsers are static so the settings and a proxy script's answers
// can be checked without a process-wide object:
//
//   server list   "http=p1:8080;https=p2"   one "scheme=host[:port]" per entry,
//                                          or one bare "host[:port]" for any scheme
//   bypass list   "<local>;*.corp"          host patterns; "<local>" is 127.0.0.1
//   script answer "PROXY p:8080; DIRECT"    the first proxy named, or direct
//
// One object serves every request engine of the process. FindProxy takes the
// lock itself and returns its answer by value, so no caller reads a host and
// a port from two different answers.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "platform/sync/CriticalSection.h"
#include "platform/sync/ThreadSafety.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The proxy chosen for one request; useProxy 0 means connect directly.
struct Cy_ProxyAnswer {
    int useProxy = 0;
    Cy_XString host;
    int port = 0;
    Cy_XString credentials;
};

class Cy_ProxySettings {
public:
    // Reads one environment variable; an empty text when it is not set.
    using Environment = std::function<Cy_XString(const char* name)>;

    Cy_ProxySettings();
    virtual ~Cy_ProxySettings();
    Cy_ProxySettings(const Cy_ProxySettings&) = delete;
    Cy_ProxySettings& operator=(const Cy_ProxySettings&) = delete;

    // The process-wide settings, read from the real environment.
    static Cy_ProxySettings& Instance();

    void Lock() LUM_ACQUIRE(m_lock) { m_lock.Enter(); }
    void Unlock() LUM_RELEASE(m_lock) { m_lock.Leave(); }

    // Reads the settings again, the environment variables and the place of
    // the settings file from env; the settings are otherwise read once, on
    // the first FindProxy. Returns the new enabled state.
    int Refresh(const Environment& env);

    // The proxy for a request to host (without port) of the given scheme.
    // Also stores the answer for GetProxyHost and its siblings.
    Cy_ProxyAnswer FindProxy(const Cy_XString& host, const Cy_XString& url, const Cy_XString& scheme);

    // -1 before the first refresh; then 1 when a proxy source was found, else
    // 0, after which no request needs to ask again.
    int IsEnabled();

    Cy_XString GetProxyHost();
    int GetProxyPort();
    Cy_XString GetProxyCredentials();

    // Picks the entry of a server list for scheme. Gives 1 with host and port
    // set, or 0 when the list is invalid or names no proxy for scheme. A
    // server without port gets 80 for "http" and 443 for any other scheme.
    static int ParseServerList(const Cy_XString& list, const Cy_XString& scheme, Cy_XString& host, int& port);

    // Splits a bypass list at runs of ";", " ", ",", tab and line feed. The
    // first "<local>" becomes "127.0.0.1" at the end; an empty list holds
    // "127.0.0.1" alone.
    static std::vector<Cy_XString> SplitBypassList(const Cy_XString& list);

    // 1 when a bypass entry matches host: the entries are host patterns,
    // "*" matches any host.
    static int IsBypassed(const std::vector<Cy_XString>& bypass, const Cy_XString& host);

    // Reads a proxy script's answer. Gives 1 with host and port set, or 0 for
    // a direct connection. The scan starts after the first "PROXY", so
    // "DIRECT; PROXY p:1" names p:1; a missing or non-positive port is 80.
    static int ParsePacAnswer(const Cy_XString& answer, Cy_XString& host, int& port);

private:
    int RefreshLocked(const Environment& env) LUM_REQUIRES(m_lock);
    int ReadEnvironment(const Environment& env) LUM_REQUIRES(m_lock);
    int ReadSettingsFile(const Environment& env) LUM_REQUIRES(m_lock);
    int UseAutoConfigUrl(const std::string& url) LUM_REQUIRES(m_lock);
    int UseServerList(const Cy_XString& list) LUM_REQUIRES(m_lock);
    Cy_ProxyAnswer AskScript(const Cy_XString& host, const Cy_XString& url, const Cy_XString& scheme)
        LUM_REQUIRES(m_lock);

    struct CachedAnswer {
        Cy_XString answer;
        uint64_t expires = 0;
    };

    plat::CriticalSection m_lock;
    int m_enabled LUM_GUARDED_BY(m_lock) = -1;
    int m_fixedProxy LUM_GUARDED_BY(m_lock) = 0;
    Cy_XString m_serverList LUM_GUARDED_BY(m_lock);
    // The user-info of each scheme's proxy variable, sent as its credentials.
    std::vector<std::pair<Cy_XString, Cy_XString>> m_credentials LUM_GUARDED_BY(m_lock);
    std::vector<Cy_XString> m_bypassList LUM_GUARDED_BY(m_lock);
    // The proxy script, when the settings name one, and its recent answers
    // keyed by "scheme://host[:port]/".
    std::string m_script LUM_GUARDED_BY(m_lock);
    std::map<std::string, CachedAnswer> m_answers LUM_GUARDED_BY(m_lock);
    Cy_ProxyAnswer m_result LUM_GUARDED_BY(m_lock);
};
