// The generator's log: every progress, warning and error line of a run goes
// through LogMessage, which drops it (silent and report-only runs), puts the
// level's prefix in front and sends it to the IDE as process log records
// (-Q) or appends it to the log file (-L); without either it goes nowhere.
// The generator never writes its progress to the console; the lines of a
// run it refuses go to standard error as well (LogRefusal).
//
// The IDE's socket is given up for the run after the first record it
// refused or did not answer in time, so a dead listener costs one wait, not
// one per line; the end-of-run record is still tried once.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>

namespace lumemit {

enum : int {
    kLogPlain = 0,
    kLogWarning = 1,
    kLogError = 2,
    kLogCritical = 3,
    kLogReport = 4,  // the only lines a deploy or archive run lets through
};

// The record level of every log line, and of the end-of-run record.
constexpr int32_t kRecordLevelLine = 3;
constexpr int32_t kRecordLevelEnd = 255;
// The sender kind and title of the generator's records.
constexpr uint32_t kGeneratorSenderKind = 999;

// "Warning:", "Error:", "Critical:" for levels 1-3, "" for the others.
const char* LevelPrefix(unsigned level);

// Where lines go: the host number of -Q (0: none) and the -L path.
void SetLogTarget(uint64_t window, const Cy_XString& logPath);
// Silent (-UF): every line dropped; report-only (-deploy, -archive): all
// but level 4 dropped.
void SetLogFilters(bool silent, bool reportOnly);
// Turns file logging on again (each run starts with it on).
void EnableLogFile();
bool HasLogWindow();
bool IsReportOnlyRun();

// Formats one line (the format is always a fixed text; names and user text
// come as arguments) and dispatches it.
void LogMessage(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));

// A line that ends a run with nothing written (a check or a start-up step
// that failed): logged as LogMessage does, and always written to standard
// error with its prefix and a closing line break, whatever the filters and
// outlets, so that a user running the program by hand learns why.
void LogRefusal(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Sends text to the -Q host as one or more records of the given record
// level; nothing without a host or once the host was given up.
void SendLogRecord(int32_t level, const Cy_XString& text);
// The end-of-run record (level 255, empty text): tried once even after the
// host was given up for the lines.
void SendEndRecord();

// Back to the state at program start (tests).
void ResetLogState();

}  // namespace lumemit
