// Fuzzes the object template over random template texts, hunting for
// crashes, reads past buffers, leaks and hangs in its parse, its
// constructor and the first steps of createAndAddTo. The first byte picks
// the road, the rest is the text. It aborts when the template's value is
// not the text given, when a text that does not parse changed the name or
// the object type, or when createAndAddTo, for a form with no application
// behind it, answers anything but 0 or -1, leaves a script value other
// than -1 or adds a child to the form.
#include "lumwidgets/Dataset/Cy_ObjectTemplate.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include "FuzzLaws.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using lum_fuzz_laws::Check;

std::string Bytes(const Cy_XString& text)
{
    return text.GetString() ? std::string(text.GetString(), size_t(text.GetLength())) : std::string();
}

std::string Read(Cy_Object& object, const char* name)
{
    Cy_Variant value;
    (void)object.GetProperty(Cy_XString(name), value);
    return Bytes(value.Deref().ToString());
}

Cy_FormBase& Form()
{
    static Cy_FormBase* const form = [] {
        auto* made = new Cy_FormBase();
        made->AddRef();
        return made;
    }();
    return *form;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 65536)
        return 0;
    const int road = data[0] % 3;
    const Cy_XString text(reinterpret_cast<const char*>(data + 1), int(size - 1));

    Cy_ObjectPtrT<Cy_ObjectTemplate> tpl = new Cy_ObjectTemplate;
    (void)tpl->SetProperty(Cy_XString("name"), Cy_Variant(Cy_XString("before")));
    (void)tpl->SetProperty(Cy_XString("objecttype"), Cy_Variant(Cy_XString("Button")));
    Cy_Variant argument(text);
    Cy_Variant result;
    (void)tpl->CallMethod(Cy_XString(road == 1 ? "constructor" : "parse"), &argument, 1, result);
    Check(Read(*tpl, "value") == Bytes(text));
    if (road != 1 && result.ToBoolean() == 0) {
        Check(Read(*tpl, "name") == "before");
        Check(Read(*tpl, "objecttype") == "Button");
    }
    if (road == 2) {
        Cy_Variant args[2];
        args[0].SetObject(&Form(), 0);
        args[1] = Cy_Variant(Cy_XString("made"));
        Cy_Variant made;
        const int32_t code = tpl->CallMethod(Cy_XString("createAndAddTo"), args, 2, made);
        Check(code == 0 || code == -1);
        Check(made.Deref().ToInt32() == -1);
        Check(Form().GetComponentObjectCount() == 0 && Form().GetChildCount() == 0);
    }
    return 0;
}
