// Tests of NTLM: MD4 against its reference suite, the NTLMv2 key,
// responses and messages against the protocol's published example (user
// "User", domain "Domain", password "Password", a fixed server challenge,
// client nonce, time and session key), and the proxy authenticator's
// three-leg handshake with the identity it sends.
#include "lumnet/Cy_HttpAuthProxyNTLM.h"

#include "Cy_Ntlm_p.h"

#include "lumbase/text/Cy_Buffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using namespace lumnet::ntlm;

std::string Hex(const uint8_t* data, size_t length)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < length; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

std::string Hex(const Bytes& bytes)
{
    return Hex(bytes.data(), bytes.size());
}

Bytes FromHex(const char* text)
{
    Bytes out;
    int pending = -1;
    for (const char* p = text; *p; ++p) {
        int v;
        if (*p >= '0' && *p <= '9')
            v = *p - '0';
        else if (*p >= 'a' && *p <= 'f')
            v = *p - 'a' + 10;
        else
            continue;
        if (pending < 0) {
            pending = v;
        } else {
            out.push_back(uint8_t(pending << 4 | v));
            pending = -1;
        }
    }
    return out;
}

Bytes Utf16(const char* text)
{
    return ToUtf16Le(text, -1, false);
}

// The published example's challenge message: target "Server", target
// information NetBIOS domain "Domain" and computer "Server".
const char* const kChallenge =
    "4e544c4d53535000 02000000 0c000c0038000000 33828ae2 0123456789abcdef 0000000000000000"
    "2400240044000000 060070170000000f 530065007200760065007200"
    "02000c0044006f006d00610069006e00 01000c00530065007200760065007200 00000000";

const char* const kAuthenticate =
    "4e544c4d53535000 03000000 180018006c000000 5400540084000000 0c000c0048000000 0800080054000000"
    "100010005c000000 10001000d8000000 358288e2 0501280a0000000f"
    "44006f006d00610069006e00 5500730065007200 43004f004d0050005500540045005200"
    "86c35097ac9cec102554764a57cccc19 aaaaaaaaaaaaaaaa"
    "68cd0ab851e51c96aabc927bebef6a1c 0101000000000000 0000000000000000 aaaaaaaaaaaaaaaa 00000000"
    "02000c0044006f006d00610069006e00 01000c00530065007200760065007200 00000000 00000000"
    "c5dad2544fc9799094ce1ce90bc9d03e";

NtlmClientValues ExampleClient()
{
    NtlmClientValues client;
    client.user = Utf16("User");
    client.domain = Utf16("Domain");
    client.workstation = Utf16("COMPUTER");
    NtHash(Utf16("Password"), client.ntHash);
    std::memset(client.clientChallenge, 0xaa, 8);
    std::memset(client.randomSessionKey, 0x55, 16);
    client.time = 0;
    const Bytes version = FromHex("0501280a0000000f");
    std::memcpy(client.version, version.data(), 8);
    return client;
}

TEST(NtlmTest, Md4ReferenceSuite)
{
    static const struct {
        const char* input;
        const char* digest;
    } rows[] = {
        {"", "31d6cfe0d16ae931b73c59d7e0c089c0"},
        {"a", "bde52cb31de33e46245e05fbdbd6fb24"},
        {"abc", "a448017aaf21d8525fc10ae87aa6729d"},
        {"message digest", "d9130a8164549fe818874806e1c7014b"},
        {"abcdefghijklmnopqrstuvwxyz", "d79e1c308aa5bbcdeea8ed63df412da9"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "043f8582f241db351ce627e153e7f0e4"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "e33b4ddc9c38f2199c3e7b164fcc0536"},
    };
    for (const auto& row : rows) {
        uint8_t digest[16];
        Md4(reinterpret_cast<const uint8_t*>(row.input), std::strlen(row.input), digest);
        EXPECT_EQ(Hex(digest, 16), row.digest) << '"' << row.input << '"';
    }
}

