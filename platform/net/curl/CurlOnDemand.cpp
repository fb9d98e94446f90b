// libcurl loaded the first time it is called, not when a library that uses
// it is: the curl functions our libraries call, defined here as forwarders
// to libcurl.so.4 opened by dlopen on the first call. A program that never
// transfers anything then maps none of libcurl's tree of libraries (TLS,
// HTTP/2, IDN, LDAP, Kerberos...) at its start.
//
// Linked as a static library into each shared library that calls curl, its
// symbols hidden there (built with hidden visibility), so nothing outside
// that library binds to them and the real libcurl's own stay untouched.
// Without libcurl each call fails as libcurl itself reports a failure:
// CURLE_FAILED_INIT, a null handle, CURLM_INTERNAL_ERROR, CURLUE_OUT_OF_MEMORY.
#define CURL_DISABLE_TYPECHECK
#pragma GCC visibility push(hidden)
#include <curl/curl.h>
#pragma GCC visibility pop

#include <dlfcn.h>

#include <cstdarg>

namespace lum_curl_on_demand {

// Each function as libcurl declares it: its result, name, parameters,
// arguments and what it answers without libcurl.
#define LUM_CURL_CALLS(X)                                                                                       \
    X(CURLcode, curl_global_init, (long flags), (flags), CURLE_FAILED_INIT)                                    \
    X(CURL*, curl_easy_init, (void), (), nullptr)                                                              \
    X(CURLcode, curl_easy_perform, (CURL * curl), (curl), CURLE_FAILED_INIT)                                   \
    X(CURLcode, curl_easy_pause, (CURL * curl, int bitmask), (curl, bitmask), CURLE_FAILED_INIT)               \
    X(const char*, curl_easy_strerror, (CURLcode code), (code), "libcurl could not be loaded")                 \
    X(struct curl_header*, curl_easy_nextheader,                                                               \
      (CURL * easy, unsigned int origin, int request, struct curl_header* prev), (easy, origin, request, prev), \
      nullptr)                                                                                                 \
    X(CURLM*, curl_multi_init, (void), (), nullptr)                                                            \
    X(CURLMcode, curl_multi_cleanup, (CURLM * multi), (multi), CURLM_INTERNAL_ERROR)                           \
    X(CURLMcode, curl_multi_add_handle, (CURLM * multi, CURL * easy), (multi, easy), CURLM_INTERNAL_ERROR)     \
    X(CURLMcode, curl_multi_remove_handle, (CURLM * multi, CURL * easy), (multi, easy), CURLM_INTERNAL_ERROR)  \
    X(CURLMcode, curl_multi_perform, (CURLM * multi, int* running), (multi, running), CURLM_INTERNAL_ERROR)    \
    X(CURLMcode, curl_multi_poll,                                                                              \
      (CURLM * multi, struct curl_waitfd extra_fds[], unsigned int extra_nfds, int timeout_ms, int* ret),      \
      (multi, extra_fds, extra_nfds, timeout_ms, ret), CURLM_INTERNAL_ERROR)                                   \
    X(CURLMsg*, curl_multi_info_read, (CURLM * multi, int* queued), (multi, queued), nullptr)                  \
    X(struct curl_slist*, curl_slist_append, (struct curl_slist * list, const char* text), (list, text),       \
      nullptr)                                                                                                 \
    X(CURLU*, curl_url, (void), (), nullptr)                                                                   \
    X(CURLUcode, curl_url_get, (CURLU * url, CURLUPart what, char** part, unsigned int flags),                 \
      (url, what, part, flags), CURLUE_OUT_OF_MEMORY)                                                          \
    X(CURLUcode, curl_url_set, (CURLU * url, CURLUPart what, const char* part, unsigned int flags),            \
      (url, what, part, flags), CURLUE_OUT_OF_MEMORY)                                                          \
    X(curl_version_info_data*, curl_version_info, (CURLversion age), (age), nullptr)

#define LUM_CURL_VOID_CALLS(X)                                     \
    X(curl_easy_cleanup, (CURL * curl), (curl))                    \
    X(curl_easy_reset, (CURL * curl), (curl))                      \
    X(curl_free, (void* p), (p))                                   \
    X(curl_slist_free_all, (struct curl_slist * list), (list))     \
    X(curl_url_cleanup, (CURLU * url), (url))

struct Library {
#define LUM_CURL_POINTER(result, name, params, args, missing) result(*name) params = nullptr;
#define LUM_CURL_VOID_POINTER(name, params, args) void(*name) params = nullptr;
    LUM_CURL_CALLS(LUM_CURL_POINTER)
    LUM_CURL_VOID_CALLS(LUM_CURL_VOID_POINTER)
    CURLcode (*curl_easy_setopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*curl_easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
};

template <typename F>
void Bind(void* handle, const char* name, F& to)
{
    to = reinterpret_cast<F>(dlsym(handle, name));
}

// Opened once, on the first call from any thread, and kept for the
// process's life. A libcurl that lacks one of the calls counts as absent.
const Library& Curl()
{
    static const Library library = [] {
        Library found;
        void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return found;
#define LUM_CURL_BIND(result, name, params, args, missing) Bind(handle, #name, found.name);
#define LUM_CURL_VOID_BIND(name, params, args) Bind(handle, #name, found.name);
        LUM_CURL_CALLS(LUM_CURL_BIND)
        LUM_CURL_VOID_CALLS(LUM_CURL_VOID_BIND)
        Bind(handle, "curl_easy_setopt", found.curl_easy_setopt);
        Bind(handle, "curl_easy_getinfo", found.curl_easy_getinfo);
        bool whole = found.curl_easy_setopt && found.curl_easy_getinfo;
#define LUM_CURL_CHECK(result, name, params, args, missing) whole = whole && found.name;
#define LUM_CURL_VOID_CHECK(name, params, args) whole = whole && found.name;
        LUM_CURL_CALLS(LUM_CURL_CHECK)
        LUM_CURL_VOID_CALLS(LUM_CURL_VOID_CHECK)
        return whole ? found : Library{};
    }();
    return library;
}

}  // namespace lum_curl_on_demand

#pragma GCC visibility push(hidden)
extern "C" {

#define LUM_CURL_DEFINE(result, name, params, args, missing)           \
    result name params                                                 \
    {                                                                  \
        const auto call = lum_curl_on_demand::Curl().name;             \
        return call ? call args : missing;                             \
    }
#define LUM_CURL_VOID_DEFINE(name, params, args)                       \
    void name params                                                   \
    {                                                                  \
        if (const auto call = lum_curl_on_demand::Curl().name)         \
            call args;                                                 \
    }
LUM_CURL_CALLS(LUM_CURL_DEFINE)
LUM_CURL_VOID_CALLS(LUM_CURL_VOID_DEFINE)

// libcurl's own signatures start the arguments after an enumeration, whose
// type is int-sized here and so not promoted.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wvarargs"
#endif

// An option's one argument is read as the type libcurl reads it by, which
// the option's number range tells.
CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...)
{
    const auto call = lum_curl_on_demand::Curl().curl_easy_setopt;
    if (!call)
        return CURLE_FAILED_INIT;
    va_list args;
    va_start(args, option);
    CURLcode code;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        code = call(curl, option, va_arg(args, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT)
        code = call(curl, option, va_arg(args, void*));
    else if (option < CURLOPTTYPE_OFF_T)
        code = call(curl, option, va_arg(args, void (*)()));
    else if (option < CURLOPTTYPE_BLOB)
        code = call(curl, option, va_arg(args, curl_off_t));
    else
        code = call(curl, option, va_arg(args, void*));
    va_end(args);
    return code;
}

// Every piece of information is answered through a pointer.
CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...)
{
    const auto call = lum_curl_on_demand::Curl().curl_easy_getinfo;
    if (!call)
        return CURLE_FAILED_INIT;
    va_list args;
    va_start(args, info);
    void* answer = va_arg(args, void*);
    va_end(args);
    return call(curl, info, answer);
}

#if defined(__clang__)
#pragma clang diagnostic pop
#endif

}  // extern "C"
#pragma GCC visibility pop
