// Owners for the converter's tests: a form, an application and a script-file
// context that keep what the converter declares on them and reports to them.
#pragma once

#include "lumbase/ScriptLib/Cy_ScriptModuleContext.h"
#include "lumscripttool/Compile/Cy_ScriptCompile.h"

#include <cstring>
#include <string>
#include <vector>

namespace convert_test {

// Test owners wrap a library base class and log each declaration and error report that the
// converter sends them. Convert runs one text through a fresh module against an owner the caller
// holds, so an owner used twice keeps the logs of both runs. FormEnvelope builds the text that the
// result is compared with.
struct Declared {
    std::string name;
    int flags = 0;
};

// twoValues tells which of the two report hooks was called; when it is false, second is just an
// empty variant.
struct Reported {
    bool twoValues = false;
    int code = 0;
    std::string file;
    int line = 0;
    std::string kind;
    Cy_Variant first;
    Cy_Variant second;
    int flags = 0;
};

template <class Base>
class RecordingOwnerT : public Base {
public:
    using Base::AddVariable;
    // Logged before the base class sees it, so the entry stays whatever the base returns.
    int32_t AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags) override
    {
        declared.push_back({name.GetString(), flags});
        return Base::AddVariable(name, value, flags);
    }
    // Reports stop here and are not passed to the base. A null file is stored as "", since a
    // std::string cannot be built from null.
    void OnScriptErrorV(int code, const char* file, int line, const Cy_XString& kind, const Cy_Variant& arg,
                        int flags) override
    {
        reports.push_back({false, code, file ? file : "", line, kind.GetString(), arg, Cy_Variant(), flags});
    }
    void OnScriptErrorVV(int code, const char* file, int line, const Cy_XString& kind, const Cy_Variant& first,
                         const Cy_Variant& second, int flags) override
    {
        reports.push_back({true, code, file ? file : "", line, kind.GetString(), first, second, flags});
    }

    std::vector<Declared> declared;
    std::vector<Reported> reports;
};

using FormOwner = RecordingOwnerT<Cy_Object>;

class ApplicationOwner : public FormOwner {
public:
    // Only the name "Application" is added; other names get the form's answer.
    int IsInstanceOf(const char* name) const override
    {
        return std::strcmp(name, "Application") == 0 ? 1 : FormOwner::IsInstanceOf(name);
    }
};

using ScriptFileOwner = RecordingOwnerT<Cy_ScriptModuleContext>;

struct Converted {
    int32_t result = 0;
    std::string out;
};

inline Converted Convert(Cy_Object& owner, const std::string& text, int flags,
                         const char* file = "C:\\p\\Form1.jfdl", int lineOffset = 0)
{
    Cy_ScriptCompileModule module;
    module.SetScriptInfo(Cy_XString(file), text.data(), int(text.size()), lineOffset, 0);
    Cy_XString out;
    Converted converted;
    converted.result = module.PrecompileScript(&owner, out, flags);
    // Copied by length, so a zero byte in the output would not cut the text short.
    converted.out.assign(out.GetString(), size_t(out.GetLength()));
    return converted;
}

// The opening and closing lines around a form's body.
inline std::string FormEnvelope(const std::string& body, const char* reference = "\"Form1.jfdl\"")
{
    // The reference is pasted as given, quotes included. The "\r\n" after the body is always
    // added, so a body that ends its own last line is followed by a blank one.
    return std::string("this.registerScript(") + reference + ", function() {\r\n" + body + "\r\n});\r\n";
}

}  // namespace convert_test
