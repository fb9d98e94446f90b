// serialize_project: every serialiser over one application, each slot
// text written into the folder as a file of its name (ProjectRun.h names
// them). The sample's committed texts are this tool's output over
// samples/orders/app/start.jadl (regenerate.sh runs it).
//
//   serialize_project APPLICATION.jadl OUTPUT_FOLDER [LOG_FILE]
#include "lumemit/engine/EngineStart.h"
#include "lumemit/log/EmitLog.h"
#include "lumemit/tests/serialize/tools/ProjectRun.h"

#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: serialize_project APPLICATION.jadl OUTPUT_FOLDER [LOG_FILE]\n");
        return 2;
    }
    if (argc > 3)
        lumemit::SetLogTarget(0, Cy_XString(argv[3]));
    lumemit::GenerationContext context;
    ProjectRun::SlotTexts slots;
    std::string error;
    const int done = ProjectRun::StartProject(context, argv[1], error) &&
                     ProjectRun::SerializeProject(context, slots, error) &&
                     ProjectRun::WriteSlots(slots, argv[2], error);
    lumemit::StopEngine(context);
    Cy_PlatformApp::ClearDesignMode();
    if (!done) {
        std::fprintf(stderr, "serialize_project: %s\n", error.c_str());
        return 1;
    }
    std::printf("%zu slots written to %s\n", slots.size(), argv[2]);
    return 0;
}
