// The edit model's IME controller: the IME context of one model, as the
// model holds it.
#pragma once

#include "lumengine/text/Cy_ImeContext.h"

namespace lumrt {

class LUMRT_API Cy_ImeController : public Cy_ImeContext {
public:
    Cy_ImeController();
    ~Cy_ImeController() override;
};

}  // namespace lumrt
