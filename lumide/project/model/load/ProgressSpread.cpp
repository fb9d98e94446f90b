// The spread of a loader's share over its entries (see the header).
#include "lumide/project/model/load/ProgressSpread.h"

#include "lumide/project/model/ports/ProjectFrame.h"

#include <cstdint>

namespace lumide::project {

void ProgressSpread::StepAtOnce(ProjectFrame* frame, int share)
{
    if (!frame || share <= 0)
        return;
    frame->SetProgressStep(share);
    frame->StepProgress();
}

ProgressSpread::ProgressSpread(ProjectFrame* frame, int share, int count) : m_frame(frame)
{
    if (share <= 0)
        return;
    if (count <= 0) {
        StepAtOnce(frame, share);
        return;
    }
    const int64_t total = share;
    m_step = static_cast<int>(total / count);
    while (m_step == 0) {
        ++m_every;
        m_step = static_cast<int>(total * m_every / count);
    }
    // Only whole groups of m_every entries step; the rest of the share,
    // what those steps do not cover, goes first.
    const int64_t rest = total - int64_t(m_step) * (count / m_every);
    StepAtOnce(frame, static_cast<int>(rest));
    if (m_frame)
        m_frame->SetProgressStep(m_step);
}

void ProgressSpread::Tick()
{
    if (m_step <= 0)
        return;
    if (++m_done % m_every == 0 && m_frame)
        m_frame->StepProgress();
}

} // namespace lumide::project
