// Showing the waiting message boxes in order, one at a time.
#include "app/simulator/waiting_boxes.h"

#include <utility>

namespace tarnwick {

bool WaitingBoxes::ShowWhileActive(const std::function<bool()>& active, MessageBoxPort& boxes) {
    if (showing_)
        return false; // the call below shows the new ones too
    showing_ = true;
    while (!waiting_.empty() && active()) {
        const std::wstring text = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        boxes.Show(text);
    }
    showing_ = false;
    return !waiting_.empty();
}

} // namespace tarnwick
