// The NTLM message codec and hashes. MD4 and RC4 are written here because
// the crypto library keeps them only in a provider that is not loaded by
// default; HMAC-MD5 comes from the crypto library.
#include "Cy_Ntlm_p.h"

#include "lumbase/text/Cy_XString.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstring>
#include <locale.h>
#include <utility>
#include <wctype.h>

namespace lumnet::ntlm {

namespace {

constexpr uint8_t kSignature[8] = {'N', 'T', 'L', 'M', 'S', 'S', 'P', 0};

uint32_t Rotl(uint32_t x, int s)
{
    return (x << s) | (x >> (32 - s));
}

void Md4Block(uint32_t state[4], const uint8_t block[64])
{
    uint32_t x[16];
    for (int i = 0; i < 16; ++i)
        x[i] = uint32_t(block[4 * i]) | uint32_t(block[4 * i + 1]) << 8 | uint32_t(block[4 * i + 2]) << 16 |
               uint32_t(block[4 * i + 3]) << 24;
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    auto f = [](uint32_t x1, uint32_t y, uint32_t z) { return (x1 & y) | (~x1 & z); };
    auto g = [](uint32_t x1, uint32_t y, uint32_t z) { return (x1 & y) | (x1 & z) | (y & z); };
    auto h = [](uint32_t x1, uint32_t y, uint32_t z) { return x1 ^ y ^ z; };
    static const int kShift1[4] = {3, 7, 11, 19};
    static const int kShift2[4] = {3, 5, 9, 13};
    static const int kShift3[4] = {3, 9, 11, 15};
    static const int kOrder2[16] = {0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15};
    static const int kOrder3[16] = {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15};
    // Each round turns the four words in the order a, d, c, b.
    uint32_t* words[4] = {&a, &d, &c, &b};
    for (int i = 0; i < 16; ++i) {
        uint32_t& w = *words[i % 4];
        uint32_t& p = *words[(i + 3) % 4];
        uint32_t& q = *words[(i + 2) % 4];
        uint32_t& r = *words[(i + 1) % 4];
        // p, q, r are the other three words in the order b, c, d relative to w.
        w = Rotl(w + f(p, q, r) + x[i], kShift1[i % 4]);
    }
    for (int i = 0; i < 16; ++i) {
        uint32_t& w = *words[i % 4];
        uint32_t& p = *words[(i + 3) % 4];
        uint32_t& q = *words[(i + 2) % 4];
        uint32_t& r = *words[(i + 1) % 4];
        w = Rotl(w + g(p, q, r) + x[kOrder2[i]] + 0x5A827999u, kShift2[i % 4]);
    }
    for (int i = 0; i < 16; ++i) {
        uint32_t& w = *words[i % 4];
        uint32_t& p = *words[(i + 3) % 4];
        uint32_t& q = *words[(i + 2) % 4];
        uint32_t& r = *words[(i + 1) % 4];
        w = Rotl(w + h(p, q, r) + x[kOrder3[i]] + 0x6ED9EBA1u, kShift3[i % 4]);
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

void PutLe16(Bytes& out, size_t at, uint32_t value)
{
    out[at] = uint8_t(value);
    out[at + 1] = uint8_t(value >> 8);
}

void PutLe32(Bytes& out, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[at + i] = uint8_t(value >> (8 * i));
}

uint32_t GetLe16(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8;
}

uint32_t GetLe32(const uint8_t* p)
{
    return GetLe16(p) | GetLe16(p + 2) << 16;
}

// A length/offset field of a message; false when it reaches past length.
bool ReadField(const uint8_t* data, size_t length, size_t at, Bytes& out)
{
    const uint32_t size = GetLe16(data + at);
    const uint32_t offset = GetLe32(data + at + 4);
    if (uint64_t(offset) + size > length)
        return false;
    out.assign(data + offset, data + offset + size);
    return true;
}

// Checks the AV pairs and picks out the time stamp.
bool ReadTargetInfo(NtlmChallenge& challenge)
{
    const Bytes& info = challenge.targetInfo;
    size_t at = 0;
    while (at + 4 <= info.size()) {
        const uint32_t id = GetLe16(info.data() + at);
        const uint32_t size = GetLe16(info.data() + at + 2);
        at += 4;
        if (size > info.size() - at)
            return false;
        if (id == 0)
            return true;  // MsvAvEOL
        if (id == 7 && size == 8) {
            uint64_t stamp = 0;
            for (int i = 7; i >= 0; --i)
                stamp = stamp << 8 | info[at + i];
            challenge.hasTimestamp = true;
            challenge.timestamp = stamp;
        }
        at += size;
    }
    return false;
}

constexpr uint32_t kAvFlagsMic = 0x00000002;

// The challenge's target information as the client returns it in the
// blob: its MsvAvFlags pair (added before the end marker when missing)
// saying that the message carries an integrity code.
Bytes TargetInfoWithMicFlag(const Bytes& info)
{
    Bytes out;
    bool flagged = false;
    size_t at = 0;
    while (at + 4 <= info.size()) {
        const uint32_t id = GetLe16(info.data() + at);
        const uint32_t size = GetLe16(info.data() + at + 2);
        if (id == 0) {
            if (!flagged) {
                const uint8_t pair[8] = {6, 0, 4, 0, uint8_t(kAvFlagsMic), 0, 0, 0};
                out.insert(out.end(), pair, pair + 8);
            }
            out.insert(out.end(), info.begin() + long(at), info.begin() + long(at + 4 + size));
            break;
        }
        const size_t start = out.size();
        out.insert(out.end(), info.begin() + long(at), info.begin() + long(at + 4 + size));
        if (id == 6 && size == 4) {
            PutLe32(out, start + 4, GetLe32(out.data() + start + 4) | kAvFlagsMic);
            flagged = true;
        }
        at += 4 + size;
    }
    return out;
}

char16_t Upper(char16_t c)
{
    if (c < 0x80)
        return c >= 'a' && c <= 'z' ? char16_t(c - 32) : c;
    if (c >= 0xD800 && c <= 0xDFFF)
        return c;
    // Case mapping of the Unicode character data, read through a locale
    // object so that no thread's locale changes.
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0));
    if (!utf8)
        return c;
    const wint_t upper = towupper_l(wint_t(c), utf8);
    return upper <= 0xFFFF && !(upper >= 0xD800 && upper <= 0xDFFF) ? char16_t(upper) : c;
}

}  // namespace

void Md4(const uint8_t* data, size_t length, uint8_t digest[16])
{
    uint32_t state[4] = {0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u};
    size_t done = 0;
    for (; length - done >= 64; done += 64)
        Md4Block(state, data + done);
    uint8_t tail[128] = {};
    const size_t rest = length - done;
    if (rest)
        std::memcpy(tail, data + done, rest);
    tail[rest] = 0x80;
    const size_t tailLength = rest < 56 ? 64 : 128;
    const uint64_t bits = uint64_t(length) * 8;
    for (int i = 0; i < 8; ++i)
        tail[tailLength - 8 + i] = uint8_t(bits >> (8 * i));
    Md4Block(state, tail);
    if (tailLength == 128)
        Md4Block(state, tail + 64);
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 4; ++k)
            digest[4 * i + k] = uint8_t(state[i] >> (8 * k));
}

