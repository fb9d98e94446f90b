// Lookups in the locale table, the per-thread emulation of the C run time's
// setlocale, and the conventions cache behind cy_localeconv.
//
// Each thread keeps, for each run-time category 1..5, the run-time locale name
// in force ("C" at thread start), a glibc locale object that mirrors the
// collate, ctype and time categories, and its cached lconv.  Nothing here
// touches the process-wide locale, so threads may switch while others format.

#include "lumbase/text/Cy_Locale.h"

#include "lumbase/core/Cy_CString.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>
#include <string_view>

namespace {

constexpr char NOT_AVAILABLE = 127;  // CHAR_MAX, the C lconv "not available"

// A locale outside the table formats with a plain decimal point and nothing else.
constexpr CY_LOCALE_CONV s_defaultConv = {
    ".", "", "", "", "", "", "", "", "", "",
    NOT_AVAILABLE, NOT_AVAILABLE, NOT_AVAILABLE, NOT_AVAILABLE,
    NOT_AVAILABLE, NOT_AVAILABLE, NOT_AVAILABLE, NOT_AVAILABLE};

constexpr const char* s_categoryNames[CY_LC_MAX + 1] = {
    "LC_ALL", "LC_COLLATE", "LC_CTYPE", "LC_MONETARY", "LC_NUMERIC", "LC_TIME"};

// Run-time names compare in ASCII case (the engine's cy_strnicmp), never by
// the thread's ctype locale, under which a Turkish 'i' and 'I' are no pair.
const CY_LOCALE_ENTRY* FindRuntimeName(std::string_view runtimeName)
{
    if (runtimeName.empty())
        return nullptr;
    char capital = lum::AsciiUpper(runtimeName[0]);
    if (capital < 'A' || capital > 'Z')
        return nullptr;
    const CY_LOCALE_REF_LIST& list = g_cyLocaleRuntimeIndex[capital - 'A'];
    for (uint32_t i = 0; i < list.count; ++i) {
        const char* candidate = list.rows[i]->runtimeName;
        const size_t length = std::strlen(candidate);
        if (length == runtimeName.size()
            && cy_strnicmp(candidate, runtimeName.data(), static_cast<int>(length)) == 0)
            return list.rows[i];
    }
    return nullptr;
}

std::string_view UpToFirstDot(const char* text)
{
    std::string_view view(text);
    return view.substr(0, view.find('.'));
}

// The run-time name a row is set under: its name plus ".<code page>" when the
// row has one.
std::string RuntimeSpelling(const CY_LOCALE_ENTRY& row)
{
    std::string name = row.runtimeName;
    if (row.codePage != 0) {
        name += '.';
        name += std::to_string(row.codePage);
    }
    return name;
}

// The user's default for one category, as the run time derives it: the POSIX
// locale the environment names (LC_ALL, the category's variable, LANG; first
// non-empty wins) in its run-time spelling, or "C" when that is not in the table.
std::string UserDefaultLocale(int category)
{
    const char* value = nullptr;
    for (const char* variable : {"LC_ALL", s_categoryNames[category], "LANG"}) {
        value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
            break;
        value = nullptr;
    }
    if (value == nullptr)
        return "C";
    std::string posix(value, std::strcspn(value, ".@"));
    const CY_LOCALE_ENTRY* row = CyLocaleFind(posix.c_str());
    return row != nullptr ? RuntimeSpelling(*row) : std::string("C");
}

// Resolves a name the run time accepts into the spelling it reports; false
// for anything it rejects.
bool ResolveRuntimeName(const char* name, std::string& resolved)
{
    if (std::strcmp(name, "C") == 0) {
        resolved = "C";
        return true;
    }
    if (cy_stricmp(name, "English") == 0) {
        resolved = "English_United States.1252";
        return true;
    }
    std::string_view base = UpToFirstDot(name);
    if (base.size() != std::strlen(name)) {
        std::string_view codePage = std::string_view(name).substr(base.size() + 1);
        if (codePage.empty() || codePage.find_first_not_of("0123456789") != std::string_view::npos)
            return false;
    }
    const CY_LOCALE_ENTRY* row = FindRuntimeName(base);
    if (row == nullptr)
        return false;
    resolved = RuntimeSpelling(*row);
    return true;
}

// The glibc locale object that mirrors the thread's collate, ctype and time
// categories: "<posix>.UTF-8" for a table row when glibc has it, otherwise
// (run-time "C" included) C.UTF-8, since the library's texts are UTF-8.
// Numeric and monetary stay "C": numbers are formatted from the table, never
// by glibc.  The object is owned here and freed once the thread no longer uses
// it, at the latest when the thread ends.
class ThreadGlibcLocale {
public:
    ThreadGlibcLocale() = default;
    ThreadGlibcLocale(const ThreadGlibcLocale&) = delete;
    ThreadGlibcLocale& operator=(const ThreadGlibcLocale&) = delete;

    ~ThreadGlibcLocale()
    {
        if (m_locale != nullptr) {
            uselocale(LC_GLOBAL_LOCALE);
            freelocale(m_locale);
        }
    }

