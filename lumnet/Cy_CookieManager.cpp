// The cookie store: Set-Cookie values read into the host / directory /
// cookie tree of Cy_Cookie_p.h, and the Cookie header and script lists read
// back out of it.
//
// A Set-Cookie value is split at ";" (runs count as one) into fields, each
// split at its first "=" into a name and a value (unquoted once, then both
// trimmed). Fields named like attributes apply to every cookie of the value,
// wherever they stand; every other field with a name is a cookie. Path picks
// the directory the cookies are kept under and makes them match the
// directories below it too; without it they match only the directory of
// the page that set them.
#include "lumnet/Cy_CookieManager.h"

#include "Cy_Cookie_p.h"
#include "Cy_CookieUrl_p.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/text/Cy_TextEscape.h"

#include <cstring>
#include <ctime>
#include <vector>

// What the attributes of one Set-Cookie value ask for.
struct Cy_CookieAttributes {
    // Follows the last Path field of the value: an empty one clears this again, even after an
    // earlier Path with text.
    bool hasPath = false;
    Cy_XString path;
    bool secure = false;
    bool httpOnly = false;
    // Session cookies hold a value on the same scale as real expiry times, so one comparison with
    // the clock serves both kinds.
    int64_t expires = CY_COOKIE_SESSION;
};

