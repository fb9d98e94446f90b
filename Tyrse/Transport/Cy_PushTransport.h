// Cy_PushTransport: everything of one push client that touches the
// connection to its server (connect and authenticate, the receive thread,
// registering message keys, keep-alive, reconnect, the good-bye), behind
// one interface with two answers: Cy_PushSingleObject over one connection
// and Cy_PushDualObject over a control and a data connection. The push
// client object owns exactly one and forwards nine script methods to it
// unchanged.
//
// Threads that enter a transport: the UI thread (script calls, Reset from
// the lost-connection item), the receive thread (reads, its own reconnect
// on a frame without terminator, status) and the control-queue worker
// (requests, reconnect, status). Reconnects are serialised; a reconnect
// from any thread but the reader's holds the reader at its gate while the
// connection is replaced (Cy_PushReaderGate.h). Every wait for a reply is
// bounded by "keeptimeout".
//
// The transport's end (End), which every final class's destructor makes
// first and the owner makes before it waits for its threads:
//   1. the end flag is raised: it is every socket's cancel, so a connect,
//      a send or a read in progress on any thread fails within one slice
//      of its wait, and no reader, reconnect or re-registration starts;
//   2. the reader's gate is released, a reconnect in progress is waited
//      for, and the connections are closed;
//   3. the re-registration thread is waited for, without limit: after
//      steps 1 and 2 each of its waits ends within a slice.
// Only then may the channels, and the owner they call back into, go.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/thread/Cy_Thread.h"
#include "Tyrse/Binding/Cy_CommandControl.h"
#include "Tyrse/Owner/Cy_IP.h"
#include "Tyrse/Transport/Cy_PushReaderGate.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

class Cy_PushChannel;
class Cy_Socket;
class Cy_PushOwner;
class Cy_PushReceiver;
class Cy_PushRequester;

class Cy_PushTransport {
public:
    explicit Cy_PushTransport(Cy_PushOwner* owner) : m_owner(owner) {}
    // The final classes end the transport in their own destructors, while
    // their channels still exist; the owner stops the receive thread before
    // it destroys the transport.
    virtual ~Cy_PushTransport();
    Cy_PushTransport(const Cy_PushTransport&) = delete;
    Cy_PushTransport& operator=(const Cy_PushTransport&) = delete;

    virtual Cy_PushRequester* GetRequester() = 0;
    virtual Cy_PushReceiver* GetReceiver() = 0;
    virtual void OnStatus(int32_t code, Cy_XString text) = 0;
    // 0 when reconnected, else an error code.
    virtual int32_t Reconnect(int32_t fromThread) = 0;

    // Script calls: arguments, count, result; 0 or an engine error code.
    virtual int32_t Connect(const Cy_Variant* args, int argc, Cy_Variant& result) = 0;
    virtual int32_t DisConnect(const Cy_Variant* args, int argc, Cy_Variant& result) = 0;
    // The registrations (Cy_PushCommands.cpp), the same on both transports.
    virtual int32_t Command(const Cy_Variant* args, int argc, Cy_Variant& result);
    // Pause and go on reading between two frames (Cy_PushReaderGate):
    // result 1.
    virtual int32_t Suspend(const Cy_Variant* args, int argc, Cy_Variant& result);
    virtual int32_t Resume(const Cy_Variant* args, int argc, Cy_Variant& result);
    virtual int32_t GetCurrentIP(const Cy_Variant* args, int argc, Cy_Variant& result);
    virtual int32_t GetCurrentPort(const Cy_Variant* args, int argc, Cy_Variant& result);
    virtual int32_t MappingDatasetGrid(const Cy_Variant* args, int argc, Cy_Variant& result);
    virtual int32_t SetKeepTimeout(const Cy_Variant& value);
    virtual int32_t GetKeepTimeout(Cy_Variant& out);
    // 0, or -1 for a form or dataset argument that is none; never touch
    // the result.
    virtual int32_t AddCommand(const Cy_Variant* args, int argc, Cy_Variant& result);
    virtual int32_t RemoveCommand(const Cy_Variant* args, int argc, Cy_Variant& result);
    // Stops the timers, closes the connections, drops the command controls
    // and the owner's server keys, clears the tried marks. On the UI thread
    // only: the scripts read and write what it drops.
    virtual void Reset() = 0;
    // What Reset does to the connections alone, from any thread: each
    // handle is given up only where no other thread is inside a call on it.
    virtual void CloseConnections() {}
    virtual int32_t SendData(Cy_XString payload) = 0;
    virtual int32_t RequestMessage(const Cy_Variant* args, int argc, Cy_Variant& result) = 0;

    // The channel control requests go out on is open (the registrations
    // send only then); every channel of the transport is open.
    virtual bool IsControlOpen() = 0;
    virtual bool IsConnected() = 0;
    // The source name of the transport's reports.
    virtual const char* GetSourceName() const = 0;

    // Ends the transport for good (the steps above); from any thread but
    // the transport's own (reader, re-registration), as often as called.
    void End();
    bool IsEnded() const { return m_ended.load() != 0; }
    // True while the re-registration thread runs (for tests).
    bool IsRestoreRunning();

