// The regular-expression object: flags and pattern compilation (with the
// per-thread cache of compiled patterns), the search rule shared by exec,
// test and the String methods, match arrays and the RegExp statics.
#include "lumbase/ScriptLib/Cy_JRegExpObject.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/ScriptLib/Cy_ScriptErrors.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/value/Cy_Variant.h"
#include "ScriptLib/Cy_ScriptRuntime_p.h"
#include "text/Cy_Pcre_p.h"

#include <cstring>
#include <iterator>
#include <list>
#include <string>
#include <typeinfo>
#include <utility>

// A compiled pattern; shared by every object (and the cache) that uses it.
struct Cy_RegExpCode {
    pcre* code = nullptr;
    int captureCount = 0;

    Cy_RegExpCode() = default;
    Cy_RegExpCode(const Cy_RegExpCode&) = delete;
    Cy_RegExpCode& operator=(const Cy_RegExpCode&) = delete;
    ~Cy_RegExpCode()
    {
        if (code)
            pcre_free(code);
    }
};

namespace {

constexpr _MAP_OBJPROP_INFO kRegExpProperties[] = {
    CyPropRow<&Cy_JRegExpObject::get_global>("global", 102, 0x40),
    CyPropRow<&Cy_JRegExpObject::get_ignoreCase>("ignoreCase", 103, 0x40),
    CyPropRow<&Cy_JRegExpObject::get_multiline>("multiline", 104, 0x40),
    CyPropRow<&Cy_JRegExpObject::get_source>("source", 106, 0x40),
    CyPropRow<&Cy_JRegExpObject::get_lastIndex, &Cy_JRegExpObject::set_lastIndex>("lastIndex", 107),
};

constexpr _MAP_OBJMETHOD_INFO kRegExpMethods[] = {
    CyMethodRow<&Cy_JRegExpObject::method_compile>("compile", "compile(strPattern, [strFlags])", 1001, 2, 1),
    CyMethodRow<&Cy_JRegExpObject::method_exec>("exec", "exec(strString)", 1002, 1, 1),
    CyMethodRow<&Cy_JRegExpObject::method_test>("test", "test(strString)", 1003, 1, 1),
    CyMethodRow<&Cy_JObjectObject::method_toLocaleString>("toLocaleString", "toLocaleString([locale])", 1004, 1, 0),
    CyMethodRow<&Cy_JObjectObject::method_toString>("toString", "toString([radix])", 1005, 1, 0),
    CyMethodRow<&Cy_JObjectObject::method_valueOf>("valueOf", "valueOf()", 1006, 1, 0),
};

// Recently compiled patterns of this thread, most recent first. Scripts
// compile the same few patterns over and over (a literal in a loop, the
// text pattern of split or replace), and compiling costs far more than a
// short match.
constexpr size_t kCacheSize = 32;

struct CacheEntry {
    std::string pattern;
    int options;
    std::shared_ptr<const Cy_RegExpCode> code;
};

thread_local std::list<CacheEntry> t_cache;

// The engine's compile code for PCRE's compile error number.
int32_t CompileFailure(int pcreError)
{
    switch (pcreError) {
    case 4:
    case 5: return CY_E_SCRIPT_REGEXP_QUANTIFIER;
    case 6: return CY_E_SCRIPT_REGEXP_RBRACKET;
    case 7:
    case 8: return CY_E_SCRIPT_REGEXP_RANGE;
    case 14:
    case 18:
    case 39: return CY_E_SCRIPT_REGEXP_RPAREN;
    default: return CY_E_SCRIPT_REGEXP_SYNTAX;
    }
}

// The pattern as PCRE gets it: outside character classes \s also covers
// vertical tab and the other horizontal and vertical spaces, and \S is its
// complement. Inside a class the escape stays as written (a group there
// would add its punctuation to the class).
std::string RewriteForPcre(const Cy_XString& source)
{
    const char* p = source.GetString();
    const int length = source.GetLength();
    std::string out;
    out.reserve(size_t(length) + 16);
    bool inClass = false;
    for (int i = 0; i < length; ++i) {
        const char c = p[i];
        if (c == '\\' && i + 1 < length) {
            const char next = p[i + 1];
            if (!inClass && next == 's')
                out += "(?:\\s|\\h|\\v)";
            else if (!inClass && next == 'S')
                out += "(?:\\S|\\H|\\V)";
            else {
                out += c;
                out += next;
            }
            ++i;
            continue;
        }
        if (c == '[' && !inClass) {
            inClass = true;
            out += c;
            // A "]" right after "[" or "[^" belongs to the class.
            if (i + 1 < length && p[i + 1] == '^')
                out += p[++i];
            if (i + 1 < length && p[i + 1] == ']')
                out += p[++i];
            continue;
        }
        if (c == ']' && inClass)
            inClass = false;
        out += c;
    }
    return out;
}

// The compiled pattern from the cache or from PCRE; null with the engine's
// code in failure.
std::shared_ptr<const Cy_RegExpCode> CompileCached(const std::string& pattern, int options, int32_t& failure)
{
    for (auto it = t_cache.begin(); it != t_cache.end(); ++it) {
        if (it->options == options && it->pattern == pattern) {
            if (it != t_cache.begin())
                t_cache.splice(t_cache.begin(), t_cache, it);
            return t_cache.front().code;
        }
    }
    auto made = std::make_shared<Cy_RegExpCode>();
    int error = 0, offset = 0;
    const char* message = nullptr;
    made->code = pcre_compile2(pattern.c_str(), options, &error, &message, &offset, nullptr);
    if (!made->code) {
        failure = CompileFailure(error);
        return nullptr;
    }
    if (pcre_fullinfo(made->code, nullptr, PCRE_INFO_CAPTURECOUNT, &made->captureCount) != 0 ||
        made->captureCount < 0)
        made->captureCount = 0;
    t_cache.push_front({pattern, options, made});
    if (t_cache.size() > kCacheSize)
        t_cache.pop_back();
    return made;
}

Cy_Object* ObjectIn(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    return v.GetTag() == CY_VT_OBJECT ? v.GetObjectRaw() : nullptr;
}

// Removes the first c from flags; whether there was one.
bool TakeFlag(std::string& flags, char c)
{
    const size_t at = flags.find(c);
    if (at == std::string::npos)
        return false;
    flags.erase(at, 1);
    return true;
}

// The RegExp statics, in the order a match sets them ("$0" is set too,
// though no constructor holds it, so it stays unset).
constexpr const char* kStaticNames[] = {"index", "lastIndex", "input", "lastMatch", "lastParen", "leftContext",
                                        "rightContext", "$0", "$1", "$2", "$3", "$4", "$5", "$6", "$7", "$8", "$9"};
constexpr int kStaticCount = int(std::size(kStaticNames));
constexpr uint32_t kAllStatics = (1u << kStaticCount) - 1;

int StaticOf(const Cy_XString& name)
{
    const char* text = name.GetString();
    // Each static starts with '$' or one of these letters.
    if (!text[0] || !std::strchr("$ilr", text[0]))
        return -1;
    for (int which = 0; which < kStaticCount; ++which)
        if (std::strcmp(text, kStaticNames[which]) == 0)
            return which;
    return -1;
}

// The value of a static for the match of subject in ovector: character
// positions for the two indexes (where the match starts, and where a global
// search goes on after it, one byte on after an empty match), else texts.
Cy_Variant StaticValueOf(int which, const Cy_XString& subject, const int* ovector, int captureCount)
{
    const char* text = subject.GetString();
    auto group = [&](int n) {
        const int from = ovector[2 * n], to = ovector[2 * n + 1];
        return from >= 0 && to >= from ? Cy_XString(text + from, to - from) : Cy_XString();
    };
    switch (which) {
    case 0: return Cy_Variant(Cy_JRegExpObject::CharCount(subject, ovector[0]));
    case 1: return Cy_Variant(Cy_JRegExpObject::CharCount(subject, ovector[1] + (ovector[1] == ovector[0] ? 1 : 0)));
    case 2: return Cy_Variant(subject);
    case 3: return Cy_Variant(group(0));
    case 4: return Cy_Variant(group(captureCount));
    case 5: return Cy_Variant(Cy_XString(text, ovector[0]));
    case 6: return Cy_Variant(Cy_XString(text + ovector[1], subject.GetLength() - ovector[1]));
    default: {
        const int n = which - 7;
        return Cy_Variant(n <= captureCount ? group(n) : Cy_XString());
    }
    }
}

// The text bytes the statics were made of on this thread (tests).
thread_local int64_t t_staticBytes = 0;

Cy_Variant StaticValue(int which, const Cy_XString& subject, const int* ovector, int captureCount)
{
    Cy_Variant value = StaticValueOf(which, subject, ovector, captureCount);
    if (which != 2 && value.GetTag() == CY_VT_STRING)  // input is shared, not made
        t_staticBytes += value.GetStringRaw().GetLength();
    return value;
}

}  // namespace

