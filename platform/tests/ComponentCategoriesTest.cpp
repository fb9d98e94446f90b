// The category manager over a registry store filled here (in a fresh
// configuration folder): which classes implement and require which
// categories, the user-type names and ProgIDs of the class entries.
#include "platform/com/ClassRegistry.h"
#include "platform/com/ComponentCategories.h"
#include "platform/registry/Registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ComponentCategoriesTest {

constexpr CLSID kControl = {0x1A2B3C4D, 0x0001, 0x0002, {1, 2, 3, 4, 5, 6, 7, 8}};
constexpr CLSID kNeedy = {0x1A2B3C4D, 0x0001, 0x0002, {1, 2, 3, 4, 5, 6, 7, 9}};
constexpr CLSID kPlain = {0x1A2B3C4D, 0x0001, 0x0002, {1, 2, 3, 4, 5, 6, 7, 10}};
constexpr CATID kOther = {0x5A5A5A5A, 0x0001, 0x0002, {1, 2, 3, 4, 5, 6, 7, 8}};

void WriteKey(const std::u16string& path, const std::optional<std::u16string>& value)
{
    plat::HKEY key = nullptr;
    ASSERT_EQ(0u, plat::RegCreateKeyExW(plat::HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, plat::KEY_ALL_ACCESS,
                                        nullptr, &key, nullptr));
    if (value)
        plat::RegSetValueExW(key, nullptr, 0, plat::REG_SZ, reinterpret_cast<const uint8_t*>(value->c_str()),
                             uint32_t((value->size() + 1) * 2));
    plat::RegCloseKey(key);
}

std::u16string ClassKey(REFCLSID clsid) { return u"CLSID\\" + GuidToString(clsid); }

std::vector<GUID> Drain(IEnumGUID* list)
{
    std::vector<GUID> ids;
    GUID id{};
    ULONG got = 0;
    while (list->Next(1, &id, &got) == S_OK && got == 1)
        ids.push_back(id);
    list->Release();
    return ids;
}

}  // namespace ComponentCategoriesTest

using namespace ComponentCategoriesTest;

class ComponentCategoriesSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        char templ[] = "/tmp/platcat.XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        root_ = templ;
        const char* value = std::getenv("XDG_CONFIG_HOME");
        saved_ = value ? std::optional<std::string>(value) : std::nullopt;
        setenv("XDG_CONFIG_HOME", root_.c_str(), 1);
        ASSERT_EQ(S_OK, CoRegisterComponentCategoriesMgr());
    }
    void TearDown() override
    {
        CoRevokeInprocClass(CLSID_StdComponentCategoriesMgr);
        if (saved_)
            setenv("XDG_CONFIG_HOME", saved_->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    std::string root_;
    std::optional<std::string> saved_;
};

TEST_F(ComponentCategoriesSuite, ClassesOfCategoriesFollowTheClassEntries)
{
    WriteKey(ClassKey(kControl) + u"\\Implemented Categories\\" + GuidToString(CATID_Control), std::nullopt);
    WriteKey(ClassKey(kNeedy) + u"\\Implemented Categories\\" + GuidToString(CATID_Control), std::nullopt);
    WriteKey(ClassKey(kNeedy) + u"\\Required Categories\\" + GuidToString(kOther), std::nullopt);
    WriteKey(ClassKey(kPlain) + u"\\Implemented Categories\\" + GuidToString(kOther), std::nullopt);
    WriteKey(u"CLSID\\not a class id\\Implemented Categories\\" + GuidToString(CATID_Control), std::nullopt);

    ICatInformation* info = nullptr;
    ASSERT_EQ(S_OK, CoCreateInstance(CLSID_StdComponentCategoriesMgr, nullptr, CLSCTX_INPROC_SERVER,
                                     IID_ICatInformation, reinterpret_cast<void**>(&info)));
    IEnumGUID* list = nullptr;
    CATID implemented[] = {CATID_Control};
    ASSERT_EQ(S_OK, info->EnumClassesOfCategories(1, implemented, 0, nullptr, &list));
    EXPECT_EQ(std::vector<GUID>{kControl}, Drain(list));

    // Offering the required category lets the needy class in; any (-1) too.
    CATID offered[] = {kOther};
    ASSERT_EQ(S_OK, info->EnumClassesOfCategories(1, implemented, 1, offered, &list));
    EXPECT_EQ((std::vector<GUID>{kControl, kNeedy}), Drain(list));
    EXPECT_EQ(S_OK, info->IsClassOfCategories(kNeedy, 1, implemented, ULONG(-1), nullptr));
    EXPECT_EQ(S_FALSE, info->IsClassOfCategories(kPlain, 1, implemented, 0, nullptr));

    ASSERT_EQ(S_OK, info->EnumReqCategoriesOfClass(kNeedy, &list));
    EXPECT_EQ(std::vector<GUID>{kOther}, Drain(list));
    info->Release();
}

TEST_F(ComponentCategoriesSuite, UserTypesAndProgIdsComeFromTheClassKey)
{
    WriteKey(ClassKey(kControl), u"Test Control");
    WriteKey(ClassKey(kControl) + u"\\AuxUserType\\2", u"Short");
    WriteKey(ClassKey(kControl) + u"\\ProgID", u"Test.Control.1");
    WriteKey(ClassKey(kNeedy), std::nullopt);

    struct Row {
        CLSID clsid;
        DWORD form;
        HRESULT hr;
        const char16_t* name;
    } rows[] = {
        {kControl, USERCLASSTYPE_FULL, S_OK, u"Test Control"},
        {kControl, USERCLASSTYPE_SHORT, S_OK, u"Short"},
        {kControl, USERCLASSTYPE_APPNAME, S_OK, u"Test Control"},
        {kNeedy, USERCLASSTYPE_FULL, REGDB_E_READREGDB, nullptr},
        {kPlain, USERCLASSTYPE_FULL, REGDB_E_CLASSNOTREG, nullptr},
    };
    for (const Row& row : rows) {
        LPOLESTR name = reinterpret_cast<LPOLESTR>(1);
        EXPECT_EQ(row.hr, OleRegGetUserType(row.clsid, row.form, &name)) << row.form;
        if (row.name != nullptr && name != nullptr)
            EXPECT_EQ(std::u16string(row.name), std::u16string(name));
        else
            EXPECT_EQ(nullptr, name);
        CoTaskMemFree(name);
    }

    LPOLESTR progId = nullptr;
    ASSERT_EQ(S_OK, ProgIDFromCLSID(kControl, &progId));
    EXPECT_EQ(std::u16string(u"Test.Control.1"), std::u16string(progId));
    CoTaskMemFree(progId);
    EXPECT_EQ(REGDB_E_CLASSNOTREG, ProgIDFromCLSID(kNeedy, &progId));
    EXPECT_EQ(nullptr, progId);
}
