// Cy_HttpAuthProxyNTLM: NTLMv2 authentication to a proxy.
//
// The handshake takes three legs on one kept-alive connection:
//
//   1. MakeAuthRequestHeader without a challenge: "NTLM <negotiate>";
//      credentialsAcquired and contextActive are set (IsHandshakePending).
//   2. SetResponseHeader with the proxy's "NTLM <challenge>" stores the
//      token under the parameter "String".
//   3. MakeAuthRequestHeader again: "NTLM <authenticate>", and both flags
//      fall back to 0, ready for a new handshake.
//
// Any failure gives an empty header and clears both flags.
//
// The identity comes only from the credentials: the user name may carry its
// domain as "DOMAIN\user", else the domain field is used, else none. The
// proxy's host name is never taken for the domain. Empty credentials are
// refused: nothing here logs on as the current user by itself.
#pragma once

#include "lumnet/Cy_HttpAuth.h"

#include <cstdint>
#include <memory>

namespace lumnet::ntlm {
struct NtlmSession;
}

class Cy_HttpAuthProxyNTLM : public Cy_HttpAuth {
    CY_DECLARE_TYPE()
public:
    Cy_HttpAuthProxyNTLM();
    ~Cy_HttpAuthProxyNTLM() override;

    // Keeps everything after the scheme word, blanks skipped, as the
    // parameter "String"; never fails.
    int32_t SetResponseHeader(const Cy_XString& host, const Cy_XString& value) override;
    // Also ends any handshake and forgets the domain.
    void Clear() override;
    // Also copies the domain of another NTLM authenticator.
    void Set(const Cy_HttpAuth& other) override;
    Cy_XString MakeAuthRequestHeader(const Cy_XString& unused1, const Cy_XString& unused2) override;
    int32_t IsHandshakePending() const override;

    int32_t credentialsAcquired = 0;
    int32_t contextActive = 0;
    uint32_t maxTokenSize = 0;
    // The domain for a user name given without one.
    Cy_XString domain;

private:
    bool AcquireCredentials();
    void ReleaseCredentials();

    std::unique_ptr<lumnet::ntlm::NtlmSession> m_session;
};
