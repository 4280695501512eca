// Starting and stopping the page's server without losing what it served when a new plan fails.
#include "page/page_service.h"

namespace tarnwick::page {
namespace {

bool SameSockets(const ServerPlan& a, const ServerPlan& b) {
    return a.addresses == b.addresses && a.port == b.port;
}

} // namespace

std::wstring PageService::Serve(const std::optional<ServerPlan>& plan) {
    if (!plan) {
        server_.reset();
        return {};
    }
    if (server_ && SameSockets(*plan, served_)) {
        if (plan->key != served_.key)
            server_->ChangeKey(plan->key);
        served_.key = plan->key;
        return {};
    }
    // The old server lets go of its port first: the new one may want the same.
    const bool wasServing = server_ != nullptr;
    server_.reset();
    StartFailure failure = StartFailure::none;
    server_ = PageServer::Start(*plan, failure);
    if (!server_) {
        if (wasServing) {
            StartFailure again = StartFailure::none;
            server_ = PageServer::Start(served_, again);
        }
        if (server_ && latest_)
            server_->Publish(latest_);
        return StartFailureText(failure, plan->port);
    }
    served_ = *plan;
    served_.port = server_->Port(); // the system's choice, when it had the choice
    if (latest_)
        server_->Publish(latest_);
    return {};
}

void PageService::Publish(std::shared_ptr<const Snapshot> snapshot) {
    latest_ = std::move(snapshot);
    if (server_)
        server_->Publish(latest_);
}

} // namespace tarnwick::page
