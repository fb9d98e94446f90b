// Band style properties: values made on first read (never by a probe),
// bind texts read back as texts, NULL unsetting, the fixed tooltip and
// word-wrap values, and what a change asks of the grid before and after
// the band is created.
#include "lumsheet/Core/Cy_Grid.h"
#include "lumsheet/Format/Cy_CellBand.h"

#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Only byte 0 changes, so the variant still holds no object. GetProperty on an unset border given
// this one succeeds and leaves the holder empty, while a default variant makes it create the
// value.
Cy_Variant Probe()
{
    Cy_Variant probe;
    const uint8_t tag = 0x42;  // byte 0 of a variant is its tag
    std::memcpy(static_cast<void*>(&probe), &tag, 1);
    return probe;
}

// Keeps the redraw kinds in call order, so a test can check which redraws were asked for as well
// as how many.
class Cy_RedrawOwner : public Cy_Component {
public:
    void Redraw(int kind) override { redraws.push_back(kind); }
    std::vector<int> redraws;
};

// The owner may be null when a test only reads and writes properties; otherwise the redraws the
// band asks for land in the owner.
Cy_ObjectPtrT<Cy_CellBand> Band(Cy_Component* owner)
{
    Cy_ObjectPtrT<Cy_CellBand> band(new Cy_CellBand());
    band->Init(owner, "body", "Band", "Cell");
    return band;
}

int32_t Set(Cy_CellBand& band, const char* name, const char* text)
{
    return band.SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(text)));
}

}  // namespace

TEST(CyBandStyleProps, ReadsMakeValuesProbesDoNot)
{
    Cy_ObjectPtrT<Cy_CellBand> band = Band(nullptr);
    Cy_Variant probe = Probe();
    ASSERT_EQ(band->GetProperty(Cy_XString("border"), probe), 0);
    EXPECT_EQ(probe.ToObject(), nullptr);
    // The holder is looked at directly, because a plain GetProperty would itself create the border
    // and hide the difference.
    EXPECT_TRUE(band->GetHolder(Cy_CellBand::kBorder)->IsNull());

    Cy_Variant out;
    ASSERT_EQ(band->GetProperty(Cy_XString("border"), out), 0);
    ASSERT_NE(out.ToObject(), nullptr);
    EXPECT_TRUE(out.ToObject()->IsInstanceOf(Cy_Border::_TypeCode()));
    EXPECT_EQ(band->GetHolder(Cy_CellBand::kBorder)->GetObject(), out.ToObject());  // kept from now on

    ASSERT_EQ(Set(*band, "selectline", "bind:Line"), 0);
    ASSERT_EQ(band->GetProperty(Cy_XString("selectline"), out), 0);
    // out still held the border from the read above, so a null object here also shows that the
    // bind text replaced it.
    EXPECT_EQ(out.ToObject(), nullptr);
    EXPECT_STREQ(out.ToString().GetString(), "bind:Line");

    ASSERT_EQ(Set(*band, "cellfont", "bold 12 Arial"), 0);
    Cy_Variant null;
    (void)null.SetNULL();
    // NULL drops the font just set. The next read makes a new Cy_Font with nothing set in it, so a
    // non-null object does not mean the band has a font; CyIsStyleValueSet tells the two apart.
    ASSERT_EQ(band->SetProperty(Cy_XString("cellfont"), null), 0);
    EXPECT_TRUE(band->GetHolder(Cy_CellBand::kCellfont)->IsNull());
    ASSERT_EQ(band->GetProperty(Cy_XString("cellfont"), out), 0);
    ASSERT_NE(out.ToObject(), nullptr);
    EXPECT_TRUE(out.ToObject()->IsInstanceOf(Cy_Font::_TypeCode()));
    EXPECT_FALSE(CyIsStyleValueSet(out.ToObject()));

    // Unlike border, an unset tooltiptype makes no value and does not write the result, so the
    // caller's old content survives a call that returns 0.
    Cy_Variant untouched(Cy_XString("untouched"));
    ASSERT_EQ(band->GetProperty(Cy_XString("tooltiptype"), untouched), 0);
    EXPECT_STREQ(untouched.ToString().GetString(), "untouched");
    ASSERT_EQ(Set(*band, "tooltiptype", "inplace"), 0);
    ASSERT_EQ(band->GetProperty(Cy_XString("tooltiptype"), untouched), 0);
    EXPECT_STREQ(untouched.ToString().GetString(), "inplace");
}

TEST(CyBandStyleProps, ChangesBeforeAndAfterCreation)
{
    Cy_ObjectPtrT<Cy_RedrawOwner> owner(new Cy_RedrawOwner());
    Cy_ObjectPtrT<Cy_CellBand> band = Band(owner.Get());
    ASSERT_EQ(Set(*band, "cellcolor", "red"), 0);  // stored only
    EXPECT_TRUE(owner->redraws.empty());
    ASSERT_EQ(Set(*band, "border", "1px solid red"), 0);  // the border group redraws anyway
    EXPECT_EQ(owner->redraws, (std::vector<int>{4}));

    // The flag alone switches the behaviour: cellcolor, which was silent above, now asks for a
    // redraw of kind 0 and then one of kind 4.
    band->AddStatusFlags(Cy_VisualObject::Created);
    owner->redraws.clear();
    ASSERT_EQ(Set(*band, "cellcolor", "blue"), 0);
    EXPECT_EQ(owner->redraws, (std::vector<int>{0, 4}));
    owner->redraws.clear();
    ASSERT_EQ(Set(*band, "cellwordwrap", "char"), 0);
    EXPECT_EQ(owner->redraws, (std::vector<int>{0}));
    // Nothing is cleared after cellwordwrap, so a size still at 1 means the tooltip text asked for
    // no redraw.
    ASSERT_EQ(Set(*band, "tooltiptext", "hint"), 0);
    EXPECT_EQ(owner->redraws.size(), 1u);

    // In a grid, a created band's change makes the band records stale.
    Cy_ObjectPtrT<Cy_Grid> grid(new Cy_Grid());
    Cy_CellBand* body = grid->GetBodyBand();
    ASSERT_NE(body, nullptr);
    body->AddStatusFlags(Cy_VisualObject::Created);
    // Both bits are set by hand so that the change can be seen to clear just the band bit; the
    // grid's own record stays resolved.
    grid->m_wStyleStatus.Set(Cy_Grid::kGridStyleResolved | Cy_Grid::kBandStyleResolved);
    ASSERT_EQ(Set(*body, "cellalign", "right"), 0);
    EXPECT_EQ(grid->m_wStyleStatus.current, Cy_Grid::kGridStyleResolved);
}
