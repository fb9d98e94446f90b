// Cy_AsyncFile: the worker side of one AsyncVFile. It owns the inner
// VirtualFile that performs open, close, read, readLine, seek, write and
// getFileSize, and does removals, listings and existence tests itself;
// Run performs one request and answers the info its completion fires.
//
// Everything here belongs to one AsyncVFile: the inner file and the
// open state (closed until an open succeeds, which the close, read,
// readLine and write events wait for) are never shared with another
// object. Run is called on that object's worker only, one request at a
// time; the script thread reads the inner file's properties through
// ReadInner, under the same lock as the worker's calls.
//
// Every path has passed its access check on the script thread before it
// reaches Run: the request carries the checked path, never the script's
// text, so the worker never asks the user anything.
#pragma once

#include "lumdevice/Async/Cy_AsyncDeviceObject.h"

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumwidgets/VirtualFile/Cy_VirtualFile.h"

#include <atomic>
#include <cstdint>
#include <mutex>

class Cy_AsyncFile {
public:
    // Request kinds: the script methods' numbers (the reasons of their
    // events), then what a method found on the script thread and leaves to
    // the worker to report in its turn.
    enum : int32_t {
        kOpen = 1,
        kClose = 2,
        kRead = 3,
        kReadLine = 4,
        kSeek = 5,
        kWrite = 6,
        kRemove = 7,
        kGetFileList = 8,
        kGetFileSize = 9,
        kIsExist = 10,
        // args: the checked path, then the options.
        kOpenChecked = 101,
        // args: the checked path of a file to delete; silent on success.
        kDeleteQuietly = 107,
        // args: the error code.
        kReportError = 199,
    };
    // The open state.
    enum : int32_t { kClosed = -1, kOpened = 100 };
    // Message numbers of the completions.
    enum : int32_t { kMsgSuccess = 3970, kMsgError = 3971 };

    struct Outcome {
        int32_t number = 0;  // 0: nothing to report
        Cy_ObjectPtr info;
    };

    Cy_AsyncFile();
    ~Cy_AsyncFile();
    Cy_AsyncFile(const Cy_AsyncFile&) = delete;
    Cy_AsyncFile& operator=(const Cy_AsyncFile&) = delete;

    // On the worker: performs request.
    Outcome Run(Cy_AsyncRequest& request);

    // The inner file's property name, read under the worker's lock.
    Cy_XString ReadInner(const char* property) const;
    // Closes the inner file now (under the lock); what close does when no
    // worker can run it.
    void CloseNow();

    int32_t State() const { return m_state.load(); }

    // The operation's script name for a request kind ("" for none).
    static const char* OperationName(int32_t kind);
    // The error info of code as the file catalogue reports it (with the
    // calling thread's system error for a code it lacks).
    static Cy_ObjectPtr ErrorInfo(int32_t code);

private:
    // The inner call of operation with args; the inner file's answer code.
    int32_t CallInner(const char* operation, Cy_Variant* args, int argc, Cy_Variant& result);
    Outcome Success(int32_t kind, Cy_ObjectPtr info = Cy_ObjectPtr()) const;
    static Outcome Error(int32_t code);

    Outcome Open(Cy_AsyncRequest& request);
    Outcome Read(Cy_AsyncRequest& request);
    Outcome Remove(Cy_AsyncRequest& request, bool quietly);

    mutable std::mutex m_innerLock;
    Cy_ObjectPtrT<Cy_VirtualFile> m_inner;
    std::atomic<int32_t> m_state{kClosed};
};
