// The virtual file tests' fixture.
#include "tests/File/VirtualFileFixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace cy_file_test {

// Gives each test a fresh temporary folder with docs and out inside, points the documents variable
// at docs, and removes the folder afterwards. A test may start an application through
// UseApplication; files made by NewFile come from a class copy made on first use and tied to the
// application current then, so UseApplication must precede NewFile for a file to have one.
void VirtualFileFixture::SetUp()
{
    // mkdtemp overwrites the X's in place, so this must be a writable array.
    char pattern[] = "/tmp/lumvfile.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root = pattern;
    std::filesystem::create_directories(At("docs"));
    std::filesystem::create_directories(At("out"));
    ::setenv("XDG_DOCUMENTS_DIR", At("docs").c_str(), 1);
}

void VirtualFileFixture::TearDown()
{
    TearDownApplication();
    ::unsetenv("XDG_DOCUMENTS_DIR");
    std::error_code error;
    std::filesystem::remove_all(root, error);
}

void VirtualFileFixture::TearDownApplication()
{
    // The copy holds the old application as its parent, so it goes too; the next Class() call
    // clones anew for the current one.
    classCopy.Release();
    if (global) {
        global->SetPlatformWndHost(nullptr);
        global->Close();
        global.Release();
    }
}

void VirtualFileFixture::UseApplication()
{
    TearDownApplication();
    global = new TrustingGlobal();
    global->SetPlatformWndHost(&application);
}

Cy_ObjectPtrT<Cy_VirtualFile> VirtualFileFixture::NewFile()
{
    Cy_ObjectPtrT<Cy_VirtualFile> file(static_cast<Cy_VirtualFile*>(Class().CreateInstanceObject()));
    if (file && global)
        file->SetRunBaseObject(global.Get());
    return file;
}

Cy_VirtualFile::Cy_VirtualFileClassObject& VirtualFileFixture::Class()
{
    // The singleton caches the first application it meets; a test's own
    // copy starts without one.
    if (!classCopy) {
        classCopy = static_cast<Cy_VirtualFile::Cy_VirtualFileClassObject*>(
            Cy_VirtualFile::GetClassObject()->GetCloneObj());
        classCopy->SetParentObject(global.Get());
    }
    return *classCopy;
}

int32_t VirtualFileFixture::Call(Cy_Object& object, const char* method, std::initializer_list<Cy_Variant> args,
                                 Cy_Variant& result)
{
    // Initializer list elements are const; the copy gives CallMethod a mutable array.
    std::vector<Cy_Variant> values(args);
    return object.CallMethod(Cy_XString(method), values.data(), int(values.size()), result);
}

std::string VirtualFileFixture::Run(Cy_Object& object, const char* method, std::initializer_list<Cy_Variant> args)
{
    Cy_Variant result;
    EXPECT_EQ(Call(object, method, args, result), 0) << method;
    const Cy_XString text = result.Deref().ToString();
    // A null string becomes "", since std::string cannot be built from null.
    return text.GetString() ? text.GetString() : "";
}

void VirtualFileFixture::WriteBytes(const std::string& relative, const std::string& bytes) const
{
    std::filesystem::create_directories(std::filesystem::path(At(relative)).parent_path());
    // The temporary stream closes at the end of this statement, so the bytes can be read back on
    // return.
    std::ofstream(At(relative), std::ios::binary) << bytes;
}

std::string VirtualFileFixture::ReadBytes(const std::string& relative) const
{
    // A missing file reads as "", just like an empty one.
    std::ifstream in(At(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool VirtualFileFixture::Exists(const std::string& relative) const
{
    struct stat status {};
    // lstat does not follow links, so a dangling symbolic link still counts as existing.
    return ::lstat(At(relative).c_str(), &status) == 0;
}

}  // namespace cy_file_test