bool HmacMd5(const uint8_t* key, size_t keyLength, const uint8_t* data, size_t length, uint8_t mac[16])
{
    unsigned int macLength = 0;
    static const uint8_t kNothing = 0;
    return HMAC(EVP_md5(), key, int(keyLength), length ? data : &kNothing, length, mac, &macLength) != nullptr &&
           macLength == 16;
}

void Rc4(const uint8_t* key, size_t keyLength, uint8_t* data, size_t length)
{
    uint8_t s[256];
    for (int i = 0; i < 256; ++i)
        s[i] = uint8_t(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + s[i] + key[size_t(i) % keyLength]) & 0xFF;
        std::swap(s[i], s[j]);
    }
    for (size_t n = 0, i = 0, j = 0; n < length; ++n) {
        i = (i + 1) & 0xFF;
        j = (j + s[i]) & 0xFF;
        std::swap(s[i], s[j]);
        data[n] ^= s[(s[i] + s[j]) & 0xFF];
    }
}

Bytes ToUtf16Le(const char* text, int length, bool upper)
{
    Bytes out;
    const Cy_WString wide(text, length);
    const char16_t* units = wide.GetString();
    out.reserve(size_t(wide.GetLength()) * 2);
    for (int i = 0; i < wide.GetLength(); ++i) {
        const char16_t c = upper ? Upper(units[i]) : units[i];
        out.push_back(uint8_t(c));
        out.push_back(uint8_t(c >> 8));
    }
    return out;
}

