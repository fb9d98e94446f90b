// The debug channel end to end: a child process plays the debugger, creates
// the block and events under its own process id, and drives a script of
// this process through them: the start handshake, a stop at a line, the
// call stack, watch expressions (which may read but not assign), stepping
// in and out, and the end. A debugger that dies while the script waits
// lets the script go on.
#include "Cy_ScriptTestHost.h"

#include "lumbase/ScriptLib/Cy_ScriptDebugContext.h"
#include "platform/error/LastError.h"
#include "platform/ipc/NamedEvent.h"
#include "platform/ipc/SharedMemory.h"
#include "platform/sync/Wait.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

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

std::string Text(const unsigned char* block, int offset, int room)
{
    return std::string(reinterpret_cast<const char*>(block + offset), strnlen(reinterpret_cast<const char*>(block + offset), size_t(room)));
}

void WriteAll(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0)
            return;
        done += size_t(n);
    }
}

std::string ReadAll(int fd)
{
    std::string text;
    char buffer[512];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, size_t(n));
    return text;
}

// _exit skips destructors: the child's handles are closed first, as a
// process end closes them, or the names outlive both processes and a later
// child given the same process id finds them taken.
template <class... Held>
[[noreturn]] void CloseAndExit(int code, Held&... held)
{
    (held.reset(), ...);
    _exit(code);
}

// The debugger's side, run in the child. It answers the engine's commands,
// stops once at stopLine to ask its questions, and writes what it saw, one
// line per event, to out. With dieAtFirstStop it exits instead of answering
// the first line report.
[[noreturn]] void Debugger(int ready, int out, int stopLine, bool dieAtFirstStop)
{
    const std::string id = std::to_string(getpid());
    auto toEngine = plat::NamedEvent::Create(("QdEventC_" + id).c_str(), false, false);
    const bool freshC = plat::GetLastError() != plat::ERROR_ALREADY_EXISTS;
    auto fromEngine = plat::NamedEvent::Create(("QdEventS_" + id).c_str(), false, false);
    const bool freshS = plat::GetLastError() != plat::ERROR_ALREADY_EXISTS;
    auto memory = plat::SharedMemory::Create(("QdDebug_" + id).c_str(), 1024);
    const bool freshBlock = plat::GetLastError() != plat::ERROR_ALREADY_EXISTS;
    auto leave = [&](int code) { CloseAndExit(code, toEngine, fromEngine, memory); };
    if (!toEngine || !fromEngine || !memory || !freshC || !freshS || !freshBlock)
        leave(3);
    auto* block = static_cast<unsigned char*>(memory->Data());
    std::memset(block, 0, 1024);
    WriteAll(ready, "r");
    close(ready);

    std::string seen;
    auto ask = [&](int32_t command, int32_t argument, const char* text) {
        PutInt(block, CY_DEBUG_IDE_COMMAND, command);
        PutInt(block, CY_DEBUG_IDE_ARGUMENT, argument);
        std::memset(block + CY_DEBUG_IDE_TEXT, 0, CY_DEBUG_TEXT_ROOM);
        if (text)
            std::memcpy(block + CY_DEBUG_IDE_TEXT, text, std::strlen(text));
        toEngine->Set();
        if (fromEngine->Wait(10000) != plat::WAIT_OBJECT_0)
            leave(4);
    };
    auto resume = [&] {
        PutInt(block, CY_DEBUG_IDE_COMMAND, CY_DEBUGCMD_RESUME);
        toEngine->Set();
    };
    bool stopped = false;
    for (;;) {
        if (fromEngine->Wait(10000) != plat::WAIT_OBJECT_0)
            leave(5);
        const int32_t command = GetInt(block, CY_DEBUG_ENGINE_COMMAND);
        const int32_t argument = GetInt(block, CY_DEBUG_ENGINE_ARGUMENT);
        if (command == CY_DEBUGCMD_START) {
            PutInt(block, CY_DEBUG_IDE_COMMAND, CY_DEBUGCMD_START);
            PutInt(block, CY_DEBUG_IDE_ARGUMENT, argument);
            toEngine->Set();
            continue;
        }
        if (command == CY_DEBUGCMD_END) {
            seen += "end\n";
            break;
        }
        const std::string file = Text(block, CY_DEBUG_ENGINE_TEXT, CY_DEBUG_TEXT_ROOM);
        if (command == CY_DEBUGCMD_GO) {
            if (dieAtFirstStop)
                leave(0);
            seen += "line " + std::to_string(argument) + " " + file + "\n";
            if (argument == stopLine && !stopped) {
                stopped = true;
                for (int level = 0; level < 3; ++level) {
                    ask(CY_DEBUGCMD_REQ_CALLSTACK, level, nullptr);
                    seen += "frame " + std::to_string(GetInt(block, CY_DEBUG_ENGINE_ARGUMENT)) + " " +
                            Text(block, CY_DEBUG_IDE_TEXT, CY_DEBUG_TEXT_ROOM) + ":" +
                            Text(block, CY_DEBUG_ENGINE_LINE, CY_DEBUG_LINE_ROOM) + " " +
                            Text(block, CY_DEBUG_ENGINE_TEXT, CY_DEBUG_TEXT_ROOM) + "\n";
                }
                for (const char* expression : {"x * 10", "x = 99", "x++", "total", "bad ((", "x"}) {
                    ask(CY_DEBUGCMD_REQ_WATCH, -1, expression);
                    seen += std::string("watch ") + expression + " = " +
                            std::to_string(GetInt(block, CY_DEBUG_ENGINE_ARGUMENT)) + " " +
                            Text(block, CY_DEBUG_ENGINE_TEXT, CY_DEBUG_TEXT_ROOM) + "\n";
                }
                ask(CY_DEBUGCMD_SET_ACTIVE_CALLSTACK, 5, nullptr);
                seen += "active " + std::to_string(GetInt(block, CY_DEBUG_ENGINE_ARGUMENT)) + "\n";
            }
        } else if (command == CY_DEBUGCMD_STEP_INTO) {
            seen += "into " + file + "\n";
        } else if (command == CY_DEBUGCMD_STEP_OUT) {
            seen += "out " + file + "\n";
        } else {
            seen += "other " + std::to_string(command) + "\n";
        }
        resume();
    }
    WriteAll(out, seen);
    close(out);
    CloseAndExit(0, toEngine, fromEngine, memory);
}

