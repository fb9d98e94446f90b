// The IDE's end of the debug channel against a stand-in for the engine in
// this process: what the requests write, how the listener reads the
// reports (texts taken only up to their room), creating the channel under
// names of its own, and closing it.
#include "DebugRecorder.h"

#include "platform/error/LastError.h"
#include "platform/ipc/NamedEvent.h"
#include "platform/ipc/SharedMemory.h"
#include "platform/sync/Wait.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const std::string kId = std::to_string(getpid());

int32_t GetInt(const unsigned char* block, int offset)
{
    uint32_t bits = 0;
    for (int k = 0; k < 4; ++k)
        bits |= uint32_t(block[offset + k]) << (8 * k);
    return int32_t(bits);
}

void PutInt(unsigned char* block, int offset, int32_t value)
{
    for (int k = 0; k < 4; ++k)
        block[offset + k] = uint8_t(uint32_t(value) >> (8 * k));
}

void PutText(unsigned char* block, int offset, const std::string& text)
{
    std::memcpy(block + offset, text.data(), text.size());
    block[offset + text.size()] = 0;
}

// Whether any of the channel's three names of the id is held by anyone.
bool AnyNameHeld(const std::string& id)
{
    return plat::NamedEvent::Open(("QdEventC_" + id).c_str()) || plat::NamedEvent::Open(("QdEventS_" + id).c_str()) ||
           plat::SharedMemory::Open(("QdDebug_" + id).c_str());
}

// The engine's side of an open channel, opened by name as the engine does.
struct Peer {
    std::unique_ptr<plat::NamedEvent> request = plat::NamedEvent::Open(("QdEventC_" + kId).c_str());
    std::unique_ptr<plat::NamedEvent> report = plat::NamedEvent::Open(("QdEventS_" + kId).c_str());
    std::unique_ptr<plat::SharedMemory> memory = plat::SharedMemory::Open(("QdDebug_" + kId).c_str());
    unsigned char* block = memory ? static_cast<unsigned char*>(memory->Data()) : nullptr;

    bool Opened() const { return request && report && block; }
    void Report(int32_t code, int32_t argument)
    {
        PutInt(block, CY_DEBUG_ENGINE_COMMAND, code);
        PutInt(block, CY_DEBUG_ENGINE_ARGUMENT, argument);
        report->Set();
    }
    // Whether the IDE signalled a request (and takes the signal).
    bool Requested() { return request->Wait(0) == plat::WAIT_OBJECT_0; }
    void Close()
    {
        request.reset();
        report.reset();
        memory.reset();
        block = nullptr;
    }
    std::vector<unsigned char> Snapshot() const { return {block, block + CY_DEBUG_BLOCK_SIZE}; }
};

TEST(ScriptDebugControl, AClosedChannelDoesNothing)
{
    DebugRecorder ide;
    EXPECT_EQ(ide.Finalize(), 0);
    const std::vector<std::function<int32_t()>> senders = {
        [&] { return ide.ResponseDebugStart(); },
        [&] { return ide.Go(); },
        [&] { return ide.Cy_ScriptDebugControlImpl::ResponseDebugStepInto(Cy_XString("a"), 1); },
        [&] { return ide.Cy_ScriptDebugControlImpl::ResponseDebugStepOut(Cy_XString("a"), 1); },
        [&] { return ide.RequestCallStackInfo(0); },
        [&] { return ide.RequestAutoVariableList(0); },
        [&] { return ide.RequestWatchExpression(Cy_XString("x"), -1); },
        [&] { return ide.SetActiveCallStack(0); },
    };
    for (size_t k = 0; k < senders.size(); ++k)
        EXPECT_EQ(senders[k](), 0) << k;
    // No event: 0 waits not at all and gives the running flag; a time gives
    // -1.
    EXPECT_EQ(ide.WaitEvent(0), CY_DEBUGWAIT_NOLINK);
    EXPECT_EQ(ide.WaitEvent(500), CY_DEBUGWAIT_TIMEOUT);
}