void NtHash(const Bytes& passwordUtf16, uint8_t hash[16])
{
    Md4(passwordUtf16.data(), passwordUtf16.size(), hash);
}

bool NtowfV2(const uint8_t ntHash[16], const Bytes& userUpperUtf16, const Bytes& domainUtf16, uint8_t key[16])
{
    Bytes identity = userUpperUtf16;
    identity.insert(identity.end(), domainUtf16.begin(), domainUtf16.end());
    return HmacMd5(ntHash, 16, identity.data(), identity.size(), key);
}

bool ParseChallenge(const uint8_t* data, size_t length, NtlmChallenge& challenge)
{
    challenge = NtlmChallenge();
    if (!data || length < 32 || std::memcmp(data, kSignature, 8) != 0 || GetLe32(data + 8) != 2)
        return false;
    if (!ReadField(data, length, 12, challenge.targetName))
        return false;
    challenge.flags = GetLe32(data + 20);
    std::memcpy(challenge.serverChallenge, data + 24, 8);
    challenge.message.assign(data, data + length);
    // Old servers end the message before the target-information field.
    if ((challenge.flags & kNegotiateTargetInfo) && length >= 48) {
        if (!ReadField(data, length, 40, challenge.targetInfo))
            return false;
        if (!challenge.targetInfo.empty() && !ReadTargetInfo(challenge))
            return false;
    }
    return true;
}

Bytes MakeNegotiate()
{
    Bytes out(40, 0);
    std::memcpy(out.data(), kSignature, 8);
    PutLe32(out, 8, 1);
    PutLe32(out, 12, kClientFlags);
    // Domain and workstation stay empty: the identity goes only into the
    // authenticate message.
    std::memcpy(out.data() + 32, kClientVersion, 8);
    return out;
}

