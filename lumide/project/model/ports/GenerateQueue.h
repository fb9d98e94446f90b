// The generator's queue as the project pane's saves see it: whether saves
// queue anything at all (the main frame's "generate on save" flag), a file
// queued for generation, and the queued files generated. The generate
// manager implements it; the tests record its calls.
#pragma once

namespace lumide::project {

class GenerateQueue {
public:
    virtual ~GenerateQueue() = default;
    // False when the user turned generation on save off.
    virtual bool IsGenerateOnSave() = 0;
    // The file queued (its generation kind and whether an application's
    // screens go with it).
    virtual void AddPendingTarget(const char* path, int kind, int withScreens) = 0;
    virtual void GeneratePendingTargets() = 0;
};

} // namespace lumide::project