TEST(ScriptDebugControl, AnEmptyIdCreatesNothing)
{
    DebugRecorder ide;
    EXPECT_EQ(ide.InitializeNames(Cy_XString("")), 0);
    EXPECT_EQ(ide.Initialize(), 0);
    EXPECT_FALSE(AnyNameHeld(""));
    EXPECT_FALSE(ide.IsListening());
}

// A name held before the channel opens (by a debuggee that died, or planted
// by another process of this user) is removed first: the channel gets new
// objects nobody else holds, and the old holder's last close leaves the
// channel's names alone.
TEST(ScriptDebugControl, NamesHeldBeforeTheOpeningAreReplaced)
{
    struct Row {
        const char* prefix;
        bool event;
    };
    const Row rows[] = {
        {"QdEventC_", true},
        {"QdEventS_", true},
        {"QdDebug_", false},
        // Held as the other kind.
        {"QdEventC_", false},
        {"QdDebug_", true},
    };
    for (const Row& row : rows) {
        const std::string name = row.prefix + kId;
        std::unique_ptr<plat::NamedEvent> event;
        std::unique_ptr<plat::SharedMemory> memory;
        if (row.event)
            event = plat::NamedEvent::Create(name.c_str(), false, false);
        else
            memory = plat::SharedMemory::Create(name.c_str(), 1024);
        ASSERT_TRUE(event || memory) << name;
        if (memory)
            std::memset(memory->Data(), 0x5A, 1024);
        DebugRecorder ide;
        ASSERT_EQ(ide.InitializeNames(Cy_XString(kId.c_str())), 1) << name;
        EXPECT_TRUE(ide.IsListening()) << name;
        event.reset();
        memory.reset();
        Peer engine;
        ASSERT_TRUE(engine.Opened()) << name;
        EXPECT_EQ(engine.Snapshot(), std::vector<unsigned char>(CY_DEBUG_BLOCK_SIZE, 0)) << name;
        engine.Report(CY_DEBUGCMD_ACTIVE_CALLSTACK, 4);
        EXPECT_EQ(ide.Next(), "active 4") << name;
        engine.Close();
        EXPECT_EQ(ide.Finalize(), 1) << name;
        EXPECT_FALSE(AnyNameHeld(kId)) << name;
    }
}

// One id is one channel in a process: a second controller of an open id
// makes nothing and leaves the first one's names in place.
TEST(ScriptDebugControl, AnIdOpenInThisProcessFailsASecondChannel)
{
    DebugRecorder first;
    ASSERT_EQ(first.InitializeNames(Cy_XString(kId.c_str())), 1);
    {
        DebugRecorder second;
        EXPECT_EQ(second.InitializeNames(Cy_XString(kId.c_str())), 0);
        EXPECT_FALSE(second.IsListening());
    }
    Peer engine;
    ASSERT_TRUE(engine.Opened());
    engine.Report(CY_DEBUGCMD_ACTIVE_CALLSTACK, 2);
    EXPECT_EQ(first.Next(), "active 2");
    engine.Close();
    EXPECT_EQ(first.Finalize(), 1);
    DebugRecorder again;
    EXPECT_EQ(again.InitializeNames(Cy_XString(kId.c_str())), 1);
}

