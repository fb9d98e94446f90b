// The NTLM message codec and its hashes: MD4, HMAC-MD5, the NTLMv2 key and
// responses, and the three messages of the handshake (negotiate, challenge,
// authenticate).
//
// Only NTLMv2 responses are ever made; the LM and NTLMv1 responses, whose
// hashes are weak enough to crack offline, are never computed. The
// authenticate message carries:
//
//   1. the LMv2 response, or 24 zero bytes when the challenge has a time
//      stamp (the server then relies on the NTLMv2 response alone);
//   2. the NTLMv2 response: NTProofStr followed by the client blob (time,
//      client nonce and the challenge's target information);
//   3. the random session key sealed with RC4 under the session base key,
//      when both sides agreed to exchange keys;
//   4. when the challenge has a time stamp, the message integrity code:
//      HMAC-MD5 under the exported session key (the random session key,
//      or the session base key without a key exchange) of the three
//      messages, this one with the code zeroed; the blob's target
//      information then says so in its MsvAvFlags pair.
//
// Everything random or time-dependent comes in through NtlmClientValues, so
// that a caller can replay a handshake byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace lumnet::ntlm {

using Bytes = std::vector<uint8_t>;

// Negotiate flags used by this client.
enum : uint32_t {
    kNegotiateUnicode = 0x00000001,
    kNegotiateOem = 0x00000002,
    kRequestTarget = 0x00000004,
    kNegotiateSign = 0x00000010,
    kNegotiateSeal = 0x00000020,
    kNegotiateNtlm = 0x00000200,
    kNegotiateAlwaysSign = 0x00008000,
    kTargetTypeDomain = 0x00010000,
    kTargetTypeServer = 0x00020000,
    kNegotiateExtendedSessionSecurity = 0x00080000,
    kNegotiateTargetInfo = 0x00800000,
    kNegotiateVersion = 0x02000000,
    kNegotiate128 = 0x20000000,
    kNegotiateKeyExchange = 0x40000000,
    kNegotiate56 = 0x80000000,
};

// What the negotiate message offers; the authenticate message keeps the
// part of it the server's challenge accepted.
constexpr uint32_t kClientFlags = kNegotiateUnicode | kNegotiateOem | kRequestTarget | kNegotiateSign |
                                  kNegotiateSeal | kNegotiateNtlm | kNegotiateAlwaysSign |
                                  kNegotiateExtendedSessionSecurity | kNegotiateVersion | kNegotiate128 |
                                  kNegotiateKeyExchange | kNegotiate56;

// The version field this client sends: no operating-system version, NTLM
// revision 15.
constexpr uint8_t kClientVersion[8] = {0, 0, 0, 0, 0, 0, 0, 0x0F};

// The longest message either side of this client handles.
constexpr uint32_t kMaxTokenSize = 2888;

void Md4(const uint8_t* data, size_t length, uint8_t digest[16]);
// False only when the crypto library fails.
bool HmacMd5(const uint8_t* key, size_t keyLength, const uint8_t* data, size_t length, uint8_t mac[16]);
void Rc4(const uint8_t* key, size_t keyLength, uint8_t* data, size_t length);

// Engine text as UTF-16LE bytes; upper-cased (simple Unicode case mapping)
// when upper is set.
Bytes ToUtf16Le(const char* text, int length, bool upper);

// MD4 of the UTF-16LE password.
void NtHash(const Bytes& passwordUtf16, uint8_t hash[16]);
// HMAC-MD5 under the NT hash of UTF-16LE(upper-cased user, then domain).
bool NtowfV2(const uint8_t ntHash[16], const Bytes& userUpperUtf16, const Bytes& domainUtf16, uint8_t key[16]);

// A challenge message as read from the server.
struct NtlmChallenge {
    uint32_t flags = 0;
    uint8_t serverChallenge[8] = {};
    Bytes targetName;
    Bytes targetInfo;  // the AV pairs, end marker included; empty when none
    bool hasTimestamp = false;
    uint64_t timestamp = 0;  // MsvAvTimestamp, when present
    Bytes message;           // the whole message as received
};

// Reads a challenge message. False when it is not one: too short, a wrong
// signature or type, a field outside the message, or target information
// whose pairs overrun it or lack the end marker.
bool ParseChallenge(const uint8_t* data, size_t length, NtlmChallenge& challenge);

// The negotiate message: kClientFlags, no domain or workstation, the version.
Bytes MakeNegotiate();

// What the client contributes to the authenticate message.
struct NtlmClientValues {
    Bytes user;         // UTF-16LE, as typed
    Bytes domain;       // UTF-16LE
    Bytes workstation;  // UTF-16LE
    uint8_t ntHash[16] = {};
    uint8_t clientChallenge[8] = {};
    uint8_t randomSessionKey[16] = {};
    uint64_t time = 0;  // 100 ns units since 1601, used unless the challenge has a time stamp
    uint8_t version[8] = {};
    Bytes negotiate;  // the negotiate message of this handshake, as sent
};

// The values an authenticate message was built from, for inspection.
struct NtlmKeys {
    uint8_t responseKey[16] = {};
    uint8_t ntProofStr[16] = {};
    uint8_t sessionBaseKey[16] = {};
    uint8_t exportedSessionKey[16] = {};
    bool hasMic = false;
    uint8_t mic[16] = {};  // at offset 72 of the message, when hasMic
};

// The authenticate message answering challenge. Empty when the challenge
// does not offer Unicode, the message would pass kMaxTokenSize, or the
// crypto library fails. A challenge with a time stamp is answered with a
// message integrity code, which needs client.negotiate.
Bytes MakeAuthenticate(const NtlmChallenge& challenge, const NtlmClientValues& client, NtlmKeys* keys = nullptr);

}  // namespace lumnet::ntlm
