// The road of NPAPI plug-ins, in the order a browser plays it:
// 1. the library, once a process: NP_GetEntryPoints, then NP_Initialize
//    with the browser's table;
// 2. the element's MIME type checked against the library's description,
//    then NPP_New with the MIME type and the element's attributes, in the
//    page's order and spelling;
// 3. NPP_SetWindow with the element's window, again after every resize;
// 4. script calls on the scriptable object (asked for on the first call);
// 5. NPP_Destroy; NP_Shutdown when the library's last instance is gone.
// Every call goes to the log as "road: npapi <element> <call> ... -> ...".
#include "BrowserRoad.h"
#include "NpBrowser.h"

#include "platform/window/WinUser.h"

#include <map>
#include <utility>

namespace lumrt::lumpage {

namespace {

using namespace np;

struct Library {
    plat::ModuleHandle module = nullptr;
    std::string mimeTypes;  // NP_GetMIMEDescription's text
    NPPluginFuncs funcs{};
    NP_GetEntryPointsFunc getEntryPoints = nullptr;
    NP_InitializeFunc initialize = nullptr;
    NP_ShutdownFunc shutdown = nullptr;
    int instances = 0;
};

std::map<std::string, Library>& Libraries()
{
    static std::map<std::string, Library> libraries;
    return libraries;
}

std::string Code(NPError error)
{
    return std::to_string(error);
}

Library* OpenLibrary(const std::string& library)
{
    std::string name;
    for (auto& [loaded, lib] : Libraries())
        if (loaded == library)
            return &lib;
    plat::ModuleHandle module = LoadTrustedModule(library, &name);
    if (!module)
        return nullptr;
    auto getEntryPoints =
        reinterpret_cast<NP_GetEntryPointsFunc>(plat::GetProcAddress(module, "NP_GetEntryPoints"));
    auto initialize = reinterpret_cast<NP_InitializeFunc>(plat::GetProcAddress(module, "NP_Initialize"));
    auto shutdown = reinterpret_cast<NP_ShutdownFunc>(plat::GetProcAddress(module, "NP_Shutdown"));
    using MimeDescriptionFunc = const char* (*)();
    auto mimeDescription = reinterpret_cast<MimeDescriptionFunc>(plat::GetProcAddress(module, "NP_GetMIMEDescription"));
    if (!getEntryPoints || !initialize || !shutdown || !mimeDescription) {
        LogLine("road: npapi " + name + " lacks an entry point");
        return nullptr;
    }
    Library lib;
    lib.module = module;
    lib.getEntryPoints = getEntryPoints;
    lib.initialize = initialize;
    const char* types = mimeDescription();
    lib.mimeTypes = types ? types : "";
    LogLine("road: npapi NP_GetMIMEDescription -> \"" + lib.mimeTypes + "\"");
    lib.shutdown = shutdown;
    lib.funcs.size = sizeof(NPPluginFuncs);
    NPError error = getEntryPoints(&lib.funcs);
    LogLine("road: npapi NP_GetEntryPoints -> " + Code(error) + " version " + std::to_string(lib.funcs.version));
    if (error != NPERR_NO_ERROR)
        return nullptr;
    error = initialize(&BrowserFuncs());
    LogLine("road: npapi NP_Initialize -> " + Code(error));
    if (error != NPERR_NO_ERROR)
        return nullptr;
    return &(Libraries()[library] = lib);
}

// Whether a MIME description ("type:extensions:description" entries
// separated by ';') names the type, as a browser matches it: without
// regard to case.
bool HandlesType(const std::string& description, const std::string& type)
{
    const auto lower = [](std::string text) {
        for (char& c : text)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        return text;
    };
    size_t start = 0;
    while (start <= description.size()) {
        size_t end = description.find(';', start);
        if (end == std::string::npos)
            end = description.size();
        const std::string entry = description.substr(start, end - start);
        if (!type.empty() && lower(entry.substr(0, entry.find(':'))) == lower(type))
            return true;
        start = end + 1;
    }
    return false;
}

class NpapiRoad final : public BrowserRoad {
public:
    explicit NpapiRoad(const RoadContext& context) : context_(context) {}
    ~NpapiRoad() override { Destroy(); }

