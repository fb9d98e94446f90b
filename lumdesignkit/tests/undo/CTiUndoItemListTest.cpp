// The undo list: cursor, save point and limit through appends, undos,
// trims and clears.
#include "lumdesignmodel/undo/CTiUndoItemList.h"

#include <gtest/gtest.h>

namespace {

struct State {
    int count, cursor, savePoint;
};

void Expect(const CTiUndoItemList& list, State state)
{
    EXPECT_EQ(state.count, list.Count());
    EXPECT_EQ(state.cursor, list.GetCurrentPos());
    EXPECT_EQ(state.savePoint, list.GetSavePoint());
}

void Append(CTiUndoItemList& list, int times)
{
    for (int i = 0; i < times; ++i)
        list.AddUndoItem(new CTiUndoItem, 1);
}

TEST(CTiUndoItemList, NewListIsUnmodified)
{
    CTiUndoItemList list;
    Expect(list, {0, -1, -1});
    EXPECT_EQ(nullptr, list.GetUndoItem());
    EXPECT_EQ(nullptr, list.GetRedoItem());
    EXPECT_FALSE(list.IsModified());
    EXPECT_EQ(1024, list.GetMaxUndo());
    EXPECT_EQ(0, list.MoveNextUndo());
    Expect(list, {0, -1, -1});
    EXPECT_EQ(1, list.SetSavePoint());
    EXPECT_EQ(-1, list.GetSavePoint());
}

TEST(CTiUndoItemList, AppendDropsTheRedoTail)
{
    CTiUndoItemList list;
    Append(list, 3);
    CTiUndoItem* second = list.GetUndoItem(1);
    EXPECT_EQ(list.GetUndoItem(2), list.GetUndoItemAndMoveNextUndo());
    EXPECT_EQ(second, list.GetUndoItemAndMoveNextUndo());
    EXPECT_EQ(second, list.GetRedoItem());
    Append(list, 1);
    Expect(list, {2, 1, -1});
    EXPECT_EQ(nullptr, list.GetRedoItem());

    CTiUndoItemList saved;
    Append(saved, 3);
    EXPECT_EQ(1, saved.SetSavePoint());
    saved.MoveNextUndo();
    saved.MoveNextUndo();
    Append(saved, 1);
    Expect(saved, {2, 1, -2});
    EXPECT_TRUE(saved.IsModified());
}

TEST(CTiUndoItemList, LimitTrimsTheOldest)
{
    struct Row {
        int savedAt;  // appends before the save
        int savePointAfter;
    } rows[] = {{1, -1}, {0, -2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.savedAt);
        CTiUndoItemList list;
        list.SetMaxUndo(2);
        Append(list, row.savedAt);
        list.SetSavePoint();
        Append(list, 3 - row.savedAt);
        Expect(list, {2, 1, row.savePointAfter});
    }
    struct Limit {
        int asked, kept;
    } limits[] = {{0, 1}, {40000, 32767}, {-5, 1}, {7, 7}};
    for (const Limit& limit : limits) {
        CTiUndoItemList list;
        list.SetMaxUndo(limit.asked);
        EXPECT_EQ(limit.kept, list.GetMaxUndo()) << limit.asked;
    }
}

TEST(CTiUndoItemList, LoweredLimitAnswersNothingOutside)
{
    CTiUndoItemList list;
    Append(list, 4);
    list.MoveNextUndo();
    list.MoveNextUndo();
    list.MoveNextUndo();  // cursor 0
    list.SetMaxUndo(1);
    Expect(list, {1, -3, -4});
    EXPECT_EQ(nullptr, list.GetUndoItem());
    EXPECT_EQ(nullptr, list.GetRedoItem());
    EXPECT_EQ(0, list.MoveNextUndo());
}

TEST(CTiUndoItemList, ClearLosesTheSavePoint)
{
    CTiUndoItemList list;
    Append(list, 2);
    list.SetSavePoint();
    list.Clear();
    Expect(list, {0, -1, -2});
    EXPECT_TRUE(list.IsModified());
}

} // namespace