// Each request writes the IDE's half and signals the engine; arguments and
// texts it does not use stay as they were.
TEST(ScriptDebugControl, RequestsWriteTheIdeHalf)
{
    DebugRecorder ide;
    ASSERT_EQ(ide.InitializeNames(Cy_XString(kId.c_str())), 1);
    Peer peer;
    ASSERT_TRUE(peer.Opened());
    struct Row {
        std::function<int32_t()> send;
        int32_t command;
        int32_t argument;
        const char* text;
    };
    const Row rows[] = {
        {[&] { return ide.RequestWatchExpression(Cy_XString("o.p"), 2); }, 3, 2, "o.p"},
        {[&] { return ide.RequestCallStackInfo(4); }, 2, 4, "o.p"},
        {[&] { return ide.SetActiveCallStack(-1); }, 6, -1, "o.p"},
        {[&] { return ide.Go(); }, 1, -1, "o.p"},
        {[&] { return ide.Cy_ScriptDebugControlImpl::ResponseDebugStepInto(Cy_XString("a"), 9); }, 1, -1, "o.p"},
        {[&] { return ide.Cy_ScriptDebugControlImpl::ResponseDebugStepOut(Cy_XString("a"), 9); }, 1, -1, "o.p"},
        {[&] { return ide.RequestWatchExpression(Cy_XString(""), -1); }, 3, -1, ""},
    };
    for (size_t k = 0; k < std::size(rows); ++k) {
        const Row& row = rows[k];
        EXPECT_EQ(row.send(), 1) << k;
        EXPECT_TRUE(peer.Requested()) << k;
        EXPECT_EQ(GetInt(peer.block, CY_DEBUG_IDE_COMMAND), row.command) << k;
        EXPECT_EQ(GetInt(peer.block, CY_DEBUG_IDE_ARGUMENT), row.argument) << k;
        EXPECT_STREQ(reinterpret_cast<const char*>(peer.block + CY_DEBUG_IDE_TEXT), row.text) << k;
    }
    // Nothing on the channel asks for the automatic variables.
    const std::vector<unsigned char> before = peer.Snapshot();
    EXPECT_EQ(ide.RequestAutoVariableList(0), 0);
    EXPECT_EQ(peer.Snapshot(), before);
    EXPECT_FALSE(peer.Requested());
    // Whatever was in the engine's half: nothing of it is read.
    EXPECT_EQ(ide.Pending(), std::vector<std::string>());
}

// The expression is cut to 383 bytes and the rest of its room zeroed, so
// byte 511 ends it; a character that would not fit whole is left out.
TEST(ScriptDebugControl, AWatchTextIsCutToItsRoom)
{
    DebugRecorder ide;
    ASSERT_EQ(ide.InitializeNames(Cy_XString(kId.c_str())), 1);
    Peer peer;
    ASSERT_TRUE(peer.Opened());
    struct Row {
        std::string expression;
        std::string sent;
    };
    const Row rows[] = {
        {std::string(400, 'a'), std::string(383, 'a')},
        {std::string(383, 'b'), std::string(383, 'b')},
        {std::string(382, 'c') + "\xC3\xA9", std::string(382, 'c')},
        {std::string(381, 'd') + "\xC3\xA9", std::string(381, 'd') + "\xC3\xA9"},
        {std::string(381, 'e') + "\xE2\x82\xAC", std::string(381, 'e')},
    };
    for (const Row& row : rows) {
        std::memset(peer.block + CY_DEBUG_IDE_TEXT, 'z', CY_DEBUG_TEXT_ROOM);
        ASSERT_EQ(ide.RequestWatchExpression(Cy_XString(row.expression.c_str()), -1), 1);
        const std::string room(reinterpret_cast<const char*>(peer.block + CY_DEBUG_IDE_TEXT), CY_DEBUG_TEXT_ROOM);
        EXPECT_EQ(room, row.sent + std::string(size_t(CY_DEBUG_TEXT_ROOM) - row.sent.size(), '\0'))
            << row.expression.size();
        EXPECT_TRUE(peer.Requested());
    }
}