TEST(NtlmTest, KeysAndResponsesOfThePublishedExample)
{
    const NtlmClientValues client = ExampleClient();
    EXPECT_EQ(Hex(client.ntHash, 16), "a4f49c406510bdcab6824ee7c30fd852");

    const Bytes challengeBytes = FromHex(kChallenge);
    NtlmChallenge challenge;
    ASSERT_TRUE(ParseChallenge(challengeBytes.data(), challengeBytes.size(), challenge));
    EXPECT_EQ(challenge.flags, 0xe28a8233u);
    EXPECT_EQ(Hex(challenge.serverChallenge, 8), "0123456789abcdef");
    EXPECT_EQ(challenge.targetName, Utf16("Server"));
    EXPECT_EQ(Hex(challenge.targetInfo),
              "02000c0044006f006d00610069006e0001000c00530065007200760065007200"
              "00000000");
    EXPECT_FALSE(challenge.hasTimestamp);

    NtlmKeys keys;
    const Bytes message = MakeAuthenticate(challenge, client, &keys);
    EXPECT_EQ(Hex(keys.responseKey, 16), "0c868a403bfd7a93a3001ef22ef02e3f");
    EXPECT_EQ(Hex(keys.ntProofStr, 16), "68cd0ab851e51c96aabc927bebef6a1c");
    EXPECT_EQ(Hex(keys.sessionBaseKey, 16), "8de40ccadbc14a82f15cb0ad0de95ca3");
    EXPECT_EQ(Hex(message), Hex(FromHex(kAuthenticate)));
}

TEST(NtlmTest, UserNamesAreUpperCasedBeyondAscii)
{
    // The key is made from the upper-cased name: "\xc3\xbc" (u-umlaut) must
    // become U+00DC, and "\xc3\x9f" (sharp s) has no one-unit capital.
    EXPECT_EQ(Hex(ToUtf16Le("j\xc3\xbcrg-\xc3\x9f", -1, true)), "4a00dc00520047002d00df00");
    EXPECT_EQ(Hex(ToUtf16Le("j\xc3\xbcrg", -1, false)), "6a00fc0072006700");
}

TEST(NtlmTest, NegotiateMessage)
{
    // Unicode, OEM, request target, sign, seal, NTLM, always sign, extended
    // session security, version, 128-bit, key exchange, 56-bit; no domain or
    // workstation; version 0.0.0 revision 15.
    EXPECT_EQ(Hex(MakeNegotiate()), "4e544c4d53535000"
                                    "01000000"
                                    "378208e2"
                                    "0000000000000000"
                                    "0000000000000000"
                                    "000000000000000f");
}

// The example's challenge with a time stamp, and more pairs, before the end
// of its target information.
Bytes StampedChallenge(const char* morePairs = "")
{
    Bytes bytes = FromHex(kChallenge);
    const Bytes pairs = FromHex((std::string("07000800 0102030405060708") + morePairs).c_str());
    bytes.insert(bytes.end() - 4, pairs.begin(), pairs.end());
    bytes[40] = bytes[42] = uint8_t(0x24 + pairs.size());
    return bytes;
}

// A field of an authenticate message.
Bytes Field(const Bytes& message, size_t at)
{
    const size_t length = message[at] | message[at + 1] << 8;
    const size_t offset = message[at + 4] | message[at + 5] << 8;
    return Bytes(message.begin() + long(offset), message.begin() + long(offset + length));
}

TEST(NtlmTest, TimeStampedChallengeDropsTheLmResponse)
{
    const Bytes bytes = StampedChallenge();
    NtlmChallenge challenge;
    ASSERT_TRUE(ParseChallenge(bytes.data(), bytes.size(), challenge));
    ASSERT_TRUE(challenge.hasTimestamp);
    EXPECT_EQ(challenge.timestamp, 0x0807060504030201u);

    NtlmClientValues client = ExampleClient();
    client.negotiate = MakeNegotiate();
    const Bytes message = MakeAuthenticate(challenge, client);
    ASSERT_GT(message.size(), 88u);
    EXPECT_EQ(Hex(Field(message, 12)), std::string(48, '0'));
    // The blob carries the server's time, not the client's.
    EXPECT_EQ(Hex(Field(message, 20).data() + 16 + 8, 8), "0102030405060708");
}