    bool Create(const ElementDesc& element, HWND window) override
    {
        element_ = element;
        window_ = window;
        library_ = OpenLibrary(element.library);
        if (!library_)
            return false;
        if (!HandlesType(library_->mimeTypes, element.mime)) {
            Log("the library does not handle \"" + element.mime + "\"");
            return false;
        }
        data_.page = context_.page;
        data_.pageWindow = context_.pageWindow;
        data_.elementId = element.id;
        instance_.ndata = &data_;
        instance_.pdata = nullptr;
        std::vector<char*> names, values;
        for (auto& [name, value] : element_.params) {
            names.push_back(name.data());
            values.push_back(value.data());
        }
        mime_ = element.mime;
        const NPError error =
            library_->funcs.newp ? library_->funcs.newp(mime_.data(), &instance_, NP_EMBED,
                                                        static_cast<int16_t>(names.size()), names.data(),
                                                        values.data(), nullptr)
                                 : NPERR_INVALID_FUNCTABLE_ERROR;
        Log("NPP_New(" + std::to_string(names.size()) + " attributes) -> " + Code(error));
        if (error != NPERR_NO_ERROR)
            return false;
        ++library_->instances;
        created_ = true;
        return true;
    }

    bool Attach() override
    {
        if (!created_ || !library_->funcs.setwindow)
            return false;
        RECT rect{};
        GetClientRect(window_, &rect);
        record_.window = window_;
        record_.x = element_.x;
        record_.y = element_.y;
        record_.width = static_cast<uint32_t>(rect.right);
        record_.height = static_cast<uint32_t>(rect.bottom);
        record_.clipRect = NPRect{0, 0, static_cast<uint16_t>(rect.bottom), static_cast<uint16_t>(rect.right)};
        record_.type = NPWindowTypeWindow;
        const NPError error = library_->funcs.setwindow(&instance_, &record_);
        Log("NPP_SetWindow(" + std::to_string(record_.width) + "x" + std::to_string(record_.height) + ") -> " +
            Code(error));
        // The page is laid out again with the plug-in in it: its window
        // is painted anew, as after any layout.
        InvalidateRect(window_, nullptr, TRUE);
        return error == NPERR_NO_ERROR;
    }

    PageValue Call(const std::string& method, const std::vector<PageValue>& args) override
    {
        NPObject* object = Scriptable();
        if (!object)
            return {};
        std::vector<std::string> keep;
        keep.reserve(args.size());
        std::vector<NPVariant> variants;
        for (const PageValue& arg : args)
            variants.push_back(ToVariant(arg, keep));
        NPVariant result;
        VOID_TO_NPVARIANT(result);
        const NPIdentifier id = StringIdentifier(method);
        const bool has = object->_class->hasMethod && object->_class->hasMethod(object, id);
        const bool ok = has && object->_class->invoke &&
                        object->_class->invoke(object, id, variants.data(), static_cast<uint32_t>(variants.size()),
                                               &result);
        const PageValue value = FromVariant(result);
        ReleaseVariant(&result);
        Log(method + LogArguments(args) + " -> " + (has ? (ok ? "true" : "false") : "no method") + ", " +
            value.LogText());
        return value;
    }

    PageValue Get(const std::string& property) override
    {
        NPObject* object = Scriptable();
        if (!object)
            return {};
        NPVariant result;
        VOID_TO_NPVARIANT(result);
        const NPIdentifier id = StringIdentifier(property);
        const bool has = object->_class->hasProperty && object->_class->hasProperty(object, id);
        const bool ok = has && object->_class->getProperty && object->_class->getProperty(object, id, &result);
        const PageValue value = FromVariant(result);
        ReleaseVariant(&result);
        Log("get " + property + " -> " + (has ? (ok ? "true" : "false") : "no property") + ", " + value.LogText());
        return value;
    }

    bool Set(const std::string& property, const PageValue& value) override
    {
        NPObject* object = Scriptable();
        if (!object)
            return false;
        std::vector<std::string> keep;
        const NPVariant variant = ToVariant(value, keep);
        const NPIdentifier id = StringIdentifier(property);
        const bool has = object->_class->hasProperty && object->_class->hasProperty(object, id);
        const bool ok = has && object->_class->setProperty && object->_class->setProperty(object, id, &variant);
        Log("set " + property + " = " + value.LogText() + " -> " + (has ? (ok ? "true" : "false") : "no property"));
        return ok;
    }

