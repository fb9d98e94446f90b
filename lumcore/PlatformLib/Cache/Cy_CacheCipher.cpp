// The sealing of cache content and the user's key file.
#include "lumcore/PlatformLib/Cache/Cy_CacheCipher.h"

#include "lumbase/io/Cy_Folder.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "platform/thread/Thread.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sealing keeps an error queue per thread, freed only when the thread has
// gone; the engine's threads free it before they count as ended.
[[maybe_unused]] const bool g_cryptoFreedAtThreadEnd = plat::AddThreadEndRoutine(&OPENSSL_thread_stop);

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Null when the allocation fails, which Seal and Open test for. The owner frees the context on
// every return path.
CipherContext NewContext()
{
    return CipherContext(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
}

// Moves all length bytes through read or write, however the calls split
// them; false on an error or an early end.
template <class Data, class Call>
bool MoveAll(int fd, Data* data, size_t length, Call call)
{
    size_t done = 0;
    while (done < length) {
        // One call may move fewer bytes than asked. If 20 of 32 arrive, the next round asks for 12
        // at data + 20.
        const ssize_t n = call(fd, data + done, length - done);
        // A signal came before anything was moved, so the same request is repeated.
        if (n < 0 && errno == EINTR)
            continue;
        // Zero from read is the end of the file, which here means the file is too short.
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

bool ReadAll(int fd, uint8_t* data, size_t length)
{
    return MoveAll(fd, data, length, [](int f, uint8_t* p, size_t n) { return read(f, p, n); });
}

bool WriteAll(int fd, const uint8_t* data, size_t length)
{
    return MoveAll(fd, data, length, [](int f, const uint8_t* p, size_t n) { return write(f, p, n); });
}

// 1 read, 0 missing, -1 refused or unreadable.
int ReadKeyFile(const std::string& path, Cy_CacheCipher::Key& key)
{
    // O_NOFOLLOW makes the open fail on a symbolic link with an error other than ENOENT, so a link
    // counts as refused and not as missing.
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? 0 : -1;
    struct stat info {};
    uint8_t extra = 0;
    // The checks go through the open descriptor, so they describe the very file that is read even
    // if the path changes meanwhile. Mode 0600 & 077 is 0 and passes; 0640 & 077 is 040 and is
    // refused. The last read must find the end, in case the file grew after fstat. On -1 the key
    // may already hold bytes and must not be used.
    const bool good = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() &&
                      (info.st_mode & 077) == 0 && info.st_size == Cy_CacheCipher::kKeyBytes &&
                      ReadAll(fd, key.data(), key.size()) && read(fd, &extra, 1) == 0;
    close(fd);
    return good ? 1 : -1;
}

int32_t CreateKeyFile(const std::string& path)
{
    Cy_CacheCipher::Key fresh{};
    if (RAND_bytes(fresh.data(), int(fresh.size())) != 1)
        return -1;
    // The temporary file sits beside the final one because link cannot cross file systems.
    // mkostemp writes the real name over the X's in place.
    std::string temporary = path + ".XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);  // 0600
    if (fd < 0)
        return -1;
    // Synced before it is linked, so the final name does not appear ahead of the key's bytes on
    // disk.
    const bool written = WriteAll(fd, fresh.data(), fresh.size()) && fsync(fd) == 0;
    close(fd);
    OPENSSL_cleanse(fresh.data(), fresh.size());
    // link, unlike rename, never replaces a key another process put there
    // first: every process then reads that one.
    const int linked = written ? link(temporary.c_str(), path.c_str()) : -1;
    // Saved at once, because unlink may overwrite errno.
    const int linkError = errno;
    // Removes just the temporary name; a key that was linked lives on under its final one.
    unlink(temporary.c_str());
    // EEXIST means another process was first, which is a success here because the caller reads the
    // file again. It counts only when written is true, since otherwise link was not called and
    // errno is left over from something else.
    return linked == 0 || (written && linkError == EEXIST) ? 0 : -1;
}

}  // namespace

// The name is appended directly, so the folder has to come with its trailing slash.
std::string Cy_CacheCipher::UserKeyPath()
{
    const Cy_XString folder = Cy_SystemUtil::GetAppFolderPath();
    if (folder.IsEmpty())
        return std::string();
    return std::string(folder.GetString()) + "lumetra/cache.key";
}

int32_t Cy_CacheCipher::LoadOrCreateKey(const std::string& path, Key& key)
{
    if (path.empty())
        return -1;
    int read = ReadKeyFile(path, key);
    // Only a missing file leads to a new key. A refused one (-1) falls through to the failure
    // below and stays as it is.
    if (read == 0) {
        // A path such as "/cache.key" has its slash at 0 and no folder to make. The result of
        // MakeDir is not needed: without the folder, CreateKeyFile fails.
        const size_t slash = path.rfind('/');
        if (slash != std::string::npos && slash > 0)
            Cy_Dir::MakeDir(path.substr(0, slash).c_str());
        if (CreateKeyFile(path) != 0)
            return -1;
        // Read back instead of keeping the fresh key, so the loser of a race gets the winner's key
        // and the file passes the same checks as on later starts.
        read = ReadKeyFile(path, key);
    }
    return read == 1 ? 0 : -1;
}

int32_t Cy_CacheCipher::Seal(const Key& key, const Cy_XString& id, const uint8_t* plain, int32_t length,
                             Cy_Buffer& out)
{
    // Emptied first so that each failure below leaves out empty.
    out.Set(nullptr, 0);
    // The last test keeps length + kOverhead within int32_t: at most 2147483647 - 28 = 2147483619
    // bytes can be sealed.
    if (length < 0 || (length > 0 && !plain) || length > INT32_MAX - kOverhead)
        return -1;
    CipherContext context = NewContext();
    Cy_Buffer sealed;
    if (!context || !sealed.AllocDataBuffer(length + kOverhead))
        return -1;
    uint8_t* data = reinterpret_cast<uint8_t*>(sealed.GetSafeDataBuffer(-1, -1));
    // For 100 plain bytes the nonce takes bytes 0 to 11, the body 12 to 111 and the tag 112 to
    // 127, 128 in all.
    uint8_t* nonce = data;
    uint8_t* body = data + kNonceBytes;
    uint8_t* tag = body + length;
    int written = 0;
    int finalBytes = 0;
    // A fresh nonce for each blob is vital: GCM must not meet the same nonce twice under one key.
    // The update without an output buffer feeds the id as associated data and has to precede the
    // content. It also sets written to the id's length, which is why the final call uses offset 0
    // when there is no content. The tag exists only after that final call.
    if (RAND_bytes(nonce, kNonceBytes) != 1 ||
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) != 1 ||
        EVP_EncryptUpdate(context.get(), nullptr, &written, reinterpret_cast<const uint8_t*>(id.GetString()),
                          id.GetLength()) != 1 ||
        (length > 0 && EVP_EncryptUpdate(context.get(), body, &written, plain, length) != 1) ||
        EVP_EncryptFinal_ex(context.get(), body + (length > 0 ? written : 0), &finalBytes) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, tag) != 1)
        return -1;
    out = sealed;
    return 0;
}

