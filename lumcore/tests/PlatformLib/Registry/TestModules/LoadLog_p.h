// The log the stand-in component modules write when they load and when an
// adaptor is handed back, and that the module agent's tests read.
#pragma once

extern "C" {
__attribute__((visibility("default"))) void LumTestLogEvent(const char* event);
// The events since the last clear, each followed by ";".
__attribute__((visibility("default"))) const char* LumTestLogText();
__attribute__((visibility("default"))) void LumTestLogClear();
}
