// Position recovery on a real Button: which properties the value keeper
// writes back by position type, which sides the unit keeper converts back
// and into which unit, and that nothing is captured on a dataset.
#include "lumdesignmodel/util/CTiPositionKeeper.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumdata/Cy_Dataset.h"
#include "lumwidgets/Button/Cy_Button.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A form whose client area is 200 by 100 without a window behind it.
class SizedForm : public Cy_FormBase {
public:
    int GetClientRect(Cy_Rect& rect, _CYCANVASCOORDINATE) override
    {
        rect = Cy_Rect{0, 0, 200, 100};
        return 1;
    }
};

std::string Text(Cy_Object* object, const char* name)
{
    Cy_Variant value;
    if (object->GetProperty(Cy_XString(name), value) < 0)
        return "(none)";
    return value.ToString().GetString();
}

void Put(Cy_Object* object, const char* name, const char* text)
{
    object->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(text)));
}

TEST(CTiPositionKeeper, ValueKeeperRestoresTheFormOfItsType)
{
    Cy_ObjectPtrT<Cy_Button> button(new Cy_Button());
    Put(button.Get(), "position2", "absolute l:10 w:100 t:20 h:50");
    Put(button.Get(), "positiontype", "position2");
    const std::string position2 = Text(button.Get(), "position2");
    const std::string anchor = Text(button.Get(), "anchor");

    CTiPositionValueRecover keeper(button.Get());
    ASSERT_EQ(keeper.GetObject(), button.Get());
    EXPECT_EQ(std::string(keeper.GetPositionType().GetString()), "position2");
    EXPECT_EQ(keeper.Storage(), 1);
    Put(button.Get(), "position2", "absolute l:1 w:2 t:3 h:4");
    Put(button.Get(), "anchor", "right bottom");
    Put(button.Get(), "positiontype", "position");
    EXPECT_EQ(keeper.Recovery(0), 1);
    EXPECT_EQ(Text(button.Get(), "position2"), position2);
    EXPECT_EQ(Text(button.Get(), "positiontype"), "position");  // not asked
    EXPECT_NE(Text(button.Get(), "anchor"), anchor);             // not of this type
    EXPECT_EQ(keeper.Recovery(1), 1);
    EXPECT_EQ(Text(button.Get(), "positiontype"), "position2");

    // A keeper sharing the capture restores the same way.
    CTiPositionValueRecover shared(&keeper);
    EXPECT_EQ(std::string(shared.GetPositionType().GetString()), "position2");

    // Without a position type only the type itself is written back.
    Put(button.Get(), "positiontype", "");
    CTiPositionValueRecover untyped(button.Get());
    EXPECT_EQ(untyped.Storage(), 1);
    Put(button.Get(), "position2", "absolute l:7 w:8 t:9 h:10");
    const std::string changed = Text(button.Get(), "position2");
    Put(button.Get(), "positiontype", "position2");
    EXPECT_EQ(untyped.Recovery(1), 0);
    EXPECT_EQ(Text(button.Get(), "position2"), changed);
    EXPECT_EQ(Text(button.Get(), "positiontype"), "");
}

TEST(CTiPositionKeeper, UnitKeeperConvertsSidesBackIntoTheirUnits)
{
    struct Case {
        int flags;
        int skipped;
        const char* before;
        const char* after;
    } cases[] = {
        {1, -1, "absolute l:10% w:50% t:5% h:20%", "absolute l:20 w:100 t:5 h:20"},
        {0, -1, "absolute l:20 w:100 t:5 h:20", "absolute l:10% w:50% t:5% h:20%"},
        // The skipped unit leaves its sides as they are.
        {0, 1, "absolute l:20 w:100 t:5 h:20", "absolute l:20 w:100 t:5 h:20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        // Percentages are of the parent form's client area, 200 by 100.
        Cy_ObjectPtrT<SizedForm> form(new SizedForm());
        Cy_ObjectPtrT<Cy_Button> button(new Cy_Button());
        button->SetParentObject(form.Get());
        Put(button.Get(), "position2", c.before);
        Cy_Variant held;
        button->GetProperty(Cy_XString("position2"), held);
        static_cast<Cy_Position2*>(held.Deref().ToObject())->RecalcRect();
        CTiPositionUnitRecover keeper(button.Get());
        _ST_POSITIONUNIT units{c.flags, c.flags, c.flags, c.flags, c.flags, c.flags};
        EXPECT_EQ(keeper.Storage(units), 1);
        ASSERT_EQ(keeper.GetUnits().size(), 6u);
        EXPECT_EQ(std::string(keeper.GetUnits()[2].first.GetString()), "width");
        EXPECT_EQ(keeper.GetUnits()[2].second, c.flags ? 0 : 1);
        EXPECT_EQ(keeper.Recovery(c.skipped), 1);
        EXPECT_EQ(Text(button.Get(), "position2"), c.after);
        button->SetParentObject(nullptr);
    }

    // Kept from the position itself: one entry per side, in map order.
    Cy_ObjectPtrT<Cy_Button> button(new Cy_Button());
    Put(button.Get(), "position2", "absolute l:10% w:50 t:5 h:20%");
    CTiPositionUnitRecover keeper(button.Get());
    EXPECT_EQ(keeper.Storage(), 1);
    std::string kept;
    for (const auto& [name, unit] : keeper.GetUnits())
        kept += std::string(name.GetString()) + "=" + std::to_string(unit) + " ";
    EXPECT_EQ(kept, "left=1 top=0 right=0 bottom=0 width=0 height=1 ");
}

TEST(CTiPositionKeeper, NothingIsCapturedOnADataset)
{
    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset());
    CTiPositionUnitRecover units(dataset.Get());
    EXPECT_EQ(units.GetObject(), nullptr);
    EXPECT_EQ(units.Storage(), 0);
    EXPECT_EQ(units.Recovery(-1), 0);
    CTiPositionValueRecover values(dataset.Get());
    EXPECT_EQ(values.Storage(), 0);
    EXPECT_EQ(values.Recovery(1), 0);
    CTiPositionValueRecover none(static_cast<Cy_Object*>(nullptr));
    EXPECT_EQ(none.Storage(), 0);
}

}  // namespace
