// Every shared library of the build loads by dlopen into this program,
// which links none of them: one at a time, in dependency order, each with
// RTLD_NOW | RTLD_LOCAL, so that a library finds what it needs through its
// own needed entries and run path, never through what was loaded before it
// into the global scope. Each then answers through one export, resolved in
// that library and called where a call needs no set-up.
//
// A library that reads its own thread-locals with the initial-exec model
// loads later only while their storage fits in the few bytes the C library
// keeps spare for that: a small one loads today and fails once it grows.
// So its file is read too, for relocations that place its own
// thread-locals at a fixed offset from the thread pointer. Those against a
// variable the library only uses are left alone: the sanitizers'
// coverage has one of its own (defined by the program).
//
// The build lists the libraries (LUM_LOAD_LIBRARIES, file names joined by
// ':'); a library added to it without a probe below fails the test.
#include "lumdebugctl/CTiDebugControl.h"
#include "lumjson/TiJsonObject.h"
#include "lumscripttool/Debug/Cy_ScriptDebugControlImpl.h"

#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// Declared, not defined: the undefined-behaviour sanitizer checks that a
// function is called through a pointer of its own type.
class Cy_PlatformApp;
struct HINSTANCE__;
namespace lumimagekit {
enum class ImageFormat : int32_t;
}
namespace plat {
class WindowBackend;
}
namespace Cy_InstallerStrings {
enum class Language;
}

// Named by the kit's probe only.
class CTiBoxPrompter;

namespace {

// Where the libraries are loaded from: the build's library folder, or the
// folder LUM_LOAD_LIBRARY_FOLDER names (an installed tree's lib/).
std::string LibraryFolder()
{
    const char* named = std::getenv("LUM_LOAD_LIBRARY_FOLDER");
    return named && *named ? named : LUM_LOAD_FOLDER;
}

std::vector<std::string> ListedLibraries()
{
    std::vector<std::string> files;
    std::stringstream list(LUM_LOAD_LIBRARIES);
    for (std::string file; std::getline(list, file, ':');)
        if (!file.empty())
            files.push_back(file);
    return files;
}

// The library's handle and one export resolved in it.
class Loaded {
public:
    Loaded(void* handle, std::string file) : m_handle(handle), m_file(std::move(file)) {}

    // The symbol, checked to be defined in this library itself and not in
    // one it depends on.
    template <typename Function>
    Function* Export(const char* symbol) const
    {
        void* address = dlsym(m_handle, symbol);
        EXPECT_NE(address, nullptr) << symbol << ": " << dlerror();
        if (address == nullptr)
            return nullptr;
        Dl_info info{};
        EXPECT_NE(dladdr(address, &info), 0) << symbol;
        const std::string found = info.dli_fname ? info.dli_fname : "";
        EXPECT_TRUE(found.size() >= m_file.size() && found.ends_with(m_file))
            << symbol << " resolved in " << (found.empty() ? "nothing" : found);
        return reinterpret_cast<Function*>(address);
    }

