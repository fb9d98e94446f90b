// The dialog tests that answer their windows on the headless layer
// (ScriptWhenBlocked, scripted message boxes and file dialogs) have
// nothing to answer them on a display, where DoModal would wait for a
// user: they skip there. The roads meant for a display drive X input.
#pragma once

#include "lumide/tests/controls/ControlScenes.h"

#include <gtest/gtest.h>

#define SKIP_HEADLESS_STEPS_ON_DISPLAY()                                                                    \
    do {                                                                                                     \
        if (controlscenes::OnDisplay())                                                                      \
            GTEST_SKIP() << "steps answered on the headless layer";                                          \
    } while (false)
