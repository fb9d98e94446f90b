// Fuzzes the element parameters a page hands the plug-in: names and
// values of any bytes, any count, in NPP_New, then every property read
// back through the scriptable object and the instance destroyed. Hunts
// for crashes, reads past a parameter's end, leaks of browser memory and
// objects (the browser's counts must be back at zero after each input).
// Input: NUL-separated texts taken as name, value, name, value, ...
#include "NpBrowser.h"
#include "Page.h"

#include "platform/npapi/NPAPI.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" NPError NP_GetEntryPoints(NPPluginFuncs* funcs);
extern "C" NPError NP_Initialize(NPNetscapeFuncs* browser);

namespace {

using namespace lumrt::lumpage;

const char* const kProperties[] = {"jadl",          "key",           "bjson",         "cachedir",
                                   "errorfile",     "componentpath", "commthreadcount", "commthreadwaittime",
                                   "autosize",      "autostart",     "splashmessage", "componentjspath",
                                   "frameworkjspath", "load",        "error",         "communication"};

NPPluginFuncs& Plugin()
{
    static NPPluginFuncs funcs = [] {
        NPPluginFuncs f{};
        f.size = sizeof f;
        NP_GetEntryPoints(&f);
        NP_Initialize(&np::BrowserFuncs());
        return f;
    }();
    return funcs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    NPPluginFuncs& f = Plugin();
    std::vector<std::string> texts(1);
    for (size_t i = 0; i < size && texts.size() < 64; ++i) {
        if (data[i] == 0)
            texts.emplace_back();
        else
            texts.back() += static_cast<char>(data[i]);
    }
    std::vector<char*> names, values;
    for (size_t i = 0; i + 1 < texts.size(); i += 2) {
        names.push_back(texts[i].data());
        values.push_back(texts[i + 1].data());
    }
    PageDesc desc;
    desc.url = "http://127.0.0.1/app/index.html";
    Page page(desc);
    np::InstanceData instanceData;
    instanceData.page = &page;
    NPP_t instance{};
    instance.ndata = &instanceData;
    char mime[] = "application/lumetra14-plugin";
    if (f.newp(mime, &instance, NP_EMBED, static_cast<int16_t>(names.size()), names.data(), values.data(),
               nullptr) != NPERR_NO_ERROR)
        std::abort();
    NPObject* object = nullptr;
    if (f.getvalue(&instance, NPPVpluginScriptableNPObject, &object) != NPERR_NO_ERROR || !object)
        std::abort();
    for (const char* name : kProperties) {
        NPVariant value;
        VOID_TO_NPVARIANT(value);
        const NPIdentifier id = np::StringIdentifier(name);
        if (!object->_class->getProperty(object, id, &value))
            std::abort();
        np::ReleaseVariant(&value);
    }
    np::BrowserFuncs().releaseobject(object);
    f.destroy(&instance, nullptr);
    if (np::LiveObjects() != 0 || np::LiveBlocks() != 0)
        std::abort();
    return 0;
}
