// A private user tree for the system-service tests: the application and
// documents folders point into a fresh temporary folder, and the kept
// folders are dropped before and after each test.
#pragma once

#include "lumengine/platform/Cy_SystemUtil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace lumrt::testing {

inline std::u16string U16(const Cy_XString& text)
{
    return std::u16string(text.GetString(), size_t(text.GetLength()));
}

inline Cy_XString X(const std::string& utf8)
{
    Cy_XString out;
    (void)out.SetUtf8(utf8.data(), int32_t(utf8.size()));
    return out;
}

inline std::string S(const Cy_XString& text)
{
    return text.ToUtf8String();
}

class UserTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/lumrt-sysutil-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = pattern;
        setenv("XDG_DATA_HOME", (m_root + "/data").c_str(), 1);
        setenv("XDG_DOCUMENTS_DIR", (m_root + "/Documents").c_str(), 1);
        Cy_SystemUtil::ForgetFolders();
    }
    void TearDown() override
    {
        Cy_SystemUtil::ForgetFolders();
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_DOCUMENTS_DIR");
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    std::string Settings() const { return m_root + "/data/lumetra/14/"; }
    std::string m_root;
};

}  // namespace lumrt::testing
