// The update's signed list: Ed25519 verification and SHA-256 through
// libcrypto opened on demand.
#include "platform/crypto/UpdateManifest.h"

#include <openssl/evp.h>

#include <array>
#include <cctype>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace plat {

namespace {

// The engine's own update key; its private half signs the engine's
// published updates and never ships.
constexpr const char* kBuiltinPublicKey = "VtGREIw8rRK5zjvX8dgA6bbAwI7S543y/Ukuc4gRmxw=";

// Guards the string PublicKey returns. It is not recursive, so code holding it must not call
// GetPublicKey or SetPublicKey.
std::mutex g_keyLock;
// Hands out a reference to the shared string, so callers hold g_keyLock for as long as they use
// it.
std::string& PublicKey()
{
    static std::string key = kBuiltinPublicKey;
    return key;
}

// Returns a view into the same storage. The casts matter because isspace is undefined for negative
// char values.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Gives the digit's 6-bit value, such as 26 for 'a' and 52 for '0', or -1 for a character outside
// the alphabet.
int Base64Digit(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// Strict Base64 (padding optional, blanks around the text allowed): the
// bytes, or nothing for any other character.
std::optional<std::vector<unsigned char>> DecodeBase64(std::string_view text)
{
    text = Trim(text);
    // Only trailing padding is dropped; an '=' further in reaches Base64Digit and refuses the
    // text.
    while (!text.empty() && text.back() == '=')
        text.remove_suffix(1);
    std::vector<unsigned char> out;
    out.reserve(text.size() * 3 / 4);
    uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        const int value = Base64Digit(static_cast<unsigned char>(c));
        if (value < 0)
            return std::nullopt;
        bits = (bits << 6) | uint32_t(value);
        count += 6;
        // A byte is taken as soon as 8 bits are waiting. For "TW" the values 19 and 22 make 1238
        // with count 12; shifting right by 4 gives 77, 'M', and 4 bits remain for the next digit.
        if (count >= 8) {
            count -= 8;
            out.push_back(static_cast<unsigned char>((bits >> count) & 0xFF));
        }
    }
    // Bits left over are dropped: a 32-byte key takes 43 digits, 258 bits, which leaves 2.
    return out;
}

// Load and both lookups pass names through here, so stored and sought names agree.
std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool IsHexDigest(std::string_view text)
{
    if (text.size() != 64)
        return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// Writes the high half of each byte first, 0xA7 as "a7". Lower case is required, since the results
// are compared as text with digests Load has lowered.
std::string Hex(const unsigned char* digest, unsigned int length)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 15];
    }
    return hex;
}

bool Verify(const std::vector<unsigned char>& key, const std::vector<unsigned char>& signature,
            std::string_view message)
{
    // Ed25519 has fixed sizes, a 32-byte key and a 64-byte signature; other lengths are refused
    // before OpenSSL is called.
    if (key.size() != 32 || signature.size() != 64)
        return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key.data(), key.size()), &EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!pkey || !context)
        return false;
    // The digest type stays null because Ed25519 does its own hashing, and the message has to be
    // passed whole in one call.
    if (EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, pkey.get()) != 1)
        return false;
    // Compared with 1 because OpenSSL may report an error as a negative value, which would convert
    // to true.
    return EVP_DigestVerify(context.get(), signature.data(), signature.size(),
                            reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
}

}  // namespace

std::string UpdateManifest::GetPublicKey()
{
    std::lock_guard<std::mutex> lock(g_keyLock);
    // The copy is made while the lock is held, so a later SetPublicKey does not affect it.
    return PublicKey();
}

bool UpdateManifest::SetPublicKey(std::string_view base64)
{
    const std::string text(Trim(base64));
    if (!text.empty()) {
        // Checked before the lock is taken, so a refused key leaves the current one in place.
        const auto key = DecodeBase64(text);
        if (!key || key->size() != 32)
            return false;
    }
    std::lock_guard<std::mutex> lock(g_keyLock);
    PublicKey() = text.empty() ? kBuiltinPublicKey : text;
    return true;
}

bool UpdateManifest::Load(std::string_view list, std::string_view signatureBase64)
{
    // Cleared first, so a failed reload leaves nothing listed, not even the previous list.
    m_hashes.clear();
    m_loaded = false;
    if (list.size() > kMaxFileBytes || signatureBase64.size() > kMaxFileBytes)
        return false;
    const auto key = DecodeBase64(GetPublicKey());
    const auto signature = DecodeBase64(signatureBase64);
    // Verified over the untouched bytes before any parsing; the loop below consumes list, so this
    // cannot move after it.
    if (!key || !signature || !Verify(*key, *signature, list))
        return false;

    std::map<std::string, std::string> hashes;
    while (!list.empty()) {
        const size_t end = list.find('\n');
        // Without a final newline end is npos and substr takes the rest. Trim also removes the
        // '\r' of a CRLF ending.
        std::string_view line = Trim(list.substr(0, end));
        list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
        if (line.empty() || line.front() == '#')
            continue;
        size_t blank = 0;
        while (blank < line.size() && !std::isspace(static_cast<unsigned char>(line[blank])))
            ++blank;
        const std::string_view digest = line.substr(0, blank);
        // The name is everything after the digest, so it may contain blanks itself.
        const std::string_view name = Trim(line.substr(blank));
        // One malformed line refuses the whole list; entries collected so far are in the local map
        // and vanish with it.
        if (!IsHexDigest(digest) || name.empty())
            return false;
        // If a name occurs twice, the later line wins.
        hashes[Lower(name)] = Lower(digest);
    }
    m_hashes = std::move(hashes);
    m_loaded = true;
    return true;
}

bool UpdateManifest::IsListed(std::string_view name, const unsigned char* data, size_t length) const
{
    if (!m_loaded)
        return false;
    const auto found = m_hashes.find(Lower(name));
    if (found == m_hashes.end())
        return false;
    const std::string digest = Sha256Hex(data, length);
    // Sha256Hex returns an empty string on failure, which must not count as a match.
    return !digest.empty() && digest == found->second;
}

bool UpdateManifest::IsFileListed(std::string_view name, const std::string& path) const
{
    if (!m_loaded)
        return false;
    const auto found = m_hashes.find(Lower(name));
    if (found == m_hashes.end())
        return false;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
        return false;
    std::array<char, 65536> chunk;
    // The last read usually comes up short and sets the fail state, yet gcount still tells how
    // much to hash: 70000 bytes arrive as 65536 and then 4464.
    while (file) {
        file.read(chunk.data(), std::streamsize(chunk.size()));
        const std::streamsize got = file.gcount();
        if (got > 0 && EVP_DigestUpdate(context.get(), chunk.data(), size_t(got)) != 1)
            return false;
    }
    // The loop ends both at the end of the file and on a read error; bad singles out the error, so
    // a partly read file is not judged by its digest.
    if (file.bad())
        return false;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1)
        return false;
    return found->second == Hex(digest, length);
}

std::string UpdateManifest::Sha256Hex(const unsigned char* data, size_t length)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    static const unsigned char kNothing = 0;
    // Null data is replaced by a valid address for hashing nothing, so length must be 0 in that
    // case.
    if (EVP_Digest(data ? data : &kNothing, length, digest, &size, EVP_sha256(), nullptr) != 1)
        return {};
    return Hex(digest, size);
}

}  // namespace plat
