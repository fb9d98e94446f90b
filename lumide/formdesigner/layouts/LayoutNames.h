// The names of a form's layouts and of a container's sub layouts, kept
// with the layout rules of the wizards, which the designer stands on.
#pragma once

#include "lumide/wizards/core/layout/LayoutNames.h"
