// The boxes' script tables as the design tools read them: each class's own
// property rows in their order ahead of its base's, the rows whose flags,
// type, group and texts set them apart, the status rows sorted by name,
// and the user confirm's own list of type keywords.
#include "lumwidgets/Dialog/Cy_Alert.h"
#include "lumwidgets/Dialog/Cy_Confirm.h"
#include "lumwidgets/Dialog/Cy_UserConfirm.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/object/Cy_ObjectMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds the expected lists as std::string, so comparing them with what OwnRows returns compares
// characters and not the addresses of literals.
std::vector<std::string> Names(std::initializer_list<const char*> parts)
{
    return std::vector<std::string>(parts.begin(), parts.end());
}

// The four runs from here on stand in all three boxes' lists in this same order. They hold 7, 4, 4
// and 11 names, so adding or dropping one shifts every expected count below.
const std::vector<std::string> kTitle = Names({"titleheight", "titletext", "titlebackground", "titlecolor",
                                               "titlepadding", "titlefont", "titlegradation"});
const std::vector<std::string> kSizes = Names({"iconpadding", "iconsize", "buttonwidth", "buttonheight"});
const std::vector<std::string> kIcons = Names({"erroricon", "questionicon", "warningicon", "informationicon"});
const std::vector<std::string> kEvents =
    Names({"onsetfocus", "onkillfocus", "onkeydown", "onkeyup", "onrbuttondown", "onrbuttonup", "ondrag",
           "ondragenter", "ondragmove", "ondragleave", "ondrop"});

// Appends the runs as given, without sorting or dropping duplicates, because the position of a row
// is part of what is tested.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> runs)
{
    std::vector<std::string> all;
    for (const auto& run : runs)
        all.insert(all.end(), run.begin(), run.end());
    return all;
}

// Takes the names of the first count rows of a class's map. A map with fewer rows ends the loop
// early, so the result is short and the caller's comparison fails instead of an index running past
// the end.
std::vector<std::string> OwnRows(const Cy_ObjectMapPtr& map, size_t count)
{
    std::vector<std::string> names;
    for (size_t i = 0; i < count && int(i) < CyObjMapCount(map); ++i)
        names.push_back(CyObjMapPropAt(map, int(i))->item.name);
    return names;
}

TEST(DialogRows, EachBoxsOwnRowsInTheirOrder)
{
    // For the alert: 1 + 7 + 4 + 4 + 1 + 4 + 11 + 2 = 34 rows. The inner buttons end the list with
    // OK first, while the two confirm lists put the close button first.
    const auto alert = Join({Names({"dropformat"}), kTitle, Names({"text", "okbuttontext", "icon", "iconalign"}),
                             kSizes, Names({"type"}), kIcons, kEvents, Names({"okbutton", "closebutton"})});
    const auto confirm =
        Join({Names({"dropformat"}), kTitle, Names({"text", "okbuttontext", "cancelbuttontext", "icon", "iconalign"}),
              kSizes, Names({"type"}), kIcons, kEvents, Names({"closebutton", "okbutton", "cancelbutton"})});
    // Two names more than the confirm's 36: checkboxtext sits between the icons and the events,
    // and checkbox comes last.
    const auto user =
        Join({Names({"dropformat"}), kTitle, Names({"text", "okbuttontext", "cancelbuttontext", "icon", "iconalign"}),
              kSizes, Names({"type"}), kIcons, Names({"checkboxtext"}), kEvents,
              Names({"closebutton", "okbutton", "cancelbutton", "checkbox"})});
    // The sizes are asserted first because the same numbers are passed to OwnRows below. A list
    // edited without its number stops here and not in a long mismatch of names.
    ASSERT_EQ(alert.size(), 34u);
    ASSERT_EQ(confirm.size(), 36u);
    ASSERT_EQ(user.size(), 38u);
    // Only the first 34, 36 and 38 rows are read. Whatever follows them in a map is not compared,
    // but a row inserted among them moves the later names and fails.
    EXPECT_EQ(OwnRows(Cy_Alert::GetPropertyMapList(), 34), alert);
    EXPECT_EQ(OwnRows(Cy_Confirm::GetPropertyMapList(), 36), confirm);
    EXPECT_EQ(OwnRows(Cy_UserConfirm::GetPropertyMapList(), 38), user);
}