namespace {

bool IsBlank(char c)
{
    // Line breaks count as blanks, so one at the end of a header value is trimmed away before
    // IsValidCookieText would refuse it as a control byte.
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The bytes from begin to end with the blanks at both ends left out.
Cy_XString TrimmedText(const char* begin, const char* end)
{
    while (begin < end && IsBlank(*begin))
        ++begin;
    while (end > begin && IsBlank(end[-1]))
        --end;
    return Cy_XString(begin, int(end - begin));
}

Cy_XString Trimmed(const Cy_XString& text)
{
    const char* s = text.GetString();
    return TrimmedText(s, s + text.GetLength());
}

bool SameBytes(const Cy_XString& a, const Cy_XString& b)
{
    // Case matters here. Hosts, stored directories and cookie names are looked up with this when
    // cookies are stored, so "id" and "ID" are two cookies.
    return a.GetLength() == b.GetLength() && std::memcmp(a.GetString(), b.GetString(), size_t(a.GetLength())) == 0;
}

bool SameNoCase(const Cy_XString& a, const Cy_XString& b)
{
    // Used where scripts name a cookie; there "id" also finds "ID".
    return lum::EqualNoCase(a.GetString(), size_t(a.GetLength()), b.GetString(), size_t(b.GetLength()));
}

// Byte order ignoring ASCII case; a text sorts after its own prefixes.
int CompareNoCase(const Cy_XString& a, const Cy_XString& b)
{
    const int n = a.GetLength() < b.GetLength() ? a.GetLength() : b.GetLength();
    for (int i = 0; i < n; ++i) {
        const unsigned char x = static_cast<unsigned char>(lum::AsciiLower(a.GetString()[i]));
        const unsigned char y = static_cast<unsigned char>(lum::AsciiLower(b.GetString()[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.GetLength() == b.GetLength() ? 0 : (a.GetLength() < b.GetLength() ? -1 : 1);
}

bool FitsCookie(const Cy_XString& name, const Cy_XString& value)
{
    // An empty value is accepted. The lengths are added in 64 bits so that two very long texts
    // cannot overflow the sum and slip under the limit.
    return lumnet::IsValidCookieText(name.GetString(), name.GetLength(), true) &&
           lumnet::IsValidCookieText(value.GetString(), value.GetLength(), false) &&
           int64_t(name.GetLength()) + value.GetLength() <= Cy_CookieManager::kMaxCookieBytes;
}

// Max-Age: an optional "-" and digits; the seconds, saturated.
bool ParseMaxAge(const Cy_XString& text, int64_t& seconds)
{
    const char* s = text.GetString();
    const int n = text.GetLength();
    int i = n > 0 && s[0] == '-' ? 1 : 0;
    // Refuses both an empty text and a lone "-". On every failure the output keeps its earlier
    // value, which SaveCookie relies on when a header has several Max-Age fields.
    if (i == n)
        return false;
    int64_t value = 0;
    for (; i < n; ++i) {
        if (s[i] < '0' || s[i] > '9')
            return false;
        // Once another digit could overflow, the value becomes INT64_MAX / 2. That is itself above
        // the threshold, so further digits leave it there, and negating it cannot overflow either.
        value = value > (INT64_MAX - 9) / 10 ? INT64_MAX / 2 : value * 10 + (s[i] - '0');
    }
    seconds = s[0] == '-' ? -value : value;
    return true;
}

// The directory a Path attribute names: an absolute path loses one trailing
// "/" (but "/" stays), a relative one is taken below the request directory.
Cy_XString DirectoryOfPath(const Cy_XString& requestDirectory, const Cy_XString& path)
{
    // The path must not be empty, because its first byte is read below. With the request directory
    // "/shop", "/a/" gives "/a" and "cart" gives "/shop/cart"; with an empty request directory
    // "cart" gives "/cart".
    Cy_XString directory = path;
    if (directory.GetLength() > 1 && directory.GetString()[directory.GetLength() - 1] == '/')
        directory = directory.Left(directory.GetLength() - 1);
    if (directory.GetString()[0] == '/')
        return directory;
    Cy_XString base = requestDirectory;
    if (base.GetLength() == 0 || base.GetString()[base.GetLength() - 1] != '/')
        base += "/";
    return base + directory;
}

// Where a cookie of a name sits under one directory, in either match mode.
struct ItemPlace {
    // A null entry means nothing was found. The place is borrowed from the tree and goes stale as
    // soon as items or directories are removed.
    Cy_CookiePath* entry = nullptr;
    int index = -1;
    Cy_CookieItem* item() const { return entry ? entry->GetItemAt(index) : nullptr; }
};

ItemPlace FindItem(Cy_Cookie* cookie, const Cy_XString& directory, const Cy_XString& name)
{
    // One path can have two entries, one per match mode, so the search goes on after an entry
    // without the name. The storing methods rely on this to keep a name at most once per directory
    // across both modes.
    for (int p = 0; p < cookie->GetPathCount(); ++p) {
        Cy_CookiePath* entry = cookie->GetPathAt(p);
        if (!SameBytes(entry->path, directory))
            continue;
        for (int i = 0; i < entry->GetItemCount(); ++i)
            if (SameBytes(entry->GetItemAt(i)->name, name))
                return {entry, i};
    }
    return {};
}

int CountItems(const Cy_Cookie* cookie)
{
    // Counts over all directories of the host. Callers run DropExpired first, so that dead cookies
    // do not use up the host's limit.
    int count = 0;
    for (int p = 0; p < cookie->GetPathCount(); ++p)
        count += cookie->GetPathAt(p)->GetItemCount();
    return count;
}

// Removes an item and, when that empties it, its directory entry.
void RemoveItem(Cy_Cookie* cookie, const ItemPlace& place)
{
    // The place must not be used after this call: its index no longer names the item, and its
    // entry may have left the tree.
    place.entry->items->RemoveAt(place.index);
    if (place.entry->GetItemCount() == 0) {
        const int at = cookie->paths->IndexOfObject(place.entry);
        if (at >= 0)
            cookie->paths->RemoveAt(at);
    }
}

// The directory entry of a path in one match mode (any mode when exact is
// negative), made with the mode asked for (1 for any) when there is none;
// null when memory runs out.
Cy_CookiePath* FindOrAddPath(Cy_Cookie* cookie, const Cy_XString& directory, int32_t exact)
{
    for (int p = 0; p < cookie->GetPathCount(); ++p) {
        Cy_CookiePath* entry = cookie->GetPathAt(p);
        if (SameBytes(entry->path, directory) && (exact < 0 || entry->exact == exact))
            return entry;
    }
    // The array is made on first use; until then the host simply has no directories.
    if (!cookie->paths && !(cookie->paths = new Cy_CookiePathArrayObject))
        return nullptr;
    // The local holder owns the new entry until the array takes it, so a failure on the way
    // releases it.
    Cy_ObjectPtrT<Cy_CookiePath> entry(new Cy_CookiePath);
    if (!entry || !(entry->items = new Cy_CookieItemArrayObject))
        return nullptr;
    // Path and mode are filled in before the entry is added, so the tree never holds a directory
    // without its key.
    entry->path = directory;
    entry->exact = exact < 0 ? 1 : exact;
    return cookie->paths->Add(Cy_ObjectPtr(entry.Get())) >= 0 ? entry.Get() : nullptr;
}

// Appends a new item; 0 when memory runs out.
int AppendItem(Cy_CookiePath* entry, const Cy_XString& name, const Cy_XString& value, bool secure, bool httpOnly,
               int64_t expires)
{
    Cy_ObjectPtrT<Cy_CookieItem> item(new Cy_CookieItem);
    if (!item)
        return 0;
    item->name = name;
    item->value = value;
    item->secure = secure;
    item->httpOnly = httpOnly;
    item->expires = expires;
    return entry->items->Add(Cy_ObjectPtr(item.Get())) >= 0 ? 1 : 0;
}

}  // namespace

Cy_CookieManager::Cy_CookieManager() = default;

Cy_CookieManager::~Cy_CookieManager()
{
    Cy_CriticalSectionLock lock(&m_lock);
    m_domains.Release();
}

void Cy_CookieManager::SetClock(std::function<int64_t()> now)
{
    Cy_CriticalSectionLock lock(&m_lock);
    m_clock = std::move(now);
}

int64_t Cy_CookieManager::Now()
{
    if (m_clock)
        return m_clock();
    // Starts at zero, so the answer is defined even if the system call fails. Fractions of a
    // second are dropped.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return int64_t(now.tv_sec);
}

Cy_Cookie* Cy_CookieManager::FindHost(const Cy_XString& host)
{
    // The pointer returned is borrowed from the tree and may be used only while the lock is held,
    // since Clear on another thread can release the tree.
    if (!m_domains)
        return nullptr;
    for (int i = 0; i < m_domains->GetCount(); ++i) {
        Cy_Cookie* cookie = m_domains->GetCookieAt(i);
        if (SameBytes(cookie->domain, host))
            return cookie;
    }
    return nullptr;
}

Cy_Cookie* Cy_CookieManager::FindOrAddHost(const Cy_XString& host)
{
    // A URL without a readable host gets no cookies: they would all share
    // one key.
    if (host.IsEmpty())
        return nullptr;
    if (Cy_Cookie* cookie = FindHost(host))
        return cookie;
    // Clear releases the whole array, so it may have to be made again here, not just for the first
    // cookie.
    if (!m_domains && !(m_domains = new Cy_CookieArrayObject))
        return nullptr;
    Cy_ObjectPtrT<Cy_Cookie> cookie(new Cy_Cookie);
    if (!cookie)
        return nullptr;
    cookie->domain = host;
    return m_domains->Add(Cy_ObjectPtr(cookie.Get())) >= 0 ? cookie.Get() : nullptr;
}

void Cy_CookieManager::DropExpired(Cy_Cookie* cookie)
{
    // The clock is read once, so all cookies of the host are judged at the same moment.
    const int64_t now = Now();
    // Both loops run backwards because removing an element shifts the ones after it, which have
    // already been visited.
    for (int p = cookie->GetPathCount() - 1; p >= 0; --p) {
        Cy_CookiePath* entry = cookie->GetPathAt(p);
        for (int i = entry->GetItemCount() - 1; i >= 0; --i)
            if (entry->GetItemAt(i)->expires <= now)
                entry->items->RemoveAt(i);
        // Only directories are removed. The host's own entry stays even when its last directory
        // goes, so FindHost still finds it.
        if (entry->GetItemCount() == 0)
            cookie->paths->RemoveAt(p);
    }
}

bool Cy_CookieManager::VisitCookies(const Cy_XString& url, bool scriptVisible,
                                    const std::function<bool(const Cy_CookieItem&)>& visit)
{
    // False comes only from this lookup. A host entry with nothing that matches, or a visitor that
    // stops early, still gives true.
    Cy_Cookie* cookie = FindHost(lumnet::CookieUrlHost(url));
    if (!cookie)
        return false;
    // Runs before the walk starts, since it removes entries the walk would be pointing at. For the
    // same reason a visitor must not change the tree.
    DropExpired(cookie);
    const Cy_XString directory = lumnet::CookieDirectory(url);
    const bool https = lumnet::CookieUrlIsHttps(url);
    for (int p = 0; p < cookie->GetPathCount(); ++p) {
        const Cy_CookiePath* entry = cookie->GetPathAt(p);
        if (!lumnet::CookieDirectoryMatches(entry->path, entry->exact, directory))
            continue;
        for (int i = 0; i < entry->GetItemCount(); ++i) {
            const Cy_CookieItem* item = entry->GetItemAt(i);
            // Secure cookies are held back from plain URLs, and HttpOnly ones only when the caller
            // asks on behalf of scripts.
            if ((item->secure && !https) || (scriptVisible && item->httpOnly))
                continue;
            if (!visit(*item))
                return true;
        }
    }
    return true;
}

Cy_XString Cy_CookieManager::LoadCookie(const Cy_XString& url)
{
    Cy_CriticalSectionLock lock(&m_lock);
    Cy_XString header;
    // Pointers into the tree are enough here: the lock is held throughout, and neither the walk
    // after its cleanup nor this visitor removes items.
    std::vector<const Cy_CookieItem*> sent;
    VisitCookies(url, false, [&](const Cy_CookieItem& item) {
        // When two matching directories hold the same name, the one that comes first in the store
        // is sent and the later one skipped. Names are compared by bytes, so "id" and "ID" both go
        // out.
        for (const Cy_CookieItem* earlier : sent)
            if (SameBytes(earlier->name, item.name))
                return true;
        sent.push_back(&item);
        header += item.name;
        header += "=";
        header += item.value;
        // The separator follows every pair, the last one included: a=1 and b=2 give "a=1; b=2; ".
        header += "; ";
        return true;
    });
    return header;
}

int32_t Cy_CookieManager::SaveCookie(const Cy_XString& url, const Cy_XString& setCookie)
{
    Cy_CriticalSectionLock lock(&m_lock);
    struct Pair {
        Cy_XString name;
        Cy_XString value;
    };
    // Cookies are collected first and stored after the whole value is read, because an attribute
    // may stand behind or in front of them. In "a=1; Path=/shop; b=2" both a and b go under
    // "/shop".
    std::vector<Pair> cookies;
    Cy_CookieAttributes attributes;
    bool haveMaxAge = false;
    int64_t maxAge = 0;

    const char* s = setCookie.GetString();
    const char* const end = s + setCookie.GetLength();
    for (;;) {
        const char* stop = s;
        while (stop < end && *stop != ';')
            ++stop;
        // Stops at the end of the field when there is no "=", which makes the whole field the name
        // and leaves the value empty. With several, the first one splits: "k=a=b" gives k the
        // value "a=b".
        const char* equals = s;
        while (equals < stop && *equals != '=')
            ++equals;
        const Cy_XString name = TrimmedText(s, equals);
        const Cy_XString value =
            Trimmed(CyUnQuoteStr(equals < stop ? Cy_XString(equals + 1, int(stop - equals - 1)) : Cy_XString()));
        // Domain, SameSite and Partitioned are recognised but have no branch below: they change
        // nothing, and being attributes they are not stored as cookies.
        if (lumnet::IsCookieAttributeName(name.GetString(), name.GetLength())) {
            if (name.CompareNoCase("path") == 0) {
                attributes.hasPath = value.GetLength() > 0;
                attributes.path = value;
            } else if (name.CompareNoCase("secure") == 0) {
                attributes.secure = true;
            } else if (name.CompareNoCase("httponly") == 0) {
                attributes.httpOnly = true;
            } else if (name.CompareNoCase("expires") == 0) {
                int64_t when = 0;
                // A date that cannot be read leaves the expiry as it was, either from an earlier
                // Expires or as a session cookie.
                if (lumnet::ParseCookieDate(value.GetString(), value.GetLength(), when))
                    attributes.expires = when;
            } else if (name.CompareNoCase("max-age") == 0) {
                // The parser is called first so that it runs for each Max-Age field. A bad one
                // neither clears the flag nor touches the seconds of an earlier good one.
                haveMaxAge = ParseMaxAge(value, maxAge) || haveMaxAge;
            }
        } else if (name.GetLength() > 0) {
            cookies.push_back({name, value});
        }
        // Tested before stepping past the ";", since at the end of the text there is none and the
        // pointer would run beyond it. A trailing ";" gives one more, empty field, which is
        // ignored.
        if (stop == end)
            break;
        s = stop + 1;
        while (s < end && *s == ';')
            ++s;
    }
    if (cookies.empty())
        return 0;

    const bool https = lumnet::CookieUrlIsHttps(url);
    // A Secure cookie from a plain response could be forged on the way.
    if (attributes.secure && !https)
        return 0;
    const Cy_XString host = lumnet::CookieUrlHost(url);
    const Cy_XString requestDirectory = lumnet::CookieDirectory(url);
    Cy_XString directory = requestDirectory;
    int32_t exact = 1;
    // A Path with forbidden bytes is treated as if it were absent: the cookies stay in the page's
    // own directory with exact matching.
    if (attributes.hasPath && lumnet::IsValidCookieText(attributes.path.GetString(), attributes.path.GetLength(), false)) {
        directory = DirectoryOfPath(requestDirectory, attributes.path);
        exact = 0;
    }
    const int64_t now = Now();
    // Max-Age wins over Expires in whichever order they came. Zero or less becomes INT64_MIN,
    // which is past for any clock; 60 at time 1000 gives 1060. The limit is tested by subtraction
    // because adding first could overflow, and with a clock at or below zero the sum cannot.
    if (haveMaxAge)
        attributes.expires = maxAge <= 0 ? INT64_MIN : (now > 0 && maxAge >= CY_COOKIE_SESSION - now ? CY_COOKIE_SESSION : now + maxAge);

    for (const Pair& pair : cookies) {
        // An unfit cookie is skipped alone and the rest of the header is still stored. A 0 from
        // StoreFromHeader ends the loop instead.
        if (!FitsCookie(pair.name, pair.value))
            continue;
        if (!StoreFromHeader(host, directory, exact, pair.name, pair.value, attributes, https))
            break;
    }
    return 0;
}

int Cy_CookieManager::StoreFromHeader(const Cy_XString& host, const Cy_XString& directory, int32_t exact,
                                      const Cy_XString& name, const Cy_XString& value,
                                      const Cy_CookieAttributes& attributes, bool https)
{
    const bool expired = attributes.expires <= Now();
    // A deletion only looks the host up, so an expired cookie for an unknown host does not leave
    // an empty entry behind.
    Cy_Cookie* cookie = expired ? FindHost(host) : FindOrAddHost(host);
    if (!cookie)
        return expired ? 1 : 0;
    // Must come before the search and the count: a Secure cookie that has already expired should
    // not block its replacement, nor fill a slot.
    DropExpired(cookie);
    // The search covers both match modes but just this directory, so a deletion has no effect on a
    // cookie of the same name kept under another path.
    const ItemPlace place = FindItem(cookie, directory, name);
    Cy_CookieItem* old = place.item();
    // A plain response may neither replace nor delete a Secure cookie.
    if (old && old->secure && !https)
        return 1;
    if (expired) {
        if (old)
            RemoveItem(cookie, place);
        return 1;
    }
    // With the match mode unchanged the item is updated in place and keeps its position, and so
    // its turn in the Cookie header.
    if (old && place.entry->exact == exact) {
        old->value = value;
        old->secure = attributes.secure;
        old->httpOnly = attributes.httpOnly;
        old->expires = attributes.expires;
        return 1;
    }
    // A change of match mode moves the cookie to another entry. As one goes and one comes, the
    // limit is not tested, and a host already holding 180 can still do this.
    if (old)
        RemoveItem(cookie, place);
    else if (CountItems(cookie) >= kMaxCookiesPerHost)
        return 1;
    // Looked up afresh because the removal above may have taken the old directory entry out of the
    // tree.
    Cy_CookiePath* entry = FindOrAddPath(cookie, directory, exact);
    return entry ? AppendItem(entry, name, value, attributes.secure, attributes.httpOnly, attributes.expires) : 0;
}

int32_t Cy_CookieManager::GetCookie(const Cy_XString& url, const Cy_XString& name, Cy_XString& value)
{
    Cy_CriticalSectionLock lock(&m_lock);
    int32_t found = 0;
    VisitCookies(url, true, [&](const Cy_CookieItem& item) {
        // The first match in stored order wins, and answering false ends the walk there. The
        // output is not written before a match, so a miss leaves it unchanged.
        if (!SameNoCase(item.name, name))
            return true;
        value = item.value;
        found = 1;
        return false;
    });
    return found;
}

int32_t Cy_CookieManager::GetCookie(const Cy_XString& url, Cy_VariableArray& list)
{
    Cy_CriticalSectionLock lock(&m_lock);
    // The result tells whether the store has an entry for the host, not whether the list received
    // anything.
    return VisitCookies(url, true, [&](const Cy_CookieItem& item) {
        (void)list.Set(item.name, Cy_Variant(item.value));
        return true;
    }) ? 1 : 0;
}

int32_t Cy_CookieManager::AddCookie(const Cy_XString& url, const Cy_XString& name, const Cy_XString& value)
{
    Cy_CriticalSectionLock lock(&m_lock);
    return AddCookieLocked(url, name, value);
}

int32_t Cy_CookieManager::AddCookie(const Cy_XString& url, const Cy_VariableArray& list)
{
    // Holding the lock across the loop keeps other threads from seeing the list half stored.
    Cy_CriticalSectionLock lock(&m_lock);
    int32_t stored = 0;
    for (int i = 0; i < list.GetSize(); ++i) {
        const Cy_Variable* variable = list.GetAt(i);
        // A refused value does not stop the rest. Empty and attribute names answer 1, so they are
        // counted although nothing is stored for them.
        if (variable && AddCookieLocked(url, variable->name, variable->value.ToString()) == 1)
            ++stored;
    }
    return stored;
}

int32_t Cy_CookieManager::AddCookieLocked(const Cy_XString& url, const Cy_XString& name, const Cy_XString& value)
{
    const Cy_XString cookieName = Trimmed(name);
    if (cookieName.GetLength() == 0 || lumnet::IsCookieAttributeName(cookieName.GetString(), cookieName.GetLength()))
        return 1;
    const Cy_XString cookieValue = Trimmed(CyUnQuoteStr(value));
    // Checked before the host is looked up, so a refused cookie does not create a host entry.
    if (!FitsCookie(cookieName, cookieValue))
        return 0;
    Cy_Cookie* cookie = FindOrAddHost(lumnet::CookieUrlHost(url));
    if (!cookie)
        return 0;
    DropExpired(cookie);
    const Cy_XString directory = lumnet::CookieDirectory(url);
    const ItemPlace place = FindItem(cookie, directory, cookieName);
    if (Cy_CookieItem* old = place.item()) {
        // Scripts cannot overwrite an HttpOnly cookie even over https, while a Secure one can be
        // changed from an https page.
        if (old->httpOnly || (old->secure && !lumnet::CookieUrlIsHttps(url)))
            return 0;
        // Just the value changes; expiry, flags and match mode stay as the response set them.
        old->value = cookieValue;
        return 1;
    }
    if (CountItems(cookie) >= kMaxCookiesPerHost)
        return 0;
    // Any mode will do: the cookie joins the directory's first entry, and if that one came from a
    // Path attribute it also goes to directories below. A new entry matches its own directory
    // exactly.
    Cy_CookiePath* entry = FindOrAddPath(cookie, directory, -1);
    return entry ? AppendItem(entry, cookieName, cookieValue, false, false, CY_COOKIE_SESSION) : 0;
}

int32_t Cy_CookieManager::SetCookie(const Cy_XString& url, const Cy_XString& name, const Cy_XString& value)
{
    Cy_CriticalSectionLock lock(&m_lock);
    Cy_Cookie* cookie = FindHost(lumnet::CookieUrlHost(url));
    if (!cookie)
        return 0;
    // Name and value are taken as given, without the trimming and unquoting AddCookieLocked does,
    // so blanks around a name keep it from matching.
    if (!FitsCookie(name, value))
        return 0;
    DropExpired(cookie);
    const Cy_XString directory = lumnet::CookieDirectory(url);
    const bool https = lumnet::CookieUrlIsHttps(url);
    for (int p = 0; p < cookie->GetPathCount(); ++p) {
        const Cy_CookiePath* entry = cookie->GetPathAt(p);
        // Ends the whole walk rather than skipping one directory. For "/shop" and the stored order
        // "/shop/cart", "/shop", "/a", "/z", the first two are changed, "/a" stops the loop, and
        // "/z" is not reached although it sorts later.
        if (CompareNoCase(entry->path, directory) < 0)
            break;
        for (int i = 0; i < entry->GetItemCount(); ++i) {
            Cy_CookieItem* item = entry->GetItemAt(i);
            // The same protection as in AddCookieLocked, but here several cookies may change, as
            // the name is matched in any case and in each directory walked.
            if (!item->httpOnly && !(item->secure && !https) && SameNoCase(item->name, name))
                item->value = value;
        }
    }
    // Also reached when no cookie matched, so 1 does not mean that a value changed.
    return 1;
}

void Cy_CookieManager::Clear()
{
    Cy_CriticalSectionLock lock(&m_lock);
    // Host entries go too, so SetCookie gives 0 for every host until something is stored again.
    // The clock set by SetClock is kept.
    m_domains.Release();
}