TEST(NtlmTest, TimeStampedChallengeGetsAnIntegrityCode)
{
    const Bytes bytes = StampedChallenge();
    NtlmChallenge challenge;
    ASSERT_TRUE(ParseChallenge(bytes.data(), bytes.size(), challenge));
    NtlmClientValues client = ExampleClient();
    client.negotiate = MakeNegotiate();
    NtlmKeys keys;
    const Bytes message = MakeAuthenticate(challenge, client, &keys);
    ASSERT_GT(message.size(), 88u);

    // The payload starts after version and code; the blob's target
    // information gains MsvAvFlags 2 before its end marker.
    EXPECT_EQ(Field(message, 28), Utf16("Domain"));
    EXPECT_EQ(message[32], 88);
    const Bytes nt = Field(message, 20);
    EXPECT_EQ(Hex(Bytes(nt.begin() + 44, nt.end())),
              "02000c0044006f006d00610069006e00" "01000c00530065007200760065007200" "070008000102030405060708"
              "0600040002000000" "00000000" "00000000");

    // With a key exchange the exported key is the random session key; the
    // code is its HMAC-MD5 of negotiate, challenge and this message with
    // the code zeroed.
    ASSERT_TRUE(keys.hasMic);
    EXPECT_EQ(Hex(keys.exportedSessionKey, 16), std::string(32, '5'));
    EXPECT_EQ(Hex(message.data() + 72, 16), Hex(keys.mic, 16));
    Bytes all = client.negotiate;
    all.insert(all.end(), bytes.begin(), bytes.end());
    all.insert(all.end(), message.begin(), message.end());
    std::fill(all.end() - long(message.size()) + 72, all.end() - long(message.size()) + 88, 0);
    uint8_t mic[16];
    ASSERT_TRUE(HmacMd5(client.randomSessionKey, 16, all.data(), all.size(), mic));
    EXPECT_EQ(Hex(mic, 16), Hex(keys.mic, 16));

    // Without a key exchange the session base key signs.
    NtlmChallenge noExchange = challenge;
    noExchange.flags &= ~kNegotiateKeyExchange;
    NtlmKeys plain;
    ASSERT_FALSE(MakeAuthenticate(noExchange, client, &plain).empty());
    EXPECT_EQ(Hex(plain.exportedSessionKey, 16), Hex(plain.sessionBaseKey, 16));

    // Flags the server already set keep their bits and gain the code's.
    const Bytes flagged = StampedChallenge("06000400 01000000");
    NtlmChallenge withFlags;
    ASSERT_TRUE(ParseChallenge(flagged.data(), flagged.size(), withFlags));
    const Bytes ntFlagged = Field(MakeAuthenticate(withFlags, client), 20);
    EXPECT_EQ(Hex(Bytes(ntFlagged.end() - 16, ntFlagged.end())), "0600040003000000" "00000000" "00000000");

    // The code cannot be made without the negotiate message.
    client.negotiate.clear();
    EXPECT_TRUE(MakeAuthenticate(challenge, client).empty());
}