TEST(DialogRows, TheRowsTheToolsTellApart)
{
    // Each row holds the getter itself, so a map is fetched only when the loop calls it. The flags
    // are compared whole: titlebackground has 0x18 and titlegradation 0x8, so one extra bit is
    // enough to fail. "text" is listed for two classes because its flags, category and default
    // differ between them.
    const struct {
        const Cy_ObjectMapPtr& (*map)();
        const char* name;
        uint32_t flags;
        int32_t typeCode;
        int32_t category;
        const char* help;
        const char* defaultText;
    } rows[] = {
        {&Cy_Alert::GetPropertyMapList, "dropformat", 0x80, 1, 1, "DropFormat Property", ""},
        {&Cy_Alert::GetPropertyMapList, "titlebackground", 0x18, 100, 5, "TitleBackground Property", ""},
        {&Cy_Alert::GetPropertyMapList, "titlecolor", 0x18, 9, 5, "TitleColor Property", ""},
        {&Cy_Alert::GetPropertyMapList, "titlegradation", 0x8, 100, 5, "TitleGradation Property", ""},
        {&Cy_Alert::GetPropertyMapList, "text", 0x0, 1, 8, "Text Property", "Alert"},
        {&Cy_Alert::GetPropertyMapList, "okbuttontext", 0x8, 1, 5, "OKButtonText Property", "OK"},
        {&Cy_Alert::GetPropertyMapList, "icon", 0x8, 7, 5, "Icon Property", ""},
        {&Cy_Alert::GetPropertyMapList, "iconalign", 0x8, 100, 5, "IconAlign Property", "lefttext middle"},
        {&Cy_Alert::GetPropertyMapList, "type", 0x80, 21, 8, "Type Property", ""},
        {&Cy_Alert::GetPropertyMapList, "erroricon", 0x8, 7, 5, "Error Icon Property", ""},
        {&Cy_Alert::GetPropertyMapList, "onkeydown", 0x1000, 37, 6, "onkeydown( obj:Object, e:lumetra.KeyEventInfo )",
         ""},
        {&Cy_Alert::GetPropertyMapList, "ondrop", 0x80, 37, 6, "ondrop( obj:Object, e:lumetra.DragEventInfo )", ""},
        {&Cy_Alert::GetPropertyMapList, "okbutton", 0x4020, 100, 20, "OK Button Property", ""},
        {&Cy_Confirm::GetPropertyMapList, "text", 0x8, 1, 5, "Text Property", "Confirm"},
        {&Cy_Confirm::GetPropertyMapList, "cancelbuttontext", 0x8, 1, 5, "CancelButtonText Property", "Cancel"},
        {&Cy_Confirm::GetPropertyMapList, "cancelbutton", 0x4020, 100, 20, "Cancel Button Property", ""},
        {&Cy_UserConfirm::GetPropertyMapList, "checkboxtext", 0x20, 1, 8, "CheckBoxText Property", ""},
        {&Cy_UserConfirm::GetPropertyMapList, "checkbox", 0x4020, 100, 20, "Checkbox Property", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const _MAP_OBJPROP_INFO* found = CyObjMapFindProp(row.map(), row.name);
        // Ends the whole test at the first missing name, since the checks below read through the
        // pointer.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->info.flags, row.flags);
        EXPECT_EQ(found->info.typeCode, row.typeCode);
        EXPECT_EQ(found->info.category, row.category);
        // EXPECT_STREQ tells a null pointer from an empty string, so a row without a help or
        // default text must hold "" and not null.
        EXPECT_STREQ(found->info.helpText, row.help);
        EXPECT_STREQ(found->info.defaultText, row.defaultText);
    }
    // The confirm names its alignment type as the button does.
    EXPECT_STREQ(CyObjMapFindProp(Cy_Confirm::GetPropertyMapList(), "iconalign")->info.typeName, "ImageTextAlign");
    // The type code cannot show this difference: 100 also stands on rows such as titlebackground
    // and okbutton, so the type's name is compared.
    EXPECT_STREQ(CyObjMapFindProp(Cy_Alert::GetPropertyMapList(), "iconalign")->info.typeName, "IconTextAlign");
    // The user confirm lists keywords of its own, the same five.
    const auto* userTable = static_cast<const Cy_EnumInfo*>(
        CyObjMapFindProp(Cy_UserConfirm::GetPropertyMapList(), "type")->info.valueTable);
    ASSERT_NE(userTable, nullptr);
    // Compares addresses, so a separate table with equal entries passes and sharing the alert's
    // table fails. Of the contents only the number of entries is checked.
    EXPECT_NE(userTable, &g_Enum_AlertIconType);
    EXPECT_EQ(userTable->GetCount(), 5);
}

TEST(DialogRows, StatusRowsSortByNameAndTheUserConfirmFlagsThem)
{
    // These two pointers hold the objects for the length of the test; alert and user below are
    // plain pointers into them.
    Cy_ObjectPtr alertMade(Cy_Alert::GetClassObject()->CreateInstanceObject());
    Cy_ObjectPtr userMade(Cy_UserConfirm::GetClassObject()->CreateInstanceObject());
    ASSERT_TRUE(alertMade && userMade);
    auto* alert = static_cast<Cy_Alert*>(alertMade.Get());
    auto* user = static_cast<Cy_UserConfirm*>(userMade.Get());
    const char* sorted[] = {"", "disabled", "enabled", "focused", "unfocused"};
    // Must hold before the loop, which indexes the alert's rows from 0 to 4.
    ASSERT_EQ(alert->GetObjStatusMapCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_STREQ(alert->GetObjStatusMap()[i].item.name, sorted[i]);
        // The same index gives 1 here and 0 for the alert in the rows after the first, so the two
        // classes cannot share one status table.
        EXPECT_EQ(user->GetObjStatusMap()[i].statusFlag, i == 0 ? 0 : 1) << sorted[i];
        EXPECT_EQ(alert->GetObjStatusMap()[i].statusFlag, 0) << sorted[i];
    }
    const _MAP_OBJSTATUS_INFO* unfocused = alert->FindObjStatusInfo("unfocused");
    ASSERT_NE(unfocused, nullptr);
    // The value is independent of the sorted position: unfocused is at index 4 but carries 13.
    EXPECT_EQ(unfocused->statusValue, 13);
    const _MAP_OBJPSEUDO_INFO* mouseover = user->FindObjPseudoInfo("mouseover");
    ASSERT_NE(mouseover, nullptr);
    EXPECT_EQ(mouseover->pseudoValue, 17);
    // A pseudo name the class has no row for comes back as null, so callers have to test the
    // result before reading it.
    EXPECT_EQ(alert->FindObjPseudoInfo("pushed"), nullptr);
}

}  // namespace