TEST(ScriptDebugControl, TheListenerCallsAnOperationPerReport)
{
    DebugRecorder ide;
    ASSERT_EQ(ide.InitializeNames(Cy_XString(kId.c_str())), 1);
    ASSERT_TRUE(ide.IsListening());
    Peer peer;
    ASSERT_TRUE(peer.Opened());
    struct Row {
        int32_t code;
        int32_t argument;
        const char* text640;
        const char* text128;
        const char* line;
        const char* call;
    };
    const Row rows[] = {
        {7, 12, "Form1.jfdl", "", "", "go Form1.jfdl 12"},
        {10, -3, "[object Object]", "o", "", "watch [o] -3 [[object Object]]"},
        {10, -2, "1,2", "list", "", "watch [list] -2 [1,2]"},
        {10, -4, "", "bad ((", "", "watch [bad ((] -4 []"},
        {10, 1, "q", "o", "", "watch [o] 1 [q]"},
        {10, -1, "", "o", "", "watch [o] -1 []"},
        {11, 0, "add(a=2, b=3)", "lib::a.jjs", "42", "frame 0 [add(a=2, b=3)] [lib::a.jjs] 42"},
        {11, 3, "", "", "", "frame 3 [] [] 0"},
        {11, 1, "f()", "b.jjs", "-7", "frame 1 [f()] [b.jjs] -7"},
        {11, 1, "f()", "b.jjs", "x9", "frame 1 [f()] [b.jjs] 0"},
        {12, -1, "", "", "", "active -1"},
        {12, 2, "", "", "", "active 2"},
        {14, 0, "", "", "", "end"},
    };
    for (const Row& row : rows) {
        PutText(peer.block, CY_DEBUG_ENGINE_TEXT, row.text640);
        PutText(peer.block, CY_DEBUG_IDE_TEXT, row.text128);
        PutText(peer.block, CY_DEBUG_ENGINE_LINE, row.line);
        peer.Report(row.code, row.argument);
        EXPECT_EQ(ide.Next(), row.call);
    }
    // The start probe: the engine's word goes back whole, whatever it is.
    for (const int32_t word : {0x7FFFFFFF, 12345, 0, -2}) {
        PutInt(peer.block, CY_DEBUG_IDE_COMMAND, 0);
        peer.Report(13, word);
        EXPECT_EQ(ide.Next(), "start");
        EXPECT_TRUE(peer.Requested());
        EXPECT_EQ(GetInt(peer.block, CY_DEBUG_IDE_COMMAND), 13);
        EXPECT_EQ(GetInt(peer.block, CY_DEBUG_IDE_ARGUMENT), word);
    }
    EXPECT_EQ(ide.Finalize(), 1);
}

// A code outside the table wakes the listener and calls nothing.
TEST(ScriptDebugControl, ReportCodesWithoutAnOperationCallNothing)
{
    DebugRecorder ide;
    std::vector<unsigned char> block(CY_DEBUG_BLOCK_SIZE, 0);
    for (const int32_t code : {0, 1, 2, 3, 4, 5, 6, 15, 99, -1, 0x0100000D}) {
        PutInt(block.data(), CY_DEBUG_ENGINE_COMMAND, code);
        EXPECT_EQ(ide.DispatchReport(block.data()), 0) << code;
    }
    EXPECT_EQ(ide.Pending(), std::vector<std::string>());
}

// A peer that terminates none of its texts: each is read up to its room
// less one byte, never beyond (the block here is exactly 1024 bytes).
TEST(ScriptDebugControl, UnterminatedTextsStopAtTheirRoom)
{
    DebugRecorder ide;
    std::vector<unsigned char> block(CY_DEBUG_BLOCK_SIZE, 0);
    std::memset(block.data() + CY_DEBUG_IDE_TEXT, 'n', CY_DEBUG_TEXT_ROOM);
    std::memset(block.data() + CY_DEBUG_ENGINE_LINE, '0', CY_DEBUG_LINE_ROOM);
    std::memcpy(block.data() + CY_DEBUG_ENGINE_LINE + CY_DEBUG_LINE_ROOM - 2, "42", 2);
    std::memset(block.data() + CY_DEBUG_ENGINE_TEXT, 'f', CY_DEBUG_TEXT_ROOM);
    PutInt(block.data(), CY_DEBUG_ENGINE_COMMAND, 11);
    PutInt(block.data(), CY_DEBUG_ENGINE_ARGUMENT, 0);
    ASSERT_EQ(ide.DispatchReport(block.data()), 1);
    // The line's last digit is its room's last byte: "...04".
    EXPECT_EQ(ide.Next(), "frame 0 [" + std::string(383, 'f') + "] [" + std::string(383, 'n') + "] 4");
    PutInt(block.data(), CY_DEBUG_ENGINE_COMMAND, 10);
    PutInt(block.data(), CY_DEBUG_ENGINE_ARGUMENT, -1);
    ASSERT_EQ(ide.DispatchReport(block.data()), 1);
    EXPECT_EQ(ide.Next(), "watch [" + std::string(383, 'n') + "] -1 [" + std::string(383, 'f') + "]");
    PutInt(block.data(), CY_DEBUG_ENGINE_COMMAND, 7);
    PutInt(block.data(), CY_DEBUG_ENGINE_ARGUMENT, 3);
    ASSERT_EQ(ide.DispatchReport(block.data()), 1);
    EXPECT_EQ(ide.Next(), "go " + std::string(383, 'f') + " 3");
}

