// Runs the String pattern methods (match, search, split, replace) with
// arbitrary patterns, subjects, limits and replacement templates, as RegExp
// objects and as text patterns, hunting for crashes, pieces cut inside a
// character, reads past the text, unbounded loops, leaks and undefined
// behaviour. Every method answers 0 or a negative code, and a borrowed
// RegExp keeps its own global flag afterwards.
// Input: byte 0 picks flags and a split limit, then pattern, subject and
// template separated by zero bytes.
#include "lumbase/ScriptLib/Cy_JGlobalObject.h"
#include "lumbase/ScriptLib/Cy_JRegExpObject.h"
#include "lumbase/ScriptLib/Cy_JStringObject.h"
#include "lumbase/error/Cy_LastError.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Check(int32_t code, const Cy_Variant& result)
{
    if (code > 0)
        abort();
    (void)result.ToString();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > 4096)
        return 0;
    const bool global = data[0] & 1;
    const int32_t limit = int32_t(data[0] >> 1) - 8;
    const std::string all(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t first = all.find('\0');
    const std::string pattern = all.substr(0, first);
    std::string subject = "alpha beta", tmpl = "$2, $1 $& $` $' $$ $9 $12";
    if (first != std::string::npos) {
        const size_t second = all.find('\0', first + 1);
        subject = all.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
        if (second != std::string::npos)
            tmpl = all.substr(second + 1);
    }

    Cy_ScriptObjectTracker tracker;
    Cy_ScriptObjectTracker* previous = Cy_ScriptObjectTracker::SetCurrent(&tracker);
    {
        Cy_ObjectPtrT<Cy_JGlobalObject> globalObject(new Cy_JGlobalObject);
        Cy_ObjectPtrT<Cy_JStringObject> string(new Cy_JStringObject);
        string->SetText(Cy_XString(subject.data(), int(subject.size())));
        string->SetRunBaseObject(globalObject);
        Cy_ObjectPtrT<Cy_JRegExpObject> regexp(new Cy_JRegExpObject);
        const bool compiled =
            regexp->Compile(Cy_XString(pattern.data(), int(pattern.size())), Cy_XString(global ? "g" : "")) == 0;

        Cy_Variant patterns[2];
        patterns[0].Set(Cy_XString(pattern.data(), int(pattern.size())));
        if (compiled)
            patterns[1].SetObject(regexp, 0);
        for (int k = 0; k < (compiled ? 2 : 1); ++k) {
            Cy_Variant args[2] = {patterns[k], Cy_Variant(Cy_XString(tmpl.data(), int(tmpl.size())))};
            Cy_Variant result;
            Check(string->method_match(args, 1, result), result);
            Check(string->method_search(args, 1, result), result);
            Check(string->method_replace(args, 2, result), result);
            args[1] = Cy_Variant(limit);
            Check(string->method_split(args, 2, result), result);
            Check(string->method_split(args, 1, result), result);
            if (k == 1 && regexp->IsGlobal() != global)
                abort();
        }
        string->SetRunBaseObject(nullptr);
        globalObject->Destroy();
    }
    tracker.DestroyAll();
    Cy_ScriptObjectTracker::SetCurrent(previous);
    CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
    return 0;
}
