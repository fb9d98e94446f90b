// The String methods that search with patterns: match, search, split and
// replace. Each runs the RegExp search of Cy_JRegExpObject, so every match
// also updates the RegExp statics of the String's script context.
//
// A RegExp object passed in is borrowed for the call:
//   1. its script context becomes the String's (the statics of the String's
//      global object are the ones updated), its search starts afresh;
//   2. split and replace also turn its global flag on;
//   3. context and flag are put back on every way out (Borrowed).
// The loops work on byte offsets of the UTF-8 text and hand out character
// positions; a position after an empty match moves on to the next
// character boundary, so no piece ever starts inside a character.
#include "lumbase/ScriptLib/Cy_JStringObject.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/ScriptLib/Cy_JRegExpObject.h"
#include "lumbase/ScriptLib/Cy_ScriptErrors.h"
#include "lumbase/value/Cy_Variant.h"
#include "ScriptLib/Cy_ScriptRuntime_p.h"
#include "text/Cy_Pcre_p.h"
#include "text/Cy_TextOccurrences_p.h"

#include <memory>
#include <string>
#include <vector>

namespace {

class Borrowed {
public:
    Borrowed(Cy_JRegExpObject* regexp, Cy_Object* context, bool global)
        : m_regexp(regexp), m_base(regexp->GetRunBaseObject()), m_wasGlobal(regexp->IsGlobal()), m_setGlobal(global)
    {
        regexp->SetRunBaseObject(context);
        regexp->ResetSearch();
        if (global)
            regexp->SetGlobal(true);
    }
    ~Borrowed()
    {
        m_regexp->SetRunBaseObject(m_base);
        if (m_setGlobal)
            m_regexp->SetGlobal(m_wasGlobal);
    }
    Borrowed(const Borrowed&) = delete;
    Borrowed& operator=(const Borrowed&) = delete;

private:
    Cy_JRegExpObject* m_regexp;
    Cy_Object* m_base;
    bool m_wasGlobal;
    bool m_setGlobal;
};

// A byte offset made fit to cut the text at: inside it, on a character start.
int Boundary(const Cy_XString& text, int offset)
{
    const int length = text.GetLength();
    if (offset >= length)
        return length;
    return lum::CyPcreCharStart(text.GetString(), length, offset < 0 ? 0 : offset);
}

Cy_XString Piece(const Cy_XString& text, int from, int to)
{
    return to > from ? Cy_XString(text.GetString() + from, to - from) : Cy_XString();
}

// Appends bytes to a text being built unless that would take it past the
// engine's text limit; once refused, every later append is too, and the
// builder answers the limit's failure. The limit is read once: a
// replacement appends byte by byte.
class TextBuilder {
public:
    void Append(const char* bytes, size_t count)
    {
        if (m_tooLong || !CyScriptTextFitsWithin(m_out.size(), count, m_limit)) {
            m_tooLong = true;
            return;
        }
        m_out.append(bytes, count);
    }
    void Append(char c) { Append(&c, 1); }
    bool TooLong() const { return m_tooLong; }
    const std::string& Text() const { return m_out; }

private:
    std::string m_out;
    const size_t m_limit = CyScriptTextLimit();
    bool m_tooLong = false;
};

// The answer of a replace that built out: the limit's failure, the stop of a
// budget the text's size spends, or the text.
int32_t Built(const TextBuilder& out, Cy_Variant& result)
{
    if (out.TooLong())
        return CY_E_INTERNAL;
    const std::string& text = out.Text();
    if (!CyScriptChargeText(int64_t(text.size())))
        return CY_SCRIPT_STOP;
    result.Set(Cy_XString(text.data(), int(text.size())));
    return CY_OK;
}

// The next match of a global scan, its offsets in ovector. False when the
// scan ends: code 0 when no match is left, else the code to answer (a
// failed search also empties failed, where given; a script out of steps
// stops).
bool NextMatch(Cy_JRegExpObject& regexp, const Cy_XString& text, int safeUtf8, std::unique_ptr<int[]>& ovector,
               Cy_Variant* failed, int32_t& code, bool setStatics)
{
    bool found = false;
    code = regexp.ExecOffsets(text, found, ovector, safeUtf8, setStatics);
    if (code != 0) {
        if (failed)
            failed->Set(Cy_Variant());
        return false;
    }
    if (!found)
        return false;
    if (!CyScriptChargeSteps(1)) {
        code = CY_SCRIPT_STOP;
        return false;
    }
    return true;
}

// The statics of a scan that runs no script between its matches: a script
// can see only those of the last match, so they are set once, when the scan
// ends by whichever way, rather than copied out for every match. Made after
// the Borrowed of the same scan, so the borrowed context is still in place.
class LastMatchStatics {
public:
    LastMatchStatics(const Cy_JRegExpObject& regexp, const Cy_XString& text, bool deferred)
        : m_regexp(regexp), m_text(text), m_deferred(deferred)
    {
    }
    ~LastMatchStatics()
    {
        if (m_deferred && !m_last.empty())
            m_regexp.SetStaticsOf(m_text, m_last.data());
    }
    LastMatchStatics(const LastMatchStatics&) = delete;
    LastMatchStatics& operator=(const LastMatchStatics&) = delete;

