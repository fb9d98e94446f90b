// NTLMv2 to a proxy over the message codec of Cy_Ntlm_p.h.
#include "lumnet/Cy_HttpAuthProxyNTLM.h"

#include "Cy_Ntlm_p.h"

#include "lumbase/text/Cy_Buffer.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <cstring>
#include <ctime>

CY_IMPLEMENT_TYPE(Cy_HttpAuthProxyNTLM, Cy_HttpAuth, "HttpAuthProxyNTLM")

namespace lumnet::ntlm {

// The credentials of one handshake, held from its first leg to its last.
struct NtlmSession {
    Bytes user;
    Bytes domain;
    uint8_t ntHash[16] = {};

    ~NtlmSession()
    {
        OPENSSL_cleanse(ntHash, sizeof ntHash);
        if (!user.empty())
            OPENSSL_cleanse(user.data(), user.size());
    }
};

}  // namespace lumnet::ntlm

namespace {

using namespace lumnet::ntlm;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsWordChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Now in 100 ns units since 1601, the clock of the NTLMv2 blob.
uint64_t FileTimeNow()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return (uint64_t(now.tv_sec) + 11644473600ull) * 10000000ull + uint64_t(now.tv_nsec) / 100;
}

Cy_XString HeaderOf(const Bytes& token)
{
    const Cy_Buffer buffer(token.data(), int(token.size()));
    Cy_XString header;
    header.Format("NTLM %s", buffer.EncodeBase64().GetString());
    return header;
}

}  // namespace

Cy_HttpAuthProxyNTLM::Cy_HttpAuthProxyNTLM()
    : Cy_HttpAuth("Proxy-Authenticate", "Proxy-Authorization", "ProxyNTLM", 407)
{
}

Cy_HttpAuthProxyNTLM::~Cy_HttpAuthProxyNTLM()
{
    Clear();
}

int32_t Cy_HttpAuthProxyNTLM::SetResponseHeader(const Cy_XString& newHost, const Cy_XString& value)
{
    const char* s = value.GetString();
    const int n = value.GetLength();
    int i = 0;
    while (i < n && IsBlank(s[i]))
        ++i;
    while (i < n && IsWordChar(s[i]))
        ++i;
    while (i < n && IsBlank(s[i]))
        ++i;
    params.Release();
    if (Cy_NamedStrArrayObject* array = params.Create())
        (void)array->Add("String", s + i, n - i);
    host = newHost;
    MakeIDString();
    return 1;
}

void Cy_HttpAuthProxyNTLM::Clear()
{
    Cy_HttpAuth::Clear();
    domain.Release();
    ReleaseCredentials();
    maxTokenSize = 0;
}

void Cy_HttpAuthProxyNTLM::Set(const Cy_HttpAuth& other)
{
    Cy_HttpAuth::Set(other);
    if (other.IsInstanceOf(_TypeCode()))
        domain = static_cast<const Cy_HttpAuthProxyNTLM&>(other).domain;
}

int32_t Cy_HttpAuthProxyNTLM::IsHandshakePending() const
{
    return credentialsAcquired && contextActive ? 1 : 0;
}

bool Cy_HttpAuthProxyNTLM::AcquireCredentials()
{
    // "DOMAIN\user" names its own domain; the first backslash splits.
    Cy_XString name = user;
    Cy_XString userDomain = domain;
    const int slash = user.Find('\\');
    if (slash >= 0) {
        userDomain = user.Left(slash);
        name = user.Mid(slash + 1);
    }
    if (name.IsEmpty())
        return false;
    auto session = std::make_unique<NtlmSession>();
    session->user = ToUtf16Le(name.GetString(), name.GetLength(), false);
    session->domain = ToUtf16Le(userDomain.GetString(), userDomain.GetLength(), false);
    Bytes secret = ToUtf16Le(password.GetString(), password.GetLength(), false);
    NtHash(secret, session->ntHash);
    if (!secret.empty())
        OPENSSL_cleanse(secret.data(), secret.size());
    m_session = std::move(session);
    maxTokenSize = kMaxTokenSize;
    credentialsAcquired = 1;
    return true;
}

void Cy_HttpAuthProxyNTLM::ReleaseCredentials()
{
    m_session.reset();
    credentialsAcquired = 0;
    contextActive = 0;
}

Cy_XString Cy_HttpAuthProxyNTLM::MakeAuthRequestHeader(const Cy_XString&, const Cy_XString&)
{
    if (!credentialsAcquired && !AcquireCredentials())
        return Cy_XString();

    const Cy_XString encoded = GetParam("String");
    if (params)
        params->Remove("String");
    Cy_Buffer input;
    input.DecodeBase64(encoded.GetString(), encoded.GetLength());

    if (input.IsEmpty()) {
        // No challenge: the first leg, or a proxy that dropped the
        // handshake and wants it started over.
        contextActive = 1;
        return HeaderOf(MakeNegotiate());
    }

    NtlmChallenge challenge;
    NtlmClientValues client;
    Bytes token;
    if (contextActive && uint32_t(input.GetLength()) <= maxTokenSize &&
        ParseChallenge(input.GetData(), size_t(input.GetLength()), challenge) &&
        RAND_bytes(client.clientChallenge, sizeof client.clientChallenge) == 1 &&
        RAND_bytes(client.randomSessionKey, sizeof client.randomSessionKey) == 1) {
        client.user = m_session->user;
        client.domain = m_session->domain;
        std::memcpy(client.ntHash, m_session->ntHash, 16);
        std::memcpy(client.version, kClientVersion, 8);
        client.time = FileTimeNow();
        client.negotiate = MakeNegotiate();
        token = MakeAuthenticate(challenge, client);
        OPENSSL_cleanse(client.ntHash, sizeof client.ntHash);
        OPENSSL_cleanse(client.randomSessionKey, sizeof client.randomSessionKey);
    }
    // The handshake ends here either way: the next call starts a new one.
    ReleaseCredentials();
    return token.empty() ? Cy_XString() : HeaderOf(token);
}
