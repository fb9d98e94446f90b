// Cy_ProxySettings: decides for each request whether it goes direct or
// through a proxy, and through which. The settings come from the proxy
// environment variables (http_proxy, https_proxy, no_proxy and their upper-case
// forms, except HTTP_PROXY) read once and kept; a fixed server list names a
// proxy per scheme, a bypass list names the hosts reached directly.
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

#include <functional>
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

    // Reads the settings again from env; the settings are otherwise read
    // once, on the first FindProxy. Returns the new enabled state.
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

    plat::CriticalSection m_lock;
    int m_enabled LUM_GUARDED_BY(m_lock) = -1;
    int m_fixedProxy LUM_GUARDED_BY(m_lock) = 0;
    Cy_XString m_serverList LUM_GUARDED_BY(m_lock);
    // The user-info of each scheme's proxy variable, sent as its credentials.
    std::vector<std::pair<Cy_XString, Cy_XString>> m_credentials LUM_GUARDED_BY(m_lock);
    std::vector<Cy_XString> m_bypassList LUM_GUARDED_BY(m_lock);
    Cy_ProxyAnswer m_result LUM_GUARDED_BY(m_lock);
};