    // Whether the matches leave their statics to this (ExecOffsets's setStatics is the opposite).
    bool Deferred() const { return m_deferred; }
    // Notes a match found by ExecOffsets.
    void Found(const int* ovector)
    {
        if (m_deferred)
            m_last.assign(ovector, ovector + 2 * (m_regexp.GetCaptureCount() + 1));
    }

private:
    const Cy_JRegExpObject& m_regexp;
    const Cy_XString& m_text;
    bool m_deferred;
    std::vector<int> m_last;
};

}  // namespace

Cy_Object* Cy_JStringObject::ContextGlobal() const
{
    Cy_Object* base = GetRunBaseObject();
    return base ? base->GetGlobalObject() : nullptr;
}

Cy_JRegExpObject* Cy_JStringObject::RegExpOf(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    Cy_Object* object = v.GetTag() == CY_VT_OBJECT ? v.GetObjectRaw() : nullptr;
    return object && object->IsInstanceOf(Cy_JRegExpObject::_TypeCode()) ? static_cast<Cy_JRegExpObject*>(object)
                                                                         : nullptr;
}

int32_t Cy_JStringObject::NewRegExp(const Cy_XString& text, Cy_ObjectPtrT<Cy_JRegExpObject>& out) const
{
    Cy_Object* global = ContextGlobal();
    Cy_Variant ctor;
    if (!global || global->GetVariable(Cy_XString("RegExp"), ctor, 0) != CY_OK ||
        ctor.Deref().GetTag() != CY_VT_OBJECT)
        return CY_NOT_FOUND;
    out = new Cy_JRegExpObject;
    if (!out)
        return CY_E_INTERNAL;
    out->LinkPrototype(ctor.Deref().GetObjectRaw());
    out->SetRunBaseObject(GetRunBaseObject());
    return out->Compile(text, Cy_XString());
}

int32_t Cy_JStringObject::method_match(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1)
        return CY_NOT_FOUND;
    Cy_JRegExpObject* regexp = RegExpOf(args[0]);
    if (!regexp) {
        Cy_ObjectPtrT<Cy_JRegExpObject> made;
        if (const int32_t code = NewRegExp(args[0].ToString(), made)) {
            result.Set(Cy_Variant());
            return code;
        }
        return made->Exec(m_text, result);
    }
    Borrowed borrowed(regexp, GetRunBaseObject(), false);
    if (!regexp->IsGlobal())
        return regexp->Exec(m_text, result);

    // Every match's text, then where the last one was.
    Cy_Object* global = ContextGlobal();
    const int safeUtf8 = lum::CyIsPcreSafeText(m_text) ? 1 : 0;
    LastMatchStatics statics(*regexp, m_text, true);
    Cy_ObjectPtrT<Cy_JObjectObject> array;
    int count = 0, lastStart = 0, lastIndex = 0;
    for (;;) {
        std::unique_ptr<int[]> ovector;
        int32_t code = 0;
        const bool found = NextMatch(*regexp, m_text, safeUtf8, ovector, &result, code, false);
        if (code == CY_SCRIPT_STOP)
            statics.Found(ovector.get());
        if (!found) {
            if (code != 0)
                return code;
            break;
        }
        statics.Found(ovector.get());
        if (!array) {
            array = CyScriptNewArray(global);
            if (!array)
                return CY_NOT_FOUND;
        }
        const Cy_Variant matched(Piece(m_text, ovector[0], ovector[1]));
        CyScriptArraySet(array, count++, &matched);
        lastStart = ovector[0];
        lastIndex = regexp->GetLastIndexBytes();
    }
    if (!array) {
        result.SetNULL();
        return CY_OK;
    }
    array->AddVariable(Cy_XString("index"), Cy_Variant(Cy_JRegExpObject::CharCount(m_text, lastStart)), 1);
    array->AddVariable(Cy_XString("input"), Cy_Variant(m_text), 1);
    array->AddVariable(Cy_XString("lastIndex"), Cy_Variant(Cy_JRegExpObject::CharCount(m_text, lastIndex)), 1);
    result.SetObject(array, 0);
    return CY_OK;
}

