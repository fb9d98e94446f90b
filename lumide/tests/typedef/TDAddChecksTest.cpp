// The add dialogs' checks: each refusal's id, exact text and caption, the
// resource type rule, the service group's order of checks with its
// case-only question, the Service Type list and the chosen folder's text.
#include "lumide/typedef/model/TDAddChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The three checks are not fatal, so one run shows each part that differs, and the label tells
// which table row it belongs to.
void ExpectRefusal(const TDRefusal& got, int id, const std::string& text, const std::string& caption,
                   const std::string& label)
{
    EXPECT_EQ(got.stringId, id) << label;
    EXPECT_EQ(got.text, text) << label;
    EXPECT_EQ(got.caption, caption) << label;
}

TEST(TDAddChecksTest, OsAndDeviceRefuseEmptyAndCaseInsensitiveDuplicates)
{
    const std::vector<std::string> listed = {"win32", "default"};
    struct Case {
        bool device;
        const char* type;
        int id;
        const char* text;
        const char* caption;
    };
    // Id 0 with empty texts stands for an accepted entry. The duplicate message repeats the typed
    // spelling and not the listed one: "WIN32" is refused because of "win32", yet the text shows
    // "WIN32".
    const Case cases[] = {
        {false, "", 16509, "Operation System Type is empty. Enter OS Type.", "Warning"},
        {false, "WIN32", 16508, "Operation System Type is already exist.\n\"WIN32\"", "Error"},
        {false, "Windows 7", 0, "", ""},
        {true, "", 16509, "Device Type is empty. Enter Type.", "Warning"},
        {true, "DEFAULT", 16508, "Device Type is already exist.\n\"DEFAULT\"", "Error"},
        {true, "phone", 0, "", ""},
    };
    for (const Case& c : cases)
        ExpectRefusal(TDCheckOsOrDevice(c.device, c.type, listed), c.id, c.text, c.caption, c.type);
}

TEST(TDAddChecksTest, ResourceTypeEngineDropsTargetAndFailpass)
{
    struct Case {
        const char* type;
        bool checked;
        bool targetEnabled;
        const char* failpass;
    };
    // For engine, in any of these spellings, the target is disabled and failpass is empty even
    // with the box checked. For the other types failpass is simply the box's state as "true" or
    // "false".
    const Case cases[] = {
        {"engine", true, false, ""}, {"ENGINE", false, false, ""}, {"Engine", true, false, ""},
        {"Object", true, true, "true"}, {"Theme", false, true, "false"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TDResourceTargetEnabled(c.type), c.targetEnabled) << c.type;
        EXPECT_EQ(TDResourceFailpass(c.type, c.checked), c.failpass) << c.type;
    }
    ExpectRefusal(TDCheckResource("", "a.js"), 16509, "Resource Type is empty. Enter Type.", "Warning", "no type");
    ExpectRefusal(TDCheckResource("File", ""), 16509, "Resource File is empty. Enter File.", "Warning", "no file");
    EXPECT_TRUE(TDCheckResource("File", "a.js").Accepted());
}

TEST(TDAddChecksTest, ServiceGroupChecksInOrder)
{
    const std::vector<std::string> listed = {"Base", "Form"};
    struct Case {
        const char* label;
        TDServiceGroupFields fields;
        bool answerYes;
        int id;
        const char* text;
        const char* caption;
        // How often the case-only question must be asked. It separates a refusal made before the
        // question from one made after it.
        int questions;
    };
    // An exact duplicate is refused with no question, although the answer would be Yes. Answering
    // No gives id -1 without text or caption, which differs both from acceptance, 0, and from the
    // refusals that carry a message.
    const Case cases[] = {
        {"empty id", {"", "./x/"}, true, 16509, "Service ID is empty. Enter ID.", "Warning", 0},
        {"exact duplicate", {"Base", "./x/"}, true, 16508, "Service ID is already exist.\n\"Base\"", "Error", 0},
        {"case-only, No", {"base", "./x/"}, false, -1, "", "", 1},
        {"case-only, Yes", {"base", "./x/"}, true, 0, "", "", 1},
        // The question comes before the URL is looked at.
        {"case-only, Yes, no url", {"FORM", ""}, true, 16509, "Service Url is empty. Enter Url.", "Warning", 1},
        {"empty url", {"Docs", ""}, true, 16509, "Service Url is empty. Enter Url.", "Warning", 0},
        {"extern theme folder", {"Docs", "./theme/"}, true, 16626,
         "Service directory is the same as the name of extern theme. Replace the other name.", "Error", 0},
        {"accepted", {"Docs", "./Docs/"}, true, 0, "", "", 0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> questions;
        // The two callbacks stand in for the user and the project: the first notes the question
        // and gives the row's answer, the second treats URLs starting with "./theme/" as extern
        // theme folders.
        const TDRefusal got = TDCheckServiceGroup(
            c.fields, listed,
            [&](const std::string& text) {
                questions.push_back(text);
                return c.answerYes;
            },
            [](const std::string& url) { return url.starts_with("./theme/"); });
        ExpectRefusal(got, c.id, c.text, c.caption, c.label);
        // The count is checked on its own because the loop below checks nothing when no question
        // was asked.
        ASSERT_EQ(static_cast<int>(questions.size()), c.questions) << c.label;
        for (const std::string& q : questions)
            EXPECT_EQ(q, "Type with same id but different case exists. Do you want to use the Id?");
    }
}

TEST(TDAddChecksTest, ServiceTypeListLeavesOutNoneAndSelectsForm)
{
    const TDServiceTypeChoices choices = TDServiceTypeList();
    EXPECT_EQ(choices.types, (std::vector<std::string>{"form", "js", "file", "JSP", "ASP", "SAP", "bs"}));
    // The selection is an index into the list above, so it depends on "form" staying first.
    EXPECT_EQ(choices.selected, 0);
    // The file cells depend on the whole word without regard to case: "FILE" enables them, while
    // "files" and an empty type do not.
    for (const char* type : {"file", "FILE", "File"})
        EXPECT_TRUE(TDFileCellsEnabled(type)) << type;
    for (const char* type : {"form", "files", ""})
        EXPECT_FALSE(TDFileCellsEnabled(type)) << type;
}

TEST(TDAddChecksTest, ChosenFolderTextAgainstTheTypeDefinitionsFolder)
{
    struct Case {
        const char* chosen;
        const char* base;
        const char* text;
    };
    // The result ends in a slash whether or not the chosen folder or the base does. Dots are
    // resolved first, so "/home/u/prj/../x" gives "../x/". "/srv/data" has nothing but the root in
    // common with the base and stays absolute.
    const Case cases[] = {
        {"/home/u/prj/sub", "/home/u/prj/", "./sub/"},
        {"/home/u/prj/sub/deep/", "/home/u/prj", "./sub/deep/"},
        {"/home/u/prj/", "/home/u/prj/", "./"},
        {"/home/u/x/", "/home/u/prj/", "../x/"},
        {"/home/u/prj/../x", "/home/u/prj/", "../x/"},
        {"/srv/data", "/home/u/prj/", "/srv/data/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TDServiceFolderText(c.chosen, c.base), c.text) << c.chosen;
}

}  // namespace
