// The scroll event info as scripts and the library's users find it: the
// exported type texts under their names, a new info's script values, and
// the range copy the scroll bar's SetScrollInfo reads.
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"

#include "lumbase/value/Cy_Variant.h"
#include "platform/module/Module.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Two tables run in parallel here: the rows written out below and the codes expanded from
// CY_SCROLL_TYPES. The loop joins them by index while it looks up each symbol in the loaded
// library, so a renamed export, a changed text and a changed code each fail under the row's
// symbol.
TEST(ScrollEventInfo, TheLibraryExportsEachTypeTextUnderItsName)
{
    struct Export {
        const char* symbol;
        const char* text;
        int32_t code;
    };
    // Rows must stand in the order of CY_SCROLL_TYPES, since row i is checked against codes[i].
    // Symbol and text can differ: __scrolltype_sublineup holds "subup". Codes repeat across
    // families: 31 belongs to first, trackfirst, wheelfirst and selectfirst, so a code alone does
    // not tell the text.
    const Export exports[] = {
        {"__scrolltype_none", "none", 0},
        {"__scrolltype_lineup", "lineup", 1},
        {"__scrolltype_lineleft", "lineleft", 1},
        {"__scrolltype_linedown", "linedown", 2},
        {"__scrolltype_lineright", "lineright", 2},
        {"__scrolltype_pageup", "pageup", 3},
        {"__scrolltype_pageleft", "pageleft", 3},
        {"__scrolltype_pagedown", "pagedown", 4},
        {"__scrolltype_pageright", "pageright", 4},
        {"__scrolltype_trackstart", "trackstart", 11},
        {"__scrolltype_track", "track", 12},
        {"__scrolltype_trackend", "trackend", 13},
        {"__scrolltype_first", "first", 31},
        {"__scrolltype_last", "last", 32},
        {"__scrolltype_firstover", "firstover", 33},
        {"__scrolltype_lastover", "lastover", 34},
        {"__scrolltype_trackfirst", "trackfirst", 31},
        {"__scrolltype_tracklast", "tracklast", 32},
        {"__scrolltype_trackfirstover", "trackfirstover", 33},
        {"__scrolltype_tracklastover", "tracklastover", 34},
        {"__scrolltype_sublineup", "subup", 41},
        {"__scrolltype_sublineleft", "subleft", 41},
        {"__scrolltype_sublinedown", "subdown", 42},
        {"__scrolltype_sublineright", "subright", 42},
        {"__scrolltype_wheelup", "wheelup", 22},
        {"__scrolltype_wheeldown", "wheeldown", 21},
        {"__scrolltype_wheelfirst", "wheelfirst", 31},
        {"__scrolltype_wheellast", "wheellast", 32},
        {"__scrolltype_wheelfirstover", "wheelfirstover", 33},
        {"__scrolltype_wheellastover", "wheellastover", 34},
        {"__scrolltype_selectfirst", "selectfirst", 31},
        {"__scrolltype_selectlast", "selectlast", 32},
        {"__scrolltype_selectfirstover", "selectfirstover", 33},
        {"__scrolltype_selectlastover", "selectlastover", 34},
    };
    static_assert(std::size(exports) == 34);
    // The codes the library's own components store beside the texts.
    const int32_t codes[] = {
#define CY_TEST_SCROLL_CODE(name, text, code) CY_SCROLLCODE_##name,
        CY_SCROLL_TYPES(CY_TEST_SCROLL_CODE)
#undef CY_TEST_SCROLL_CODE
    };
    // With both tables held to 34, codes[i] stays in range in the loop, and a type added to
    // CY_SCROLL_TYPES stops the build until it gets a row above.
    static_assert(std::size(codes) == 34);

    plat::ModuleHandle module = plat::LoadModule("lumwidgets");
    ASSERT_NE(module, nullptr);
    for (size_t i = 0; i < std::size(exports); ++i) {
        const Export& row = exports[i];
        // The symbol names a pointer variable, so the address found is that of the variable and
        // one dereference gives the text. The assertion below leaves the test before a null slot
        // could be read.
        auto* slot = reinterpret_cast<const char* const*>(plat::GetProcAddress(module, row.symbol));
        ASSERT_NE(slot, nullptr) << row.symbol;
        EXPECT_STREQ(*slot, row.text) << row.symbol;
        EXPECT_EQ(codes[i], row.code) << row.symbol;
    }
    // What the info holds is the exported pointer itself, so that owners
    // may compare pointers.
    auto* none = reinterpret_cast<const char* const*>(plat::GetProcAddress(module, "__scrolltype_none"));
    // On two char pointers EXPECT_EQ compares addresses, where EXPECT_STREQ would compare
    // characters; an equal text stored elsewhere would fail.
    EXPECT_EQ(Cy_ScrollEventInfo().type, *none);
    // Freed only after the last read through slot and none, which point into the module.
    plat::FreeModule(module);
}