    Cy_PushOwner* GetOwner() const { return m_owner; }
    // Set while the transport itself ends the connection.
    bool IsClosing() const { return m_closing.load(); }
    void SetClosing(bool closing) { m_closing.store(closing); }
    Cy_CommandControlArrayObject* GetCommandList() const { return m_commands.Get(); }
    void SetCommandList(Cy_CommandControlArrayObject* list) { m_commands = list; }
    // The address of the connection, held counted: a script may replace
    // "iplist" while a connection lives.
    Cy_IPPtr GetAddressInUse() const
    {
        const std::lock_guard<std::mutex> hold(m_addressLock);
        return m_address;
    }
    void SetAddressInUse(Cy_IPPtr address)
    {
        const std::lock_guard<std::mutex> hold(m_addressLock);
        m_address = std::move(address);
    }
    Cy_PushReaderGate& GetReaderGate() { return m_gate; }
    // True while a receive thread reads for this transport (safe from any
    // thread, unlike asking the thread object).
    bool IsReaderRunning() { return m_gate.HasReader(); }
    // True on the transport's receive thread.
    bool IsReaderThread() const { return m_readerId.load() == std::this_thread::get_id(); }

    // The receive thread's routine; the parameter is the transport.
    static uint32_t ReceiveThreadProc(void* transport);
    // The re-registration thread's routine, the same way.
    static uint32_t RestoreThreadProc(void* transport);

protected:
    // --- the pieces both transports share (Cy_PushTransport.cpp) ------------
    // Connect's opening: the last error cleared, the tried marks cleared,
    // no address in use, the user id and second credential from the
    // arguments or the settings into channel. 0, or 0x8500012b when one is
    // empty.
    int32_t BeginConnect(const Cy_Variant* args, int argc, Cy_PushChannel& channel);
    // The address of the next attempt: the one in use, else a new one (null
    // when none is left).
    Cy_IPPtr AddressForAttempt();
    // The last error of a connect whose last attempt gave result.
    void SetConnectFailure(int32_t result);
    // A connected session: the timer window replaced, the receive thread
    // running, the keep-alive queued; result 1.
    void StartSession(Cy_Variant& result);
    // Starts the receive thread unless one runs.
    void EnsureReader();
    // What Reset does besides closing the channels.
    void ResetSession();
    // Registers every server key of the owner's registry again on
    // requester; a lost connection is reported with socket's error.
    void RestoreServerKeys(Cy_PushRequester& requester, Cy_Socket& socket);
    // The connection is lost (status -100): the last error takes the text,
    // the connections close, and the UI thread resets and raises onerror.
    void ReportLostConnection(const Cy_XString& text);
    // The same on a thread of its own: for the reader, which must go on
    // reading the replies.
    void RestoreServerKeysLater();
    // The re-registration thread's loop: status 100 until no round is left.
    void RunRestoreRounds();
    // Seconds a reply may take: "keeptimeout", at least 1.
    int32_t ReplyBound() const;
    // The connection is lost: status -100 with the system's text for
    // socket's last error.
    void ReportLost(Cy_Socket& socket);
    // Makes the end flag channel's cancel (each final class, for each of
    // its channels, when constructed).
    void BindEnd(Cy_PushChannel& channel);
    // For a reconnect from another thread: the connections the receive
    // thread reads from are shut down, which ends a read in progress, and
    // once the reader has left its read (held at its gate), closed.
    // Nothing for a transport without any.
    virtual void ShutdownForReconnect() {}
    virtual void CloseForReconnect() {}
    // Closes a channel that the receive thread reads, from any thread: on
    // the reader itself at once; from another the read is ended by a
    // shutdown and the handle given up once the reader has left it (so no
    // thread is ever inside a call on a handle that is being closed).
    void CloseReadChannel(Cy_PushChannel& channel);
    // A new "keeptimeout" for the open channel that waits for keep-alives.
    virtual void ApplyKeepTimeout(int32_t) {}
    // The receive thread's loop.
    void RunReceiveLoop();

    // Held around the replacement of the reader's connection by a thread
    // other than the reader.
    class ReplaceHold {
    public:
        ReplaceHold(Cy_PushTransport& transport, bool active);
        ~ReplaceHold();
        ReplaceHold(const ReplaceHold&) = delete;
        ReplaceHold& operator=(const ReplaceHold&) = delete;

    private:
        Cy_PushTransport& m_transport;
        bool m_active;
    };

    Cy_PushOwner* const m_owner;
    std::atomic<bool> m_closing{false};
    Cy_CommandControlArrayObjectPtr m_commands;
    mutable std::mutex m_addressLock;
    Cy_IPPtr m_address;
    Cy_PushReaderGate m_gate;
    std::atomic<std::thread::id> m_readerId{};
    // One reconnect at a time; the count of those that succeeded, so that a
    // caller who waited for another's knows it need not make its own.
    std::mutex m_reconnectLock;
    std::atomic<uint64_t> m_reconnects{0};
    // The owner's receive thread is started and restarted from several
    // threads.
    std::mutex m_threadLock;
    // The re-registration after the reader's own reconnect; none starts
    // once the transport has ended. Busy from the thread's start until it
    // has found no further round asked for (both under the lock).
    std::mutex m_restoreLock;
    Cy_Thread m_restoreThread;
    bool m_restoreBusy = false;
    bool m_restoreAgain = false;
    // Raised once by End, never lowered; the sockets' cancel. Two threads
    // ending the transport take turns.
    std::atomic<int32_t> m_ended{0};
    std::mutex m_endLock;
};
