// Fuzz target for the IDE's debug control fed a run of engine reports in
// any order and with any contents: statements, function entries and exits,
// watch and call-stack answers, the active frame, start and end. It hunts
// for crashes, depth and pending counts that run away, and waits that never
// end (a closed channel answers nothing, so every wait must see the count
// it waits on come down by the reports themselves).
//
// Input, repeated: one byte picks the report (7 to 14, or one outside the
// table), four bytes the argument (little-endian), one byte a text length,
// then that many bytes of text.
#include "lumide/formdesigner/engine/CQDPlatformDebugCtrl.h"

#include "lumbase/ScriptLib/Cy_ScriptDebugContext.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace debug_reports_fuzz {

class Panes : public CQDDebugPanes {
public:
    bool HasEnabledBreakpoint(const Cy_XString&, int32_t line) override { return line % 3 == 0; }
    void ClearCallStack() override {}
    void AddCallStackFrame(int32_t, const Cy_XString&, const Cy_XString&, int32_t) override {}
    void SetActiveCallStack(int32_t) override {}
    void SetReportValue(int, const Cy_XString&, int32_t, const Cy_XString&) override {}
    void SetExpandable(int, const Cy_XString&, bool) override {}
    void AddReportChild(int, const Cy_XString&, const Cy_XString&) override {}
    std::vector<Cy_XString> GetExpandedExpressions(int) override { return {Cy_XString("e")}; }
};

class Control : public CQDPlatformDebugCtrl {
public:
    using CQDPlatformDebugCtrl::CQDPlatformDebugCtrl;
    using CQDPlatformDebugCtrl::DispatchReport;

protected:
    int PendingStepMs() const override { return 1; }
};

void Put(unsigned char* block, int offset, uint32_t value)
{
    for (int k = 0; k < 4; ++k)
        block[offset + k] = uint8_t(value >> (8 * k));
}

} // namespace debug_reports_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace debug_reports_fuzz;
    Panes panes;
    Control control(nullptr, &panes);
    std::vector<unsigned char> block(CY_DEBUG_BLOCK_SIZE);
    size_t at = 0;
    while (at + 6 <= size) {
        std::memset(block.data(), 0, block.size());
        Put(block.data(), CY_DEBUG_ENGINE_COMMAND, data[at]);
        uint32_t argument = 0;
        std::memcpy(&argument, data + at + 1, 4);
        Put(block.data(), CY_DEBUG_ENGINE_ARGUMENT, argument);
        size_t length = data[at + 5];
        at += 6;
        length = std::min(length, size - at);
        const size_t room = size_t(CY_DEBUG_TEXT_ROOM - 1);
        std::memcpy(block.data() + CY_DEBUG_ENGINE_TEXT, data + at, std::min(length, room));
        std::memcpy(block.data() + CY_DEBUG_IDE_TEXT, data + at, std::min(length, room));
        at += length;
        (void)control.DispatchReport(block.data());
        // A pause is answered as the IDE would, so the run goes on.
        if (control.IsPaused() && (argument & 1))
            (void)control.StepOver();
        else if (control.IsPaused())
            (void)control.Go();
        if (control.GetPendingRequests() > 1)
            std::abort();
    }
    return 0;
}