    // The library's file.
    std::string Path() const { return LibraryFolder() + m_file; }

private:
    void* m_handle;
    std::string m_file;
};

using Probe = std::function<void(const Loaded&)>;

void ProbeClassTable(const Loaded& library)
{
    // The library's own table of script classes, filled at load.
    if (auto* count = library.Export<int32_t()>("GetInnerClassMapCount"))
        EXPECT_GT(count(), 0);
}

// The probe of each library by file name: what it exports and what a call
// answers.
std::vector<std::string> DefinedDynamicSymbols(const std::string& path);

const std::map<std::string, Probe>& Probes()
{
    static const std::map<std::string, Probe> probes = {
        {"liblummempool.so",
         [](const Loaded& library) {
             auto* alloc = library.Export<void*(size_t)>("CyMemAlloc");
             auto* free = library.Export<void(void*)>("CyMemFree");
             if (!alloc || !free)
                 return;
             void* block = alloc(64);
             ASSERT_NE(block, nullptr);
             std::memset(block, 0x5a, 64);
             free(block);
         }},
        {"liblummem.so",
         [](const Loaded& library) {
             // A text node from the shared pool, let go by the runtime's call.
             auto* release = library.Export<void(void*)>("_ZN5lumrt17CyMemFreeHeapNodeEPv");
             // The pool itself is loaded already, ahead of this library.
             void* pool = dlopen((LibraryFolder() + "/liblummempool.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
             ASSERT_NE(pool, nullptr);
             auto* alloc = reinterpret_cast<void* (*)(size_t)>(dlsym(pool, "CyMemAlloc"));
             dlclose(pool);
             if (!release || !alloc)
                 return;
             void* node = alloc(32);
             ASSERT_NE(node, nullptr);
             release(node);
         }},
        {"liblumv8base.so",
         [](const Loaded& library) {
             // lumrt::CyUtf16ToUtf8: a runtime text in UTF-8, sized and written.
             auto* convert = library.Export<int32_t(const char16_t*, int32_t, char*, int32_t)>(
                 "_ZN5lumrt13CyUtf16ToUtf8EPKDsiPci");
             if (!convert)
                 return;
             char out[8] = {};
             EXPECT_EQ(convert(u"\u00e9t\u00e9", 3, out, sizeof out), 5);
             EXPECT_STREQ(out, "\xc3\xa9t\xc3\xa9");
         }},
        {"libplatform.so",
         [](const Loaded& library) {
             // plat::CurrentThreadId(): a thread-local cache of the kernel's
             // thread id, asked on this thread and on a new one.
             auto* id = library.Export<uint32_t()>("_ZN4plat15CurrentThreadIdEv");
             if (!id)
                 return;
             EXPECT_EQ(id(), static_cast<uint32_t>(gettid()));
             uint32_t other = 0;
             uint32_t expected = 1;
             std::thread([&] {
                 other = id();
                 expected = static_cast<uint32_t>(gettid());
             }).join();
             EXPECT_EQ(other, expected);
         }},
        {"liblumwindowgtk.so",
         [](const Loaded& library) {
             // Making the back end opens the display: resolving it is all.
             library.Export<plat::WindowBackend*()>("LumCreateWindowBackend");
         }},
        {"liblumsheetserver.so",
         [](const Loaded& library) {
             // The spreadsheet server's entry registers its class: S_OK.
             if (auto* registerServer = library.Export<int32_t()>("LumSheetServerRegister"))
                 EXPECT_EQ(registerServer(), 0);
         }},
        {"liblumplayerserver.so",
         [](const Loaded& library) {
             // The media player server's entry registers its class: S_OK.
             if (auto* registerServer = library.Export<int32_t()>("LumPlayerServerRegister"))
                 EXPECT_EQ(registerServer(), 0);
         }},
        {"liblumwebserver.so",
         [](const Loaded& library) {
             // The browser server registers only on a display; resolving
             // its entry is all a process without one can ask.
             library.Export<int32_t()>("LumWebServerRegister");
         }},
        {"liblumbase.so", ProbeClassTable},
        {"liblumdata.so", ProbeClassTable},
        {"liblumsqlite.so",
         [](const Loaded& library) {
             // Cy_SQLConnection::_TypeName(), the class's type name.
             if (auto* name = library.Export<const char*()>("_ZN16Cy_SQLConnection9_TypeNameEv"))
                 EXPECT_STREQ(name(), "SQLConnection");
         }},
        {"liblumnet.so",
         [](const Loaded& library) {
             // Cy_HttpAuth::_TypeName(), the class's type name.
             if (auto* name = library.Export<const char*()>("_ZN11Cy_HttpAuth9_TypeNameEv"))
                 EXPECT_STREQ(name(), "HttpAuth");
         }},
        {"liblumjson.so",
         [](const Loaded& library) {
             // A document made in place from a file that is not there, asked
             // whether it loaded and destroyed: the constructor, IsLoaded and
             // the destructor take the object as their first argument.
             auto* make = library.Export<void(void*, const char*)>("_ZN13CTiJsonObjectC1EPKc");
             auto* loaded = library.Export<bool(const void*)>("_ZNK13CTiJsonObject8IsLoadedEv");
             auto* destroy = library.Export<void(void*)>("_ZN13CTiJsonObjectD1Ev");
             if (!make || !loaded || !destroy)
                 return;
             alignas(CTiJsonObject) unsigned char storage[sizeof(CTiJsonObject)];
             make(storage, "/nonexistent/lumload-test.json");
             EXPECT_FALSE(loaded(storage));
             destroy(storage);
         }},
        {"liblumdebugctl.so",
         [](const Loaded& library) {
             // The IDE's debug control made in place, asked whether a run
             // exists (none: false) and destroyed.
             auto* make = library.Export<void(void*)>("_ZN15CTiDebugControlC1Ev");
             auto* running = library.Export<bool(void*)>("_ZN15CTiDebugControl9IsRunningEv");
             auto* destroy = library.Export<void(void*)>("_ZN15CTiDebugControlD1Ev");
             if (!make || !running || !destroy)
                 return;
             alignas(CTiDebugControl) unsigned char storage[sizeof(CTiDebugControl)];
             make(storage);
             EXPECT_FALSE(running(storage));
             destroy(storage);
         }},
        {"liblumscripttool.so",
         [](const Loaded& library) {
             // The debug channel's IDE end made in place and destroyed; a
             // channel never opened has nothing to finalize (0).
             auto* make = library.Export<void(void*)>("_ZN25Cy_ScriptDebugControlImplC1Ev");
             auto* finalize = library.Export<int32_t(void*)>("_ZN25Cy_ScriptDebugControlImpl8FinalizeEv");
             auto* destroy = library.Export<void(void*)>("_ZN25Cy_ScriptDebugControlImplD1Ev");
             if (!make || !finalize || !destroy)
                 return;
             alignas(Cy_ScriptDebugControlImpl) unsigned char storage[sizeof(Cy_ScriptDebugControlImpl)];
             make(storage);
             EXPECT_EQ(finalize(storage), 0);
             destroy(storage);
         }},
        {"liblumpaint.so",
         [](const Loaded& library) {
             // Cy_Painter::_TypeName(), the script class's type name.
             if (auto* name = library.Export<const char*()>("_ZN10Cy_Painter9_TypeNameEv"))
                 EXPECT_STREQ(name(), "Cy_Painter");
             else
                 ADD_FAILURE() << "no Cy_Painter::_TypeName";
         }},
        {"liblumcore.so",
         [](const Loaded& library) {
             // The process's one platform application.
             if (auto* app = library.Export<Cy_PlatformApp*()>("CyGetApp")) {
                 Cy_PlatformApp* first = app();
                 EXPECT_NE(first, nullptr);
                 EXPECT_EQ(app(), first);
             }
         }},
        {"liblumwidgets.so", ProbeClassTable},
        {"liblumsheet.so", ProbeClassTable},
        {"liblumplot.so", ProbeClassTable},
        {"liblumolehost.so", ProbeClassTable},
        {"liblumolewidgets.so", ProbeClassTable},
        {"liblumplotole.so", ProbeClassTable},
        {"liblumexport.so", ProbeClassTable},
        {"liblumsheetdesign.so",
         [](const Loaded& library) {
             // The look every label cell of the design view gets.
             if (auto* style = library.Export<const char*()>("_ZN13Cy_DesignGrid10LabelStyleEv"))
                 EXPECT_STREQ(style(), "background:#c8c8c8;color:black;font:MS Shell Dlg,8;line:1px solid #BBBBBBFF");
             else
                 ADD_FAILURE() << "no Cy_DesignGrid::LabelStyle";
         }},
        {"libTyrse.so", ProbeClassTable},
        {"liblumengine.so",
         [](const Loaded& library) {
             // The runtime's engine exports only names of its own namespace:
             // a process holding both engines binds each call inside its
             // library. Unmangled names are the linker's and the sanitizers'
             // plumbing, except those that would be ours; the standard
             // library's templates keep their default visibility, and a
             // sanitizer build adds the type names of function types.
             std::string foreign;
             for (const std::string& name : DefinedDynamicSymbols(library.Path())) {
                 const bool mangled = name.starts_with("_Z");
                 // A const member function names the namespace as NK5lumrt.
                 const bool ours = name.find("N5lumrt") != std::string::npos ||
                                   name.find("NK5lumrt") != std::string::npos;
                 const bool standard = name.starts_with("_ZSt") || name.starts_with("_ZNSt") ||
                                       name.starts_with("_ZNKSt") || name.starts_with("_ZTIF") ||
                                       name.starts_with("_ZTSF") || name.starts_with("_ZTISt") ||
                                       name.starts_with("_ZTSSt") || name.starts_with("_ZTVSt") ||
                                       name.starts_with("_ZZNSt") || name.starts_with("_ZN9__gnu_cxx");
                 if ((mangled && !ours && !standard) || name.starts_with("Cy"))
                     foreign += " " + name;
             }
             EXPECT_EQ(foreign, "");
         }},
        {"liblumjavahost.so",
         [](const Loaded& library) {
             // The applet host's dispatch class publishes its type name.
             if (auto* name = library.Export<const char*()>("_ZN17Cy_AppletDispatch9_TypeNameEv"))
                 EXPECT_STREQ(name(), "AppletDispatch");
             else
                 ADD_FAILURE() << "no Cy_AppletDispatch::_TypeName";
         }},
        {"liblumstrings.so",
         [](const Loaded& library) {
             // The framework's UTF-16 walk: a surrogate pair is one code point.
             using Next = char32_t(std::u16string_view, size_t&);
             if (auto* next = library.Export<Next>("_ZN6lummfc13NextCodePointESt17basic_string_viewIDsSt11char_traitsIDsEERm")) {
                 size_t at = 0;
                 EXPECT_EQ(next(u"\U0001F600x", at), U'\U0001F600');
                 EXPECT_EQ(at, 2u);
             } else {
                 ADD_FAILURE() << "no NextCodePoint";
             }
         }},
        {"liblummfc.so",
         [](const Loaded& library) {
             // The dialog base units: 6 x 13 pixels, width low, height high.
             if (auto* units = library.Export<int32_t()>("_Z18GetDialogBaseUnitsv"))
                 EXPECT_EQ(units(), (13 << 16) | 6);
             else
                 ADD_FAILURE() << "no GetDialogBaseUnits";
         }},
        {"liblumimagekit.so",
         [](const Loaded& library) {
             // The imaging kit names a Photoshop document by its first bytes.
             using Detect = lumimagekit::ImageFormat(const uint8_t*, size_t);
             if (auto* detect = library.Export<Detect>("_ZN11lumimagekit12DetectFormatEPKhm")) {
                 const uint8_t psd[6] = {'8', 'B', 'P', 'S', 0, 1};
                 EXPECT_EQ(int32_t(detect(psd, sizeof psd)), 8);
             } else {
                 ADD_FAILURE() << "no lumimagekit::DetectFormat";
             }
         }},
        {"liblumcodeedit.so",
         [](const Loaded& library) {
             // A lead byte with its two following bytes is one character of 3.
             using Length = int(unsigned char, const unsigned char*, int);
             if (auto* length = library.Export<Length>("_ZN8codeedit18Utf8SequenceLengthEhPKhi")) {
                 const unsigned char next[] = {0xB0, 0x80};
                 EXPECT_EQ(length(0xEA, next, 2), 3);
                 EXPECT_EQ(length(0xEA, next, 1), 1);
             } else {
                 ADD_FAILURE() << "no codeedit::Utf8SequenceLength";
             }
         }},
        {"liblumuikit.so",
         [](const Loaded& library) {
             // The kit's module handle, under which its strings load.
             if (auto* module = library.Export<HINSTANCE__*()>("_ZN8lumuikit9KitModuleEv"))
                 EXPECT_NE(module(), nullptr);
             else
                 ADD_FAILURE() << "no lumuikit::KitModule";
         }},
        {"liblumdesignmodel.so",
         [](const Loaded& library) {
             // The position helpers answer for a side name in any case.
             if (auto* isSide = library.Export<int(const char*)>("_ZN15CTiPositionUtil16IsPositionID_V13EPKc")) {
                 EXPECT_EQ(isSide("Left"), 1);
                 EXPECT_EQ(isSide("position"), 0);
             } else {
                 ADD_FAILURE() << "no CTiPositionUtil::IsPositionID_V13";
             }
         }},
        {"liblumdesignkit.so",
         [](const Loaded& library) {
             // The kit's message boxes, which it installs as the design
             // model's prompter as it loads.
             if (auto* installed = library.Export<CTiBoxPrompter&()>("_ZN14CTiBoxPrompter9InstalledEv"))
                 EXPECT_NE(&installed(), nullptr);
             else
                 ADD_FAILURE() << "no CTiBoxPrompter::Installed";
         }},
        {"liblumlauncherbase.so",
         [](const Loaded& library) {
             // The launchers' folder layer holds a page's name to one plain name.
             if (auto* isPlain = library.Export<bool(const std::string&)>(
                     "_ZN17Cy_QJLauncherUtil11IsPlainNameERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE")) {
                 EXPECT_TRUE(isPlain("App"));
                 EXPECT_FALSE(isPlain("../App"));
             }
         }},
        {"liblumbootctl.so",
         [](const Loaded& library) {
             // The launcher control's server: nothing made yet, so it may go.
             if (auto* canUnload = library.Export<int32_t()>("DllCanUnloadNow"))
                 EXPECT_EQ(canUnload(), 0);
             else
                 ADD_FAILURE() << "no DllCanUnloadNow";
         }},
        {"libnplumboot.so",
         [](const Loaded& library) {
             // The launcher plug-in names the one type it serves.
             if (auto* mime = library.Export<const char*()>("NP_GetMIMEDescription"))
                 EXPECT_STREQ(mime(), "application/lumetralauncher14-plugin:*:lumetralauncher14 Plugin");
             else
                 ADD_FAILURE() << "no NP_GetMIMEDescription";
         }},
        {"libluminstallerbase.so",
         [](const Loaded& library) {
             // The installer's string table: text 320 in English (language 0).
             if (auto* text = library.Export<const char*(int, Cy_InstallerStrings::Language)>(
                     "_ZN19Cy_InstallerStrings4TextEiNS_8LanguageE"))
                 EXPECT_STREQ(text(320, Cy_InstallerStrings::Language(0)), "Install(&S)");
         }},
        {"liblumdevice.so",
         [](const Loaded& library) {
             // The device classes' table: 74 rows, the camera's first, and
             // nothing past the end.
             auto* count = library.Export<int32_t()>("GetInnerClassMapCount");
             auto* name = library.Export<const char*(int32_t)>("GetInnerClassName");
             if (!count || !name)
                 return;
             EXPECT_EQ(count(), 74);
             EXPECT_STREQ(name(0), "CameraUtil");
             EXPECT_STREQ(name(5), "Vibrator");
             EXPECT_EQ(name(74), nullptr);
         }},
    };
    return probes;
}

// count objects of T read from offset in the file; empty when they are
// not all there.
template <typename T>
std::vector<T> ReadAt(std::ifstream& file, uint64_t offset, uint64_t count)
{
    std::vector<T> items(count);
    file.clear();
    file.seekg(static_cast<std::streamoff>(offset));
    if (!file.read(reinterpret_cast<char*>(items.data()), static_cast<std::streamsize>(count * sizeof(T))))
        items.clear();
    return items;
}

// The names the library's dynamic symbol table defines (what nm -D lists
// as defined); a note when the file cannot be read.
std::vector<std::string> DefinedDynamicSymbols(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<Elf64_Ehdr> header = ReadAt<Elf64_Ehdr>(file, 0, 1);
    if (header.empty() || std::memcmp(header[0].e_ident, ELFMAG, SELFMAG) != 0)
        return {"not an ELF file"};
    const std::vector<Elf64_Shdr> sections = ReadAt<Elf64_Shdr>(file, header[0].e_shoff, header[0].e_shnum);
    std::vector<std::string> found;
    for (const Elf64_Shdr& dynsym : sections) {
        if (dynsym.sh_type != SHT_DYNSYM || dynsym.sh_link >= sections.size())
            continue;
        const Elf64_Shdr& strtab = sections[dynsym.sh_link];
        const auto symbols = ReadAt<Elf64_Sym>(file, dynsym.sh_offset, dynsym.sh_size / sizeof(Elf64_Sym));
        auto names = ReadAt<char>(file, strtab.sh_offset, strtab.sh_size);
        names.push_back('\0');
        for (const Elf64_Sym& symbol : symbols) {
            if (symbol.st_shndx == SHN_UNDEF || symbol.st_name >= names.size())
                continue;
            found.emplace_back(names.data() + symbol.st_name);
        }
    }
    return found;
}

// The thread-locals of the library's own that its relocations put at a
// fixed offset from the thread pointer (initial-exec), by name ("a local
// one" when the relocation names none); a note when the file cannot be
// read. Only the section table and the relocation and symbol sections are
// read: a sanitizer build's library is over 100 MB.
std::vector<std::string> OwnStaticTls(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<Elf64_Ehdr> header = ReadAt<Elf64_Ehdr>(file, 0, 1);
    if (header.empty() || std::memcmp(header[0].e_ident, ELFMAG, SELFMAG) != 0 ||
        header[0].e_ident[EI_CLASS] != ELFCLASS64)
        return {"not a 64-bit ELF file"};
    const std::vector<Elf64_Shdr> sections = ReadAt<Elf64_Shdr>(file, header[0].e_shoff, header[0].e_shnum);
    if (sections.empty())
        return {"no section table"};
    std::vector<std::string> found;
    for (const Elf64_Shdr& rela : sections) {
        if (rela.sh_type != SHT_RELA || rela.sh_link >= sections.size())
            continue;
        const Elf64_Shdr& symtab = sections[rela.sh_link];
        if (symtab.sh_link >= sections.size())
            continue;
        const Elf64_Shdr& strtab = sections[symtab.sh_link];
        const auto entries = ReadAt<Elf64_Rela>(file, rela.sh_offset, rela.sh_size / sizeof(Elf64_Rela));
        const auto symbols = ReadAt<Elf64_Sym>(file, symtab.sh_offset, symtab.sh_size / sizeof(Elf64_Sym));
        auto names = ReadAt<char>(file, strtab.sh_offset, strtab.sh_size);
        names.push_back('\0');
        for (const Elf64_Rela& entry : entries) {
            const uint64_t type = ELF64_R_TYPE(entry.r_info);
            if (type != R_X86_64_TPOFF64 && type != R_X86_64_TPOFF32)
                continue;
            const uint64_t index = ELF64_R_SYM(entry.r_info);
            if (index == 0) {
                found.push_back("a local one");
            } else if (index >= symbols.size()) {
                found.push_back("an unreadable symbol");
            } else if (symbols[index].st_shndx != SHN_UNDEF) {
                const uint32_t name = symbols[index].st_name;
                found.push_back(name < names.size() ? names.data() + name : "?");
            }
        }
    }
    return found;
}

TEST(LibraryLoad, EveryLibraryLoadsAloneInDependencyOrderAndAnswers)
{
    const std::vector<std::string> files = ListedLibraries();
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(files.front(), "liblummempool.so");
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const std::string path = LibraryFolder() + "/" + file;
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
        std::string staticTls;
        for (const std::string& name : OwnStaticTls(path))
            staticTls += " " + name;
        EXPECT_EQ(staticTls, "") << "thread-locals in the initial-exec model";
        const auto probe = Probes().find(file);
        ASSERT_TRUE(probe != Probes().end() && probe->second) << "no probe for this library here";
        probe->second(Loaded(handle, "/" + file));
        // Left loaded: the next library finds it by its name.
    }
}

}  // namespace
