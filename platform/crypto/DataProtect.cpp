// Sealing secrets with the account's own key (DataProtect.h), through
// libcrypto opened on demand.
#include "platform/crypto/DataProtect.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace {

// Seals and opens byte strings with AES-256-GCM under a key file that belongs to the account.
// Sealing reads the key, makes it if that fails and reads it again; opening only reads it. Both
// directions share one layout, magic, nonce, cipher text and tag, so a change to any size here
// makes existing blobs unreadable. Key bytes stay in stack buffers that are wiped as soon as the
// cipher or the file is done with them.
constexpr char kMagic[4] = {'L', 'P', 'D', '1'};
constexpr size_t kKeySize = 32;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

// An XDG_DATA_HOME that is unset, empty or relative falls through to HOME; an empty result means
// neither gives an absolute path, and callers must treat that as failure.
std::string DataFolder()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/')
        return data;
    const char* home = std::getenv("HOME");
    return home && home[0] == '/' ? std::string(home) + "/.local/share" : std::string();
}

std::string KeyFolder()
{
    const std::string data = DataFolder();
    return data.empty() ? std::string() : data + "/lumetra/keys";
}

bool FillRandom(unsigned char* out, size_t size)
{
    size_t done = 0;
    while (done < size) {
        // getrandom may return fewer bytes than asked or be interrupted, so the loop continues
        // from done; a zero result counts as failure and cannot spin.
        const ssize_t got = ::getrandom(out + done, size - done, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += size_t(got);
    }
    return true;
}

// A folder of this account that nobody else may enter; made when missing.
bool PrivateFolder(const std::string& folder)
{
    // An existing folder is accepted here and judged below. lstat does not follow a symbolic link,
    // so a link fails S_ISDIR; mode 0750 fails too, since 0750 & 077 is 050.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
           (info.st_mode & 077) == 0;
}

// Reads the key; false when it is missing or not to be trusted.
bool ReadKey(const std::string& path, unsigned char* key)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    // Checked on the open descriptor, not the path, so the file examined is the one read even if
    // the name is replaced meanwhile.
    bool good = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
                (info.st_mode & 077) == 0 && info.st_size == off_t(kKeySize);
    size_t done = 0;
    while (good && done < kKeySize) {
        const ssize_t got = ::read(fd, key + done, kKeySize - done);
        if (got < 0 && errno == EINTR)
            continue;
        // Zero means the file ended before 32 bytes; good turns false and ends the loop, and the
        // part already read is wiped below.
        good = got > 0;
        if (good)
            done += size_t(got);
    }
    ::close(fd);
    if (!good)
        OPENSSL_cleanse(key, kKeySize);
    return good;
}

// Makes the key once: written whole to a private temporary file, then
// linked to its name, so a second maker (or a reader) never meets half a
// key; whoever links first wins and the other reads that key.
bool MakeKey(const std::string& path)
{
    const std::string data = DataFolder();
    if (data.empty())
        return false;
    // mkdir makes one level at a time, so this parent has to exist before PrivateFolder makes the
    // keys folder in it.
    if (::mkdir((data + "/lumetra").c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    if (!PrivateFolder(KeyFolder()))
        return false;
    // Placed beside the final name because link works only within one file system; mkostemp
    // replaces the six X's in the string.
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);  // O_EXCL, mode 0600
    if (fd < 0)
        return false;
    unsigned char key[kKeySize];
    // The steps run in order and stop at the first failure; fsync comes before the link so that
    // the final name is not given to data still unwritten.
    bool good = ::fchmod(fd, 0600) == 0 && FillRandom(key, kKeySize) &&
                ::write(fd, key, kKeySize) == ssize_t(kKeySize) && ::fsync(fd) == 0;
    OPENSSL_cleanse(key, kKeySize);
    // close stands first so that it runs even when good is already false.
    good = ::close(fd) == 0 && good;
    // Unlike rename, link does not replace an existing file. EEXIST counts as success, so true
    // means that a file stands at path, not that it holds this call's key or that ReadKey will
    // accept it.
    if (good && ::link(temporary.c_str(), path.c_str()) != 0 && errno != EEXIST)
        good = false;
    ::unlink(temporary.c_str());
    return good;
}

// Owns the context for one operation and frees it on every return; a copy would free it twice. ctx
// is null when creation failed, so users test it first.
struct CipherContext {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
};

}  // namespace

std::string ProtectKeyPath()
{
    const std::string folder = KeyFolder();
    return folder.empty() ? std::string() : folder + "/protect.key";
}

