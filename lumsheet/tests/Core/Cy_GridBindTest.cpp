// The grid's dataset binding: the handlers on the dataset's events, the
// dataset word they feed, the bound-column queries and the registration
// moving with the binding.
#include "GridFixture_p.h"

#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_DatasetEventInfo.h"

#include <gtest/gtest.h>

using grid_test::GridFrom;

namespace {

// Binds grids to small in-memory datasets and watches both ends of the link: the handlers
// registered on the dataset, and the status word and column answers on the grid. Dataset builds
// the data, ObjectValue wraps it for set_binddataset, HandlersOn counts what the grid registered,
// and Later looks at the grid from inside a dataset event. The first test calls the handlers
// directly with no dataset bound; the other two go through a real binding.
Cy_ObjectPtrT<Cy_NormalDataset> Dataset(const char* name)
{
    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
    dataset->SetName(name);
    EXPECT_GE(dataset->AddColumn(Cy_XString("a"), CY_COLTYPE_INT, 4, 0), 0);
    EXPECT_GE(dataset->AddColumn(Cy_XString("b"), CY_COLTYPE_STRING, 32, 0), 0);
    return dataset;
}

// set_binddataset takes a variant, so the dataset travels as an object value.
Cy_Variant ObjectValue(Cy_Object* object)
{
    Cy_Variant value;
    value.SetObject(object, 0);
    return value;
}

// The handlers of object on the dataset's eight events.
int HandlersOn(Cy_Dataset& dataset, const Cy_Object* object)
{
    // Counts by target object, so other listeners do not disturb the figure. A grid hooked once to
    // each event gives 8; hooked twice it would give 16. A slot without an event object adds
    // nothing.
    int count = 0;
    for (int slot = 0; slot < CY_DSEVENT_COUNT; ++slot)
        if (Cy_EventObject* event = dataset.GetEventObject(slot, 0))
            for (int i = 0; i < event->GetHandlerCount(); ++i)
                count += event->GetHandler(i)->object == object ? 1 : 0;
    return count;
}

// Notes what the grid's dataset word held when a later handler ran.
class Later : public Cy_Object {
public:
    // The grid pointer is not owned, so the grid must outlive any event this handler receives.
    explicit Later(Cy_Grid* grid) : m_grid(grid) {}
    int32_t Handle(const Cy_Object*, Cy_Object*)
    {
        // Reads previous, not current: the grid has already acted on the word and cleared current
        // to 0 by then.
        seen.push_back(m_grid->m_wDatasetStatus.previous);
        return 0;
    }
    std::vector<uint16_t> seen;

private:
    Cy_Grid* m_grid;
};

}  // namespace

TEST(CyGridBind, HandlersFeedTheDatasetWord)
{
    Cy_ObjectPtrT<Cy_Grid> grid(new Cy_Grid);
    EXPECT_EQ(grid->CanColumnChange(nullptr, nullptr), 1);
    // 272 is 256 + 16.
    EXPECT_EQ(grid->m_wDatasetStatus.previous, 272);
    EXPECT_EQ(grid->CanRowPosChange(nullptr, nullptr), 1);
    // 288 is 256 + 32. The 16 of the call before is gone, which shows that the word was cleared in
    // between.
    EXPECT_EQ(grid->m_wDatasetStatus.previous, 288);

    // A value change alone asks for nothing; the display follows the
    // column change.
    Cy_ObjectPtrT<Cy_DSColChangeEventInfo> change(
        new Cy_DSColChangeEventInfo(0, 0, 0, Cy_XString("a"), Cy_Variant(1), Cy_Variant(2)));
    EXPECT_EQ(grid->OnValueChanged(nullptr, change.Get()), 0);
    EXPECT_EQ(grid->m_wDatasetStatus.current, 0);
    EXPECT_TRUE(grid->m_rangesRedraw.empty());
    EXPECT_EQ(grid->OnColumnChanged(nullptr, change.Get()), 0);
    EXPECT_EQ((grid->m_rangesRedraw), (std::vector<int32_t>{0, 0}));

    // Two events before the word is cleared combine into the nothing case.
    grid->m_rangesRedraw.clear();
    // Sets the row-position bit without acting on it, as if that event were still pending.
    grid->m_wDatasetStatus.Set(Cy_Grid::kDatasetRowPos);
    EXPECT_EQ(grid->OnColumnChanged(nullptr, change.Get()), 0);
    // 48 is the pending 32 plus the 16 that OnColumnChanged adds.
    EXPECT_EQ(grid->m_wDatasetStatus.previous, 48);
    EXPECT_EQ(grid->m_wDatasetStatus.current, 0);
    EXPECT_TRUE(grid->m_rangesRedraw.empty());
}

