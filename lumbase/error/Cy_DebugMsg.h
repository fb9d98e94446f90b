// Debug output of the engine libraries: printf-style text sent to the
// platform's debug sink (stderr unless a sink is installed). No newline is
// added and there is no length limit.
#pragma once

void CyDebugMsg(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Writes "file(line): ", the prefix of a message that names its source.
void CyDebugMsg2(const char* file, int line);

// Formats and discards: what CyDebugMsg becomes where output is switched off.
void CyDebugMsgSilent(const char* format, ...) __attribute__((format(printf, 1, 2)));