CY_IMPLEMENT_TYPE(Cy_JRegExpObject, Cy_JObjectObject, "JRegExpObject")
CY_IMPLEMENT_MEMBER_MAPS(Cy_JRegExpObject, Cy_Object, kRegExpProperties, kRegExpMethods)

Cy_JRegExpObject::Cy_JRegExpObject() = default;

int32_t Cy_JRegExpObject::CharCount(const Cy_XString& text, int bytes)
{
    if (bytes <= 0)
        return 0;
    const int length = text.GetLength();
    return text.CharsBefore(bytes) + (bytes > length ? bytes - length : 0);
}

Cy_JRegExpObject::~Cy_JRegExpObject() = default;

const char* Cy_JRegExpObject::GetTypeName() const { return _TypeName(); }

int Cy_JRegExpObject::ConvToString(Cy_XString& out) const
{
    Cy_XString text("/");
    text += m_source;
    text += "/";
    if (m_ignoreCase)
        text += "i";
    if (m_global)
        text += "g";
    if (m_multiline)
        text += "m";
    out = text;
    return 1;
}

void Cy_JRegExpObject::OnDestroy()
{
    m_code.reset();
    Cy_JObjectObject::OnDestroy();
}

int32_t Cy_JRegExpObject::Parse(const Cy_XString& literal)
{
    const char* text = literal.GetString();
    const int length = literal.GetLength();
    int last = length - 1;
    while (last > 0 && text[last] != '/')
        --last;
    if (length < 2 || text[0] != '/' || last <= 0)
        return CY_E_SCRIPT_REGEXP_SYNTAX;
    return Compile(Cy_XString(text + 1, last - 1), Cy_XString(text + last + 1, length - last - 1));
}

