// The grid's member rows against the data file that lists them
// (tests/data/grid_members.tsv): every property, event and method row with
// every field the design tools read, their place before the bases' rows,
// and the natives that do nothing.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumbase/object/Cy_ObjectMap.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Fields = std::vector<std::string>;

// Returns the lines of one kind in file order. Each kind has its own column layout, so callers
// index the fields by kind. Lines aren't padded, and trailing blank columns are missing from the
// result.
std::vector<Fields> ReadRows(const char* kind)
{
    std::vector<Fields> rows;
    std::ifstream file(std::string(LUM_SHEET_TEST_DATA) + "/grid_members.tsv");
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        Fields fields;
        std::stringstream in(line);
        for (std::string field; std::getline(in, field, '\t');)
            fields.push_back(field);
        if (fields[0] == kind)
            rows.push_back(fields);
    }
    return rows;
}

// The help text as the row holds it: "\n" in the file is a line feed.
std::string Unescaped(std::string text)
{
    // Each replacement shortens the text by one character, and the search resumes just after the
    // new line feed. In a\nb, written with four characters, the match is at 1 and the search goes
    // on at 2, the b.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

std::string Text(const char* text) { return text ? text : ""; }

}  // namespace

TEST(CyGridMembers, PropertyAndEventRowsAsListed)
{
    const std::vector<Fields> props = ReadRows("prop");
    const std::vector<Fields> events = ReadRows("event");
    ASSERT_EQ(props.size(), 95u);
    // The 95 properties take indexes 0 to 94 and the 44 events 95 to 138, which is where the fixed
    // positions 138 and 139 below come from. A new row shifts them.
    ASSERT_EQ(events.size(), 44u);
    Cy_ObjectPtrT<Cy_Grid> grid(new Cy_Grid);
    // Shared by both loops through the lambda's reference capture, so the properties must be
    // checked before the events and no line may be skipped.
    int index = 0;
    const auto check = [&](const std::string& name, bool writable, uint32_t flags, int32_t editType,
                           const std::string& styleType, const std::string& table, const std::string& defaultText,
                           const std::string& help, int32_t group, int32_t level) {
        SCOPED_TRACE(name);
        const _MAP_OBJPROP_INFO* row = grid->GetObjPropInfo(index++);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->item.name, name.c_str());
        EXPECT_EQ(grid->FindObjPropInfo(name.c_str()), row);
        const _OBJECTPROPINFO& info = row->info;
        EXPECT_EQ(info.callKind, 1);
        EXPECT_EQ(info.flags, flags);
        EXPECT_EQ(info.typeCode, editType);
        EXPECT_EQ(Text(info.typeName), styleType);
        // Table names are resolved among the exported symbols of the process; a blank column
        // expects a null table.
        EXPECT_EQ(info.valueTable, table.empty() ? nullptr : dlsym(RTLD_DEFAULT, table.c_str()));
        EXPECT_EQ(Text(info.defaultText), defaultText);
        EXPECT_EQ(Text(info.helpText), help);
        EXPECT_EQ(info.category, group);
        EXPECT_EQ(info.designFlag, level);
        // Every row of the grid itself carries -1 here, where most rows of the cell and band
        // classes carry 0. The readonly check below uses this mark to recognise the grid's own
        // row.
        EXPECT_EQ(info.propertyId, -1);
        EXPECT_NE(info.getter.byValue, nullptr);
        EXPECT_EQ(info.setter.byValue != nullptr, writable);
    };
    for (const Fields& p : props)
        check(p[1], p[2] == "rw", std::stoul(p[3], nullptr, 0), std::stoi(p[4]), p[5], p[6], p[7], p[8],
              std::stoi(p[9]), std::stoi(p[10]));
    // Event rows differ only in name, help text and level, so the file lists just those; the rest
    // is fixed here. They have a getter and no setter, so scripts can't replace the event object.
    for (const Fields& e : events)
        check(e[1], false, 0x1000, 37, "", "", "", e[2], 6, std::stoi(e[3]));

    // cssclass first, onrowresized at 138, then the bases' rows; a name the
    // base also has is the grid's row.
    EXPECT_STREQ(grid->GetObjPropInfo(0)->item.name, "cssclass");
    EXPECT_STREQ(grid->GetObjPropInfo(138)->item.name, "onrowresized");
    ASSERT_NE(grid->GetObjPropInfo(139), nullptr);
    const _MAP_OBJPROP_INFO* readonly = grid->FindObjPropInfo("readonly");
    ASSERT_NE(readonly, nullptr);
    EXPECT_EQ(readonly->info.propertyId, -1);
    EXPECT_NE(grid->FindObjPropInfo("hscrollbar"), nullptr);

    // The rows reach the grid's own accessors.
    EXPECT_EQ(grid->SetProperty(Cy_XString("autoenter"), Cy_Variant(Cy_XString("TRUE"))), 0);
    EXPECT_EQ(grid->m_nAutoEnter, 1);
    // An unknown word is not an error: the call answers 0, and the property then reads as "row".
    EXPECT_EQ(grid->SetProperty(Cy_XString("selecttype"), Cy_Variant(Cy_XString("bogus"))), 0);
    Cy_Variant selectType, summ, summary, start, row;
    EXPECT_EQ(grid->GetProperty(Cy_XString("selecttype"), selectType), 0);
    EXPECT_STREQ(selectType.ToString().GetString(), "row");
    EXPECT_EQ(grid->GetProperty(Cy_XString("summ"), summ), 0);
    EXPECT_EQ(grid->GetProperty(Cy_XString("summary"), summary), 0);
    EXPECT_NE(summ.ToObject(), nullptr);
    // Both names must lead to one and the same object, not to two equal ones.
    EXPECT_EQ(summ.ToObject(), summary.ToObject());
    EXPECT_EQ(grid->GetProperty(Cy_XString("selectstartrow"), start), 0);
    EXPECT_NE(start.ToObject(), nullptr);
    EXPECT_EQ(grid->GetProperty(Cy_XString("currentrow"), row), 0);
    // A new grid has no current row, and -9 stands for that, since -1 and -2 are rows of the head
    // and summary bands.
    EXPECT_EQ(row.ToInt32(), -9);
    Cy_Variant event;
    EXPECT_EQ(grid->GetProperty(Cy_XString("oncellclick"), event), 0);
    EXPECT_EQ(event.ToObject(), grid->GetEventObject(Cy_XString("oncellclick")));
}

