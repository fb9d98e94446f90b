// The road of NPAPI plug-ins, in the order a browser plays it:
// 1. the library, once a process: NP_GetEntryPoints, then NP_Initialize
//    with the browser's table;
// 2. NPP_New with the MIME type and the element's attributes, in the
//    page's order and spelling;
// 3. NPP_SetWindow with the element's window, again after every resize;
// 4. script calls on the scriptable object (asked for on the first call);
// 5. NPP_Destroy; NP_Shutdown when the library's last instance is gone.
// Every call goes to the log as "road: npapi <element> <call> ... -> ...".
#include "BrowserRoad.h"
#include "NpBrowser.h"

#include "platform/window/WinUser.h"

#include <map>

namespace lumrt::lumpage {

namespace {

using namespace np;

// Takes one plug-in instance through its life for an element. OpenLibrary loads and initializes a
// library on first use and gives the same record to later roads, which share its function table
// and instance count. Create must succeed before the other steps: without it Attach fails, and
// Call, Get and Set find no scriptable object. Values go out through ToVariant and come back
// through FromVariant, and Destroy gives back first the object, then the instance.
struct Library {
    plat::ModuleHandle module = nullptr;
    NPPluginFuncs funcs{};
    NP_ShutdownFunc shutdown = nullptr;
    int instances = 0;
};

// Roads keep plain pointers to these records. A std::map does not move its elements when others
// are added, so the pointers stay good.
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
    if (!getEntryPoints || !initialize || !shutdown) {
        LogLine("road: npapi " + name + " lacks an entry point");
        return nullptr;
    }
    Library lib;
    lib.module = module;
    lib.shutdown = shutdown;
    // Set before the call, so that the plug-in can tell how much of the table there is to fill.
    lib.funcs.size = sizeof(NPPluginFuncs);
    NPError error = getEntryPoints(&lib.funcs);
    LogLine("road: npapi NP_GetEntryPoints -> " + Code(error) + " version " + std::to_string(lib.funcs.version));
    if (error != NPERR_NO_ERROR)
        return nullptr;
    error = initialize(&BrowserFuncs());
    LogLine("road: npapi NP_Initialize -> " + Code(error));
    if (error != NPERR_NO_ERROR)
        return nullptr;
    // Stored only after both calls succeeded, so a library that failed is not found by the loop
    // above and the next element tries it again from the start.
    return &(Libraries()[library] = lib);
}

class NpapiRoad final : public BrowserRoad {
public:
    explicit NpapiRoad(const RoadContext& context) : context_(context) {}
    ~NpapiRoad() override { Destroy(); }

    bool Create(const ElementSpec& element, HWND window) override
    {
        element_ = element;
        window_ = window;
        library_ = OpenLibrary(element.library);
        if (!library_)
            return false;
        data_.page = context_.page;
        data_.pageWindow = context_.pageWindow;
        data_.elementId = element.id;
        // Must be in place before NPP_New, since the plug-in may ask for the window object from
        // inside it and GetValue reads ndata. The pointer leads into this road, which therefore
        // has to stay at one address.
        instance_.ndata = &data_;
        instance_.pdata = nullptr;
        std::vector<char*> names, values;
        // Bound by reference, so that the pointers lead to the strings in element_, which live as
        // long as the road. Params width and height give two entries in each array, name and value
        // at the same index.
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
        // Counted after success only: a failed NPP_New leaves created_ false, so Destroy neither
        // calls the plug-in nor lowers the count.
        ++library_->instances;
        created_ = true;
        return true;
    }

    bool Attach() override
    {
        if (!created_ || !library_->funcs.setwindow)
            return false;
        RECT rect{};
        // A client rectangle starts at 0,0, so right and bottom are its width and height. A 300 by
        // 200 window gives the clip rectangle 0, 0, 200, 300, as NPRect runs top, left, bottom,
        // right.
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
        return error == NPERR_NO_ERROR;
    }

    PageValue Call(const std::string& method, const std::vector<PageValue>& args) override
    {
        NPObject* object = Scriptable();
        if (!object)
            return {};
        std::vector<std::string> keep;
        // ToVariant adds at most one string per argument, so this reserve rules out a reallocation
        // that would leave earlier variants pointing at old storage.
        keep.reserve(args.size());
        std::vector<NPVariant> variants;
        for (const PageValue& arg : args)
            variants.push_back(ToVariant(arg, keep));
        NPVariant result;
        VOID_TO_NPVARIANT(result);
        const NPIdentifier id = StringIdentifier(method);
        // Asked separately from the call, so that the log can tell a missing method from one that
        // failed.
        const bool has = object->_class->hasMethod && object->_class->hasMethod(object, id);
        const bool ok = has && object->_class->invoke &&
                        object->_class->invoke(object, id, variants.data(), static_cast<uint32_t>(variants.size()),
                                               &result);
        // The text is copied out before ReleaseVariant frees it. The arguments are not released
        // that way, because their strings belong to keep.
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
        // Cleared first, so that a repeated call, such as the destructor's after an explicit
        // Destroy, does nothing.
        created_ = false;
        // The object goes back while its instance still exists, since its deallocator may be
        // plug-in code.
        if (scriptable_) {
            BrowserFuncs().releaseobject(scriptable_);
            scriptable_ = nullptr;
        }
        const NPError error =
            library_->funcs.destroy ? library_->funcs.destroy(&instance_, nullptr) : NPERR_INVALID_FUNCTABLE_ERROR;
        Log("NPP_Destroy -> " + Code(error));
        // With two instances the first Destroy leaves 1 and the library runs on; the second
        // reaches 0 and shuts it down.
        if (--library_->instances == 0 && library_->shutdown)
            LogLine("road: npapi NP_Shutdown -> " + Code(library_->shutdown()));
    }

private:
    void Log(const std::string& text) { LogLine("road: npapi " + element_.id + " " + text); }

    NPObject* Scriptable()
    {
        // A found object is kept for later calls; after a failure the next call asks the plug-in
        // again.
        if (scriptable_ || !created_)
            return scriptable_;
        NPObject* object = nullptr;
        const NPError error = library_->funcs.getvalue
                                  ? library_->funcs.getvalue(&instance_, NPPVpluginScriptableNPObject, &object)
                                  : NPERR_INVALID_FUNCTABLE_ERROR;
        Log("NPP_GetValue(scriptable) -> " + Code(error));
        // An object without a class is refused, because Call, Get and Set follow _class without
        // testing it. The reference from NPP_GetValue is held until Destroy.
        if (error == NPERR_NO_ERROR && object && object->_class)
            scriptable_ = object;
        return scriptable_;
    }

    RoadContext context_;
    ElementSpec element_;
    HWND window_ = nullptr;
    Library* library_ = nullptr;
    InstanceData data_;
    NPP_t instance_{};
    // A member and not a local of Attach, so the plug-in sees the same record at the same address
    // on every NPP_SetWindow.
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
