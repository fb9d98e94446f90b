// The credential exchange of the socket transport: the credential headers
// made before each send, and the answers to a 401 from a server and a 407
// from the proxy the request went through.
//
// Each authenticator counts its answers in its state:
//
//   new (0) --challenge--> first (1) --refused--> second (4) --refused-->
//   third (5) --refused--> given up (6)
//   any answer --a response other than the challenge--> accepted (2)
//   accepted --challenged--> accepted, sent again as it is (once per Open)
//   accepted --challenged again in the same Open--> first (1), so the
//     count starts anew
//
// Credentials are obtained (from the host's prompt) on the way into 1, 4
// and 5; a cancelled prompt gives up at once. The next header preparation
// reports a given-up server authenticator (Open gives -3) and puts it back
// to 1, so a later Open sends its credentials once more. Besides the
// states, one Open sends at most Cy_Http::kMaxAuthResends resends.
//
// Proxy credentials live in the process-wide proxy map, scoped by the
// proxy's "host:port" and named with it, so credentials given for one proxy
// are never sent to another.
//
// A server authenticator is one per identity (kind, host, realm): a
// challenge met under a new scope takes the one the map holds for its
// identity and names it for that scope as well.
//
// Authenticators are shared by the requests of every thread that uses
// their map: their states and credentials are read and changed only under
// the map's lock, which is not held while the host's prompt is open.
#include "lumnet/Cy_Http.h"

#include "lumnet/Cy_HttpAuth.h"
#include "lumnet/Cy_HttpAuthProxyNTLM.h"

#include "lumbase/core/Cy_CString.h"

namespace {

bool IsAnswering(int32_t state)
{
    return state == Cy_HttpAuth::kFirstAnswer || state == Cy_HttpAuth::kSecondAnswer ||
           state == Cy_HttpAuth::kThirdAnswer;
}

// Moves the attempt counter for one more challenge. 1 when credentials are
// to be obtained, 0 when the resend goes without asking, -1 when the state
// cannot answer. An accepted authenticator is sent again as it is once per
// Open (a proxy's first request never carries it); a second challenge in
// the same Open refuses it.
int AdvanceState(Cy_HttpAuth& auth, bool& acceptedResent)
{
    switch (auth.state) {
    case Cy_HttpAuth::kAccepted:
        if (!acceptedResent) {
            acceptedResent = true;
            return 0;
        }
        auth.state = Cy_HttpAuth::kFirstAnswer;
        return 1;
    case Cy_HttpAuth::kNew:
        auth.state = Cy_HttpAuth::kFirstAnswer;
        return 1;
    case Cy_HttpAuth::kFirstAnswer:
        auth.state = Cy_HttpAuth::kSecondAnswer;
        return 1;
    case Cy_HttpAuth::kSecondAnswer:
        auth.state = Cy_HttpAuth::kThirdAnswer;
        return 1;
    case Cy_HttpAuth::kThirdAnswer:
        auth.state = Cy_HttpAuth::kGivenUp;
        return 0;
    default:
        return -1;
    }
}

void StoreCredentials(Cy_HttpAuth& auth, const Cy_XString& user, const Cy_XString& password)
{
    if (!user.IsEmpty())
        auth.user = user;
    if (!password.IsEmpty())
        auth.password = password;
}

}  // namespace

int32_t Cy_Http::MakeHttpAuthHeader(const Cy_XString& url, const Cy_XString& method, const Cy_XString& path,
                                    Cy_ObjectPtrT<Cy_HttpAuth>& out)
{
    out.Release();
    if (!m_httpAuth)
        return 0;
    Cy_CriticalSectionLock hold(&m_httpAuth->Section());
    int32_t result = 0;
    for (const Cy_HttpAuthPtr& auth : m_httpAuth->FindByScope(Cy_HttpAuthMap::ScopeOf(url))) {
        const int32_t state = auth->state;
        if (state == Cy_HttpAuth::kInactive)
            continue;
        if (state == Cy_HttpAuth::kGivenUp && (result == 0 || result == -1)) {
            auth->state = Cy_HttpAuth::kFirstAnswer;
            result = -2;
            continue;
        }
        out = auth.Get();
        if (IsAnswering(state))
            result = -1;
        else if (state == Cy_HttpAuth::kAccepted)
            result = 1;
        else
            return -3;
        if (GetHeaderValue(auth->requestHeaderName).IsEmpty()) {
            // An accepted authenticator sends what it sent before.
            if (result != 1)
                auth->requestHeaderValue = auth->MakeAuthRequestHeader(method, path);
            AddHeader(auth->requestHeaderName, auth->requestHeaderValue, 0);
        }
        if (auth->IsHandshakePending())
            AddHeader("Connection", "Keep-Alive", 0);
    }
    return result;
}

