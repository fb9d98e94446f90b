// The message table a control's window class dispatches through: one row a
// message, naming the member of the control's state that answers it.
//
// Each class holds one table, made at its first message and kept for the
// life of the process; a message is found by a binary search over it, and
// one that no row names goes to the class's default (DefWindowProcW for
// most). A member that answers several messages gets the message itself,
// as every member does, and tells them apart. Two rows of one message are
// a fault of the table and stop the process at its first use, in every
// build.
#pragma once

#include "platform/window/WinUser.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <vector>

namespace lummfc::controls {

template <class Control>
class MessageTable {
public:
    using Handler = LRESULT (Control::*)(UINT message, WPARAM wParam, LPARAM lParam);
    struct Row {
        UINT message;
        Handler handler;
    };

    MessageTable(std::initializer_list<Row> rows) : m_rows(rows)
    {
        std::sort(m_rows.begin(), m_rows.end(), [](const Row& a, const Row& b) { return a.message < b.message; });
        for (size_t i = 1; i < m_rows.size(); ++i) {
            if (m_rows[i].message == m_rows[i - 1].message) {
                std::fprintf(stderr, "lummfc: message 0x%04x has two rows in a control's table\n", m_rows[i].message);
                std::abort();
            }
        }
    }

    // The member that answers message, null when no row names it.
    Handler Find(UINT message) const
    {
        auto row = std::lower_bound(m_rows.begin(), m_rows.end(), message,
                                    [](const Row& r, UINT m) { return r.message < m; });
        return row != m_rows.end() && row->message == message ? row->handler : nullptr;
    }

    // Answers message through its row's member, or through fallback when
    // no row names it.
    template <class Fallback>
    LRESULT Dispatch(Control& control, UINT message, WPARAM wParam, LPARAM lParam, Fallback fallback) const
    {
        if (Handler handler = Find(message))
            return (control.*handler)(message, wParam, lParam);
        return fallback();
    }

private:
    std::vector<Row> m_rows;
};

}  // namespace lummfc::controls
