// The stand-in module started beside a running Tarnwick.exe, as a person trying the read buttons
// does: its window opens clear of Tarnwick's windows, on the work area.
#include "app/win32/plan_window.h"
#include "app/win32/tests/program_process.h"
#include "testing/win32/standin_process.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tarnwick::test {
namespace {

RECT FrameOf(HWND window) {
    RECT frame{};
    GetWindowRect(window, &frame);
    return frame;
}

std::string Text(const RECT& r) {
    return "{" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
           std::to_string(r.right) + ", " + std::to_string(r.bottom) + "}";
}

long long Area(const RECT& r) {
    return static_cast<long long>(r.right - r.left) * (r.bottom - r.top);
}

bool Overlap(const RECT& a, const RECT& b) {
    RECT both{};
    return IntersectRect(&both, &a, &b) != 0;
}

struct BesideCase {
    const char* name;
    bool planShown;
};

void PrintTo(const BesideCase& c, std::ostream* out) {
    *out << c.name;
}

class StandinBesideTarnwick : public ProgramTest, public testing::WithParamInterface<BesideCase> {};

TEST_P(StandinBesideTarnwick, OpensClearOfItsWindows) {
    if (GetParam().planShown) {
        ASSERT_TRUE(registry.Save(L"Tarnwick", L"plan", L"shown", L"1"));
    }
    Program program;
    ASSERT_TRUE(program.Started());
    HWND main = program.Window();
    ASSERT_NE(main, nullptr);
    HWND plan = FindWindowW(PlanWindow::kClassName, nullptr);
    ASSERT_EQ(plan != nullptr && IsWindowVisible(plan), GetParam().planShown);

    StandinProcess standin;
    std::string ready;
    ASSERT_TRUE(standin.Start("", ready)) << ready;
    HWND module = FindWindowW(L"UIPCMAIN", nullptr);
    ASSERT_NE(module, nullptr);
    ASSERT_TRUE(IsWindowVisible(module));
    const RECT place = FrameOf(module);
    EXPECT_FALSE(Overlap(place, FrameOf(main)))
        << Text(place) << " over the main window at " << Text(FrameOf(main));
    // On this 1024 x 768 screen no place clear of both windows is left: below the main window
    // it covers only a strip of the plan window, less than one pixel in three of its own.
    if (plan != nullptr) {
        const RECT planFrame = FrameOf(plan);
        RECT shared{};
        IntersectRect(&shared, &place, &planFrame);
        EXPECT_LT(Area(shared) * 3, Area(place))
            << Text(place) << " over the plan window at " << Text(planFrame);
    }
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(main, MONITOR_DEFAULTTONEAREST), &monitor));
    RECT within{};
    UnionRect(&within, &place, &monitor.rcWork);
    EXPECT_TRUE(EqualRect(&within, &monitor.rcWork))
        << Text(place) << " past the work area " << Text(monitor.rcWork);
    standin.Stop();
    program.Kill();
}

INSTANTIATE_TEST_SUITE_P(Tarnwick, StandinBesideTarnwick,
                         testing::Values(BesideCase{"MainWindowAlone", false},
                                         BesideCase{"WithThePlanShown", true}),
                         [](const testing::TestParamInfo<BesideCase>& info) {
                             return info.param.name;
                         });

} // namespace
} // namespace tarnwick::test
