// What the serialiser tests share: the generator's log caught in a file
// for one test, and text conversions.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumemit/log/EmitLog.h"
#include "lumemit/tests/support/EmitTestSupport.h"

#include <string>

namespace SerializeTestSupport {

inline std::string S(const Cy_XString& text) { return std::string(text.GetString(), size_t(text.GetLength())); }
inline Cy_XString X(const std::string& text) { return Cy_XString(text.data(), int(text.size())); }

// The log lines written while it lives, read back whole by Lines.
class LogCapture {
public:
    LogCapture()
    {
        EmitTestSupport::ResetGenerator();
        lumemit::SetLogTarget(0, Cy_XString(m_path.c_str()));
    }
    ~LogCapture() { EmitTestSupport::ResetGenerator(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string Lines() const
    {
        std::error_code error;
        return std::filesystem::exists(m_path, error) ? EmitTestSupport::ReadWholeFile(m_path) : std::string();
    }

private:
    EmitTestSupport::TempFolder m_folder;
    std::string m_path = m_folder / "serialize.log";
};

}  // namespace SerializeTestSupport
