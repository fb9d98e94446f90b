// The library's class table as a loader finds it in an installed tree:
// liblumwidgets.so opened by dlopen into this program, which links none of
// the project's libraries, and its five table exports asked. The table
// holds the 97 script classes, "Confirm" first and "SelectEventInfo" last;
// an index outside it answers null; rows that share a class object answer
// one and the same object; loading it maps no libcrypto. The library comes
// from the build's library folder, or from the folder
// LUM_LOAD_LIBRARY_FOLDER names (the installed tree's lib/, as
// lumwidgets.classtable.installed runs it).
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

// Declared, not defined: the undefined-behaviour sanitizer checks that a
// function is called through a pointer of its own type.
class Cy_ClassObjectBase;

extern "C" {
using CountFn = int32_t();
using NameFn = const char*(int32_t);
using CreateFn = Cy_ClassObjectBase*(int32_t);
using NumberFn = int32_t(int32_t);
}

namespace {

std::string LibraryFolder()
{
    const char* named = std::getenv("LUM_LOAD_LIBRARY_FOLDER");
    return named && *named ? named : LUM_LOAD_FOLDER;
}

class ClassTableLoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string path = LibraryFolder() + "/liblumwidgets.so";
        m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_handle, nullptr) << path << ": " << dlerror();
        count = Export<CountFn>("GetInnerClassMapCount");
        name = Export<NameFn>("GetInnerClassName");
        create = Export<CreateFn>("CreateInnerClass");
        status = Export<NumberFn>("GetInnerClassStatEx");
        group = Export<NumberFn>("GetInnerClassGroup");
        ASSERT_TRUE(count && name && create && status && group);
    }
    void TearDown() override
    {
        // The library stays: its load-time work is meant for a process's
        // life, as the module agent keeps it.
    }

    template <typename Function>
    Function* Export(const char* symbol)
    {
        void* address = dlsym(m_handle, symbol);
        EXPECT_NE(address, nullptr) << symbol << ": " << dlerror();
        return reinterpret_cast<Function*>(address);
    }

    CountFn* count = nullptr;
    NameFn* name = nullptr;
    CreateFn* create = nullptr;
    NumberFn* status = nullptr;
    NumberFn* group = nullptr;

private:
    void* m_handle = nullptr;
};

TEST_F(ClassTableLoad, NinetySevenRowsFromConfirmToSelectEventInfo)
{
    EXPECT_EQ(count(), 97);
    EXPECT_STREQ(name(0), "Confirm");
    EXPECT_STREQ(name(96), "SelectEventInfo");
    for (int32_t outside : {97, 98, -1, INT32_MIN}) {
        EXPECT_EQ(name(outside), nullptr) << outside;
        EXPECT_EQ(create(outside), nullptr) << outside;
    }
    std::set<std::string> names;
    for (int32_t i = 0; i < count(); ++i) {
        ASSERT_NE(name(i), nullptr) << i;
        EXPECT_TRUE(names.insert(name(i)).second) << name(i);
        EXPECT_NE(create(i), nullptr) << name(i);
        // The same object, asked again.
        EXPECT_EQ(create(i), create(i)) << name(i);
    }
}

TEST_F(ClassTableLoad, RowsOfOneClassShareItsObject)
{
    // The three scroll bar names and the three button-like rows each
    // stand for one class.
    for (int32_t first : {24, 28}) {
        ASSERT_NE(create(first), nullptr) << first;
        EXPECT_EQ(create(first + 1), create(first)) << first;
        EXPECT_EQ(create(first + 2), create(first)) << first;
    }
    EXPECT_NE(create(24), create(28));
}

// The engine under the library seals its cache with OpenSSL, opened at
// the first such call: loading the library maps no libcrypto.
TEST_F(ClassTableLoad, LoadingMapsNoLibcrypto)
{
    void* crypto = dlopen("libcrypto.so.3", RTLD_NOW | RTLD_NOLOAD);
    EXPECT_EQ(crypto, nullptr);
    if (crypto)
        dlclose(crypto);
}

}  // namespace
