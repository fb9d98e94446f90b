// The main of every test program (lum_test): the framework's own, and a
// choice of tests by pattern, so that CTest can run a program as a few
// processes while a run still picks single tests by name.
//
// LUM_TEST_REGEX, when set and not empty, keeps the tests whose full names
// "<program>.<Suite>.<Test>" it matches (POSIX extended syntax, as CTest's
// -R reads it); a program with no such test runs none and passes. An
// explicit --gtest_filter wins over it. The shards CTest starts
// (GTEST_TOTAL_SHARDS, GTEST_SHARD_INDEX) then split what is left.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

namespace {

std::string ProgramName(const char* path)
{
    const std::string text = path ? path : "";
    const size_t slash = text.rfind('/');
    return slash == std::string::npos ? text : text.substr(slash + 1);
}

// The filter of the tests the pattern names, "-*" when it names none.
std::string FilterFor(const std::string& program, const std::regex& pattern)
{
    std::string filter;
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const std::string name = std::string(suite.name()) + "." + suite.GetTestInfo(t)->name();
            if (std::regex_search(program + "." + name, pattern))
                filter += (filter.empty() ? "" : ":") + name;
        }
    }
    return filter.empty() ? "-*" : filter;
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const char* regex = std::getenv("LUM_TEST_REGEX");
    if (regex && *regex && GTEST_FLAG_GET(filter) == "*") {
        try {
            GTEST_FLAG_SET(filter, FilterFor(ProgramName(argv[0]), std::regex(regex, std::regex::extended)));
        } catch (const std::regex_error&) {
            fprintf(stderr, "LUM_TEST_REGEX is not a valid pattern: %s\n", regex);
            return 2;
        }
    }
    return RUN_ALL_TESTS();
}