TEST(ScriptDebugControl, FinalizeEndsBothHalvesAndJoinsTheListener)
{
    DebugRecorder ide;
    ASSERT_EQ(ide.InitializeNames(Cy_XString(kId.c_str())), 1);
    Peer peer;
    ASSERT_TRUE(peer.Opened());
    EXPECT_EQ(ide.Finalize(), 1);
    EXPECT_FALSE(ide.IsListening());
    EXPECT_EQ(GetInt(peer.block, CY_DEBUG_IDE_COMMAND), 14);
    EXPECT_EQ(GetInt(peer.block, CY_DEBUG_ENGINE_COMMAND), 14);
    // The listener left on the flag: the 14 it was woken for is no call.
    EXPECT_EQ(ide.Pending(), std::vector<std::string>());
    // Closed: nothing more is written or read, and the waits run dry.
    PutInt(peer.block, CY_DEBUG_IDE_COMMAND, 77);
    EXPECT_EQ(ide.Finalize(), 0);
    EXPECT_EQ(ide.RequestCallStackInfo(1), 0);
    EXPECT_EQ(GetInt(peer.block, CY_DEBUG_IDE_COMMAND), 77);
    EXPECT_EQ(ide.WaitEvent(0), CY_DEBUGWAIT_NOLINK);
    peer.Close();
    EXPECT_FALSE(AnyNameHeld(kId));
}

TEST(ScriptDebugControl, ASecondOpeningChangesNothing)
{
    DebugRecorder ide;
    ASSERT_EQ(ide.InitializeNames(Cy_XString(kId.c_str())), 1);
    Peer peer;
    ASSERT_TRUE(peer.Opened());
    PutInt(peer.block, CY_DEBUG_IDE_ARGUMENT, 31);
    EXPECT_EQ(ide.Initialize(), 0);
    EXPECT_EQ(ide.InitializeNames(Cy_XString("4242")), 0);
    EXPECT_FALSE(AnyNameHeld("4242"));
    // The same block (not zeroed again), the same listener.
    EXPECT_EQ(GetInt(peer.block, CY_DEBUG_IDE_ARGUMENT), 31);
    EXPECT_TRUE(ide.IsListening());
    peer.Report(12, 3);
    EXPECT_EQ(ide.Next(), "active 3");
    // The id kept is the first: closing lets go of its names.
    EXPECT_EQ(ide.Finalize(), 1);
    peer.Close();
    EXPECT_FALSE(AnyNameHeld(kId));
}

TEST(ScriptDebugControl, WaitEventOnAnOpenChannel)
{
    DebugRecorder ide;
    ASSERT_EQ(ide.InitializeNames(Cy_XString(kId.c_str())), 1);
    EXPECT_EQ(ide.WaitEvent(500), CY_DEBUGWAIT_TIMEOUT);
    EXPECT_EQ(ide.Finalize(), 1);
}

}  // namespace