int32_t Cy_Http::MakeProxyAuthHeader(const Cy_XString&, const Cy_XString& method, const Cy_XString& path,
                                     Cy_ObjectPtrT<Cy_HttpAuth>& out)
{
    out.Release();
    int32_t result = 0;
    const Cy_XString key = Cy_HttpAuthMap::ProxyKey(m_proxyHost, m_proxyPort);
    Cy_HttpAuthMap& proxyMap = Cy_HttpAuthMap::ProxyMap();
    Cy_CriticalSectionLock hold(&proxyMap.Section());
    for (const Cy_HttpAuthPtr& auth : proxyMap.FindByScope(key)) {
        const int32_t state = auth->state;
        if (state == Cy_HttpAuth::kNew) {
            result = -1;
            out = auth.Get();
            continue;
        }
        if (state == Cy_HttpAuth::kInactive)
            continue;
        if (IsAnswering(state)) {
            result = -1;
        } else if (state == Cy_HttpAuth::kAccepted) {
            result = 1;
        } else {
            out = auth.Get();
            return -3;
        }
        out = auth.Get();
        DelHeader(auth->requestHeaderName);
        auth->requestHeaderValue = auth->MakeAuthRequestHeader(method, path);
        if (!auth->requestHeaderValue.IsEmpty())
            AddHeader(auth->requestHeaderName, auth->requestHeaderValue, 0);
        else
            out.Release();
        if (auth->IsHandshakePending()) {
            AddHeader("Proxy-Connection", "Keep-Alive", 0);
            DelHeader("Connection");
            AddHeader("Connection", "Keep-Alive", 0);
        }
    }
    return result;
}

int32_t Cy_Http::AnswerServerChallenge(const Cy_XString& url, Cy_ObjectPtrT<Cy_HttpAuth>& held, bool& acceptedResent)
{
    const Cy_XString challenge = GetHeaderValue("WWW-Authenticate");
    Cy_HttpAuthPtr auth = held;
    // Without a credential map nothing can be kept: the 401 is the answer.
    if (!m_httpAuth)
        return auth ? -4 : 1;
    if (!auth) {
        if (cy_strnicmp(challenge.GetString(), "BASIC", 5) != 0)
            return -4;
        auth = new Cy_HttpAuthBasic;
        if (!auth || auth->SetResponseHeader(m_host, challenge) == 0)
            return -4;
    }
    Cy_XString realm;
    int ask = 0;
    {
        Cy_CriticalSectionLock hold(&m_httpAuth->Section());
        if (!held) {
            // The realm may be known from another scope of the host: that
            // authenticator answers here too, with its credentials and its
            // count, instead of a second one replacing it in the map. One
            // that stopped answering starts again, as a new one would.
            if (Cy_HttpAuthPtr known = m_httpAuth->Lookup(auth->idString)) {
                auth = known;
                if (auth->state == Cy_HttpAuth::kGivenUp || auth->state == Cy_HttpAuth::kInactive)
                    auth->state = Cy_HttpAuth::kNew;
            }
        }
        ask = AdvanceState(*auth, acceptedResent);
        realm = auth->GetParam("realm");
    }
    if (ask < 0)
        return -4;
    Cy_XString user;
    Cy_XString password;
    int32_t confirmed = 1;
    if (ask > 0 && authRequest) {
        Cy_XString site;
        site.Format("%s:%d", m_host.GetString(), m_port);
        confirmed = authRequest->Request(user, password, realm, site, 0);
    }
    Cy_CriticalSectionLock hold(&m_httpAuth->Section());
    if (confirmed <= 0)
        auth->state = Cy_HttpAuth::kGivenUp;
    else
        StoreCredentials(*auth, user, password);
    return m_httpAuth->Add(Cy_HttpAuthMap::ScopeOf(url), auth) == 0 ? -4 : 0;
}

