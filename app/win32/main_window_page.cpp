// frmMain's part in the page for a second screen: View > Second screen, and serving as chosen.
#include "app/win32/main_window.h"

#include "app/win32/page_dialog.h"
#include "page/win32/page_key.h"

namespace tarnwick {
namespace {

std::optional<page::ServerPlan> ServerPlanFor(const PageSettings& settings,
                                              std::span<const PageInterface> interfaces,
                                              const std::string& key) {
    if (!settings.serve)
        return std::nullopt;
    page::ServerPlan plan;
    plan.addresses = ServedAddresses(settings, interfaces);
    plan.port = settings.port;
    plan.key = key;
    return plan;
}

} // namespace

void MainWindow::mnuSecondScreen_Click() {
    const PageSettings settings = LoadPageSettings(store_);
    const std::string key = PageKey();
    RunPageDialog(window_, settings, key, pageInterfaces_,
                  [this](const PageSettings& chosen, const std::string& chosenKey) {
                      return ApplyPage(chosen, chosenKey);
                  });
}

std::wstring MainWindow::ApplyPage(const PageSettings& settings, const std::string& key) {
    const std::wstring problem =
        pageService_.Serve(ServerPlanFor(settings, pageInterfaces_(), key));
    if (!problem.empty())
        return problem;
    SavePageSettings(store_, settings);
    page::SavePageKey(store_, key);
    if (pageTestKey_)
        pageTestKey_ = key; // a new key made in the dialog replaces the tests' own
    pageProblem_.clear();
    pageShown_.reset();
    // A server just started has nothing yet: it gets the figures of now.
    FiguresChanged();
    ShowFollowStatus();
    return L"";
}

void MainWindow::ServePageAtStart() {
    const PageSettings settings = LoadPageSettings(store_);
    if (!settings.serve)
        return; // a start with the page off starts no thread and reads no key
    pageProblem_ = pageService_.Serve(ServerPlanFor(settings, pageInterfaces_(), PageKey()));
}

std::string MainWindow::PageKey() {
    return pageTestKey_ ? *pageTestKey_ : page::LoadOrMakePageKey(store_);
}

void MainWindow::PublishPage(std::optional<page::Snapshot> figures) {
    if (!pageService_.Serving() || (!figures && !pageShown_))
        return;
    page::Snapshot snapshot = figures ? std::move(*figures) : *pageShown_;
    const FollowController::Shown shown = follow_.ShownElsewhere();
    if (!figures && shown.following == snapshot.following && shown.link == snapshot.link &&
        shown.detail == snapshot.linkDetail && shown.cue == snapshot.cue)
        return; // nothing the page shows has changed
    snapshot.following = shown.following;
    snapshot.link = shown.link;
    snapshot.linkDetail = shown.detail;
    snapshot.cue = shown.cue;
    pageShown_ = std::make_shared<const page::Snapshot>(std::move(snapshot));
    pageService_.Publish(pageShown_);
}

} // namespace tarnwick