bool ProtectData(std::string_view clear, std::string& blob)
{
    blob.clear();
    const std::string path = ProtectKeyPath();
    // The limit keeps the size within int, which EVP_EncryptUpdate takes.
    if (path.empty() || clear.size() > 0x7FFFFFF0u)
        return false;
    unsigned char key[kKeySize];
    if (!ReadKey(path, key) && !(MakeKey(path) && ReadKey(path, key)))
        return false;
    // Five clear bytes give 4 + 12 + 5 + 16 = 37: nonce at offset 4, cipher text at 16, tag at 21.
    std::string out(sizeof kMagic + kNonceSize + clear.size() + kTagSize, '\0');
    unsigned char* bytes = reinterpret_cast<unsigned char*>(out.data());
    std::memcpy(bytes, kMagic, sizeof kMagic);
    unsigned char* nonce = bytes + sizeof kMagic;
    unsigned char* sealed = nonce + kNonceSize;
    CipherContext cipher;
    int length = 0;
    int last = 0;
    // The cipher is chosen first, then the nonce length, and only then are key and nonce set. GCM
    // adds no padding, so the cipher text is as long as the clear text, and the tag can be fetched
    // only after the final call. A nonce must not repeat under one key, hence fresh random bytes
    // for each blob.
    bool good = cipher.ctx && FillRandom(nonce, kNonceSize) &&
                EVP_EncryptInit_ex(cipher.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
                EVP_CIPHER_CTX_ctrl(cipher.ctx, EVP_CTRL_GCM_SET_IVLEN, int(kNonceSize), nullptr) == 1 &&
                EVP_EncryptInit_ex(cipher.ctx, nullptr, nullptr, key, nonce) == 1 &&
                EVP_EncryptUpdate(cipher.ctx, sealed, &length, reinterpret_cast<const unsigned char*>(clear.data()),
                                  int(clear.size())) == 1 &&
                EVP_EncryptFinal_ex(cipher.ctx, sealed + length, &last) == 1 &&
                size_t(length + last) == clear.size() &&
                EVP_CIPHER_CTX_ctrl(cipher.ctx, EVP_CTRL_GCM_GET_TAG, int(kTagSize), sealed + clear.size()) == 1;
    OPENSSL_cleanse(key, kKeySize);
    if (good)
        blob = std::move(out);
    return good;
}

bool UnprotectData(std::string_view blob, std::string& clear)
{
    clear.clear();
    // The smallest blob is 32 bytes, an empty secret. This check keeps memcmp inside the blob and
    // the subtraction for sealedSize from wrapping.
    if (blob.size() < sizeof kMagic + kNonceSize + kTagSize || std::memcmp(blob.data(), kMagic, sizeof kMagic) != 0)
        return false;
    const std::string path = ProtectKeyPath();
    unsigned char key[kKeySize];
    if (path.empty() || !ReadKey(path, key))
        return false;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(blob.data());
    const unsigned char* nonce = bytes + sizeof kMagic;
    const unsigned char* sealed = nonce + kNonceSize;
    const size_t sealedSize = blob.size() - sizeof kMagic - kNonceSize - kTagSize;
    std::string out(sealedSize, '\0');
    unsigned char tag[kTagSize];
    std::memcpy(tag, sealed + sealedSize, kTagSize);
    CipherContext cipher;
    int length = 0;
    int last = 0;
    // EVP_DecryptUpdate writes clear text before anything is authenticated; the tag is compared in
    // EVP_DecryptFinal_ex, so it must be set before that call and out must not be used until it
    // returns 1.
    bool good = cipher.ctx && EVP_DecryptInit_ex(cipher.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
                EVP_CIPHER_CTX_ctrl(cipher.ctx, EVP_CTRL_GCM_SET_IVLEN, int(kNonceSize), nullptr) == 1 &&
                EVP_DecryptInit_ex(cipher.ctx, nullptr, nullptr, key, nonce) == 1 &&
                EVP_DecryptUpdate(cipher.ctx, reinterpret_cast<unsigned char*>(out.data()), &length, sealed,
                                  int(sealedSize)) == 1 &&
                EVP_CIPHER_CTX_ctrl(cipher.ctx, EVP_CTRL_GCM_SET_TAG, int(kTagSize), tag) == 1 &&
                EVP_DecryptFinal_ex(cipher.ctx, reinterpret_cast<unsigned char*>(out.data()) + length, &last) == 1;
    OPENSSL_cleanse(key, kKeySize);
    if (!good) {
        // These bytes may be decrypted but failed authentication, so they are wiped rather than
        // handed out.
        OPENSSL_cleanse(out.data(), out.size());
        return false;
    }
    clear = std::move(out);
    return true;
}

}  // namespace plat