int32_t Cy_JRegExpObject::Compile(const Cy_XString& pattern, const Cy_XString& flagText)
{
    m_source = pattern;
    Cy_XString trimmed = flagText;
    trimmed.Trim();
    std::string flags(trimmed.GetString(), size_t(trimmed.GetLength()));
    int options = PCRE_UTF8 | PCRE_NEWLINE_ANY;
    m_ignoreCase = TakeFlag(flags, 'i') ? 1 : 0;
    if (m_ignoreCase)
        options |= PCRE_CASELESS;
    m_global = TakeFlag(flags, 'g') ? 1 : 0;
    m_multiline = TakeFlag(flags, 'm') ? 1 : 0;
    if (m_multiline)
        options |= PCRE_MULTILINE;
    if (!flags.empty())
        return CY_E_SCRIPT_REGEXP_SYNTAX;

    m_code.reset();
    m_captureCount = -1;
    m_matchStart = -1;
    m_lastIndex = -1;
    const std::string rewritten = RewriteForPcre(pattern);
    // PCRE checks the pattern's UTF-8 itself unless ours already passed it.
    if (lum::CyIsPcreSafeUtf8(rewritten.data(), int(rewritten.size())))
        options |= PCRE_NO_UTF8_CHECK;
    int32_t failure = 0;
    m_code = CompileCached(rewritten, options, failure);
    if (!m_code)
        return failure;
    m_captureCount = m_code->captureCount;
    return CY_OK;
}