int32_t Cy_Http::AnswerProxyChallenge(Cy_ObjectPtrT<Cy_HttpAuth>& held, bool& acceptedResent)
{
    const Cy_XString challenge = GetHeaderValue("Proxy-Authenticate");
    const Cy_XString key = Cy_HttpAuthMap::ProxyKey(m_proxyHost, m_proxyPort);
    Cy_HttpAuthMap& proxyMap = Cy_HttpAuthMap::ProxyMap();
    Cy_CriticalSectionLock hold(&proxyMap.Section());
    Cy_HttpAuthPtr auth = held;
    if (!auth) {
        const std::vector<Cy_HttpAuthPtr> known = proxyMap.FindByScope(key);
        if (!known.empty())
            auth = known.front();
    }
    if (!auth) {
        if (cy_strnicmp(challenge.GetString(), "BASIC", 5) == 0)
            auth = new Cy_HttpAuthProxyBasic;
        else if (cy_strnicmp(challenge.GetString(), "NTLM", 4) == 0)
            auth = new Cy_HttpAuthProxyNTLM;
        else
            return -4;
        if (!auth)
            return -4;
    }
    // NTLM needs the proxy's token of every challenge.
    if (auth->SetResponseHeader(key, challenge) == 0)
        return -4;
    held = auth.Get();
    // An NTLM challenge with a token goes on with the same credentials.
    if (auth->kindName == "ProxyNTLM" && !auth->GetParam("String").IsEmpty())
        return 0;

    const int ask = AdvanceState(*auth, acceptedResent);
    if (ask < 0) {
        auth->state = Cy_HttpAuth::kNew;
        return -4;
    }
    if (ask > 0) {
        Cy_XString user;
        Cy_XString password;
        if (auth->state == Cy_HttpAuth::kFirstAnswer && !m_proxyCredentials.IsEmpty()) {
            const int colon = m_proxyCredentials.Find(':');
            user = colon < 0 ? m_proxyCredentials : m_proxyCredentials.Left(colon);
            if (colon >= 0)
                password = m_proxyCredentials.Mid(colon + 1);
            StoreCredentials(*auth, user, password);
        } else if (authRequest) {
            const Cy_XString realm = auth->GetParam("realm");
            Cy_XString site;
            site.Format("%s:%d", m_proxyHost.GetString(), m_proxyPort);
            hold.Unlock();
            const int32_t confirmed = authRequest->Request(user, password, realm, site, 1);
            Cy_CriticalSectionLock again(&proxyMap.Section());
            if (confirmed <= 0)
                auth->state = Cy_HttpAuth::kGivenUp;
            else
                StoreCredentials(*auth, user, password);
            return proxyMap.Add(key, auth) == 0 ? -4 : 0;
        } else {
            auth->state = Cy_HttpAuth::kGivenUp;
        }
    }
    return proxyMap.Add(key, auth) == 0 ? -4 : 0;
}

int32_t Cy_Http::DrainChallengeBody(int32_t timeout)
{
    Cy_XString connection = GetHeaderValue("Proxy-Connection");
    if (connection.IsEmpty())
        connection = GetHeaderValue("Connection");
    // A server that closes (or was asked to) takes the resend on a new
    // connection.
    const bool closing = connection.IsEmpty() ? !m_keepAlive : connection.CompareNoCase("close") == 0;
    BeginBody();
    if (closing || m_bodyInvalid || (!m_chunked && (m_bodyRemaining < 0 || m_bodyRemaining > kMaxDrainBytes))) {
        CloseSocket();
        return 0;
    }
    m_contents.ClearContents();
    int32_t rc = 1;
    while (rc > 0) {
        rc = Read(timeout);
        if (m_contents.GetContentsLength() > kMaxDrainBytes) {
            CloseSocket();
            return 0;
        }
    }
    return rc < 0 ? -2 : 1;
}
