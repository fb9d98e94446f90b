// The catalogue rows and the lookup with its system-error fallback.
#include "lumdevice/Async/Cy_AsyncErrorCatalogue.h"

#include "lumbase/error/Cy_LastError.h"

#include <cerrno>

namespace {

constexpr Cy_AsyncErrorRow kLiteDBErrors[] = {
    {1, "Parameter error"},
    {1201, "AsyncLiteDBConnection busytimeout Fail"},
    {1202, "AsyncLiteDBConnection asyncBegin Fail"},
    {1203, "AsyncLiteDBConnection asyncClose Fail"},
    {1204, "AsyncLiteDBConnection asyncCommit Fail"},
    {1205, "AsyncLiteDBConnection asyncIsConnected Fail"},
    {1206, "AsyncLiteDBConnection asyncOpen Fail"},
    {1207, "AsyncLiteDBConnection asyncRollback Fail"},
    {1210, "AsyncLiteDBStatement executeQuery Fail"},
    {1211, "AsyncLiteDBStatement executeUpdateFail"},
};

constexpr Cy_AsyncErrorRow kVFileErrors[] = {
    {1, "Parameter error"},
    {1101, "I/O Error"},
    {1102, "permission denied"},
    {1103, "Irregular Expression error"},
    {1104, "removed target object specified"},
};

}  // namespace

std::span<const Cy_AsyncErrorRow> CyAsyncLiteDBErrors() { return kLiteDBErrors; }
std::span<const Cy_AsyncErrorRow> CyAsyncVFileErrors() { return kVFileErrors; }

Cy_AsyncError CyAsyncLookupError(std::span<const Cy_AsyncErrorRow> rows, int32_t code)
{
    // Read the thread's system error before anything here can change it.
    const int systemError = errno;
    Cy_AsyncError error;
    for (const Cy_AsyncErrorRow& row : rows) {
        if (row.code == code) {
            if (row.text && *row.text) {
                error.code = code;
                error.text = Cy_XString(row.text);
                return error;
            }
            break;
        }
    }
    if (systemError != 0) {
        error.code = systemError;
        error.text = CySysErrorStr(systemError);
    }
    return error;
}