TEST(CyGridMembers, MethodRowsAsListedAndTheEmptyNatives)
{
    const std::vector<Fields> methods = ReadRows("method");
    ASSERT_EQ(methods.size(), 98u);
    Cy_ObjectPtrT<Cy_Grid> grid(new Cy_Grid);
    int noops = 0;
    // The position in the file is the position in the method map, so the 98 methods must fill
    // indexes 0 to 97 in the listed order, ahead of any others.
    for (size_t i = 0; i < methods.size(); ++i) {
        const Fields& m = methods[i];
        SCOPED_TRACE(m[1]);
        const _MAP_OBJMETHOD_INFO* row = grid->GetObjMethodInfo(static_cast<int>(i));
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->item.name, m[1].c_str());
        EXPECT_EQ(grid->FindObjMethodInfo(m[1].c_str()), row);
        EXPECT_EQ(Text(row->info.helpText), Unescaped(m[2]));
        EXPECT_EQ(row->info.methodTag, std::stoi(m[3]));
        EXPECT_EQ(row->info.methodCount, std::stoi(m[4]));
        EXPECT_EQ(row->info.methodFlag, std::stoi(m[5]));
        // The seventh column is optional, so the size is tested before it is read.
        if (m.size() > 6 && m[6] == "noop") {
            ++noops;
            // With an argument (selectRow(0)) and without (getBindDataset()).
            for (int argc : {1, 0}) {
                // The result starts with a known text because a native that does nothing must
                // leave it alone as well as answer 0; an empty start couldn't show that it had
                // been cleared.
                Cy_Variant result(Cy_XString("kept"));
                const Cy_Variant zero(0);
                EXPECT_EQ(grid->CallMethod(Cy_XString(m[1].c_str()), &zero, argc, result), 0);
                EXPECT_STREQ(result.ToString().GetString(), "kept");
            }
        }
    }
    // Makes sure the calls above really ran: 11 methods, each called twice. A marker lost from the
    // file would otherwise skip its method silently.
    EXPECT_EQ(noops, 11);
    EXPECT_NE(grid->FindObjMethodInfo("setFocus"), nullptr);
}
