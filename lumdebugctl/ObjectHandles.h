// The remote objects of one pause. The IDE sees an object only by its
// index here ("o<count>#<h>"), never by the debugger protocol's object id, so a
// text it passes back can name nothing but what this pause listed. The
// table is emptied when the runtime resumes; a stale index finds nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace lumdebugctl {

class ObjectHandles {
public:
    size_t Add(const std::string& objectId)
    {
        m_ids.push_back(objectId);
        return m_ids.size() - 1;
    }
    // The debugger protocol's id of handle h, or "" when the table has none.
    std::string Find(uint32_t h) const { return h < m_ids.size() ? m_ids[h] : std::string(); }
    void Clear() { m_ids.clear(); }
    size_t Size() const { return m_ids.size(); }

private:
    std::vector<std::string> m_ids;
};

} // namespace lumdebugctl