TEST(NtlmTest, MalformedChallengesAreRefused)
{
    const Bytes good = FromHex(kChallenge);
    struct Row {
        const char* what;
        size_t at;  // byte changed, or the length kept when value < 0
        int value;
    };
    const Row rows[] = {
        {"cut short", 31, -1},
        {"signature", 0, 'X'},
        {"message type", 8, 3},
        {"target name past the end", 16, 0xf0},
        {"target information past the end", 40, 0x30},
        {"target information offset past the end", 45, 0x01},
        {"pair longer than the information", 0x44 + 2, 0x30},
        {"no end marker", 0, -2},
    };
    for (const Row& row : rows) {
        Bytes bytes = good;
        if (row.value == -1) {
            bytes.resize(row.at);
        } else if (row.value == -2) {
            // Shorten the information by its end marker.
            bytes.resize(bytes.size() - 4);
            bytes[40] = bytes[42] = 0x20;
        } else {
            bytes[row.at] = uint8_t(row.value);
        }
        NtlmChallenge challenge;
        EXPECT_FALSE(ParseChallenge(bytes.data(), bytes.size(), challenge)) << row.what;
    }
    // A challenge that does not offer Unicode gets no answer.
    NtlmChallenge oemOnly;
    ASSERT_TRUE(ParseChallenge(good.data(), good.size(), oemOnly));
    oemOnly.flags &= ~kNegotiateUnicode;
    EXPECT_TRUE(MakeAuthenticate(oemOnly, ExampleClient()).empty());
}

// --- the proxy authenticator -------------------------------------------------------------

Bytes DecodeHeader(const Cy_XString& header)
{
    EXPECT_EQ(header.Left(5), "NTLM ");
    Cy_Buffer buffer;
    buffer.DecodeBase64(header.GetString() + 5, header.GetLength() - 5);
    return Bytes(buffer.GetData(), buffer.GetData() + buffer.GetLength());
}

struct Identity {
    Bytes user;
    Bytes domain;
};

// Runs the three legs with the example's challenge; the identity the
// authenticate message names, checked against the password.
Identity Handshake(Cy_HttpAuthProxyNTLM& auth)
{
    const Cy_XString first = auth.MakeAuthRequestHeader("", "");
    EXPECT_EQ(DecodeHeader(first), MakeNegotiate());
    EXPECT_TRUE(auth.IsHandshakePending());

    const Cy_Buffer challenge(FromHex(kChallenge).data(), int(FromHex(kChallenge).size()));
    EXPECT_EQ(auth.SetResponseHeader("proxy:3128", "NTLM " + challenge.EncodeBase64()), 1);
    const Bytes message = DecodeHeader(auth.MakeAuthRequestHeader("", ""));
    EXPECT_FALSE(auth.IsHandshakePending());
    EXPECT_EQ(auth.credentialsAcquired, 0);
    if (message.size() < 72)
        return {};

    Identity identity{Field(message, 36), Field(message, 28)};
    // NTProofStr must be the HMAC of server challenge and blob under the key
    // of this identity and the password "Password".
    uint8_t hash[16], key[16], proof[16];
    NtHash(Utf16("Password"), hash);
    Bytes upper = identity.user;
    for (size_t i = 0; i < upper.size(); i += 2)
        if (upper[i] >= 'a' && upper[i] <= 'z' && upper[i + 1] == 0)
            upper[i] = uint8_t(upper[i] - 32);
    EXPECT_TRUE(NtowfV2(hash, upper, identity.domain, key));
    const Bytes nt = Field(message, 20);
    Bytes input = FromHex("0123456789abcdef");
    input.insert(input.end(), nt.begin() + 16, nt.end());
    EXPECT_TRUE(HmacMd5(key, 16, input.data(), input.size(), proof));
    EXPECT_EQ(Hex(proof, 16), Hex(nt.data(), 16));
    return identity;
}

TEST(HttpAuthProxyNtlmTest, ConstructedState)
{
    Cy_HttpAuthProxyNTLM auth;
    EXPECT_STREQ(auth.GetTypeName(), "HttpAuth");
    EXPECT_EQ(auth.kindName, "ProxyNTLM");
    EXPECT_EQ(auth.responseHeaderName, "Proxy-Authenticate");
    EXPECT_EQ(auth.requestHeaderName, "Proxy-Authorization");
    EXPECT_EQ(auth.statusCode, 407);
    EXPECT_EQ(auth.credentialsAcquired, 0);
    EXPECT_EQ(auth.contextActive, 0);
    EXPECT_EQ(auth.maxTokenSize, 0u);

    // The challenge token is kept whole; the identity has an empty realm.
    EXPECT_EQ(auth.SetResponseHeader("proxy:3128", "  NTLM  TlRMTVNT=,x y"), 1);
    EXPECT_EQ(auth.GetParam("String"), "TlRMTVNT=,x y");
    EXPECT_EQ(auth.idString, "ProxyNTLM:proxy:3128:");
}

