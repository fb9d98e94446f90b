// Cy_JRegExpObject: the script language's regular expression - a pattern
// text, the flags g, i and m, and a compiled PCRE pattern (UTF-8 mode), with
// compile, exec and test.
//
// Matching runs over the UTF-8 bytes of the subject. The object's own
// lastIndex and the search start stay in bytes; what scripts read from a
// match (the array's index and lastIndex, the RegExp statics) is counted in
// characters. Every match updates the statics of the RegExp constructor of
// the object's script context (its run base's global object), which is why
// the String methods point a borrowed object at their own context; that
// constructor (Cy_JRegExpConstructor) makes their texts when read.
//
// Hardening over PCRE's bare interface:
//   1. a pattern or subject that is not well-formed UTF-8 is never handed to
//      PCRE with its check off (a bad pattern fails to compile, a bad
//      subject matches nothing); a large subject's block keeps the verdict
//      until a writer changes its bytes, so a scan checks it once;
//   2. a search start that a script set (lastIndex) is clamped into the
//      text and moved forward to a character boundary;
//   3. every run is bounded in backtracking steps and recursion depth; a
//      run that reaches a bound finds nothing;
//   4. compiled patterns are shared through a small per-thread cache, so a
//      literal in a loop or a text pattern of a String method is compiled
//      once.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>
#include <memory>
#include <vector>

struct Cy_RegExpCode;

class Cy_JRegExpObject : public Cy_JObjectObject {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_JRegExpObject();
    ~Cy_JRegExpObject() override;

    const char* GetTypeName() const override;
    // "/" source "/" and the flags in the order i, g, m; 1.
    int ConvToString(Cy_XString& out) const override;

    // Builds the object from a literal's text ("/pattern/flags"): 0 or the
    // compile code.
    int32_t Parse(const Cy_XString& literal);
    // Compiles pattern with the flag text (blanks around it ignored): 0, or
    // CY_E_SCRIPT_REGEXP_SYNTAX for bad flags (the old pattern stays) or a
    // compile code (the object is left without a pattern).
    int32_t Compile(const Cy_XString& pattern, const Cy_XString& flags);

    // exec: the match array, or NULL. 0, or CY_E_INTERNAL without a pattern
    // or without the context's RegExp and Array constructors.
    int32_t Exec(const Cy_XString& subject, Cy_Variant& result);
    // exec without the match array, for the String methods: found, with the
    // byte offsets of the match and of each group (-1 for a group that took
    // no part) in ovector, and the statics set. 0, or CY_E_INTERNAL without
    // a pattern or without the context's RegExp. safeUtf8 is 1 or 0 when the
    // caller already knows whether the subject is well-formed, -1 otherwise.
    // A scan that runs no script between its matches passes setStatics
    // false and sets the statics of its last match once, by SetStaticsOf
    // (the statics a script can see are the same).
    int32_t ExecOffsets(const Cy_XString& subject, bool& found, std::unique_ptr<int[]>& ovector, int safeUtf8 = -1,
                        bool setStatics = true);
    // The statics of a match of subject that ExecOffsets found (ovector as
    // it left it); nothing for a null ovector.
    void SetStaticsOf(const Cy_XString& subject, const int* ovector) const;
    int32_t GetCaptureCount() const { return m_captureCount; }
    // Characters in the first bytes of text; offsets past the end (the
    // start after an empty match at the end) count one character a byte.
    static int32_t CharCount(const Cy_XString& text, int bytes);
    // Where the next global search starts, in bytes.
    int32_t GetLastIndexBytes() const { return m_lastIndex; }

    bool IsGlobal() const { return m_global != 0; }
    void SetGlobal(bool on) { m_global = on ? 1 : 0; }
    // A fresh search: the next one starts at the text's start.
    void ResetSearch()
    {
        m_matchStart = -1;
        m_lastIndex = 0;
    }

    // --- script members ----------------------------------------------------
    int32_t get_global(Cy_Variant& out) const;
    int32_t get_ignoreCase(Cy_Variant& out) const;
    int32_t get_multiline(Cy_Variant& out) const;
    int32_t get_source(Cy_Variant& out) const;
    int32_t get_lastIndex(Cy_Variant& out) const;
    int32_t set_lastIndex(const Cy_Variant& value);
    int32_t method_compile(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_exec(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_test(const Cy_Variant* args, int argc, Cy_Variant& result);

protected:
    void OnDestroy() override;

private:
    // One search of subject by the start rule; true on a match, whose byte
    // offsets (capture count + 1 pairs) are left in ovector.
    bool Search(const Cy_XString& subject, std::unique_ptr<int[]>& ovector, int safeUtf8);
    // The global object of the script context, or null.
    Cy_Object* ContextGlobal() const;
    // Assigns the RegExp constructor's statics from the match in ovector.
    void SetStatics(Cy_Object* regexpCtor, const Cy_XString& subject, const int* ovector) const;
    // The RegExp constructor of the script context, or null.
    Cy_Object* StaticsHolder() const;

    std::shared_ptr<const Cy_RegExpCode> m_code;
    int32_t m_global = 0;
    int32_t m_ignoreCase = 0;
    int32_t m_multiline = 0;
    Cy_XString m_source;
    int32_t m_matchStart = -1;  // bytes; -1 when the last search failed
    int32_t m_lastIndex = 0;    // bytes; where the next global search starts
    int32_t m_captureCount = -1;
};

// The RegExp constructor of a global object: a native function whose
// statics (index, lastIndex, input, lastMatch, lastParen, leftContext,
// rightContext, $1..$9) follow the last match of its context. A match keeps
// only the subject (a share of its block) and the offsets; each static's
// text is made when something asks the constructor for it by name, so a
// scan over a long text does not copy the text around every match. A
// static once asked for is set at every later match as it is found, since
// whoever asked may still hold the member itself rather than a copy.
class Cy_JRegExpConstructor : public Cy_JFunctionObject {
public:
    // Takes the match of subject in ovector (captureCount + 1 pairs of byte
    // offsets) for the statics.
    void KeepMatch(const Cy_XString& subject, const int* ovector, int captureCount);
    // The bytes of text the statics were made of on the calling thread:
    // tests show with it that a scan does not copy its text at each match.
    static int64_t StaticBytesMade();

    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override;
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override;
    using Cy_JFunctionObject::CallMethod;
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override;
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const override;
    int32_t SetVariable(const Cy_XString& name, const Cy_Variant& value) override;
    int32_t AddVariable(const Cy_XString& name) override;
    int32_t AddVariable(const Cy_XString& name, const Cy_Variant& value) override;
    int32_t AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags) override;
    int32_t DelVariable(const Cy_XString& name) override;
    int GetNextEnumerable(int index, Cy_XString& name, int visibleOnly) const override;

protected:
    void OnDestroy() override;

private:
    // Brings the static of that name up to the kept match before it is
    // read or written; one read is set at every later match from then on.
    // Any other name leaves the statics as they are.
    void Settle(const Cy_XString& name, bool reading) const;
    // Brings every static up to the kept match.
    void SettleAll() const;
    void SetStatic(int which) const;

    mutable Cy_XString m_subject;
    mutable std::vector<int> m_ovector;
    mutable int m_captureCount = 0;
    mutable uint32_t m_behind = 0;  // statics not yet set from the kept match, a bit each
    mutable uint32_t m_asked = 0;   // statics something asked for, set as matches are found
};