TEST(ScrollEventInfo, ANewInfoReadsTypeNoneAndPosMinusOne)
{
    // Made through the class object instead of with new, so creation by class is covered too. The
    // static_cast checks nothing itself; the class comparison below does.
    Cy_ObjectPtrT<Cy_ScrollEventInfo> info(
        static_cast<Cy_ScrollEventInfo*>(Cy_ScrollEventInfo::GetClassObject()->CreateInstanceObject()));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->GetClassObjectBase(), Cy_ScrollEventInfo::GetClassObject());
    Cy_Variant value;
    ASSERT_EQ(info->GetProperty(Cy_XString("type"), value), 0);
    EXPECT_EQ(std::string(value.Deref().ToString().GetString()), "none");
    ASSERT_EQ(info->GetProperty(Cy_XString("pos"), value), 0);
    EXPECT_EQ(value.Deref().ToInt32(), -1);
    EXPECT_EQ(info->enabled, 0);
    EXPECT_EQ(info->code, 0);
    EXPECT_EQ(info->message, nullptr);
    for (int32_t field : {info->min, info->max, info->line, info->lineDown, info->lineUp, info->page, info->pageUp,
                          info->pageDown, info->view, info->further[0], info->further[3]})
        EXPECT_EQ(field, -1);
    // Both are read-only to scripts; the base info's members stay.
    EXPECT_NE(info->SetProperty(Cy_XString("pos"), Cy_Variant(int32_t(5))), 0);
    // A refused write must also leave the field as it was, which the error result alone would not
    // show.
    EXPECT_EQ(info->pos, -1);
    EXPECT_NE(info->FindObjPropInfo("eventid"), nullptr);

    // Code 32 is shared with "last" and "wheellast", so reading back "tracklast" shows that the
    // script value comes from the text pointer, not from the code.
    info->SetType(CY_SCROLLCODE_tracklast, __scrolltype_tracklast);
    info->pos = 40;
    ASSERT_EQ(info->GetProperty(Cy_XString("type"), value), 0);
    EXPECT_EQ(std::string(value.Deref().ToString().GetString()), "tracklast");
    ASSERT_EQ(info->GetProperty(Cy_XString("pos"), value), 0);
    EXPECT_EQ(value.Deref().ToInt32(), 40);
    // A null type reads as an empty text.
    info->type = nullptr;
    // The read still has to succeed with 0; a null type is no error.
    ASSERT_EQ(info->GetProperty(Cy_XString("type"), value), 0);
    EXPECT_EQ(std::string(value.Deref().ToString().GetString()), "");
}

TEST(ScrollEventInfo, CopyRangeTakesTheTenRangeValuesOnly)
{
    Cy_ObjectPtrT<Cy_ScrollEventInfo> from(new Cy_ScrollEventInfo());
    Cy_ObjectPtrT<Cy_ScrollEventInfo> to(new Cy_ScrollEventInfo());
    int32_t* fields[] = {&from->min,  &from->max,    &from->pos,    &from->line,     &from->lineDown,
                         &from->lineUp, &from->page, &from->pageUp, &from->pageDown, &from->view};
    // Each field gets its own value, 10 for min up to 19 for view, so two fields swapped in the
    // copy would show: line must arrive as 13 and lineDown as 14. Both arrays must list the fields
    // in the same order.
    for (int i = 0; i < 10; ++i)
        *fields[i] = 10 + i;
    // These three lie outside the range and are set away from a new info's values, so a copy that
    // took too much would change the -1, 0 and "none" expected at the end.
    from->further[0] = 99;
    from->subPos = 7;
    from->SetType(CY_SCROLLCODE_last, __scrolltype_last);
    to->CopyRange(*from);
    const int32_t copied[] = {to->min,  to->max,    to->pos,    to->line,     to->lineDown,
                              to->lineUp, to->page, to->pageUp, to->pageDown, to->view};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(copied[i], 10 + i) << i;
    EXPECT_EQ(to->further[0], -1);
    EXPECT_EQ(to->subPos, 0);
    EXPECT_EQ(to->type, __scrolltype_none);
}

}  // namespace
