// Finding, starting, moving, painting and stopping one plug-in.
#include "lumengine/embedding/npapi/Cy_NPPluginInstance.h"

#include "lumengine/embedding/npapi/Cy_NPBrowserFuncs.h"
#include "lumengine/embedding/npapi/Cy_NPComponent.h"
#include "lumengine/embedding/npapi/Cy_NPIdentifiers.h"
#include "lummem/CyMem.h"
#include "platform/registry/Registry.h"
#include "platform/window/WinDef.h"
#include "platform/window/WinGdi.h"
#include "platform/window/WinMessages.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <strings.h>
#include <unistd.h>
#include <vector>

namespace lumrt {

namespace {

int32_t g_liveInstances = 0;

// The instances between their entry points and their stop.
std::vector<const Cy_NPPluginInstance*>& Running()
{
    static std::vector<const Cy_NPPluginInstance*> running;
    return running;
}

const char16_t kPluginsKey[] = u"Software\\MozillaPlugins";

// A REG_SZ value as text; empty when absent.
Cy_XString ReadText(plat::HKEY key, const char16_t* name)
{
    uint32_t type = 0;
    uint32_t size = 0;
    Cy_XString out;
    if (plat::RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) != 0 || type != plat::REG_SZ || size < 2)
        return out;
    std::u16string text(size / 2, u'\0');
    if (plat::RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<uint8_t*>(text.data()), &size) != 0)
        return out;
    text.resize(size / 2);
    while (!text.empty() && text.back() == u'\0')
        text.pop_back();
    out.Set(text.c_str(), static_cast<int32_t>(text.size()));
    return out;
}

// Whether one entry of a "|" list names mime, without case.
bool ListHas(const Cy_XString& list, const char16_t* mime)
{
    const std::u16string text(list.GetString(), static_cast<size_t>(list.GetLength()));
    size_t start = 0;
    for (;;) {
        const size_t cut = text.find(u'|', start);
        const std::u16string item = text.substr(start, cut == std::u16string::npos ? std::u16string::npos : cut - start);
        if (Cy_XString(item.c_str(), static_cast<int32_t>(item.size())).CompareNoCase(mime) == 0)
            return true;
        if (cut == std::u16string::npos)
            return false;
        start = cut + 1;
    }
}

// Only a plain module name of the module folder: no folder, no drive.
bool IsPlainModuleName(const Cy_XString& path)
{
    const std::string name = path.ToUtf8String();
    return !name.empty() && !plat::ModuleFileName(name.c_str()).empty() && name.find(':') == std::string::npos;
}

// A plug-in library once loaded stays for the process: objects and
// functions it handed out (script handles, posted calls) may outlive its
// instances, and NP_Shutdown is never called. One load per module name.
plat::ModuleHandle LoadPluginModule(const std::string& name)
{
    static std::vector<std::pair<std::string, plat::ModuleHandle>> loaded;
    for (const auto& entry : loaded)
        if (entry.first == name)
            return entry.second;
    plat::ModuleHandle module = plat::LoadModule(name.c_str());
    if (module)
        loaded.emplace_back(name, module);
    return module;
}

char* CopyText(const std::string& text)
{
    auto* block = static_cast<char*>(CyMemAlloc(text.size() + 1));
    if (block)
        std::memcpy(block, text.c_str(), text.size() + 1);
    return block;
}

}  // namespace

Cy_NPPluginInstance::Cy_NPPluginInstance(Cy_NPComponent* owner_) : owner(owner_), instancePointer(&instance)
{
    instance.ndata = this;
}

Cy_NPPluginInstance::~Cy_NPPluginInstance()
{
    Stop();
}

Cy_NPPluginInstance* Cy_NPPluginInstance::FromNPP(NPP npp)
{
    return npp ? static_cast<Cy_NPPluginInstance*>(npp->ndata) : nullptr;
}

bool Cy_NPPluginInstance::IsRunning(const Cy_NPPluginInstance* instance)
{
    return std::find(Running().begin(), Running().end(), instance) != Running().end();
}

int32_t Cy_NPPluginInstance::LiveCount()
{
    return g_liveInstances;
}

