// The edit model's IME controller.
#include "lumengine/text/Cy_ImeController.h"

namespace lumrt {

Cy_ImeController::Cy_ImeController() = default;
Cy_ImeController::~Cy_ImeController() = default;

}  // namespace lumrt
