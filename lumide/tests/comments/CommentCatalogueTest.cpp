// The comment catalogue: sub-properties after their property, a list per
// kind, the class matched by the last part of the dotted id and looked up
// on in later entries, an empty description still found, the root and
// prefix rules, refused files; and the kind texts of engine classes.
#include "lumide/comments/CQDCommentManager.h"
#include "lumide/engines/CQDPlatformGlobalTools.h"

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

} // namespace comment_catalogue_test
