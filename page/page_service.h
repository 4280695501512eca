// The page's server as the program runs it: started, moved or stopped as the pilot's choices
// say, told of a new key, and handed the latest snapshot, which a server started later gets too.
#pragma once

#include "page/page_server.h"

#include <memory>
#include <optional>
#include <string>

namespace tarnwick::page {

class PageService {
public:
    // Serves as planned, or stops with nothing planned. A plan that cannot be served changes
    // nothing: what was served before still is, and the words say why.
    std::wstring Serve(const std::optional<ServerPlan>& plan);
    bool Serving() const { return server_ != nullptr; }
    std::uint16_t Port() const { return server_ ? server_->Port() : 0; }
    void Publish(std::shared_ptr<const Snapshot> snapshot);

private:
    std::unique_ptr<PageServer> server_;
    ServerPlan served_;
    std::shared_ptr<const Snapshot> latest_;
};

} // namespace tarnwick::page