    // Takes run-time names for collate, ctype and time.
    void Apply(const std::string& collate, const std::string& ctype, const std::string& time)
    {
        std::array<std::string, 3> wanted = {GlibcName(collate), GlibcName(ctype), GlibcName(time)};
        if (m_locale != nullptr && wanted == m_applied)
            return;
        locale_t next = newlocale(LC_ALL_MASK, "C", nullptr);
        if (next == nullptr)
            return;
        constexpr int masks[3] = {LC_COLLATE_MASK, LC_CTYPE_MASK, LC_TIME_MASK};
        for (size_t i = 0; i < wanted.size(); ++i) {
            // On failure newlocale leaves the base untouched and still ours.
            locale_t changed = newlocale(masks[i], wanted[i].c_str(), next);
            if (changed == nullptr)
                changed = newlocale(masks[i], "C.UTF-8", next);
            if (changed != nullptr)
                next = changed;
        }
        uselocale(next);
        if (m_locale != nullptr)
            freelocale(m_locale);
        m_locale = next;
        m_applied = wanted;
    }

private:
    static std::string GlibcName(const std::string& runtimeName)
    {
        const char* posix = CyLocaleFromRuntimeName(runtimeName.c_str());
        return posix != nullptr ? std::string(posix) + ".UTF-8" : std::string("C.UTF-8");
    }

    locale_t m_locale = nullptr;
    std::array<std::string, 3> m_applied;
};

// The emulated run-time locale of one thread.
struct RuntimeLocaleState {
    std::array<std::string, CY_LC_MAX + 1> names = {"", "C", "C", "C", "C", "C"};  // [0] unused
    std::string allQuery;  // the CY_LC_ALL answer when the categories differ
    ThreadGlibcLocale glibc;
};

thread_local RuntimeLocaleState t_runtime;

const char* QueryRuntimeLocale(int category)
{
    RuntimeLocaleState& state = t_runtime;
    if (category != CY_LC_ALL)
        return state.names[category].c_str();
    bool allSame = true;
    for (int c = CY_LC_COLLATE + 1; c <= CY_LC_MAX; ++c)
        allSame = allSame && state.names[c] == state.names[CY_LC_COLLATE];
    if (allSame)
        return state.names[CY_LC_COLLATE].c_str();
    state.allQuery.clear();
    for (int c = CY_LC_COLLATE; c <= CY_LC_MAX; ++c) {
        if (c != CY_LC_COLLATE)
            state.allQuery += ';';
        state.allQuery += s_categoryNames[c];
        state.allQuery += '=';
        state.allQuery += state.names[c];
    }
    return state.allQuery.c_str();
}

// The thread's cached conventions.  Text members point into the table (or at
// s_defaultConv); nothing is copied, so the cache never owns memory.
struct ConvCache {
    bool created = false;
    struct lconv conv = {};
};

thread_local ConvCache t_conv;

char* Text(const char* field)
{
    return const_cast<char*>(field);
}

const CY_LOCALE_CONV& RecordOf(const CY_LOCALE_ENTRY* row)
{
    return (row != nullptr && row->conv != nullptr) ? *row->conv : s_defaultConv;
}

void FillConventions(const CY_LOCALE_ENTRY* row)
{
    const CY_LOCALE_CONV& rec = RecordOf(row);
    struct lconv& c = t_conv.conv;
    c.decimal_point = Text(rec.decimal_point);
    c.thousands_sep = Text(rec.thousands_sep);
    c.grouping = Text(rec.grouping);
    c.int_curr_symbol = Text(rec.int_curr_symbol);
    c.currency_symbol = Text(rec.currency_symbol);
    c.mon_decimal_point = Text(rec.mon_decimal_point);
    c.mon_thousands_sep = Text(rec.mon_thousands_sep);
    c.mon_grouping = Text(rec.mon_grouping);
    c.positive_sign = Text(rec.positive_sign);
    c.negative_sign = Text(rec.negative_sign);
    c.int_frac_digits = rec.int_frac_digits;
    c.frac_digits = rec.frac_digits;
    c.p_cs_precedes = rec.p_cs_precedes;
    c.p_sep_by_space = rec.p_sep_by_space;
    c.n_cs_precedes = rec.n_cs_precedes;
    c.n_sep_by_space = rec.n_sep_by_space;
    c.p_sign_posn = rec.p_sign_posn;
    c.n_sign_posn = rec.n_sign_posn;
    // The table keeps one set of positions; international formatting uses it too.
    c.int_p_cs_precedes = rec.p_cs_precedes;
    c.int_p_sep_by_space = rec.p_sep_by_space;
    c.int_n_cs_precedes = rec.n_cs_precedes;
    c.int_n_sep_by_space = rec.n_sep_by_space;
    c.int_p_sign_posn = rec.p_sign_posn;
    c.int_n_sign_posn = rec.n_sign_posn;
    t_conv.created = true;
}

bool AffectsConventions(int category)
{
    return category == CY_LC_ALL || category == CY_LC_MONETARY || category == CY_LC_NUMERIC;
}

bool AffectsGlibc(int category)
{
    return category == CY_LC_ALL || category == CY_LC_COLLATE || category == CY_LC_CTYPE
        || category == CY_LC_TIME;
}

}  // namespace

