#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

/// The things that a system visits every frame, in joining order. Joining and leaving take constant time and
/// are safe during a visit; what joins during one waits for the next.
template <class T>
class ActiveList {
public:
    /// A member's place in a list. It leaves when it is destroyed.
    class Seat {
    public:
        Seat() = default;
        Seat(const Seat&) = delete;
        Seat& operator=(const Seat&) = delete;
        ~Seat() { Leave(); }

        void Join(ActiveList& newList, T& member) {
            if (list) return;
            newList.CloseGaps();
            list = &newList;
            index = list->entries.size();
            list->entries.push_back({&member, this});
        }

        void Leave() {
            if (!list) return;
            list->entries[index] = {};
            ++list->gaps;
            list = nullptr;
        }

    private:
        friend class ActiveList;

        ActiveList* list = nullptr;
        std::size_t index = 0;
    };

    ActiveList() = default;
    ActiveList(const ActiveList&) = delete;
    ~ActiveList() {
        for (const Entry& entry : entries) {
            if (entry.seat) entry.seat->list = nullptr;
        }
    }

    std::size_t Size() const { return entries.size() - gaps; }

    template <class Visitor>
    void ForEach(const Visitor& visit) {
        CloseGaps();
        const Visit scope(visits);
        for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
            if (T* member = entries[i].member) visit(*member);
        }
    }

private:
    struct Entry {
        T* member = nullptr;
        Seat* seat = nullptr;
    };

    struct Visit {
        explicit Visit(int& count) : count(++count) {}
        ~Visit() { --count; }
        int& count;
    };

    void CloseGaps() {
        if (visits > 0 || gaps * 4 <= entries.size()) return;
        std::erase_if(entries, [](const Entry& entry) { return !entry.member; });
        for (std::size_t i = 0; i < entries.size(); ++i) entries[i].seat->index = i;
        gaps = 0;
    }

    std::vector<Entry> entries;
    std::size_t gaps = 0;
    int visits = 0;
};

}  // namespace Engine
