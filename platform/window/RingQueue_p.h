// A first-in first-out queue kept in one ring of slots, for the per-thread
// input and posted-message queues: every pointer move, key and posted
// notice passes through one, so a queue that allocated a node per event
// (or a block every few events) would allocate on every move. The ring grows
// (doubling) only when it is full and keeps its storage when emptied, so a
// thread that has once held its usual burst of input allocates no more.
// The ring itself has no bound: its users refuse a post past their limit.
//
// Order is kept through every operation: a retrieval filtered by window or
// message range takes an event from the middle, and the events behind it
// close up in their order.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace plat::win {

template <class T>
class RingQueue {
public:
    bool empty() const { return count_ == 0; }
    size_t size() const { return count_; }
    size_t capacity() const { return slots_.size(); }

    // The i-th event from the front (i < size()).
    T& operator[](size_t i) { return slots_[Slot(i)]; }
    const T& operator[](size_t i) const { return slots_[Slot(i)]; }
    T& back() { return (*this)[count_ - 1]; }

    void push_back(const T& value)
    {
        if (count_ == slots_.size()) {
            Grow();
        }
        slots_[Slot(count_)] = value;
        ++count_;
    }

    // Puts the value before the front: it is the next one taken.
    void push_front(const T& value)
    {
        if (count_ == slots_.size()) {
            Grow();
        }
        head_ = head_ == 0 ? slots_.size() - 1 : head_ - 1;
        slots_[head_] = value;
        ++count_;
    }

    // Removes the i-th event; those behind it move up one place.
    void erase_at(size_t i)
    {
        if (i == 0) {
            head_ = Slot(1);
        } else {
            for (size_t k = i; k + 1 < count_; ++k) {
                (*this)[k] = std::move((*this)[k + 1]);
            }
        }
        --count_;
        if (count_ == 0) {
            head_ = 0;
        }
    }

    // Removes every event the predicate accepts, keeping the others' order.
    template <class Pred>
    void erase_if(Pred pred)
    {
        size_t kept = 0;
        for (size_t i = 0; i < count_; ++i) {
            if (!pred(std::as_const((*this)[i]))) {
                if (kept != i) {
                    (*this)[kept] = std::move((*this)[i]);
                }
                ++kept;
            }
        }
        count_ = kept;
        if (count_ == 0) {
            head_ = 0;
        }
    }

    // Empties the queue; the storage stays for the next burst.
    void clear()
    {
        head_ = 0;
        count_ = 0;
    }

private:
    size_t Slot(size_t i) const
    {
        const size_t at = head_ + i;
        return at < slots_.size() ? at : at - slots_.size();
    }

    // Lays the events out from slot 0 in a ring twice the size.
    void Grow()
    {
        std::vector<T> bigger(slots_.empty() ? kFirstCapacity : slots_.size() * 2);
        for (size_t i = 0; i < count_; ++i) {
            bigger[i] = std::move((*this)[i]);
        }
        slots_ = std::move(bigger);
        head_ = 0;
    }

    static constexpr size_t kFirstCapacity = 16;
    std::vector<T> slots_;
    size_t head_ = 0;
    size_t count_ = 0;
};

}  // namespace plat::win