bool Cy_NPPluginInstance::FindPluginLibrary(const char16_t* mime, std::string& found)
{
    if (!mime || !*mime)
        return false;
    plat::HKEY root = nullptr;
    if (plat::RegOpenKeyExW(plat::HKEY_LOCAL_MACHINE, kPluginsKey, 0, plat::KEY_READ, &root) != 0)
        return false;
    bool result = false;
    for (uint32_t index = 0;; ++index) {
        char16_t name[512];
        uint32_t length = 512;
        const uint32_t error = plat::RegEnumKeyExW(root, index, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (error == plat::ERROR_NO_MORE_ITEMS)
            break;
        if (error != 0)
            continue;
        plat::HKEY sub = nullptr;
        Cy_XString subPath(kPluginsKey);
        subPath.ConcatInPlace(Cy_XString(u"\\"));
        subPath.ConcatInPlace(Cy_XString(name, static_cast<int32_t>(length)));
        if (plat::RegOpenKeyExW(plat::HKEY_LOCAL_MACHINE, subPath.GetString(), 0, plat::KEY_READ, &sub) != 0)
            continue;
        const Cy_XString path = ReadText(sub, u"Path");
        const Cy_XString types = ReadText(sub, u"MIMEType");
        plat::RegCloseKey(sub);
        // A path that is not a module of the module folder is not an
        // installed plug-in: nothing else is ever loaded.
        if (IsPlainModuleName(path) && ListHas(types, mime)) {
            found = path.ToUtf8String();
            result = true;
            break;
        }
    }
    plat::RegCloseKey(root);
    // The flash fallback's registry path names a file elsewhere: it finds
    // nothing here.
    return result;
}

int Cy_NPPluginInstance::Start(const char16_t* mime, HWND host, bool windowed)
{
    if (!owner)
        return 0;
    if (!mime || !*mime)
        return -1;
    hostWindow = host;
    m_windowed = windowed;
    if (module) {
        Stop();
        module = nullptr;
    }
    std::string name;
    if (!FindPluginLibrary(mime, name))
        return -1;
    module = LoadPluginModule(name);
    if (!module)
        return -1;
    mimeType = Cy_XString(mime).ToUtf8String();
    auto initialize = reinterpret_cast<NP_InitializeFunc>(plat::GetProcAddress(module, "NP_Initialize"));
    auto entryPoints = reinterpret_cast<NP_GetEntryPointsFunc>(plat::GetProcAddress(module, "NP_GetEntryPoints"));
    shutdown = reinterpret_cast<NP_ShutdownFunc>(plat::GetProcAddress(module, "NP_Shutdown"));
    if (!initialize || !entryPoints)
        return 0;
    pluginFuncs = NPPluginFuncs {};
    pluginFuncs.size = sizeof(NPPluginFuncs);
    if (entryPoints(&pluginFuncs) != NPERR_NO_ERROR)
        return 0;
    m_entered = true;
    Running().push_back(this);
    asyncWindow = Cy_NPBrowserFuncs::ThreadAsyncWindow();
    Cy_NPBrowserFuncs::Fill(&browserFuncs);
    if (initialize(&browserFuncs) != NPERR_NO_ERROR)
        return 0;
    if (BuildArguments() != 0 || !pluginFuncs.newp)
        return 0;
    if (pluginFuncs.newp(mimeType.data(), instancePointer, NP_EMBED, static_cast<int16_t>(argCount), argNames,
                         argValues, nullptr) != NPERR_NO_ERROR)
        return 0;
    m_created = true;
    if (!memoryDC)
        memoryDC = CreateCompatibleDC(nullptr);
    window = NPWindow {};
    window.window = windowed ? static_cast<void*>(hostWindow) : nullptr;
    window.type = windowed ? NPWindowTypeWindow : NPWindowTypeDrawable;
    if (pluginFuncs.setwindow && pluginFuncs.setwindow(instancePointer, &window) != NPERR_NO_ERROR)
        return -1;
    if (pluginFuncs.newstream)
        DeliverSource();
    if (!scriptable) {
        NPObject* object = nullptr;
        if (!pluginFuncs.getvalue ||
            pluginFuncs.getvalue(instancePointer, NPPVpluginScriptableNPObject, &object) != NPERR_NO_ERROR ||
            !object || !object->_class) {
            DropStreamFile();
            return -1;
        }
        scriptable = object;
    }
    ++g_liveInstances;
    m_counted = true;
    return 0;
}

int Cy_NPPluginInstance::BuildArguments()
{
    FreeArguments();
    std::vector<std::string> names;
    std::vector<std::string> values;
    std::vector<int32_t> kinds;
    Cy_WrapperObject* object = owner->wrapperObject;
    if (object) {
        for (int32_t k = 0; k < object->parameters.GetSize(); ++k) {
            const Cy_WrapperParam& param = object->parameters[k];
            if (param.value.vt != VT_BSTR)
                continue;
            names.push_back(param.name.ToUtf8String());
            values.push_back(Cy_XString(param.value.bstrVal ? param.value.bstrVal : u"",
                                        static_cast<int32_t>(SysStringLen(param.value.bstrVal)))
                                 .ToUtf8String());
            kinds.push_back(kNPArgText);
        }
    }
    for (const Cy_XString& event : owner->eventBindings) {
        const std::string name = event.ToUtf8String();
        names.push_back(name);
        values.push_back("_pApplication.mainframe.frames[" + std::to_string(owner->frameIndex) +
                         "].form.components.get_item(\"" + owner->componentId.ToUtf8String() +
                         "\")._events.get_item(\"" + name + "\").call();");
        kinds.push_back(kNPArgEvent);
    }
    const size_t count = names.size();
    argNames = static_cast<char**>(CyMemAlloc(sizeof(char*) * (count + 1)));
    argValues = static_cast<char**>(CyMemAlloc(sizeof(char*) * (count + 1)));
    argKinds = static_cast<int32_t*>(CyMemAlloc(sizeof(int32_t) * (count + 1)));
    if (!argNames || !argValues || !argKinds)
        return -1;
    std::memset(argNames, 0, sizeof(char*) * (count + 1));
    std::memset(argValues, 0, sizeof(char*) * (count + 1));
    for (size_t k = 0; k < count; ++k) {
        argNames[k] = CopyText(names[k]);
        argValues[k] = CopyText(values[k]);
        argKinds[k] = kinds[k];
        if (!argNames[k] || !argValues[k])
            return -1;
        argCount = static_cast<int32_t>(k + 1);
    }
    return 0;
}

void Cy_NPPluginInstance::FreeArguments()
{
    for (int32_t k = 0; argNames && k < argCount; ++k)
        CyMemFree(argNames[k]);
    for (int32_t k = 0; argValues && k < argCount; ++k)
        CyMemFree(argValues[k]);
    // A half-built list keeps its last pair in the arrays only.
    if (argNames && argNames[argCount])
        CyMemFree(argNames[argCount]);
    if (argValues && argValues[argCount])
        CyMemFree(argValues[argCount]);
    CyMemFree(argNames);
    CyMemFree(argValues);
    CyMemFree(argKinds);
    argNames = argValues = nullptr;
    argKinds = nullptr;
    argCount = 0;
}

void Cy_NPPluginInstance::DeliverSource()
{
    int32_t source = -1;
    for (int32_t k = 0; k < argCount && source < 0; ++k)
        if (strcasecmp(argNames[k], "src") == 0)
            source = k;
    if (source < 0)
        return;
    Cy_Buffer data;
    const std::string url = argValues[source];
    if (!Cy_NPBrowserFuncs::LoadSource(url, data))
        return;
    stream = NPStream {};
    stream.ndata = this;
    stream.url = "";
    stream.headers = "";
    stream.end = static_cast<uint32_t>(data.GetLength());
    uint16_t type = NP_NORMAL;
    if (pluginFuncs.newstream(instancePointer, mimeType.data(), &stream, 0, &type) != NPERR_NO_ERROR)
        return;
    const char* bytes = reinterpret_cast<const char*>(data.GetData());
    const int32_t total = data.GetLength();
    if (type != NP_ASFILEONLY && pluginFuncs.writeready && pluginFuncs.write) {
        int32_t offset = 0;
        while (offset < total) {
            const int32_t ready = pluginFuncs.writeready(instancePointer, &stream);
            if (ready < 1)
                break;
            const int32_t offered = std::min(ready, total - offset);
            const int32_t written = pluginFuncs.write(instancePointer, &stream, offset, offered,
                                                      const_cast<char*>(bytes + offset));
            if (written < 0)
                break;
            offset += std::min(written, offered);
        }
    }
    if (type == NP_ASFILE || type == NP_ASFILEONLY)
        WriteStreamFile(url, bytes, static_cast<size_t>(total));
}

// The stream's file: made with mkstemps (mode 0600, created exclusively),
// so no other user can put a file in its place.
void Cy_NPPluginInstance::WriteStreamFile(const std::string& url, const char* data, size_t length)
{
    std::string extension;
    const size_t dot = url.rfind('.');
    if (dot != std::string::npos && url.size() - dot >= 3 && url.size() - dot <= 5 &&
        url.find('/', dot) == std::string::npos)
        extension = url.substr(dot);
    const char* folder = std::getenv("TMPDIR");
    std::string path = std::string(folder && *folder == '/' ? folder : "/tmp") + "/qjpi_tp_XXXXXXXX" + extension;
    const int fd = mkstemps(path.data(), static_cast<int>(extension.size()));
    if (fd < 0)
        return;
    size_t done = 0;
    while (done < length) {
        const ssize_t n = ::write(fd, data + done, length - done);
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    tempFile.SetUtf8(path.c_str());
    if (pluginFuncs.asfile)
        pluginFuncs.asfile(instancePointer, &stream, path.c_str());
}

void Cy_NPPluginInstance::DropStreamFile()
{
    if (tempFile.IsEmpty())
        return;
    ::unlink(tempFile.ToUtf8String().c_str());
    tempFile = Cy_XString();
}

void Cy_NPPluginInstance::FreeSurface()
{
    if (memoryDC && previous) {
        SelectObject(memoryDC, previous);
        previous = nullptr;
    }
    if (surface)
        DeleteObject(surface);
    surface = nullptr;
    pixels = nullptr;
}

void Cy_NPPluginInstance::SetWindow(const RECT& bounds)
{
    if (bounds.left == left && bounds.top == top && bounds.right == right && bounds.bottom == bottom)
        return;
    left = bounds.left;
    top = bounds.top;
    right = bounds.right;
    bottom = bounds.bottom;
    const int32_t width = right - left;
    const int32_t height = bottom - top;
    FreeSurface();
    if (memoryDC && width > 0 && height > 0) {
        BITMAPINFO info {};
        info.bmiHeader.biSize = 40;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        surface = CreateDIBSection(memoryDC, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    }
    window.x = left;
    window.y = top;
    window.width = static_cast<uint32_t>(std::max(width, 0));
    window.height = static_cast<uint32_t>(std::max(height, 0));
    window.clipRect = NPRect {0, 0, static_cast<uint16_t>(std::max(height, 0)), static_cast<uint16_t>(std::max(width, 0))};
    window.window = m_windowed ? static_cast<void*>(hostWindow) : static_cast<void*>(memoryDC);
    window.type = m_windowed ? NPWindowTypeWindow : NPWindowTypeDrawable;
    if (m_entered && pluginFuncs.setwindow)
        pluginFuncs.setwindow(instancePointer, &window);
}

bool Cy_NPPluginInstance::PluginEvent(uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    if (!m_entered || !pluginFuncs.event)
        return false;
    NPEvent event {message, wParam, lParam};
    return pluginFuncs.event(instancePointer, &event) != 0;
}

void* Cy_NPPluginInstance::Paint(int& width, int& height)
{
    width = right - left;
    height = bottom - top;
    if (!memoryDC || !surface || !pixels)
        return nullptr;
    previous = SelectObject(memoryDC, surface);
    std::memset(pixels, 0, static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    WINDOWPOS position {};
    position.x = left;
    position.y = top;
    position.cx = width;
    position.cy = height;
    PluginEvent(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<intptr_t>(&position));
    PluginEvent(WM_PAINT, reinterpret_cast<uintptr_t>(memoryDC), 0);
    if (previous)
        SelectObject(memoryDC, previous);
    previous = nullptr;
    return pixels;
}

void Cy_NPPluginInstance::Invalidate(const NPRect& area)
{
    if (m_windowed || !hostWindow)
        return;
    const RECT moved {area.left + left, area.top + top, area.right + left, area.bottom + top};
    InvalidateRect(hostWindow, &moved, FALSE);
}

void Cy_NPPluginInstance::Stop()
{
    if (!m_entered)
        return;
    m_entered = false;
    Running().erase(std::remove(Running().begin(), Running().end(), this), Running().end());
    // A plug-in whose NPP_New never succeeded has no instance to take
    // its window from or to destroy.
    if (m_created && pluginFuncs.setwindow)
        pluginFuncs.setwindow(instancePointer, nullptr);
    if (m_created && pluginFuncs.destroy)
        pluginFuncs.destroy(instancePointer, nullptr);
    m_created = false;
    instance.pdata = nullptr;
    scriptable = nullptr;
    FreeArguments();
    DropStreamFile();
    if (m_counted) {
        m_counted = false;
        if (--g_liveInstances == 0)
            Cy_NPIdentifiers::FreeAll();
    }
    FreeSurface();
    if (memoryDC)
        DeleteDC(memoryDC);
    memoryDC = nullptr;
    left = top = right = bottom = 0;
}

}  // namespace lumrt
