// The message table a control's window class dispatches through: one row a
// message, naming the member of the control's state that answers it.
//
// Each class holds one table, made at its first message from a constant
// array of rows; a message is found by a binary search over it, and
// one that no row names goes to the class's default (DefWindowProcW for
// most). A member that answers several messages gets the message itself,
// as every member does, and tells them apart. Two rows of one message are
// a fault of the table and stop the process at its first use, in every
// build.
#pragma once

#include "platform/window/WinUser.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace lummfc::controls {

// One row: the message and the member of Control that answers it.
template <class Control>
struct MessageRow {
    UINT message;
    LRESULT (Control::*handler)(UINT message, WPARAM wParam, LPARAM lParam);
};

// The rows of a class, sorted by message. It holds a copy of the rows and
// nothing on the heap, so a table that is a function's static stays
// usable while the process ends and its last windows are destroyed.
template <class Control, size_t N>
class MessageTable {
public:
    using Row = MessageRow<Control>;
    using Handler = decltype(Row::handler);

    explicit MessageTable(const Row (&rows)[N])
    {
        std::copy(std::begin(rows), std::end(rows), m_rows.begin());
        std::sort(m_rows.begin(), m_rows.end(), [](const Row& a, const Row& b) { return a.message < b.message; });
        for (size_t i = 1; i < N; ++i) {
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
    std::array<Row, N> m_rows{};
};

template <class Control, size_t N>
MessageTable(const MessageRow<Control> (&)[N]) -> MessageTable<Control, N>;

}  // namespace lummfc::controls
