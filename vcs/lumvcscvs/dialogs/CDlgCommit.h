// The commit dialog (CDlgFileChoice.h).
#pragma once

#include "dialogs/CDlgFileChoice.h"
