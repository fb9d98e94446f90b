// libcrypto loaded the first time it is called, not when a library that
// uses it is: the OpenSSL functions our libraries call, defined here as
// forwarders to libcrypto.so.3 opened by dlopen on the first call. A start
// that seals, hashes and verifies nothing then neither maps nor relocates
// it (a few megabytes, some thousands of relocations).
//
// Linked as a static library into each shared library that calls OpenSSL,
// its symbols hidden there (built with hidden visibility), so nothing
// outside that library binds to them and the real libcrypto's own stay
// untouched. Without libcrypto each call fails as OpenSSL reports a failure
// (0, or a null pointer); clearing memory still clears it, and the
// thread-end call has nothing to free.
#pragma GCC visibility push(hidden)
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#pragma GCC visibility pop

#include <dlfcn.h>
#include <string.h>

#include <atomic>

namespace lum_crypto_on_demand {

// Each function as OpenSSL declares it: its result, name, parameters,
// arguments and what it answers without libcrypto.
#define LUM_CRYPTO_CALLS(X)                                                                                       \
    X(EVP_CIPHER_CTX*, EVP_CIPHER_CTX_new, (void), (), nullptr)                                                  \
    X(int, EVP_CIPHER_CTX_ctrl, (EVP_CIPHER_CTX * ctx, int type, int arg, void* ptr), (ctx, type, arg, ptr), 0) \
    X(int, EVP_EncryptInit_ex,                                                                                   \
      (EVP_CIPHER_CTX * ctx, const EVP_CIPHER* cipher, ENGINE* impl, const unsigned char* key,                 \
       const unsigned char* iv),                                                                                 \
      (ctx, cipher, impl, key, iv), 0)                                                                           \
    X(int, EVP_EncryptUpdate, (EVP_CIPHER_CTX * ctx, unsigned char* out, int* outl, const unsigned char* in, int inl), \
      (ctx, out, outl, in, inl), 0)                                                                              \
    X(int, EVP_EncryptFinal_ex, (EVP_CIPHER_CTX * ctx, unsigned char* out, int* outl), (ctx, out, outl), 0)      \
    X(int, EVP_DecryptInit_ex,                                                                                   \
      (EVP_CIPHER_CTX * ctx, const EVP_CIPHER* cipher, ENGINE* impl, const unsigned char* key,                 \
       const unsigned char* iv),                                                                                 \
      (ctx, cipher, impl, key, iv), 0)                                                                           \
    X(int, EVP_DecryptUpdate, (EVP_CIPHER_CTX * ctx, unsigned char* out, int* outl, const unsigned char* in, int inl), \
      (ctx, out, outl, in, inl), 0)                                                                              \
    X(int, EVP_DecryptFinal_ex, (EVP_CIPHER_CTX * ctx, unsigned char* out, int* outl), (ctx, out, outl), 0)      \
    X(int, EVP_Digest,                                                                                           \
      (const void* data, size_t count, unsigned char* md, unsigned int* size, const EVP_MD* type, ENGINE* impl), \
      (data, count, md, size, type, impl), 0)                                                                    \
    X(int, EVP_DigestInit_ex, (EVP_MD_CTX * ctx, const EVP_MD* type, ENGINE* impl), (ctx, type, impl), 0)        \
    X(int, EVP_DigestUpdate, (EVP_MD_CTX * ctx, const void* d, size_t cnt), (ctx, d, cnt), 0)                   \
    X(int, EVP_DigestFinal_ex, (EVP_MD_CTX * ctx, unsigned char* md, unsigned int* s), (ctx, md, s), 0)          \
    X(int, EVP_DigestVerifyInit,                                                                                 \
      (EVP_MD_CTX * ctx, EVP_PKEY_CTX * *pctx, const EVP_MD* type, ENGINE* e, EVP_PKEY* pkey),                  \
      (ctx, pctx, type, e, pkey), 0)                                                                             \
    X(int, EVP_DigestVerify,                                                                                     \
      (EVP_MD_CTX * ctx, const unsigned char* sigret, size_t siglen, const unsigned char* tbs, size_t tbslen),  \
      (ctx, sigret, siglen, tbs, tbslen), 0)                                                                     \
    X(EVP_MD_CTX*, EVP_MD_CTX_new, (void), (), nullptr)                                                          \
    X(EVP_PKEY*, EVP_PKEY_new_raw_public_key, (int type, ENGINE* e, const unsigned char* pub, size_t len),      \
      (type, e, pub, len), nullptr)                                                                              \
    X(const EVP_CIPHER*, EVP_aes_256_gcm, (void), (), nullptr)                                                   \
    X(const EVP_MD*, EVP_md5, (void), (), nullptr)                                                               \
    X(const EVP_MD*, EVP_sha256, (void), (), nullptr)                                                            \
    X(unsigned char*, HMAC,                                                                                      \
      (const EVP_MD* evp_md, const void* key, int key_len, const unsigned char* data, size_t data_len,          \
       unsigned char* md, unsigned int* md_len),                                                                 \
      (evp_md, key, key_len, data, data_len, md, md_len), nullptr)                                               \
    X(int, RAND_bytes, (unsigned char* buf, int num), (buf, num), 0)

#define LUM_CRYPTO_VOID_CALLS(X)                                   \
    X(EVP_CIPHER_CTX_free, (EVP_CIPHER_CTX * ctx), (ctx))          \
    X(EVP_MD_CTX_free, (EVP_MD_CTX * ctx), (ctx))                  \
    X(EVP_PKEY_free, (EVP_PKEY * pkey), (pkey))

struct Library {
#define LUM_CRYPTO_POINTER(result, name, params, args, missing) result(*name) params = nullptr;
#define LUM_CRYPTO_VOID_POINTER(name, params, args) void(*name) params = nullptr;
    LUM_CRYPTO_CALLS(LUM_CRYPTO_POINTER)
    LUM_CRYPTO_VOID_CALLS(LUM_CRYPTO_VOID_POINTER)
    void (*OPENSSL_cleanse)(void*, size_t) = nullptr;
    void (*OPENSSL_thread_stop)(void) = nullptr;
};

// Set once the library has been looked for (whether or not it was found).
std::atomic<const Library*> g_opened{nullptr};

template <typename F>
void Bind(void* handle, const char* name, F& to)
{
    to = reinterpret_cast<F>(dlsym(handle, name));
}

// Opened once, on the first call from any thread, and kept for the
// process's life. A libcrypto that lacks one of the calls counts as absent.
const Library& Crypto()
{
    static const Library library = [] {
        Library found;
        void* handle = dlopen("libcrypto.so.3", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return found;
#define LUM_CRYPTO_BIND(result, name, params, args, missing) Bind(handle, #name, found.name);
#define LUM_CRYPTO_VOID_BIND(name, params, args) Bind(handle, #name, found.name);
        LUM_CRYPTO_CALLS(LUM_CRYPTO_BIND)
        LUM_CRYPTO_VOID_CALLS(LUM_CRYPTO_VOID_BIND)
        Bind(handle, "OPENSSL_cleanse", found.OPENSSL_cleanse);
        Bind(handle, "OPENSSL_thread_stop", found.OPENSSL_thread_stop);
        bool whole = found.OPENSSL_cleanse && found.OPENSSL_thread_stop;
#define LUM_CRYPTO_CHECK(result, name, params, args, missing) whole = whole && found.name;
#define LUM_CRYPTO_VOID_CHECK(name, params, args) whole = whole && found.name;
        LUM_CRYPTO_CALLS(LUM_CRYPTO_CHECK)
        LUM_CRYPTO_VOID_CALLS(LUM_CRYPTO_VOID_CHECK)
        return whole ? found : Library{};
    }();
    g_opened.store(&library, std::memory_order_release);
    return library;
}

}  // namespace lum_crypto_on_demand

#pragma GCC visibility push(hidden)
extern "C" {

#define LUM_CRYPTO_DEFINE(result, name, params, args, missing)          \
    result name params                                                  \
    {                                                                   \
        const auto call = lum_crypto_on_demand::Crypto().name;          \
        return call ? call args : missing;                              \
    }
#define LUM_CRYPTO_VOID_DEFINE(name, params, args)                      \
    void name params                                                    \
    {                                                                   \
        if (const auto call = lum_crypto_on_demand::Crypto().name)      \
            call args;                                                  \
    }
LUM_CRYPTO_CALLS(LUM_CRYPTO_DEFINE)
LUM_CRYPTO_VOID_CALLS(LUM_CRYPTO_VOID_DEFINE)

// Secrets are cleared whether or not libcrypto was ever needed; clearing
// does not open it.
void OPENSSL_cleanse(void* ptr, size_t len)
{
    const lum_crypto_on_demand::Library* opened = lum_crypto_on_demand::g_opened.load(std::memory_order_acquire);
    if (opened && opened->OPENSSL_cleanse)
        opened->OPENSSL_cleanse(ptr, len);
    else if (ptr && len)
        explicit_bzero(ptr, len);
}

// A thread's OpenSSL state exists only once libcrypto was opened.
void OPENSSL_thread_stop(void)
{
    const lum_crypto_on_demand::Library* opened = lum_crypto_on_demand::g_opened.load(std::memory_order_acquire);
    if (opened && opened->OPENSSL_thread_stop)
        opened->OPENSSL_thread_stop();
}

}  // extern "C"
#pragma GCC visibility pop