int32_t Cy_JStringObject::method_search(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1)
        return CY_NOT_FOUND;
    Cy_ObjectPtrT<Cy_JRegExpObject> made;
    Cy_JRegExpObject* regexp = RegExpOf(args[0]);
    if (!regexp) {
        if (const int32_t code = NewRegExp(args[0].ToString(), made)) {
            result.Set(int32_t(-1));
            return code;
        }
        regexp = made;
    }
    Borrowed borrowed(regexp, GetRunBaseObject(), false);
    bool found = false;
    std::unique_ptr<int[]> ovector;
    const int32_t code = regexp->ExecOffsets(m_text, found, ovector);
    result.Set(int32_t(found ? Cy_JRegExpObject::CharCount(m_text, ovector[0]) : -1));
    return code;
}

int32_t Cy_JStringObject::method_split(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    Cy_Object* global = ContextGlobal();
    Cy_Variant arrayCtor;
    if (!global || global->GetVariable(Cy_XString("Array"), arrayCtor, 0) != CY_OK)
        return CY_NOT_FOUND;
    Cy_ObjectPtrT<Cy_JObjectObject> array(CyScriptNewArray(global));
    if (!array)
        return CY_NOT_FOUND;
    const int32_t limit = args && argc > 1 ? args[1].ToInt32() : -1;
    int count = 0;
    auto add = [&](const Cy_XString& piece) {
        const Cy_Variant value(piece);
        CyScriptArraySet(array, count++, &value);
    };
    auto room = [&] { return limit < 0 || count < limit; };

    if (!args || argc < 1) {
        add(m_text);
    } else if (Cy_JRegExpObject* regexp = RegExpOf(args[0])) {
        Borrowed borrowed(regexp, GetRunBaseObject(), true);
        const int safeUtf8 = lum::CyIsPcreSafeText(m_text) ? 1 : 0;
        LastMatchStatics statics(*regexp, m_text, true);
        int from = 0;
        while (room()) {
            std::unique_ptr<int[]> ovector;
            int32_t code = 0;
            const bool found = NextMatch(*regexp, m_text, safeUtf8, ovector, nullptr, code, false);
            if (code == CY_SCRIPT_STOP)
                statics.Found(ovector.get());
            if (!found) {
                if (code != 0)
                    return code;
                break;
            }
            statics.Found(ovector.get());
            add(Piece(m_text, from, ovector[0]));
            from = Boundary(m_text, regexp->GetLastIndexBytes());
        }
        if (room())
            add(Piece(m_text, from, m_text.GetLength()));
    } else {
        const Cy_XString separator = args[0].ToString();
        const char* text = m_text.GetString();
        const int length = m_text.GetLength();
        if (separator.IsEmpty()) {
            // One element a character; the limit does not apply.
            for (int at = 0; at < length;) {
                const int next = Boundary(m_text, at + 1);
                add(Piece(m_text, at, next));
                at = next;
            }
        } else {
            lum::CyTextOccurrences occurrences(m_text, separator);
            int from = 0;
            while (room()) {
                const int hit = occurrences.Next(from);
                if (hit < 0)
                    break;
                add(Piece(m_text, from, hit));
                from = hit + separator.GetLength();
            }
            if (room())
                add(Cy_XString(text + from, length - from));
        }
    }
    if (!CyScriptChargeSteps(count))
        return CY_SCRIPT_STOP;
    result.SetObject(array, 0);
    return CY_OK;
}

int32_t Cy_JStringObject::method_replace(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 2 || !ContextGlobal())
        return CY_NOT_FOUND;
    if (Cy_JRegExpObject* regexp = RegExpOf(args[0]))
        return ReplaceMatches(regexp, args[1], result);

    // A text pattern: every occurrence, the replacement taken literally.
    const Cy_XString pattern = args[0].ToString();
    if (pattern.IsEmpty()) {
        result.Set(m_text);
        return CY_OK;
    }
    const Cy_XString replacement = args[1].ToString();
    lum::CyTextOccurrences occurrences(m_text, pattern);
    TextBuilder out;
    int from = 0;
    for (;;) {
        const int hit = occurrences.Next(from);
        if (hit < 0)
            break;
        out.Append(m_text.GetString() + from, size_t(hit - from));
        out.Append(replacement.GetString(), size_t(replacement.GetLength()));
        if (out.TooLong())
            return CY_E_INTERNAL;
        from = hit + pattern.GetLength();
    }
    out.Append(m_text.GetString() + from, size_t(m_text.GetLength() - from));
    return Built(out, result);
}

