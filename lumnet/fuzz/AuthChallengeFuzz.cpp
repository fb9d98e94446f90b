// Fuzzes the reading of authentication challenges, hunting for crashes,
// reads past the input, undefined behaviour and leaks. The first byte picks
// the reader: a WWW-Authenticate or Proxy-Authenticate value for the Basic
// kinds, a Proxy-Authenticate value for NTLM, or the rest as a raw NTLM
// challenge message (in a block of exactly its length), which is also
// answered. It aborts when a law breaks:
//   - a challenge that parses names its authenticator "kind:host:realm";
//   - no header made holds CR, LF or NUL;
//   - an answer to a challenge is an authenticate message no longer than
//     the token limit, and the handshake is over after it.
#include "lumnet/Cy_HttpAuth.h"
#include "lumnet/Cy_HttpAuthProxyNTLM.h"

#include "Cy_Ntlm_p.h"

#include "lumbase/text/Cy_Buffer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using namespace lumnet::ntlm;

void CheckHeader(const Cy_XString& header)
{
    if (std::memchr(header.GetString(), '\r', size_t(header.GetLength())) ||
        std::memchr(header.GetString(), '\n', size_t(header.GetLength())) ||
        std::strlen(header.GetString()) != size_t(header.GetLength()))
        std::abort();
}

void CheckIdentity(const Cy_HttpAuth& auth)
{
    const Cy_XString expected = auth.kindName + ":" + auth.host + ":" + auth.GetParam("realm");
    if (auth.idString != expected)
        std::abort();
}

void FuzzBasic(Cy_HttpAuth& auth, const Cy_XString& value)
{
    const int32_t result = auth.SetResponseHeader("h:1", value);
    if (result != 0 && result != 1)
        std::abort();
    if (result == 1)
        CheckIdentity(auth);
    auth.user = value;
    auth.password = auth.GetParam("realm");
    CheckHeader(auth.MakeAuthRequestHeader("", ""));
}

void AnswerRaw(const uint8_t* data, size_t size)
{
    std::unique_ptr<uint8_t[]> exact(new uint8_t[size ? size : 1]);
    std::memcpy(exact.get(), data, size);
    NtlmChallenge challenge;
    if (!ParseChallenge(exact.get(), size, challenge))
        return;
    NtlmClientValues client;
    client.user = ToUtf16Le("User", -1, false);
    client.domain = ToUtf16Le("Domain", -1, false);
    client.negotiate = MakeNegotiate();
    const Bytes message = MakeAuthenticate(challenge, client);
    if (!message.empty() && (message.size() > kMaxTokenSize || message.size() < 64 || message[8] != 3))
        std::abort();

    // The same through the authenticator, after its negotiate.
    Cy_HttpAuthProxyNTLM auth;
    auth.user = "Domain\\User";
    CheckHeader(auth.MakeAuthRequestHeader("", ""));
    const Cy_Buffer token(exact.get(), int(size));
    auth.SetResponseHeader("p:8080", "NTLM " + token.EncodeBase64());
    CheckHeader(auth.MakeAuthRequestHeader("", ""));
    if (auth.IsHandshakePending())
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > (1 << 14))
        return 0;
    const int mode = data[0] % 4;
    ++data;
    --size;
    const Cy_XString value(reinterpret_cast<const char*>(data), int(size));
    switch (mode) {
    case 0: {
        Cy_HttpAuthBasic auth;
        FuzzBasic(auth, value);
        break;
    }
    case 1: {
        Cy_HttpAuthProxyBasic auth;
        FuzzBasic(auth, value);
        break;
    }
    case 2: {
        Cy_HttpAuthProxyNTLM auth;
        auth.user = "User";
        CheckHeader(auth.MakeAuthRequestHeader("", ""));
        if (auth.SetResponseHeader("p:8080", value) != 1)
            std::abort();
        CheckIdentity(auth);
        CheckHeader(auth.MakeAuthRequestHeader("", ""));
        break;
    }
    default:
        AnswerRaw(data, size);
        break;
    }
    return 0;
}