Cy_Object* Cy_JRegExpObject::ContextGlobal() const
{
    if (Cy_Object* base = GetRunBaseObject())
        if (Cy_Object* global = base->GetGlobalObject())
            return global;
    Cy_Object* context = GetModuleContext();
    return context ? context->GetGlobalObject() : nullptr;
}

bool Cy_JRegExpObject::Search(const Cy_XString& subject, std::unique_ptr<int[]>& ovector, int safeUtf8)
{
    const char* text = subject.GetString();
    const int length = subject.GetLength();
    int start = (m_global && m_matchStart >= 0) ? m_lastIndex : 0;
    if (start < 0)
        start = 0;
    m_matchStart = start;
    const int pairs = m_code->captureCount + 1;
    ovector.reset(new int[size_t(pairs) * 3]);
    int rc = -1;
    if (start <= length) {
        // Never start PCRE inside a character: a script may have stored any
        // byte offset, and the start after an empty match is one byte on.
        start = lum::CyPcreCharStart(text, length, start);
        int options = PCRE_NEWLINE_ANY;
        if (safeUtf8 < 0)
            safeUtf8 = lum::CyIsPcreSafeText(subject) ? 1 : 0;
        if (safeUtf8)
            options |= PCRE_NO_UTF8_CHECK;
        pcre_extra extra = lum::CyPcreLimits();
        // A first run refuses the empty match: only where a non-empty match
        // exists does the second run take the earliest match, empty or not.
        rc = pcre_exec(m_code->code, &extra, text, length, start, options | PCRE_NOTEMPTY, ovector.get(),
                       pairs * 3);
        if (rc >= 0)
            rc = pcre_exec(m_code->code, &extra, text, length, start, options, ovector.get(), pairs * 3);
    }
    if (rc < 0) {
        m_matchStart = -1;
        m_lastIndex = 0;
        return false;
    }
    // Groups beyond the ones PCRE reported took no part.
    for (int k = rc > 0 ? rc : pairs; k < pairs; ++k)
        ovector[size_t(2 * k)] = ovector[size_t(2 * k + 1)] = -1;
    m_matchStart = ovector[0];
    m_lastIndex = ovector[1] + (ovector[1] == ovector[0] ? 1 : 0);
    return true;
}

void Cy_JRegExpObject::SetStatics(Cy_Object* regexpCtor, const Cy_XString& subject, const int* ovector) const
{
    if (!regexpCtor)
        return;
    if (typeid(*regexpCtor) == typeid(Cy_JRegExpConstructor)) {
        static_cast<Cy_JRegExpConstructor*>(regexpCtor)->KeepMatch(subject, ovector, m_captureCount);
        return;
    }
    for (int which = 0; which < kStaticCount; ++which)
        regexpCtor->SetVariable(Cy_XString(kStaticNames[which]), StaticValue(which, subject, ovector, m_captureCount));
}

Cy_Object* Cy_JRegExpObject::StaticsHolder() const
{
    Cy_Object* global = ContextGlobal();
    Cy_Variant regexpCtor;
    if (!m_code || !global || global->GetVariable(Cy_XString("RegExp"), regexpCtor, 0) != CY_OK)
        return nullptr;
    // The constructor stays held by the global object.
    return ObjectIn(regexpCtor);
}

int32_t Cy_JRegExpObject::ExecOffsets(const Cy_XString& subject, bool& found, std::unique_ptr<int[]>& ovector,
                                      int safeUtf8, bool setStatics)
{
    found = false;
    Cy_Object* global = ContextGlobal();
    Cy_Variant regexpCtor;
    if (!m_code || !global || global->GetVariable(Cy_XString("RegExp"), regexpCtor, 0) != CY_OK)
        return CY_E_INTERNAL;
    found = Search(subject, ovector, safeUtf8);
    if (found && setStatics)
        SetStatics(ObjectIn(regexpCtor), subject, ovector.get());
    return CY_OK;
}

void Cy_JRegExpObject::SetStaticsOf(const Cy_XString& subject, const int* ovector) const
{
    if (ovector)
        SetStatics(StaticsHolder(), subject, ovector);
}

