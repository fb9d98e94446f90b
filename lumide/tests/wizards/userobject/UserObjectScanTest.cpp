// The user object script scan: classes, their base, functions and
// properties from a file or from an open view's unsaved text, and texts
// that give nothing.
#include "lumide/wizards/core/userobject/UserObjectScan.h"

#include "lumide/wizards/core/userobject/UserObjectCreate.h"
#include "tests/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lumide::wizards;

namespace UserObjectScanTest {

// One scan object serves a whole test, so a later row that expects an empty class name or other
// members also proves that a scan replaces what the previous one left.
class UserObjectScanning : public model_test_support::ModelTest {
protected:
    static std::vector<std::string> Names(const std::vector<Cy_XString>& names)
    {
        std::vector<std::string> out;
        for (const Cy_XString& name : names)
            out.push_back(name.GetString());
        return out;
    }
    UserObjectScan scan;
};

// With several classes in one script the last one gives the class name and base, while functions
// are gathered from all of them: the second row yields B and Button but both one and two. A getter
// and a setter each count, so total appears twice.
TEST_F(UserObjectScanning, ClassesTheirBaseAndMembers)
{
    struct Row {
        const char* script;
        const char* className;
        const char* baseClass;
        std::vector<std::string> functions;
        std::vector<std::string> properties;
    } rows[] = {
        {"class Customer extends Div\n{\n  function open() {}\n  function close(a) { return a; }\n"
         "  function get total() { return 1; }\n  function set total(v) {}\n}\n",
         "Customer", "Div", {"open", "close"}, {"total", "total"}},
        {"class A extends Div { function one() {} }\n"
         "class B extends Button { function two() {} function get size() { return 0; } }\n",
         "B",
         "Button", {"one", "two"}, {"size"}},
        {"function helper() {}\n", "", "", {"helper"}, {}},
    };
    for (const Row& row : rows) {
        const std::string path = Write("s.jjs", row.script);
        ASSERT_EQ(1, ScanUserObjectScript(path.c_str(), nullptr, scan)) << row.script;
        EXPECT_STREQ(row.className, scan.className.GetString()) << row.script;
        EXPECT_STREQ(row.baseClass, scan.baseClass.GetString()) << row.script;
        EXPECT_EQ(row.functions, Names(scan.functions)) << row.script;
        EXPECT_EQ(row.properties, Names(scan.properties)) << row.script;
    }
    EXPECT_TRUE(m_output.lines.empty());
}

TEST_F(UserObjectScanning, TheNewUserObjectsFileAndAnOpenViewsText)
{
    // Text from UserObjectScript goes through a file and back into the scan, so a change to the
    // generated form that the scan cannot read fails here.
    const std::string path = Write("Customer.jjs", UserObjectScript(u"Customer", u"Div"));
    ASSERT_EQ(1, ScanUserObjectScript(path.c_str(), nullptr, scan));
    EXPECT_STREQ("Customer", scan.className.GetString());
    EXPECT_STREQ("Div", scan.baseClass.GetString());

    // The file still holds the empty class, so added can only come from the passed text. That text
    // is bare script without the Script element, which the scan accepts as well.
    const Cy_XString edited("class Customer extends Div\n{\n  function added() {}\n}\n");
    ASSERT_EQ(1, ScanUserObjectScript(path.c_str(), &edited, scan));
    EXPECT_EQ(std::vector<std::string>{"added"}, Names(scan.functions));
}

TEST_F(UserObjectScanning, BrokenTextAndMissingFiles)
{
    // The script tool's parser recovers from broken text: the scan finds
    // what it can and reports nothing.
    const std::string path = Write("bad.jjs", "class { function (");
    EXPECT_EQ(1, ScanUserObjectScript(path.c_str(), nullptr, scan));
    EXPECT_TRUE(scan.className.IsEmpty());
    EXPECT_TRUE(m_output.lines.empty());
    // A missing file and a null path answer 0, unlike broken text, which answers 1 with an empty
    // class name.
    EXPECT_EQ(0, ScanUserObjectScript(Path("missing.jjs").c_str(), nullptr, scan));
    EXPECT_EQ(0, ScanUserObjectScript(nullptr, nullptr, scan));
}

}  // namespace UserObjectScanTest