struct Child {
    pid_t pid = -1;
    int out = -1;
};

Child StartDebugger(int stopLine, bool dieAtFirstStop)
{
    int ready[2];
    int out[2];
    if (pipe(ready) != 0 || pipe(out) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(ready[0]);
        close(out[0]);
        Debugger(ready[1], out[1], stopLine, dieAtFirstStop);
    }
    close(ready[1]);
    close(out[1]);
    char byte = 0;
    const bool up = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    if (!up) {
        close(out[0]);
        return {};
    }
    return {pid, out[0]};
}

const char* const kScript = "function add(a, b) {\n"   // 1
                            "    var x = a + b;\n"     // 2
                            "    return x;\n"          // 3
                            "}\n"                      // 4
                            "var total = add(2, 3);\n"; // 5

TEST(ScriptDebug, DebuggerStopsStepsAndReadsTheScript)
{
    Child child = StartDebugger(3, false);
    ASSERT_GT(child.pid, 0);
    {
        Cy_ScriptDebugContextImpl context;
        ASSERT_EQ(context.InitializeNames(Cy_XString(std::to_string(child.pid).c_str())), 1);
        ASSERT_EQ(context.IsDebugEnable(), 1);
        Cy_ScriptDebugContext::SetDebugContext(&context);
        Cy_ObjectPtrT<ScriptTestHost> host(new ScriptTestHost);
        Cy_Variant result;
        const int32_t code = host->Run(kScript, result, "dbg.vex");
        Cy_ScriptDebugContext::SetDebugContext(nullptr);
        EXPECT_EQ(code, 0);
        Cy_Variant total;
        host->GetVariable(Cy_XString("total"), total, 0);
        EXPECT_EQ(total.ToInt32(), 5);  // the watch "x = 99" changed nothing
        EXPECT_EQ(context.Finalize(), 1);
    }
    const std::string seen = ReadAll(child.out);
    close(child.out);
    int status = 0;
    ASSERT_EQ(waitpid(child.pid, &status, 0), child.pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(seen, "line 5 dbg.vex\n"
                    "into dbg.vex\n"
                    "line 2 dbg.vex\n"
                    "line 3 dbg.vex\n"
                    "frame 0 dbg.vex:3 add(a=2, b=3)\n"
                    "frame 1 dbg.vex:5 \n"
                    "frame 2 : \n"
                    "watch x * 10 = -1 50\n"
                    "watch x = 99 = -4 \n"
                    "watch x++ = -4 \n"
                    "watch total = -1 undefined\n"
                    "watch bad (( = -4 \n"
                    "watch x = -1 5\n"
                    "active -1\n"
                    "out dbg.vex\n"
                    "end\n");
}

TEST(ScriptDebug, ADebuggerThatDiesLetsTheScriptGoOn)
{
    Child child = StartDebugger(0, true);
    ASSERT_GT(child.pid, 0);
    Cy_ScriptDebugContextImpl context;
    ASSERT_EQ(context.InitializeNames(Cy_XString(std::to_string(child.pid).c_str())), 1);
    ASSERT_EQ(context.IsDebugEnable(), 1);
    Cy_ScriptDebugContext::SetDebugContext(&context);
    Cy_ObjectPtrT<ScriptTestHost> host(new ScriptTestHost);
    Cy_Variant result;
    // The child exits at the first line report; reap it so that its id is
    // really gone while the script waits.
    std::thread reaper([&] {
        int status = 0;
        waitpid(child.pid, &status, 0);
    });
    const int32_t code = host->Run(kScript, result, "dbg.vex");
    Cy_ScriptDebugContext::SetDebugContext(nullptr);
    reaper.join();
    close(child.out);
    EXPECT_EQ(code, 0);
    Cy_Variant total;
    host->GetVariable(Cy_XString("total"), total, 0);
    EXPECT_EQ(total.ToInt32(), 5);
}

// The debugger must echo the engine's nonce; a thread of this process plays
// a debugger that answers with another number.
TEST(ScriptDebug, AWrongNonceRefusesTheLink)
{
    const std::string id = std::to_string(getpid());
    auto toEngine = plat::NamedEvent::Create(("QdEventC_" + id).c_str(), false, false);
    auto fromEngine = plat::NamedEvent::Create(("QdEventS_" + id).c_str(), false, false);
    auto memory = plat::SharedMemory::Create(("QdDebug_" + id).c_str(), 1024);
    ASSERT_TRUE(toEngine && fromEngine && memory);
    auto* block = static_cast<unsigned char*>(memory->Data());
    Cy_ScriptDebugContextImpl context;
    ASSERT_EQ(context.InitializeNames(Cy_XString(id.c_str())), 1);
    std::thread debugger([&] {
        if (fromEngine->Wait(10000) != plat::WAIT_OBJECT_0)
            return;
        PutInt(block, CY_DEBUG_IDE_COMMAND, CY_DEBUGCMD_START);
        PutInt(block, CY_DEBUG_IDE_ARGUMENT, GetInt(block, CY_DEBUG_ENGINE_ARGUMENT) ^ 1);
        toEngine->Set();
    });
    EXPECT_EQ(context.IsDebugEnable(), 0);
    debugger.join();
}

TEST(ScriptDebug, ChannelIdsAreDigitsOnlyAndTheDebuggerMustExist)
{
    Cy_ScriptDebugContextImpl context;
    for (const char* id : {"", "12a", "../x", "-1", "12345678901", "1 2"})
        EXPECT_EQ(context.InitializeNames(Cy_XString(id)), 0) << id;
    // Nobody created the objects of this id: the engine makes none itself.
    EXPECT_EQ(context.InitializeNames(Cy_XString("999999999")), 0);
    EXPECT_EQ(context.IsDebugEnable(), 0);
    EXPECT_EQ(context.WaitEvent(0), CY_DEBUGWAIT_NOLINK);
}

}  // namespace