    void Destroy() override
    {
        if (!created_)
            return;
        created_ = false;
        if (scriptable_) {
            BrowserFuncs().releaseobject(scriptable_);
            scriptable_ = nullptr;
        }
        const NPError error =
            library_->funcs.destroy ? library_->funcs.destroy(&instance_, nullptr) : NPERR_INVALID_FUNCTABLE_ERROR;
        Log("NPP_Destroy -> " + Code(error));
        if (--library_->instances == 0 && library_->shutdown)
            LogLine("road: npapi NP_Shutdown -> " + Code(library_->shutdown()));
    }

    bool Probe() override
    {
        if (!library_)
            return false;
        const auto probe = [](const std::string& call, int answer) {
            LogLine("probe: " + call + " -> " + std::to_string(answer));
        };
        probe("NP_GetEntryPoints(null)", library_->getEntryPoints(nullptr));
        for (uint16_t size : {uint16_t(60), uint16_t(kNPPluginFuncsThroughSetValue - 1)}) {
            NPPluginFuncs funcs{};
            funcs.size = size;
            probe("NP_GetEntryPoints(size " + std::to_string(size) + ")", library_->getEntryPoints(&funcs));
        }
        probe("NP_Initialize(null)", library_->initialize(nullptr));
        NPNetscapeFuncs browser = BrowserFuncs();
        browser.version = 0x0100 | NP_VERSION_MINOR;
        probe("NP_Initialize(version 0x0118)", library_->initialize(&browser));
        for (uint16_t size : {uint16_t(172), uint16_t(kNPNetscapeFuncsThroughSetException - 1)}) {
            browser = BrowserFuncs();
            browser.size = size;
            probe("NP_Initialize(size " + std::to_string(size) + ")", library_->initialize(&browser));
        }
        const NPPluginFuncs& f = library_->funcs;
        char* none[] = {nullptr};
        NPWindow window{};
        const char* text = nullptr;
        probe("NPP_New(null)", f.newp(mime_.data(), nullptr, NP_EMBED, 0, none, none, nullptr));
        probe("NPP_Destroy(null)", f.destroy(nullptr, nullptr));
        probe("NPP_SetWindow(null)", f.setwindow(nullptr, &window));
        probe("NPP_NewStream(null)", f.newstream(nullptr, nullptr, nullptr, 0, nullptr));
        probe("NPP_DestroyStream(null)", f.destroystream(nullptr, nullptr, 0));
        probe("NPP_WriteReady(null)", f.writeready(nullptr, nullptr));
        probe("NPP_Write(null)", f.write(nullptr, nullptr, 0, 100, nullptr));
        probe("NPP_GetValue(null)", f.getvalue(nullptr, NPPVpluginNameString, &text));
        probe("NPP_SetValue(null)", f.setvalue(nullptr, NPNVWindowNPObject, nullptr));
        probe("NPP_SetWindow(no record)", f.setwindow(&instance_, nullptr));
        probe("NPP_WriteReady", f.writeready(&instance_, nullptr));
        probe("NPP_Write(100)", f.write(&instance_, nullptr, 0, 100, nullptr));
        for (auto [name, variable] : {std::pair{"name", NPPVpluginNameString},
                                      std::pair{"description", NPPVpluginDescriptionString}}) {
            text = nullptr;
            const NPError error = f.getvalue(&instance_, variable, &text);
            LogLine(std::string("probe: NPP_GetValue(") + name + ") -> " + std::to_string(error) + " \"" +
                    (text ? text : "") + "\"");
        }
        return true;
    }

private:
    void Log(const std::string& text) { LogLine("road: npapi " + element_.id + " " + text); }

    NPObject* Scriptable()
    {
        if (scriptable_ || !created_)
            return scriptable_;
        NPObject* object = nullptr;
        const NPError error = library_->funcs.getvalue
                                  ? library_->funcs.getvalue(&instance_, NPPVpluginScriptableNPObject, &object)
                                  : NPERR_INVALID_FUNCTABLE_ERROR;
        Log("NPP_GetValue(scriptable) -> " + Code(error));
        if (error == NPERR_NO_ERROR && object && object->_class)
            scriptable_ = object;
        return scriptable_;
    }

    RoadContext context_;
    ElementDesc element_;
    HWND window_ = nullptr;
    Library* library_ = nullptr;
    InstanceData data_;
    NPP_t instance_{};
    NPWindow record_{};
    std::string mime_;
    NPObject* scriptable_ = nullptr;
    bool created_ = false;
};

}  // namespace

std::unique_ptr<BrowserRoad> MakeNpapiRoad(const RoadContext& context)
{
    return std::make_unique<NpapiRoad>(context);
}

}  // namespace lumrt::lumpage