Bytes MakeAuthenticate(const NtlmChallenge& challenge, const NtlmClientValues& client, NtlmKeys* keys)
{
    if (!(challenge.flags & kNegotiateUnicode))
        return {};
    // Target information is the server's to offer: the blob carries it
    // whenever the challenge has it.
    uint32_t flags = challenge.flags & (kClientFlags | kNegotiateTargetInfo);
    flags &= ~kNegotiateOem;
    flags |= kRequestTarget;
    const bool keyExchange = flags & kNegotiateKeyExchange;
    const bool withVersion = flags & kNegotiateVersion;
    // A server that stamps its challenge checks the integrity code.
    const bool withMic = challenge.hasTimestamp;
    if (withMic && client.negotiate.empty())
        return {};

    NtlmKeys local;
    NtlmKeys& k = keys ? *keys : local;
    uint8_t idHash[16];
    std::memcpy(idHash, client.ntHash, 16);
    // The user name is upper-cased for the key only; the message carries it
    // as typed.
    Bytes upperUser;
    for (size_t i = 0; i + 1 < client.user.size(); i += 2) {
        const char16_t c = Upper(char16_t(client.user[i] | client.user[i + 1] << 8));
        upperUser.push_back(uint8_t(c));
        upperUser.push_back(uint8_t(c >> 8));
    }
    if (!NtowfV2(idHash, upperUser, client.domain, k.responseKey))
        return {};

    const uint64_t time = challenge.hasTimestamp ? challenge.timestamp : client.time;
    Bytes blob = {1, 1, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i)
        blob.push_back(uint8_t(time >> (8 * i)));
    blob.insert(blob.end(), client.clientChallenge, client.clientChallenge + 8);
    blob.insert(blob.end(), 4, 0);
    const Bytes targetInfo = withMic ? TargetInfoWithMicFlag(challenge.targetInfo) : challenge.targetInfo;
    blob.insert(blob.end(), targetInfo.begin(), targetInfo.end());
    blob.insert(blob.end(), 4, 0);

    Bytes proofInput(challenge.serverChallenge, challenge.serverChallenge + 8);
    proofInput.insert(proofInput.end(), blob.begin(), blob.end());
    if (!HmacMd5(k.responseKey, 16, proofInput.data(), proofInput.size(), k.ntProofStr) ||
        !HmacMd5(k.responseKey, 16, k.ntProofStr, 16, k.sessionBaseKey))
        return {};
    Bytes ntResponse(k.ntProofStr, k.ntProofStr + 16);
    ntResponse.insert(ntResponse.end(), blob.begin(), blob.end());

    Bytes lmResponse(24, 0);
    if (!challenge.hasTimestamp) {
        uint8_t lmInput[16];
        std::memcpy(lmInput, challenge.serverChallenge, 8);
        std::memcpy(lmInput + 8, client.clientChallenge, 8);
        if (!HmacMd5(k.responseKey, 16, lmInput, 16, lmResponse.data()))
            return {};
        std::memcpy(lmResponse.data() + 16, client.clientChallenge, 8);
    }

    Bytes sessionKey;
    std::memcpy(k.exportedSessionKey, k.sessionBaseKey, 16);
    if (keyExchange) {
        sessionKey.assign(client.randomSessionKey, client.randomSessionKey + 16);
        Rc4(k.sessionBaseKey, 16, sessionKey.data(), sessionKey.size());
        std::memcpy(k.exportedSessionKey, client.randomSessionKey, 16);
    }

    // The integrity code follows the version field, which is then always
    // there (zero when not negotiated).
    const size_t header = withMic ? 88 : withVersion ? 72 : 64;
    const Bytes* fields[6] = {&client.domain, &client.user, &client.workstation, &lmResponse, &ntResponse,
                              &sessionKey};
    // The header describes LM, NT, domain, user, workstation and session
    // key in that order; the payload holds them in the order of fields.
    static const size_t kDescriptorAt[6] = {28, 36, 44, 12, 20, 52};
    size_t total = header;
    for (const Bytes* field : fields) {
        if (field->size() > 0xFFFF)
            return {};
        total += field->size();
    }
    if (total > kMaxTokenSize)
        return {};

    Bytes out(header, 0);
    std::memcpy(out.data(), kSignature, 8);
    PutLe32(out, 8, 3);
    for (int i = 0; i < 6; ++i) {
        const size_t at = kDescriptorAt[i];
        PutLe16(out, at, uint32_t(fields[i]->size()));
        PutLe16(out, at + 2, uint32_t(fields[i]->size()));
        PutLe32(out, at + 4, uint32_t(out.size()));
        out.insert(out.end(), fields[i]->begin(), fields[i]->end());
    }
    PutLe32(out, 60, flags);
    if (withVersion)
        std::memcpy(out.data() + 64, client.version, 8);
    k.hasMic = withMic;
    if (withMic) {
        Bytes all = client.negotiate;
        all.insert(all.end(), challenge.message.begin(), challenge.message.end());
        all.insert(all.end(), out.begin(), out.end());
        if (!HmacMd5(k.exportedSessionKey, 16, all.data(), all.size(), k.mic))
            return {};
        std::memcpy(out.data() + 72, k.mic, 16);
    }
    return out;
}

}  // namespace lumnet::ntlm
