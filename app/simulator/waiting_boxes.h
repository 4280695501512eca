// The read buttons' message boxes: shown one at a time in their order, and only while Tarnwick
// is active, so that none comes up over the window the pilot is working in.
#pragma once

#include "base/message_box.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace tarnwick {

class WaitingBoxes {
public:
    void Add(std::span<const std::wstring> texts) {
        waiting_.insert(waiting_.end(), texts.begin(), texts.end());
    }
    std::size_t Count() const { return waiting_.size(); }

    // Shows what waits while `active()` holds. A box runs a loop of its own, in which more boxes
    // may be added (they follow in their turn) and a call made there returns at once. True when
    // boxes are left waiting for Tarnwick to be active again.
    bool ShowWhileActive(const std::function<bool()>& active, MessageBoxPort& boxes);

private:
    std::vector<std::wstring> waiting_; // a few at a time: the front goes by erase
    bool showing_ = false;
};

} // namespace tarnwick
