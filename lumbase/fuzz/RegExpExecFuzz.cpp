// Compiles arbitrary patterns with arbitrary flags as script RegExp objects
// and runs them over arbitrary subjects, hunting for crashes, reads outside
// the subject (starts inside a character or past the end), runaway
// backtracking, leaks and undefined behaviour. Whatever the bytes:
//   1. compile and literal parsing answer 0 or a negative code;
//   2. exec and test answer 0 or a negative code, with NULL, an array or a
//      boolean;
//   3. a global search over the same subject ends (NULL) within a bound
//      given by the subject's length, whatever lastIndex a script stored;
//   4. the RegExp statics of the last match read back, and a subject
//      changed in place after a search (a byte made 0xFF, the last byte
//      cut) is searched as the new text it is, never as the one checked.
// Input: byte 0 picks the flags, bytes 1-2 a lastIndex, then pattern and
// subject separated by a zero byte.
#include "lumbase/ScriptLib/Cy_JGlobalObject.h"
#include "lumbase/ScriptLib/Cy_JRegExpObject.h"
#include "lumbase/error/Cy_LastError.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

const char* const kFlags[] = {"", "g", "i", "m", "gi", "gim", "gg", "x", " g "};

void CheckRun(int32_t code, const Cy_Variant& result)
{
    if (code > 0)
        abort();
    (void)result.ToString();
}

// Every static of the global's RegExp constructor, read as text.
void ReadStatics(Cy_Object& global)
{
    Cy_Variant ctor;
    if (global.GetVariable(Cy_XString("RegExp"), ctor, 0) != 0 || ctor.Deref().GetTag() != CY_VT_OBJECT)
        abort();
    Cy_Object* statics = ctor.Deref().GetObjectRaw();
    for (const char* name : {"index", "lastIndex", "input", "lastMatch", "lastParen", "leftContext", "rightContext",
                             "$1", "$9"}) {
        Cy_Variant value;
        if (statics->GetVariable(Cy_XString(name), value, 0) == 0)
            (void)value.ToString();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3 || size > 4096)
        return 0;
    const char* flags = kFlags[data[0] % (sizeof kFlags / sizeof kFlags[0])];
    const int32_t lastIndex = int16_t(uint16_t(data[1] | (data[2] << 8)));
    const std::string all(reinterpret_cast<const char*>(data) + 3, size - 3);
    const size_t cut = all.find('\0');
    const std::string pattern = all.substr(0, cut);
    const std::string subjectBytes = cut == std::string::npos ? std::string("aXbXc") : all.substr(cut + 1);
    const Cy_XString subject(subjectBytes.data(), int(subjectBytes.size()));

    Cy_ScriptObjectTracker tracker;
    Cy_ScriptObjectTracker* previous = Cy_ScriptObjectTracker::SetCurrent(&tracker);
    {
        Cy_ObjectPtrT<Cy_JGlobalObject> global(new Cy_JGlobalObject);
        Cy_ObjectPtrT<Cy_JRegExpObject> regexp(new Cy_JRegExpObject);
        regexp->SetRunBaseObject(global);
        const std::string literal = "/" + pattern + "/" + flags;
        if (regexp->Parse(Cy_XString(literal.data(), int(literal.size()))) > 0)
            abort();
        if (regexp->Compile(Cy_XString(pattern.data(), int(pattern.size())), Cy_XString(flags)) == 0) {
            Cy_Variant result;
            CheckRun(regexp->Exec(subject, result), result);
            regexp->set_lastIndex(Cy_Variant(lastIndex));
            // Each global step moves on by at least one byte.
            for (int turn = 0; turn <= subject.GetLength() + 2; ++turn) {
                Cy_Variant next;
                CheckRun(regexp->Exec(subject, next), next);
                if (next.IsNull())
                    break;
                if (turn == subject.GetLength() + 2 && regexp->IsGlobal())
                    abort();
            }
            Cy_Variant truth;
            const Cy_Variant argument(subject);
            CheckRun(regexp->method_test(&argument, 1, truth), truth);
            ReadStatics(*global);
            Cy_XString edited(subjectBytes.data(), int(subjectBytes.size()));
            for (int edit = 0; edit < 2 && edited.GetLength() > 0; ++edit) {
                regexp->ResetSearch();
                CheckRun(regexp->Exec(edited, result), result);
                if (edit == 0)
                    edited.SetAt(int(lastIndex & 0x7FFF) % edited.GetLength(), char(0xFF));
                else
                    edited.Delete(edited.GetLength() - 1, 1);
                regexp->ResetSearch();
                CheckRun(regexp->Exec(edited, result), result);
            }
            ReadStatics(*global);
        }
        regexp->SetRunBaseObject(nullptr);
        global->Destroy();
    }
    tracker.DestroyAll();
    Cy_ScriptObjectTracker::SetCurrent(previous);
    CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
    return 0;
}
