// Modules on dlopen / dlsym, always by full path inside the module folder so
// that the loader never searches the system paths.
#include "platform/module/Module.h"

#include "platform/debug/DebugOutput.h"
#include "platform/error/LastError.h"

#include <dlfcn.h>
#include <filesystem>
#include <mutex>
#include <new>
#include <strings.h>
#include <unistd.h>

namespace plat {

namespace {

struct FolderState {
    std::mutex mutex;
    std::string overridden;
    std::string own;  // LibraryFolder's answer, once known
};

FolderState& Folder()
{
    static FolderState* state = new FolderState;
    return *state;
}

// The folder of the file this very function was loaded from.
std::string LibraryFolder()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&LibraryFolder), &info) || !info.dli_fname)
        return std::string();
    std::error_code ec;
    std::filesystem::path file = std::filesystem::absolute(info.dli_fname, ec);
    if (ec)
        return std::string();
    return file.parent_path().string();
}

}  // namespace

std::string ModuleFileName(const char* dllName)
{
    try {
        std::string_view name = dllName ? dllName : "";
        if (name.size() >= 4 && strncasecmp(name.data() + name.size() - 4, ".dll", 4) == 0)
            name.remove_suffix(4);
        if (name.empty() || name.find_first_of("/\\") != std::string_view::npos ||
            name.find("..") != std::string_view::npos) {
            SetLastError(ERROR_INVALID_NAME);
            return std::string();
        }
        std::string file = "lib";
        file += name;
        file += ".so";
        return file;
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return std::string();
    }
}

std::string ModuleFolder()
{
    try {
        FolderState& state = Folder();
        std::lock_guard<std::mutex> lock(state.mutex);
        if (!state.overridden.empty())
            return state.overridden;
        // Kept: the library cannot move while it is loaded, and a name the
        // loader holds relative to the start folder must not be read again
        // against a folder changed since.
        if (state.own.empty())
            state.own = LibraryFolder();
        return state.own;
    } catch (const std::bad_alloc&) {
        return std::string();
    }
}

void SetModuleFolder(const char* path)
{
    try {
        FolderState& state = Folder();
        std::lock_guard<std::mutex> lock(state.mutex);
        state.overridden = path ? path : "";
        while (state.overridden.size() > 1 && state.overridden.back() == '/')
            state.overridden.pop_back();
    } catch (const std::bad_alloc&) {
        // Out of memory: the folder set before stays.
    }
}

namespace {

// Under the address and thread sanitizers a module cannot put its own
// scope first (their interceptors must stay ahead of every library).
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define LUM_MODULE_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define LUM_MODULE_SANITIZED 1
#endif

#ifdef LUM_MODULE_SANITIZED
constexpr int kOwnScope = 0;
#else
constexpr int kOwnScope = RTLD_DEEPBIND;
#endif

ModuleHandle LoadModuleWith(const char* dllName, int flags)
{
    try {
        std::string file = ModuleFileName(dllName);
        if (file.empty())
            return nullptr;
        std::string folder = ModuleFolder();
        if (folder.empty()) {
            SetLastError(ERROR_MOD_NOT_FOUND);
            return nullptr;
        }
        std::string path = folder == "/" ? "/" + file : folder + "/" + file;
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | flags);
        if (!handle) {
            const char* reason = dlerror();
            // A missing file is the common case and says enough by its
            // number; a file that exists but fails to load needs the reason.
            if (access(path.c_str(), F_OK) == 0 && reason) {
                std::string line = "plat::LoadModule: ";
                line += reason;
                line += '\n';
                OutputDebugStringA(line.c_str());
            }
            SetLastError(ERROR_MOD_NOT_FOUND);
            return nullptr;
        }
        SetLastError(ERROR_SUCCESS);
        return static_cast<ModuleHandle>(handle);
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
}

}  // namespace

ModuleHandle LoadModule(const char* dllName) { return LoadModuleWith(dllName, 0); }

ModuleHandle LoadModuleOwnScope(const char* dllName) { return LoadModuleWith(dllName, kOwnScope); }

void* GetProcAddress(ModuleHandle module, const char* symbol)
{
    if (!module || !symbol) {
        SetLastError(module ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // A symbol may legitimately be null, so only dlerror tells failure.
    dlerror();
    void* address = dlsym(static_cast<void*>(module), symbol);
    if (dlerror()) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    SetLastError(ERROR_SUCCESS);
    return address;
}

bool FreeModule(ModuleHandle module)
{
    if (!module) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    if (dlclose(static_cast<void*>(module)) != 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    return true;
}

}  // namespace plat
