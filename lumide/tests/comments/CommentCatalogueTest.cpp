// The comment catalogue: sub-properties after their property, a list per
// kind, the class matched by the last part of the dotted id and looked up
// on in later entries, an empty description still found, the root and
// prefix rules, refused files; the kind texts of engine classes; and the
// three shipped catalogues against the class tables of the component
// libraries.
#include "lumide/comments/CQDCommentManager.h"
#include "lumide/comments/ClassMembers.h"
#include "lumide/engines/CQDPlatformGlobalTools.h"
#include "lumide/resources/ModelResources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace comment_catalogue_test {

const char* const kCatalogue = R"(<?xml version="1.0" encoding="utf-8"?>
<Root xmlns:cmp="urn:c">
  <cmp:Component id="Components.Basic.Button">
    <Events><Event id="onclick" ajaxused="true"><comments><![CDATA[Clicked.]]></comments></Event></Events>
    <Properties>
      <Property id="font" ajaxused="false"><comments>The font.</comments>
        <font id="size"><comments>Its size.</comments></font>
        <other id="x"/>
        <font id="face"><comments>Its face.</comments></font>
      </Property>
      <Property id="bare"/>
    </Properties>
    <Other><Property id="skipped"/></Other>
  </cmp:Component>
  <Component id="More.Button">
    <Methods><Method id="setFocus"><comments>Takes the focus.</comments></Method></Methods>
  </Component>
  <Widget id="Not.A.Component"/>
</Root>)";

std::vector<std::string> Ids(const _QdCompInfoItem& item, int kind)
{
    std::vector<std::string> ids;
    for (const _QdCompCommentItem& member : item.members[kind])
        ids.emplace_back(member.id.GetString());
    return ids;
}

TEST(CommentCatalogue, EntriesAndLookups)
{
    CQDCommentManager manager;
    ASSERT_EQ(manager.LoadText(kCatalogue, std::strlen(kCatalogue)), 1);
    ASSERT_EQ(manager.GetCount(), 2);
    const _QdCompInfoItem& button = *manager.GetAt(0);
    EXPECT_EQ(Ids(button, _QdCompInfoItem::kProperties), (std::vector<std::string>{"font", "font.size", "font.face", "bare"}));
    EXPECT_EQ(Ids(button, _QdCompInfoItem::kEvents), (std::vector<std::string>{"onclick"}));
    EXPECT_TRUE(button.members[0][0].ajaxused);
    EXPECT_FALSE(button.members[2][0].ajaxused);

    struct Case {
        int kind;
        const char* className;
        const char* member;
        int found;
        const char* text;
    };
    const Case cases[] = {
        {0, "button", "OnClick", 1, "Clicked."},
        {2, "Button", "onclick", 0, ""},   // each kind has its own list
        {2, "Button", "FONT.size", 1, "Its size."},
        {2, "Button", "bare", 1, ""},       // no comments: empty, found
        {1, "Button", "setFocus", 1, "Takes the focus."}, // in the second entry
        {2, "Basic", "font", 0, ""},        // only the last part names the class
        {2, "", "font", 0, ""},
        {2, "Button", "", 0, ""},
        {7, "Button", "font", 0, ""},
    };
    for (const Case& c : cases) {
        Cy_XString text("untouched");
        EXPECT_EQ(manager.FindItemComment(c.kind, c.className, c.member, text), c.found) << c.member;
        if (c.found)
            EXPECT_STREQ(text.GetString(), c.text) << c.member;
        else
            EXPECT_STREQ(text.GetString(), "untouched") << c.member;
    }
}

TEST(CommentCatalogue, RefusedCataloguesLeaveTheManagerEmpty)
{
    const char* const refused[] = {"", "<catalogue><Component id=\"A\"/></catalogue>", "<root><Component", "not xml"};
    for (const char* text : refused) {
        CQDCommentManager manager;
        EXPECT_EQ(manager.LoadText(text, std::strlen(text)), 0) << text;
        EXPECT_EQ(manager.GetCount(), 0);
    }
    CQDCommentManager manager;
    EXPECT_EQ(manager.Load(nullptr), 0);
    EXPECT_EQ(manager.Load("/no/such/catalogue.xml"), 0);
    const std::string path = testing::TempDir() + "comment_catalogue_test.xml";
    std::ofstream(path, std::ios::binary) << kCatalogue;
    EXPECT_EQ(manager.Load(path.c_str()), 1);
    EXPECT_EQ(manager.GetCount(), 2);
}

TEST(CommentCatalogue, KindTextsOfEngineClasses)
{
    CQDPlatformGlobalTools tools;
    EXPECT_EQ(GetUserClassKindText(Cy_XString("Button"), tools), CString());
    EXPECT_EQ(GetUserClassKindText(Cy_XString("NoSuchClass"), tools), CString());
    EXPECT_NE(tools.GetPlatformGlobal(), nullptr); // the default engine was made for the question
}

// Every class of every catalogue library has a described entry for each of
// its events, methods and properties; a failure names the member (run
// comments/catalogues/make_catalogues.py after a table changed).
TEST(CommentCatalogue, ShippedCataloguesDescribeEveryClassMember)
{
    std::vector<ClassMemberList> classes;
    for (const char* library : CatalogueClassLibraries()) {
        std::vector<ClassMemberList> listed = ReadClassMembers(library);
        EXPECT_FALSE(listed.empty()) << library;
        classes.insert(classes.end(), listed.begin(), listed.end());
    }
    struct Language {
        int resource;
        const char* clickText;  // the event onclick of Button
        const char* leftText;   // the property left of Grid (lumsheet)
    };
    const Language languages[] = {
        {lumide::kResComponentPropEng, "Occurs when clicked.", "The left position."},
        {lumide::kResComponentPropKor, "클릭할 때 발생합니다.", "왼쪽 위치입니다."},
        {lumide::kResComponentPropJpn, "クリックしたときに発生します。", "左の位置です。"},
    };
    for (const Language& language : languages) {
        SCOPED_TRACE(language.resource);
        const TiResource* file = lumide::FindModelResource(kTiResourceHtml, language.resource);
        ASSERT_NE(file, nullptr);
        CQDCommentManager manager;
        ASSERT_EQ(manager.LoadText(reinterpret_cast<const char*>(file->data), file->size), 1);
        EXPECT_EQ(manager.GetCount(), static_cast<int>(classes.size()));
        int missing = 0;
        for (const ClassMemberList& list : classes) {
            const std::vector<std::string>* kinds[3] = {&list.events, &list.methods, &list.properties};
            for (int kind = 0; kind < 3; ++kind) {
                for (const std::string& member : *kinds[kind]) {
                    Cy_XString text;
                    const int found = manager.FindItemComment(kind, list.name.c_str(), member.c_str(), text);
                    if ((found != 1 || text.IsEmpty()) && ++missing <= 10)
                        ADD_FAILURE() << list.name << " " << kind << " " << member;
                }
            }
        }
        EXPECT_EQ(missing, 0);
        Cy_XString text;
        EXPECT_EQ(manager.FindItemComment(_QdCompInfoItem::kEvents, "Button", "onclick", text), 1);
        EXPECT_STREQ(text.GetString(), language.clickText);
        EXPECT_EQ(manager.FindItemComment(_QdCompInfoItem::kProperties, "Grid", "left", text), 1);
        EXPECT_STREQ(text.GetString(), language.leftText);
    }
}

} // namespace comment_catalogue_test