const CY_LOCALE_ENTRY* CyLocaleFind(const char* posixName)
{
    if (posixName == nullptr || posixName[0] < 'a' || posixName[0] > 'z')
        return nullptr;
    const CY_LOCALE_GROUP& group = g_cyLocaleGroups[posixName[0] - 'a'];
    uint32_t low = 0;
    uint32_t high = group.count;
    while (low < high) {
        uint32_t mid = low + (high - low) / 2;
        int order = std::strcmp(group.rows[mid].posixName, posixName);
        if (order == 0)
            return &group.rows[mid];
        if (order < 0)
            low = mid + 1;
        else
            high = mid;
    }
    return nullptr;
}

const char* CyLocaleRuntimeName(const char* posixName)
{
    const CY_LOCALE_ENTRY* row = CyLocaleFind(posixName);
    return row != nullptr ? row->runtimeName : nullptr;
}

int CyLocaleGroupIndex(const char* posixName)
{
    const CY_LOCALE_ENTRY* row = CyLocaleFind(posixName);
    return row != nullptr ? static_cast<int>(row - g_cyLocaleGroups[posixName[0] - 'a'].rows) : -1;
}

uint32_t CyLocaleLCID(const char* posixName)
{
    const CY_LOCALE_ENTRY* row = CyLocaleFind(posixName);
    return row != nullptr ? row->lcid : 0;
}

uint32_t CyLocaleCodePage(const char* posixName)
{
    const CY_LOCALE_ENTRY* row = CyLocaleFind(posixName);
    return row != nullptr ? row->codePage : 0;
}

const char* CyLocaleFromRuntimeName(const char* runtimeName)
{
    if (runtimeName == nullptr)
        return nullptr;
    const CY_LOCALE_ENTRY* row = FindRuntimeName(UpToFirstDot(runtimeName));
    return row != nullptr ? row->posixName : nullptr;
}

const CY_LOCALE_CONV* CyLocaleConventions(const char* posixName)
{
    if (posixName != nullptr && *posixName == '\0') {
        std::string runtime = UserDefaultLocale(CY_LC_NUMERIC);
        return &RecordOf(CyLocaleFind(CyLocaleFromRuntimeName(runtime.c_str())));
    }
    return &RecordOf(CyLocaleFind(posixName));
}

const char* CyRuntimeSetLocale(int category, const char* name)
{
    if (category < CY_LC_ALL || category > CY_LC_MAX)
        return nullptr;
    if (name == nullptr)
        return QueryRuntimeLocale(category);

    const int first = category == CY_LC_ALL ? CY_LC_COLLATE : category;
    const int last = category == CY_LC_ALL ? CY_LC_MAX : category;
    RuntimeLocaleState& state = t_runtime;
    if (*name == '\0') {
        for (int c = first; c <= last; ++c)
            state.names[c] = UserDefaultLocale(c);
    } else {
        std::string resolved;
        if (!ResolveRuntimeName(name, resolved))
            return nullptr;
        for (int c = first; c <= last; ++c)
            state.names[c] = resolved;
    }
    if (AffectsGlibc(category)) {
        state.glibc.Apply(state.names[CY_LC_COLLATE], state.names[CY_LC_CTYPE],
                          state.names[CY_LC_TIME]);
    }
    return QueryRuntimeLocale(category);
}

// Protocol, kept from the run time's wrapper:
// 1. A POSIX name sets that row's run-time name; an unknown one only queries,
//    so the current locale stays.  Should that give nothing, "English" is set.
//    The conventions come from the named row (defaults when unknown).
// 2. A null name only queries.
// 3. "" sets the user's default; the conventions come from the row the
//    resulting run-time name belongs to (defaults when none).
// 4. The answer is the POSIX name of the run-time locale now in force.
const char* CySetLocaleCore(int category, const char* name)
{
    const char* runtime = nullptr;
    if (name == nullptr) {
        runtime = CyRuntimeSetLocale(category, nullptr);
    } else if (*name != '\0') {
        const CY_LOCALE_ENTRY* row = CyLocaleFind(name);
        runtime = CyRuntimeSetLocale(category, row != nullptr ? row->runtimeName : nullptr);
        if (runtime == nullptr || *runtime == '\0')
            runtime = CyRuntimeSetLocale(category, "English");
        if (AffectsConventions(category))
            FillConventions(row);
    } else {
        runtime = CyRuntimeSetLocale(category, "");
        if (AffectsConventions(category) && runtime != nullptr && *runtime != '\0')
            FillConventions(CyLocaleFind(CyLocaleFromRuntimeName(runtime)));
    }
    const char* posix = CyLocaleFromRuntimeName(runtime);
    return posix != nullptr ? posix : "";
}

struct lconv* cy_localeconv()
{
    if (!t_conv.created)
        FillConventions(CyLocaleFind(CySetLocaleCore(CY_LC_NUMERIC, nullptr)));
    return &t_conv.conv;
}

Cy_XString cy_setlocale(int category, const char* name)
{
    return Cy_XString(CySetLocaleCore(category, name), -1);
}
