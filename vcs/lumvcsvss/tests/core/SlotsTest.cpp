// The adaptor object's virtual operations sit in their fixed slots: a
// caller holding the object reaches each by its position.
#include "core/CLumvcsProc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>

using namespace lumvss;

namespace {

// The slot of a virtual member function (its pointer holds one more than
// the slot's byte offset in the table), or -1 for a non-virtual one.
template <class Member>
long Slot(Member member)
{
    struct Raw {
        uintptr_t pointer;
        ptrdiff_t adjust;
    };
    static_assert(sizeof(Member) == sizeof(Raw));
    Raw raw;
    std::memcpy(&raw, &member, sizeof raw);
    return raw.pointer & 1 ? long((raw.pointer - 1) / sizeof(void*)) : -1;
}

}  // namespace

TEST(VssSlots, TheTwentyOperationsInTheirOrder)
{
    const long slots[] = {
        Slot(&CLumvcsProc::CheckItem),
        Slot(&CLumvcsProc::StoreProjectInfo),
        Slot(&CLumvcsProc::RunExplorer),
        Slot(&CLumvcsProc::DropDatabase),
        Slot(&CLumvcsProc::GetLatest),
        Slot(&CLumvcsProc::ListItemStates),
        Slot(&CLumvcsProc::ListCheckInStates),
        Slot(&CLumvcsProc::CheckOut),
        Slot(&CLumvcsProc::CheckIn),
        Slot(&CLumvcsProc::UndoCheckOut),
        Slot(&CLumvcsProc::AddToSourceControl),
        Slot(&CLumvcsProc::RemoveFromSourceControl),
        Slot(&CLumvcsProc::ShowHistory),
        Slot(&CLumvcsProc::ShowDifference),
        Slot(&CLumvcsProc::IsCheckedOutToMe),
        Slot(&CLumvcsProc::NeedsCheckOut),
        Slot(&CLumvcsProc::IsUnderControl),
        Slot(&CLumvcsProc::IsItem),
        Slot(&CLumvcsProc::GetLocalFileState),
        Slot(&CLumvcsProc::ChangeDatabase),
    };
    for (long i = 0; i < long(std::size(slots)); ++i)
        EXPECT_EQ(slots[i], i) << "operation " << i + 1;
    // The helpers beside them take no slot.
    EXPECT_EQ(Slot(&CLumvcsProc::AddProjectPath), -1);
    EXPECT_EQ(Slot(&CLumvcsProc::RunDiffProgram), -1);
    EXPECT_EQ(Slot(&CLumvcsProc::EnsureConnected), -1);
}