TEST(HttpAuthProxyNtlmTest, DomainComesFromTheCredentialsNeverTheHost)
{
    struct Row {
        const char* user;
        const char* domain;
        const char* sentUser;
        const char* sentDomain;
    } rows[] = {
        {"Domain\\User", "", "User", "Domain"},
        {"User", "Domain", "User", "Domain"},
        {"Other\\User", "Domain", "User", "Other"},
        {"User", "", "User", ""},
    };
    for (const Row& row : rows) {
        Cy_HttpAuthProxyNTLM auth;
        auth.user = row.user;
        auth.domain = row.domain;
        auth.password = "Password";
        const Identity identity = Handshake(auth);
        EXPECT_EQ(identity.user, Utf16(row.sentUser)) << row.user;
        EXPECT_EQ(identity.domain, Utf16(row.sentDomain)) << row.user;
    }
}

TEST(HttpAuthProxyNtlmTest, StampedChallengeIsAnsweredWithACode)
{
    Cy_HttpAuthProxyNTLM auth;
    auth.user = "Domain\\User";
    auth.password = "Password";
    ASSERT_FALSE(auth.MakeAuthRequestHeader("", "").IsEmpty());
    const Bytes stamped = StampedChallenge();
    const Cy_Buffer challenge(stamped.data(), int(stamped.size()));
    ASSERT_EQ(auth.SetResponseHeader("proxy:3128", "NTLM " + challenge.EncodeBase64()), 1);
    const Bytes message = DecodeHeader(auth.MakeAuthRequestHeader("", ""));
    ASSERT_GT(message.size(), 88u);
    EXPECT_EQ(message[32], 88);  // the payload follows the code
    EXPECT_NE(Hex(message.data() + 72, 16), std::string(32, '0'));
}

TEST(HttpAuthProxyNtlmTest, EmptyCredentialsAreRefused)
{
    for (const char* name : {"", "Domain\\"}) {
        Cy_HttpAuthProxyNTLM auth;
        EXPECT_EQ(auth.SetResponseHeader("proxy:3128", "NTLM"), 1);
        auth.user = name;
        EXPECT_TRUE(auth.MakeAuthRequestHeader("", "").IsEmpty()) << name;
        EXPECT_EQ(auth.credentialsAcquired, 0);
        EXPECT_FALSE(auth.IsHandshakePending());
    }
}

TEST(HttpAuthProxyNtlmTest, FailuresEndTheHandshake)
{
    Cy_HttpAuthProxyNTLM auth;
    auth.user = "User";
    auth.password = "Password";
    // A challenge with no negotiate sent first.
    const Cy_Buffer challenge(FromHex(kChallenge).data(), int(FromHex(kChallenge).size()));
    auth.SetResponseHeader("p:1", "NTLM " + challenge.EncodeBase64());
    EXPECT_TRUE(auth.MakeAuthRequestHeader("", "").IsEmpty());
    EXPECT_EQ(auth.credentialsAcquired, 0);

    // A broken challenge after the negotiate.
    EXPECT_FALSE(auth.MakeAuthRequestHeader("", "").IsEmpty());
    auth.SetResponseHeader("p:1", "NTLM AAAA");
    EXPECT_TRUE(auth.MakeAuthRequestHeader("", "").IsEmpty());
    EXPECT_FALSE(auth.IsHandshakePending());

    // Clear also ends a handshake in progress.
    EXPECT_FALSE(auth.MakeAuthRequestHeader("", "").IsEmpty());
    EXPECT_TRUE(auth.IsHandshakePending());
    auth.Clear();
    EXPECT_FALSE(auth.IsHandshakePending());
    EXPECT_TRUE(auth.user.IsEmpty());
}

}  // namespace
