// The main window and its page for a second screen: served from the start as the pilot left it,
// each change handed to the page, the status line's "Page served", a port taken said there, and
// a start with the page off serving nothing. Every socket is on the loopback.
#include "app/form/page_form.h"
#include "app/form/plan_form.h"
#include "app/form/profile_form.h"
#include "app/win32/tests/window_fixture.h"
#include "page/page_server.h"
#include "page/tests/page_client.h"
#include "settings/last_settings.h"

namespace tarnwick::test {
namespace {

// A port nobody serves on now.
std::uint16_t FreePort() {
    page::ServerPlan plan;
    plan.addresses = {"127.0.0.1"};
    plan.port = 0;
    page::StartFailure failure;
    return page::PageServer::Start(plan, failure)->Port();
}

std::string EventsOn(std::uint16_t port) {
    return "GET /events HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n\r\n";
}

class PageWindowTest : public WindowTest {
protected:
    // The README's descent: 35000 ft to 3000 at 450 kt, 120 NM out, ROBIN and LIZZI planned.
    void SetUp() override {
        for (const auto& [key, value] : {std::pair{L"altitudenow", L"35000"},
                                         {L"altitudetarget", L"3000"},
                                         {L"speed", L"450"},
                                         {L"milesremaining", L"120"}})
            memory.Save(kSettingsApplication, kSettingsSection, key, value);
        memory.Save(kSettingsApplication, kPlanSection, kPlanConstraintsKey,
                    L"ROBIN 60 15000B\r\nLIZZI 30 8000A");
        SaveProfileShown(memory, true);
    }
    void Serve(bool serve, std::uint16_t port) {
        PageSettings settings;
        settings.serve = serve;
        settings.port = port;
        SavePageSettings(memory, settings);
    }
    std::wstring StatusLine() { return WindowText(Box(ControlId::lblStatus)); }
};

TEST_F(PageWindowTest, ServesTheFiguresOfEachChangeFromTheStart) {
    const std::uint16_t port = FreePort();
    Serve(true, port);
    Open();
    page::PageClient page(port);
    page.Send(EventsOn(port));
    EXPECT_TRUE(page.Saw("{\"status\":\"Plan met\","));
    EXPECT_TRUE(page.Saw("{\"label\":\"Start down in (NM)\",\"value\":\"late by 2.8 NM\"}"));
    EXPECT_TRUE(page.Saw("\"link\":\"Not following\""));
    EXPECT_EQ(StatusLine(), L"Page served");

    // 100 NM out, 122.8 - 100 = 22.8 NM behind the top of descent.
    window->SetInputText(Field::txtMilesRemaining, L"100");
    EXPECT_TRUE(page.Saw("{\"label\":\"Start down in (NM)\",\"value\":\"late by 22.8 NM\"}"));
}

TEST_F(PageWindowTest, AStartWithThePageOffServesNothing) {
    const std::uint16_t port = FreePort();
    Serve(false, port);
    Open();
    EXPECT_FALSE(page::PageClient(port).Connected());
    EXPECT_EQ(StatusLine(), L"");
}

TEST_F(PageWindowTest, APortTakenAtTheStartIsSaidOnTheStatusLine) {
    page::ServerPlan other;
    other.addresses = {"127.0.0.1"};
    other.port = 0;
    page::StartFailure failure;
    const auto taken = page::PageServer::Start(other, failure);
    Serve(true, taken->Port());
    Open();
    EXPECT_EQ(StatusLine(), L"Port " + std::to_wstring(taken->Port()) +
                                L" is in use by another program: choose another");
}

} // namespace
} // namespace tarnwick::test