int32_t Cy_JRegExpObject::Exec(const Cy_XString& subject, Cy_Variant& result)
{
    Cy_Object* global = ContextGlobal();
    Cy_Variant arrayCtor;
    if (!global || global->GetVariable(Cy_XString("Array"), arrayCtor, 0) != CY_OK)
        return CY_E_INTERNAL;
    bool found = false;
    std::unique_ptr<int[]> ovector;
    if (const int32_t code = ExecOffsets(subject, found, ovector))
        return code;
    if (!found) {
        result.SetNULL();
        return CY_OK;
    }
    Cy_ObjectPtrT<Cy_JObjectObject> array(CyScriptNewArray(global));
    if (!array)
        return CY_E_INTERNAL;
    const char* text = subject.GetString();
    for (int n = 0; n <= m_captureCount; ++n) {
        const int from = ovector[size_t(2 * n)], to = ovector[size_t(2 * n + 1)];
        const Cy_Variant element(from >= 0 && to >= from ? Cy_XString(text + from, to - from) : Cy_XString());
        CyScriptArraySet(array, n, &element);
    }
    array->AddVariable(Cy_XString("index"), Cy_Variant(Cy_JRegExpObject::CharCount(subject, m_matchStart)), 1);
    array->AddVariable(Cy_XString("input"), Cy_Variant(subject), 1);
    if (m_global)
        array->AddVariable(Cy_XString("lastIndex"), Cy_Variant(Cy_JRegExpObject::CharCount(subject, m_lastIndex)), 1);
    result.SetObject(array, 0);
    return CY_OK;
}

// --- script members ----------------------------------------------------------------------------

int32_t Cy_JRegExpObject::get_global(Cy_Variant& out) const
{
    out.SetBoolean(m_global);
    return CY_OK;
}

int32_t Cy_JRegExpObject::get_ignoreCase(Cy_Variant& out) const
{
    out.SetBoolean(m_ignoreCase);
    return CY_OK;
}

int32_t Cy_JRegExpObject::get_multiline(Cy_Variant& out) const
{
    out.SetBoolean(m_multiline);
    return CY_OK;
}

int32_t Cy_JRegExpObject::get_source(Cy_Variant& out) const
{
    out.Set(m_source);
    return CY_OK;
}

int32_t Cy_JRegExpObject::get_lastIndex(Cy_Variant& out) const
{
    out.Set(m_lastIndex);
    return CY_OK;
}

int32_t Cy_JRegExpObject::set_lastIndex(const Cy_Variant& value)
{
    m_lastIndex = value.ToInt32();
    return CY_OK;
}

int32_t Cy_JRegExpObject::method_compile(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1)
        return CY_E_SCRIPT_SYNTAX;
    const bool hasFlags = argc > 1 && !args[1].Deref().IsEmpty();
    const int32_t code = Compile(args[0].ToString(), hasFlags ? args[1].ToString() : Cy_XString());
    if (code != CY_OK) {
        result.Set(Cy_Variant());
        return code;
    }
    result.SetObject(this, 0);
    return CY_OK;
}

int32_t Cy_JRegExpObject::method_exec(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1)
        return CY_E_SCRIPT_SYNTAX;
    return Exec(args[0].ToString(), result);
}

int32_t Cy_JRegExpObject::method_test(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1)
        return CY_E_SCRIPT_SYNTAX;
    bool found = false;
    std::unique_ptr<int[]> ovector;
    if (const int32_t code = ExecOffsets(args[0].ToString(), found, ovector))
        return code;
    result.SetBoolean(found ? 1 : 0);
    return CY_OK;
}

// --- the engine's regular-expression values ---------------------------------------------------

int32_t CyScriptNewRegExp(Cy_Object* globalObject, const Cy_XString& literal, Cy_Variant& out)
{
    Cy_Variant ctor;
    if (!globalObject)
        return CY_E_INTERNAL;
    if (globalObject->GetVariable(Cy_XString("RegExp"), ctor, 0) != CY_OK)
        return CY_E_SCRIPT_CREATE_OBJECT;
    Cy_ObjectPtrT<Cy_JRegExpObject> regexp(new Cy_JRegExpObject);
    if (!regexp)
        return CY_E_INTERNAL;
    regexp->LinkPrototype(ObjectIn(ctor));
    if (const int32_t code = regexp->Parse(literal))
        return code;
    out.SetObject(regexp, 0);
    return CY_OK;
}

