// The driver's steps with the design-mode engine: the engine's managers
// (three worker threads, started once) and its start, the application
// object and the style map; the unit steps stay the spine's
// until the generation units are linked in.
#pragma once

#include "lumemit/driver/GenerationContext.h"

namespace lumemit {

class EngineUnits : public SpineUnits {
public:
    int StartEngine(GenerationContext& context) override;
    int CreateApplicationObject(GenerationContext& context) override;
    int BuildStyleMap(GenerationContext& context) override;
    // At exit: the application object and the engine global go, then the
    // managers stop and the engine's process-wide state is released.
    static void Finish(GenerationContext& context);
};

}  // namespace lumemit
