// The country rule: the first locale variable that is set decides, and
// only its territory counts.
#include "platform/codepage/Country.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace CountryTest {

// Puts the three locale variables back as they were.
class SavedLocale {
public:
    SavedLocale()
    {
        for (int i = 0; i < 3; ++i) {
            const char* value = std::getenv(kNames[i]);
            m_set[i] = value != nullptr;
            m_values[i] = value ? value : "";
        }
    }
    ~SavedLocale()
    {
        for (int i = 0; i < 3; ++i) {
            if (m_set[i])
                ::setenv(kNames[i], m_values[i].c_str(), 1);
            else
                ::unsetenv(kNames[i]);
        }
    }
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};

private:
    bool m_set[3] = {};
    std::string m_values[3];
};

}  // namespace CountryTest

TEST(UserCountry, TheFirstLocaleVariableSetDecides)
{
    CountryTest::SavedLocale saved;
    struct Row {
        const char* all;
        const char* messages;
        const char* lang;
        int code;
    } rows[] = {
        {nullptr, nullptr, "ko_KR.UTF-8", 82},
        {nullptr, nullptr, "ja_JP.UTF-8", 81},
        {nullptr, nullptr, "C", 0},
        {nullptr, nullptr, "en_US.UTF-8", 0},
        {nullptr, nullptr, nullptr, 0},
        {"", "ja_JP", "ko_KR.UTF-8", 81},      // an empty variable is passed over
        {"C", "ja_JP", "ko_KR.UTF-8", 0},       // a set one decides even without a territory
        {"ko_KR", "ja_JP", "en_US", 82},
        {nullptr, nullptr, "kr_JP", 81},        // the territory, not the language
    };
    for (const Row& row : rows) {
        const char* values[3] = {row.all, row.messages, row.lang};
        for (int i = 0; i < 3; ++i) {
            if (values[i])
                ::setenv(CountryTest::SavedLocale::kNames[i], values[i], 1);
            else
                ::unsetenv(CountryTest::SavedLocale::kNames[i]);
        }
        EXPECT_EQ(plat::UserCountryCode(), row.code) << (row.lang ? row.lang : "-");
    }
}
