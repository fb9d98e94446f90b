// ProgressSpread: a loader's share of the progress bar spread over the
// entries it handles. The step is share / count; when that is 0 the bar
// steps every k-th entry by (k * share) / count, for the smallest k that
// makes it at least 1. What the steps leave of the share is stepped at
// once first, so that every loader steps exactly its share and the bar of
// an open ends full whatever was loaded.
#pragma once

namespace lumide::project {

class ProjectFrame;

// The progress of an open: 0 to 500000, this much once the project file is
// known and the rest over the services.
inline constexpr int kOpenFirstStep = 50000;
inline constexpr int kOpenServicesShare = 450000;

class ProgressSpread {
public:
    // frame may be null (nothing is shown). A count of 0 or less steps
    // the whole share at once.
    ProgressSpread(ProjectFrame* frame, int share, int count);
    // One entry handled.
    void Tick();
    // The step and the entries a step stands for (1 when not spread).
    int Step() const { return m_step; }
    int Every() const { return m_every; }

    // The whole share in one step (a loader that did not run).
    static void StepAtOnce(ProjectFrame* frame, int share);

private:
    ProjectFrame* m_frame;
    int m_step = 0;
    int m_every = 1;
    int m_done = 0;
};

} // namespace lumide::project
