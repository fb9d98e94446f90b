// For the driver's tests: the spreadsheet server with a recorder in front.
// While a Cy_RecordingServer lives, "Excel.Application" makes the real
// server's application wrapped in a recording IDispatch; every object a
// call hands back is wrapped the same way, so each Invoke the driver makes
// lands in one journal (member ids, kinds, the arguments as DISPPARAMS
// held them) before it reaches the real object. Interfaces other than
// IDispatch are the real object's, so the server still finds its own
// objects among the arguments and ModelOf still reads the state.
#pragma once

#include "platform/com/OleAuto.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace auto_test {

struct RecordedCall {
    // The member's name when its lookup went through the recorder (ids
    // the driver had cached arrive without one).
    std::u16string name;
    DISPID id = 0;
    WORD kind = 0;
    // Copies, in DISPPARAMS order: the last positional parameter first.
    std::vector<VARIANT> args;
    std::vector<DISPID> named;
    HRESULT hr = S_OK;
};

class CallJournal {
public:
    ~CallJournal() { Clear(); }
    void Add(RecordedCall call);
    void Clear();
    size_t Size() const;
    std::vector<const RecordedCall*> Named(const std::u16string& name) const;
    // The next `count` property gets answer success with nothing, as an
    // application that has no such object would.
    void AnswerNothingToGets(int count);
    bool TakeNothingAnswer();
    // The next `count` name lookups fail with DISP_E_UNKNOWNNAME, as an
    // application without the member would answer.
    void FailLookups(int count);
    bool TakeLookupFailure();

private:
    mutable std::mutex m_mutex;
    std::vector<std::unique_ptr<RecordedCall>> m_calls;
    int m_nothingAnswers = 0;
    int m_lookupFailures = 0;
};

class Cy_RecordingServer {
public:
    Cy_RecordingServer();
    // Puts the real server's registration back.
    ~Cy_RecordingServer();
    Cy_RecordingServer(const Cy_RecordingServer&) = delete;
    Cy_RecordingServer& operator=(const Cy_RecordingServer&) = delete;

    CallJournal& Journal() { return *m_journal; }

private:
    std::shared_ptr<CallJournal> m_journal;
};

// A text argument's value ("" for any other kind).
std::u16string TextOf(const VARIANT& value);

}  // namespace auto_test
