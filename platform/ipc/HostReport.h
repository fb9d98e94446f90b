// The host report channel (the role of WM_COPYDATA sent to a host window
// with SendMessageTimeout): a program that embeds the engine names a Unix
// socket, and the engine sends it process log records there, each a data
// word followed by a fixed 4636-byte record, and waits a bounded time for
// the host's answer.
//
// Record layout (little-endian, the text UTF-16LE):
//
//   offset  size  content
//        0     4  process id of the sender
//        4     4  the report flag (0 or 1)
//        8     4  units of the name, plus 1
//       12   520  the name, at most 259 units and a terminating zero
//      532     4  units of the text part, plus 1 (2048 for a leading part)
//      536  4096  the text part, at most 2048 units
//     4632     4  the error level
//
// On the socket each record goes as 4 bytes of data word and the 4636
// record bytes; the host answers each with 4 bytes (its result, which the
// engine does not use). A text longer than one record goes as leading
// parts (data word 103) and a last part (102).
//
// The host is trusted only as far as it is checked: the socket's folder
// must belong to this user with no access for others (0700), and the peer
// on the other end must run as this user (SO_PEERCRED).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

enum : uint32_t {
    kHostDataText = 102,         // the last or only part of a text
    kHostDataLeadingText = 103,  // a leading part of a long text
    kHostDataOpenSource = 104,   // a request to open a source
    kHostDataDebugWindow = 105,  // the window a debugger session shows
};

constexpr size_t kHostRecordSize = 4636;
constexpr size_t kHostRecordNameUnits = 259;
constexpr size_t kHostRecordTextUnits = 2048;
// A URL leaves room for its terminating zero in the text field.
constexpr size_t kHostRecordUrlUnits = 2047;
// How long one record waits for the host's answer.
constexpr uint32_t kHostAnswerTimeoutMs = 500;

struct HostRecord {
    uint32_t dataWord = kHostDataText;
    std::array<uint8_t, kHostRecordSize> bytes{};
};

// One record: the name is cut to 259 units, the text part to 2048;
// lengthField is what offset 532 holds.
HostRecord MakeHostRecord(uint32_t dataWord, uint32_t processId, uint32_t reportFlag, std::u16string_view name,
                          std::u16string_view textPart, uint32_t lengthField, int32_t level);

// The records of one text: consecutive leading parts of 2048 units (data
// word 103, length field 2048) and the rest in a last record (102, its
// units plus 1). An empty text is one record of length field 1.
std::vector<HostRecord> MakeHostTextRecords(uint32_t processId, uint32_t reportFlag, std::u16string_view name,
                                            std::u16string_view text, int32_t level);

// The same cut as the generator makes it: a text of an exact multiple of
// 2048 units (above 2048) ends with an empty last record (length field 1)
// after its leading parts; otherwise as MakeHostTextRecords.
std::vector<HostRecord> MakeHostTextRecordsExact(uint32_t processId, uint32_t reportFlag, std::u16string_view name,
                                                 std::u16string_view text, int32_t level);

// The socket a host that names itself N on a command line (-Q N) listens
// on: $XDG_RUNTIME_DIR/lumetra/host-<N>.sock; empty without XDG_RUNTIME_DIR
// or for N = 0.
std::string HostReportSocketPath(uint64_t host);

// A request to open a source (data word 104): the URL cut to 2047 units
// with its terminator, length field its units plus 1, flag and level 0.
HostRecord MakeHostUrlRecord(uint32_t processId, std::u16string_view name, std::u16string_view url);

// Why a channel refused a host.
enum class HostRefusal {
    None,
    BadName,       // empty, or too long for a socket address
    UnsafeFolder,  // the folder is missing, not ours or open to others
    Unreachable,   // nothing listens there, or it did not accept in time
    ForeignPeer,   // the peer runs as another user
};

// Sends records in order to the host socket at socketPath. Each record
// waits at most timeoutMs for its answer; a record left unanswered is
// dropped together with those behind it, so one call waits at most about
// timeoutMs for a host that does not answer. Answers the number of
// records the host answered; refusal says why none could be sent, and
// lastAnswer (when given) receives the last answer word read (left alone
// when none was).
int SendHostRecords(const std::string& socketPath, const std::vector<HostRecord>& records,
                    uint32_t timeoutMs = kHostAnswerTimeoutMs, HostRefusal* refusal = nullptr,
                    int32_t* lastAnswer = nullptr);

}  // namespace plat
