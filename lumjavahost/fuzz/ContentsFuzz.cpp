// Fuzzes the contents an "AppletComp" takes from a form definition and from
// script. The first byte picks the road: the rest as the "contents" text
// (SetContents), or parsed as a definition whose root is handed over as
// the Contents node (LoadContents). It aborts when:
//   1. SetContents answers anything but 0, or LoadContents anything but 0
//      or -1;
//   2. a text that parses as a "Contents" root gives a different parameter
//      list when the written contents are read once more;
//   3. the stub array is not twice the parameter count (with no
//      properties), or its names and values differ from the list's;
//   4. the default contents made of the parameter names do not read back
//      as those names with empty values.
// Crashes, leaks and sanitizer faults count as well.
#include "lumjavahost/Control/Cy_AppletContents.h"

#include "lumbase/xml/Cy_XmlNode.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Check(bool law)
{
    if (!law)
        std::abort();
}

std::vector<std::string> Flat(const Cy_AppletContents& params)
{
    std::vector<std::string> flat;
    for (int i = 0; i < params.GetParamCount(); ++i) {
        const Cy_Variable& entry = params.GetParams()->GetAt(i);
        flat.emplace_back(entry.name.GetString());
        flat.emplace_back(entry.value.ToString().GetString());
    }
    return flat;
}

void CheckRoundTrip(const Cy_AppletContents& params)
{
    const std::vector<std::string> before = Flat(params);
    std::vector<std::string> array;
    for (const Cy_XString& text : params.ParameterArray({}))
        array.emplace_back(text.GetString());
    Check(array == before);

    Cy_XString written;
    if (params.GetContents(written) == 0 && !written.IsEmpty()) {
        Cy_AppletContentsHolder againStore;
    Cy_AppletContents again = againStore.View();
        Check(again.SetContents(written) == 0);
        Check(Flat(again) == before);
    }

    std::vector<Cy_XString> names;
    for (size_t i = 0; i < before.size(); i += 2)
        names.emplace_back(before[i].c_str());
    Cy_AppletContentsHolder defaultsStore;
    Cy_AppletContents defaults = defaultsStore.View();
    Check(defaults.SetContents(Cy_AppletContents::MakeDefaultContents(names)) == 0);
    const std::vector<std::string> made = Flat(defaults);
    Check(made.size() == before.size());
    for (size_t i = 0; i < made.size(); i += 2)
        Check(made[i] == before[i] && made[i + 1].empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    Cy_AppletContentsHolder paramsStore;
    Cy_AppletContents params = paramsStore.View();
    if (data[0] & 1) {
        Check(params.SetContents(Cy_XString(rest.c_str(), int(rest.size()))) == 0);
    } else {
        Cy_XmlDoc definition;
        if (!definition.LoadXML(rest.data(), int(rest.size())))
            return 0;
        Cy_XmlNode root(definition.GetRootNode());
        const int code = params.LoadContents(&root);
        Check(code == 0 || code == -1);
    }
    CheckRoundTrip(params);
    return 0;
}