int32_t Cy_CacheCipher::Open(const Key& key, const Cy_XString& id, const uint8_t* sealed, int32_t sealedLength,
                             int32_t plainLength, Cy_Buffer& out)
{
    out.Set(nullptr, 0);
    // sealedLength is known to be at least 28 before the subtraction. A 128-byte blob passes only
    // with plainLength 100.
    if (!sealed || plainLength < 0 || sealedLength < kOverhead || sealedLength - kOverhead != plainLength)
        return -1;
    CipherContext context = NewContext();
    Cy_Buffer plain;
    if (!context || (plainLength > 0 && !plain.AllocDataBuffer(plainLength)))
        return -1;
    uint8_t* data = plainLength > 0 ? reinterpret_cast<uint8_t*>(plain.GetSafeDataBuffer(-1, -1)) : nullptr;
    const uint8_t* nonce = sealed;
    const uint8_t* body = sealed + kNonceBytes;
    uint8_t tag[kTagBytes];
    // Copied because the control call below takes a pointer to changeable memory.
    std::memcpy(tag, body + plainLength, kTagBytes);
    int written = 0;
    uint8_t tail[16];
    int finalBytes = 0;
    // The steps mirror Seal. The tag must be set before the final call, which does the comparison:
    // a wrong key, id, nonce, body or tag fails there. GCM writes nothing into tail, which merely
    // gives the call a valid place.
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) != 1 ||
        EVP_DecryptUpdate(context.get(), nullptr, &written, reinterpret_cast<const uint8_t*>(id.GetString()),
                          id.GetLength()) != 1 ||
        (plainLength > 0 && EVP_DecryptUpdate(context.get(), data, &written, body, plainLength) != 1) ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, tag) != 1 ||
        EVP_DecryptFinal_ex(context.get(), tail, &finalBytes) != 1) {
        // The update has already written decrypted bytes before the tag was checked, so they are
        // wiped and never reach out.
        if (data)
            OPENSSL_cleanse(data, size_t(plainLength));
        return -1;
    }
    out = plain;
    return 0;
}
