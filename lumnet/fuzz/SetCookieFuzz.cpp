// Fuzzes the cookie store's reading of Set-Cookie values and its building of
// Cookie headers, hunting for crashes, reads past the input, undefined
// behaviour and leaks. The first byte picks the URL the values arrive for
// (plain or https, with and without user information and paths) and a
// clock; the rest is a list of values, each behind a length byte, stored in
// turn and also offered as a script cookie. It aborts when a law breaks:
//   - no Cookie header holds CR, LF or NUL, and a non-empty one ends in "; ";
//   - no script-visible value holds CR, LF or NUL;
//   - a Secure cookie never appears in a plain request's header.
#include "lumnet/Cy_CookieManager.h"

#include "Cy_Cookie_p.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

const char* const kUrls[] = {
    "http://h/a/x.jsp", "https://h/a/x.jsp", "http://h/", "https://h/a/b/", "http://u:p@h/a/y.jsp",
    "http://h/x.html",  "http://h:8/a:b/c",  "h/a",      "http://",        "https://[::1]/a/b",
};
constexpr int kUrlCount = int(sizeof kUrls / sizeof kUrls[0]);

bool HasBreak(const Cy_XString& text)
{
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text.GetString()[i];
        if (c == '\r' || c == '\n' || c == '\0')
            return true;
    }
    return false;
}

void CheckHeader(const Cy_XString& header)
{
    const int n = header.GetLength();
    if (HasBreak(header) || (n > 0 && (n < 2 || std::memcmp(header.GetString() + n - 2, "; ", 2) != 0)))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > (1 << 14))
        return 0;
    const int urlIndex = data[0] % kUrlCount;
    int64_t now = 1'900'000'000 + (data[0] >> 4) * 1000;
    ++data;
    --size;

    Cy_CookieManager store;
    store.SetClock([&now] { return now; });
    const Cy_XString url(kUrls[urlIndex]);
    while (size > 0) {
        const size_t length = data[0] < size - 1 ? data[0] : size - 1;
        // The value in a block of exactly its length, for the date reader
        // that works on raw bytes.
        std::unique_ptr<char[]> exact(new char[length ? length : 1]);
        std::memcpy(exact.get(), data + 1, length);
        int64_t seconds = 0;
        (void)lumnet::ParseCookieDate(exact.get(), int(length), seconds);

        const Cy_XString value(exact.get(), int(length));
        store.SaveCookie(url, value);
        store.AddCookie(url, value, value);
        store.SetCookie(url, value, value);
        now += 7;
        data += 1 + length;
        size -= 1 + length;
    }

    for (const char* other : kUrls) {
        const Cy_XString header = store.LoadCookie(other);
        CheckHeader(header);
        Cy_VariableArray list;
        store.GetCookie(other, list);
        for (int i = 0; i < list.GetSize(); ++i)
            if (HasBreak(list.GetAt(i)->name) || HasBreak(list.GetAt(i)->value.ToString()))
                std::abort();
    }
    // A host the values never reach: its Secure cookie must stay off plain
    // requests whatever the store holds besides.
    store.SaveCookie("https://s.test/a/x.jsp", "s=1; Secure; Path=/");
    if (!store.LoadCookie("http://s.test/a/x.jsp").IsEmpty())
        std::abort();
    return 0;
}