int32_t Cy_JStringObject::ReplaceMatches(Cy_JRegExpObject* regexp, const Cy_Variant& replacement, Cy_Variant& result)
{
    const Cy_Variant& r = replacement.Deref();
    Cy_Object* rObject = r.GetTag() == CY_VT_OBJECT ? r.GetObjectRaw() : nullptr;
    Cy_JFunctionObject* function = rObject && rObject->IsInstanceOf(Cy_JFunctionObject::_TypeCode())
                                       ? static_cast<Cy_JFunctionObject*>(rObject)
                                       : nullptr;
    const Cy_XString rText = function ? Cy_XString() : replacement.ToString();
    Cy_Object* context = GetRunBaseObject();
    Borrowed borrowed(regexp, context, true);

    const char* text = m_text.GetString();
    const int length = m_text.GetLength();
    const int safeUtf8 = lum::CyIsPcreSafeText(m_text) ? 1 : 0;
    const int groups = regexp->GetCaptureCount();
    // A replacing function may read the statics of each match.
    LastMatchStatics statics(*regexp, m_text, function == nullptr);
    TextBuilder out;
    int copied = 0;  // bytes of the text already in out
    for (;;) {
        std::unique_ptr<int[]> ovector;
        int32_t code = 0;
        const bool found = NextMatch(*regexp, m_text, safeUtf8, ovector, &result, code, !statics.Deferred());
        if (code == CY_SCRIPT_STOP)
            statics.Found(ovector.get());
        if (!found) {
            if (code != 0)
                return code;
            break;
        }
        statics.Found(ovector.get());
        const int start = ovector[0], end = ovector[1];
        // An empty match stands for the character after it where the
        // replacement quotes it.
        const int next = Boundary(m_text, regexp->GetLastIndexBytes());
        auto group = [&](int n) {
            const int from = ovector[size_t(2 * n)], to = ovector[size_t(2 * n + 1)];
            return from >= 0 && to >= from ? Cy_XString(text + from, to - from) : Cy_XString();
        };
        out.Append(text + copied, size_t(start > copied ? start - copied : 0));
        if (function) {
            std::vector<Cy_Variant> callArgs;
            for (int n = 0; n <= groups; ++n)
                callArgs.emplace_back(group(n));
            callArgs.emplace_back(Cy_JRegExpObject::CharCount(m_text, start));
            callArgs.emplace_back(m_text);
            Cy_Variant returned;
            Cy_ScriptHold held(function);
            const int32_t code =
                function->CallMethod(context, context, nullptr, callArgs.data(), int(callArgs.size()), returned);
            if (code == CY_SCRIPT_STOP)
                return code;
            if (code == CY_OK && !returned.Deref().IsEmpty()) {
                const Cy_XString piece = returned.ToString();
                out.Append(piece.GetString(), size_t(piece.GetLength()));
            }
        } else {
            const char* p = rText.GetString();
            const int n = rText.GetLength();
            for (int k = 0; k < n; ++k) {
                const char c = p[k];
                const char d = k + 1 < n ? p[k + 1] : 0;
                const bool digit1 = d >= '0' && d <= '9';
                const bool digit2 = k + 2 < n && p[k + 2] >= '0' && p[k + 2] <= '9';
                if (c != '$' || k + 1 >= n) {
                    out.Append(c);
                } else if (d == '$') {
                    out.Append('$');
                    ++k;
                } else if (d == '&') {
                    out.Append(text + start, size_t((end > start ? end : next) - start));
                    ++k;
                } else if (d == '`') {
                    out.Append(text, size_t(start));
                    ++k;
                } else if (d == '\'') {
                    const int after = end > start ? end : next;
                    out.Append(text + after, size_t(length - after));
                    ++k;
                } else if (digit1 && digit2) {
                    k += 2;  // "$" and two digits: dropped
                } else if (digit1 && d != '0' && d - '0' <= groups) {
                    const Cy_XString g = group(d - '0');
                    out.Append(g.GetString(), size_t(g.GetLength()));
                    ++k;
                } else {
                    out.Append(c);  // "$0", "$n" past the groups, "$" and anything else
                }
            }
        }
        if (out.TooLong())
            return CY_E_INTERNAL;
        // A match consumes its text; an empty one consumes nothing, so the
        // character after it is copied with the next stretch.
        copied = end > start ? end : (start > copied ? start : copied);
    }
    out.Append(text + copied, size_t(length - copied));
    return Built(out, result);
}