TEST(CyGridBind, BindingMovesTheHandlersAndTheColumnQueries)
{
    // Both cells are bound by column name, so they resolve against whichever dataset is current.
    Cy_ObjectPtrT<Cy_Grid> grid = GridFrom(R"(<Grid><Formats><Format id="default"><Band id="body">
        <Cell text="bind:a"/><Cell col="1" text="bind:b"/></Band></Format></Formats></Grid>)");
    Cy_ObjectPtrT<Cy_NormalDataset> first = Dataset("first");
    Cy_ObjectPtrT<Cy_NormalDataset> second = Dataset("second");
    // These pointers are fetched once and used across all the rebinding below, so binding must
    // leave the format's cells in place.
    Cy_Cell* number = grid->GetBodyBand()->Get(0);
    Cy_Cell* text = grid->GetBodyBand()->Get(1);
    ASSERT_TRUE(number && text);

    EXPECT_EQ(grid->set_binddataset(ObjectValue(first.Get())), 0);
    EXPECT_EQ(grid->GetBoundDataset(), first.Get());
    EXPECT_EQ(HandlersOn(*first, grid.Get()), 8);
    // Column "a" was added first, hence index 0 and the integer type; the 32 is the size given to
    // "b".
    EXPECT_EQ(grid->GetBindColumnIdx(number->GetHolder(kText)), 0);
    EXPECT_EQ(grid->GetBindColumnType(number->GetHolder(kText)), CY_COLTYPE_INT);
    EXPECT_EQ(grid->GetBindColumnSize(text->GetHolder(kText)), 32);
    // Display type 3 comes from the bound integer column; once the binding is dropped the same
    // cell answers 2. The edit type is 1 in both states, so it cannot tell them apart.
    EXPECT_EQ(grid->GetDefDispType(number), 3);
    EXPECT_EQ(grid->GetDefEditType(number), 1);

    // The first dataset no longer calls a grid that moved on.
    EXPECT_EQ(grid->set_binddataset(ObjectValue(second.Get())), 0);
    EXPECT_EQ(HandlersOn(*first, grid.Get()), 0);
    EXPECT_EQ(HandlersOn(*second, grid.Get()), 8);

    // Dropped: no column, and the cells fall back to "text".
    EXPECT_EQ(grid->set_binddataset(Cy_Variant(Cy_XString())), 0);
    EXPECT_EQ(HandlersOn(*second, grid.Get()), 0);
    EXPECT_EQ(grid->GetBindColumnType(number->GetHolder(kText)), 0);
    EXPECT_EQ(grid->GetDefEditType(number), 1);
    EXPECT_EQ(grid->GetDefDispType(number), 2);

    Cy_ObjectPtrT<Cy_NormalDataset> untouched = Dataset("untouched");
    // Removing a dataset that was never bound is no error and answers 0; only null is refused,
    // with -1.
    EXPECT_EQ(grid->DelBindDataset(untouched.Get()), 0);
    EXPECT_EQ(grid->DelBindDataset(nullptr), -1);
    EXPECT_EQ(grid->SetBindDataset(nullptr), -1);
}

TEST(CyGridBind, ScriptHandlersSeeTheGridUpdatedAndDestroyUnhooks)
{
    Cy_ObjectPtrT<Cy_Grid> grid(new Cy_Grid);
    Cy_ObjectPtrT<Cy_NormalDataset> dataset = Dataset("ds");
    EXPECT_EQ(grid->set_binddataset(ObjectValue(dataset.Get())), 0);
    Cy_ObjectPtrT<Later> later(new Later(grid.Get()));
    // Added after the binding, so it runs behind the grid's own handler. Registered first, it
    // would see the word as it was before this event.
    dataset->GetEventObject(CY_DSEVENT_ONROWSETCHANGED, 1)->AddHandler(later.Get(), CyEventHandler(&Later::Handle));
    ASSERT_GE(dataset->AppendRow(0), 0);
    // Fatal, because back() on an empty vector is undefined.
    ASSERT_FALSE(later->seen.empty());
    EXPECT_EQ(later->seen.back(), Cy_Grid::kDatasetRowset);

    // Still 8 although the dataset now carries a ninth handler, since that one belongs to later.
    EXPECT_EQ(HandlersOn(*dataset, grid.Get()), 8);
    // Called while the smart pointer still holds the grid, so the unhooking is shown to come from
    // Destroy and not from the destructor.
    grid->Destroy();
    EXPECT_EQ(HandlersOn(*dataset, grid.Get()), 0);
}