// --- the constructor's statics ----------------------------------------------------------------

int64_t Cy_JRegExpConstructor::StaticBytesMade()
{
    return t_staticBytes;
}

void Cy_JRegExpConstructor::KeepMatch(const Cy_XString& subject, const int* ovector, int captureCount)
{
    m_subject = subject;
    m_ovector.assign(ovector, ovector + 2 * (captureCount + 1));
    m_captureCount = captureCount;
    m_behind = kAllStatics;
    for (int which = 0; which < kStaticCount; ++which)
        if (m_asked & (1u << which))
            SetStatic(which);
}

void Cy_JRegExpConstructor::SetStatic(int which) const
{
    m_behind &= ~(1u << which);
    auto* self = const_cast<Cy_JRegExpConstructor*>(this);
    self->Cy_JFunctionObject::SetVariable(Cy_XString(kStaticNames[which]),
                                          StaticValue(which, m_subject, m_ovector.data(), m_captureCount));
}

void Cy_JRegExpConstructor::Settle(const Cy_XString& name, bool reading) const
{
    const int which = StaticOf(name);
    if (which < 0)
        return;
    if (reading)
        m_asked |= 1u << which;
    if (m_behind & (1u << which))
        SetStatic(which);
}

void Cy_JRegExpConstructor::SettleAll() const
{
    for (int which = 0; which < kStaticCount; ++which)
        if (m_behind & (1u << which))
            SetStatic(which);
}

int Cy_JRegExpConstructor::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                           CY_OBJECT_RELATION relation) const
{
    Settle(name, true);
    return Cy_JFunctionObject::GetObjectByName(name, holder, info, relation);
}

int32_t Cy_JRegExpConstructor::GetProperty(const Cy_XString& name, Cy_Variant& out) const
{
    Settle(name, true);
    return Cy_JFunctionObject::GetProperty(name, out);
}

int32_t Cy_JRegExpConstructor::SetProperty(const Cy_XString& name, const Cy_Variant& value)
{
    Settle(name, false);
    return Cy_JFunctionObject::SetProperty(name, value);
}

int32_t Cy_JRegExpConstructor::CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc,
                                          Cy_Variant& result)
{
    Settle(name, true);
    return Cy_JFunctionObject::CallMethod(name, args, argc, result);
}

int32_t Cy_JRegExpConstructor::GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const
{
    Settle(name, true);
    return Cy_JFunctionObject::GetVariable(name, out, byReference);
}

int32_t Cy_JRegExpConstructor::SetVariable(const Cy_XString& name, const Cy_Variant& value)
{
    Settle(name, false);
    return Cy_JFunctionObject::SetVariable(name, value);
}

int32_t Cy_JRegExpConstructor::AddVariable(const Cy_XString& name)
{
    Settle(name, false);
    return Cy_JFunctionObject::AddVariable(name);
}

int32_t Cy_JRegExpConstructor::AddVariable(const Cy_XString& name, const Cy_Variant& value)
{
    Settle(name, false);
    return Cy_JFunctionObject::AddVariable(name, value);
}

int32_t Cy_JRegExpConstructor::AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags)
{
    Settle(name, false);
    return Cy_JFunctionObject::AddVariable(name, value, flags);
}

int32_t Cy_JRegExpConstructor::DelVariable(const Cy_XString& name)
{
    Settle(name, false);
    return Cy_JFunctionObject::DelVariable(name);
}

int Cy_JRegExpConstructor::GetNextEnumerable(int index, Cy_XString& name, int visibleOnly) const
{
    // Whoever walks the members may read them in place.
    SettleAll();
    return Cy_JFunctionObject::GetNextEnumerable(index, name, visibleOnly);
}

void Cy_JRegExpConstructor::OnDestroy()
{
    m_subject = Cy_XString();
    m_behind = 0;
    Cy_JFunctionObject::OnDestroy();
}
