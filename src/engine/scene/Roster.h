#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

// The components of one kind that are running, in the order they joined; each adds itself when it is enabled and
// removes itself when it is disabled. The list may change while it is walked.
template <class T>
class Roster {
public:
    void Add(T* member) {
        // Gaps are closed only between walks, and here too so that a list that nobody walks stays short.
        if (_members.size() == _members.capacity()) CloseGaps();
        _members.push_back(member);
    }

    void Remove(T* member) {
        const auto found = std::find(_members.rbegin(), _members.rend(), member);
        if (found == _members.rend()) return;
        *found = nullptr;
        _hasGaps = true;
    }

    // Skips those that leave meanwhile, and leaves those that join for the next walk. Each visit is guarded.
    template <class F>
    void ForEach(F visit) {
        CloseGaps();
        ++_walks;
        for (std::size_t i = 0, count = _members.size(); i < count; ++i) {
            if (T* member = _members[i]) RunGuarded([&] { visit(*member); });
        }
        --_walks;
    }

private:
    void CloseGaps() {
        if (!_hasGaps || _walks > 0) return;
        std::erase(_members, nullptr);
        _hasGaps = false;
    }

    std::vector<T*> _members;
    int _walks = 0;
    bool _hasGaps = false;
};
