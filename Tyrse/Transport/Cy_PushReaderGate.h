// Cy_PushReaderGate: where a transport's receive thread stops between two
// reads. The script's suspend holds it there (frames already read wait
// with it and go on in order after resume), and a reconnect made by
// another thread holds it while the connection is replaced: the old
// connection is closed, which ends a read in progress, and no read starts
// until the new one is in place. Threads are never suspended or killed;
// the reader only ever waits here, and every wait is cut into short
// slices so that a release is seen at once.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

class Cy_PushReaderGate {
public:
    // The script's pause and its end.
    void Suspend();
    void Resume();
    bool IsSuspended();

    // A replacement of the reader's connection by another thread: from
    // BeginReplace no read starts; EndReplace lets the reader go on.
    void BeginReplace();
    void EndReplace();
    // Waits (at most limitMs) until no read runs on the old connection.
    bool WaitNoRead(int32_t limitMs);

    // Ends every hold and the script's pause (the connection is gone).
    void Release();

    // --- the reader's side ---------------------------------------------------
    // Waits while the gate is held; the count of replacements begun so far.
    uint64_t Pass();
    // Marks a read as running: false (and nothing marked) when a
    // replacement began since generation was passed.
    bool EnterRead(uint64_t generation);
    void LeaveRead();
    // The reader means to end after a failed read: true when it may (no
    // replacement began since generation), and it then counts as gone.
    bool MayEnd(uint64_t generation);

    // Whether a reader is running; a starter marks the new one.
    bool HasReader();
    void MarkReaderStarted();
    void MarkReaderEnded();

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_suspended = false;
    int32_t m_replacing = 0;
    bool m_reading = false;
    bool m_readerActive = false;
    uint64_t m_replacements = 0;
};
