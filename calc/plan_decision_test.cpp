// The plan's verdict, exactly: "Plan met" when a path exists from the aircraft and "Unable" when
// none does, on hand-worked descents and on a seeded table of random ones against a second
// opinion that shares no code with the plan. At 3° the path rises 318.436 ft per NM, at 6°
// 638.626.
#include "calc/descent_plan.h"
#include "testing/plan_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

struct Expected {
    const wchar_t* status;
    const wchar_t* topOfDescent;
    const wchar_t* startDownIn;
    const wchar_t* startDownTime; // nullptr where the case does not say
    const wchar_t* slowDownRow;   // its NM column, or its note; nullptr for no row
};

struct Row {
    const char* what;
    double miles, now, target, speed;
    bool slowDown;
    const wchar_t* lines;
    Expected expected;
    // A constraint's row: its NM, and its Path and Note, nullptr where the case does not say.
    const wchar_t* rowMiles = nullptr;
    const wchar_t* rowPath = nullptr;
    const wchar_t* rowNote = nullptr;
};

const PlanRow* RowOf(const Plan& plan, const std::wstring& miles) {
    for (const PlanRow& row : plan.texts.rows)
        if (row.miles == miles && row.fix != L"slow-down")
            return &row;
    return nullptr;
}

const PlanRow* SlowDownRow(const Plan& plan) {
    for (const PlanRow& row : plan.texts.rows)
        if (row.fix == L"slow-down")
            return &row;
    return nullptr;
}

TEST(PlanDecision, TheCheckValues) {
    const Row rows[] = {
        // 6° to 10,000 ft (10.96 NM), 5 NM level and 6° for 8000 ft more (12.53) need 28.49 NM.
        {"the slow-down from here",
         25,
         18000,
         3000,
         300,
         true,
         L"",
         {L"Unable: no room for the slow-down from here", nullptr, nullptr, nullptr,
          L"does not fit"}},
        // Q's 11000 holds for P too: level from 8000 / 318.436 = 25.12 NM to 60, then 24000 ft
        // more take 75.37 NM: 135.37, late by 15.37.
        {"a farther ceiling under a nearer one",
         120,
         35000,
         3000,
         450,
         false,
         L"P 40 14000B\nQ 60 11000B",
         {L"Plan met", L"135.4", L"late by 15.4 NM", L"", nullptr},
         L"60",
         L"11000",
         L"binds; down again at 25.1"},
        {"P flown at Q's level",
         120,
         35000,
         3000,
         450,
         false,
         L"P 40 14000B\nQ 60 11000B",
         {L"Plan met", nullptr, nullptr, nullptr, nullptr},
         L"40",
         L"11000",
         L""},
        // One 5.5° piece: 7000 ft over 12 NM, 583.33 ft per NM, R at 2000 + 8 x 583.33 = 6667;
        // 21000 ft more take 65.95 NM: 77.95; 22.05 NM at 280 kt is 283.6 s.
        {"one piece for two floors",
         100,
         30000,
         2000,
         280,
         false,
         L"R 8 5000A\nS 12 9000A",
         {L"Plan met", L"77.9", L"22.1", L"4:44", nullptr},
         L"8",
         L"6667",
         L""},
        {"the floor the piece ends at binds",
         100,
         30000,
         2000,
         280,
         false,
         L"R 8 5000A\nS 12 9000A",
         {L"Plan met", nullptr, nullptr, nullptr, nullptr},
         L"12",
         L"9000",
         L"binds"},
        // The level piece inside one angle from the fix to F (E lies under it): 16000 ft over
        // the 41 - 15 NM, 615.4 ft per NM (5.8°), 10,000 ft at 11.375 NM; 16000 ft more from
        // 41 NM take 50.25 NM: 91.25; 28.75 NM at 400 kt is 258.8 s.
        {"the level piece where it fits",
         120,
         35000,
         3000,
         400,
         true,
         L"E 12 9000A\nF 41 19000A",
         {L"Plan met", L"91.2", L"28.8", L"4:19", L"26.4 to 11.4"}},
        // 10.96 + 15 + 14.09 = 40.05 NM from the fix to F: no room; without it 9000 at 12 NM,
        // then 10000 ft over 28 NM to F, and 50.25 NM on: 90.25; 29.75 NM at 400 kt, 267.8 s.
        {"no room anywhere",
         120,
         35000,
         3000,
         400,
         true,
         L"E 12 9000A\nF 40 19000A",
         {L"Unable: F at or above 19000 no room for the slow-down", L"90.2", L"29.8", L"4:28",
          L"does not fit"}},
        // Below 10,000 ft the slow-down is behind: 5000 / 318.436 = 15.70 NM.
        {"below 10,000 ft",
         40,
         8000,
         3000,
         300,
         true,
         L"",
         {L"Plan met", L"15.7", L"24.3", nullptr, L"passed"}},
        // Held at 10000 from 21.98 NM to 30; the level piece starts at 30; 25000 ft more take
        // 78.51 NM: 108.51.
        {"the level piece in a hold",
         120,
         35000,
         3000,
         300,
         true,
         L"30 10000B",
         {L"Plan met", L"108.5", nullptr, nullptr, L"30.0 to 25.0"},
         L"30",
         L"10000",
         L"binds; down again at 22.0"},
        // 9000 ft in 10 NM is 900 ft per NM (8.4°); 6° reaches 9386 there, then 3° to 10,000 ft
        // at 10 + 614 / 318.436 = 11.93, level to 16.93 and 25000 ft more: 95.44; 24.56 NM at
        // 300 kt is 294.7 s.
        {"unable, the slow-down on the flyable path",
         120,
         35000,
         3000,
         300,
         true,
         L"10 12000A",
         {L"Unable: 10 NM at or above 12000 needs 8.4\u00B0", L"95.4", L"24.6", L"4:55",
          L"16.9 to 11.9"},
         L"10",
         L"9386",
         L"needs 8.4\u00B0; 2614 ft low"},
        // 10000 ft in 10 NM, 9.3°; 6° reaches 8386, then 3°: 21614 / 318.436 = 67.88 more.
        {"unable, the path at the limit",
         60,
         30000,
         2000,
         300,
         false,
         L"10 12000A",
         {L"Unable: 10 NM at or above 12000 needs 9.3\u00B0", L"77.9", L"late by 17.9 NM", L"",
          nullptr},
         L"10",
         L"8386",
         L"needs 9.3\u00B0; 3614 ft low"},
        // The path comes up to the aircraft's 12000 at 30 NM: 10000 ft over 30 NM; 20 NM at
        // 280 kt is 257 s.
        {"a floor above the aircraft",
         50,
         12000,
         2000,
         280,
         false,
         L"HIGH 30 15000A",
         {L"Unable: HIGH at or above 15000 is above the aircraft", L"30.0", L"20.0", L"4:17",
          nullptr},
         L"30",
         L"12000",
         L"is above the aircraft; 3000 ft low"},
        // 0.02 NM ahead is at the aircraft: judged by 12000; the path from the fix alone
        // reaches 12000 at 9000 / 318.436 = 28.26 NM.
        {"a constraint at the aircraft",
         29.97,
         12000,
         3000,
         300,
         false,
         L"K 29.95 11000B",
         {L"Unable: K at or below 11000 not met (12000)", L"28.3", L"1.7", nullptr, nullptr},
         L"29.95",
         nullptr,
         L"not met (12000)"},
    };
    for (const Row& r : rows) {
        const Plan plan =
            WorkOutPlan({r.now, r.target, r.speed, r.miles, 3.0}, r.lines, r.slowDown, L'.');
        const PlanTexts& t = plan.texts;
        const Expected& e = r.expected;
        EXPECT_EQ(t.status, e.status) << r.what;
        for (const auto& [shown, expected] : {std::pair{&t.topOfDescent, e.topOfDescent},
                                              {&t.startDownIn, e.startDownIn},
                                              {&t.startDownTime, e.startDownTime}})
            if (expected) {
                EXPECT_EQ(*shown, expected) << r.what;
            }
        const PlanRow* slow = SlowDownRow(plan);
        if (e.slowDownRow) {
            ASSERT_NE(slow, nullptr) << r.what;
            EXPECT_EQ(slow->note.empty() ? slow->miles : slow->note, e.slowDownRow) << r.what;
        }
        if (!r.rowMiles)
            continue;
        const PlanRow* row = RowOf(plan, r.rowMiles);
        ASSERT_NE(row, nullptr) << r.what;
        if (r.rowPath) {
            EXPECT_EQ(row->path, r.rowPath) << r.what;
        }
        if (r.rowNote) {
            EXPECT_EQ(row->note, r.rowNote) << r.what;
        }
    }
}

TEST(PlanDecision, TheRowsAndFiguresBesideTheVerdict) {
    // Below 10,000 ft: the slow-down's row passed with NM and Path blank, no level in the path.
    const Plan below = WorkOutPlan({8000.0, 3000.0, 300.0, 40.0, 3.0}, L"", true, L'.');
    EXPECT_EQ(*SlowDownRow(below), (PlanRow{L"slow-down", L"", L"level at 10000", L"", L"passed"}));
    EXPECT_EQ(below.path, (std::vector<PathPoint>{{0, 3000}}));
    EXPECT_FALSE(below.slowDown);
    // At the aircraft and outside it: rate and angle to next blank; K left out of the path.
    const Plan at =
        WorkOutPlan({12000.0, 3000.0, 300.0, 29.97, 3.0}, L"K 29.95 11000B", false, L'.');
    EXPECT_EQ(at.texts.rateToNext, L"");
    EXPECT_EQ(at.texts.angleToNext, L"");
    EXPECT_EQ(at.path, (std::vector<PathPoint>{{0, 3000}}));
    // At it and within it: level, 0 and 0.0.
    const Plan within =
        WorkOutPlan({10500.0, 3000.0, 300.0, 29.97, 3.0}, L"K 29.95 11000B", false, L'.');
    EXPECT_EQ(within.texts.rateToNext, L"0");
    EXPECT_EQ(within.texts.angleToNext, L"0.0");
    EXPECT_EQ(within.texts.status, L"Plan met");
    // Limits that cross: no rate or angle to them.
    const Plan crossing =
        WorkOutPlan({35000.0, 3000.0, 450.0, 120.0, 3.0}, L"30 9000A8000B", false, L'.');
    EXPECT_EQ(crossing.texts.status, L"Unable: conflicting limits at 30 NM");
    EXPECT_EQ(crossing.texts.rateToNext, L"");
    EXPECT_EQ(crossing.texts.angleToNext, L"");
    // The figures and the path of the flyable plan: 6° from the fix to 10 NM, then 3°.
    const Plan steep = WorkOutPlan({30000.0, 2000.0, 300.0, 60.0, 3.0}, L"10 12000A", false, L'.');
    ASSERT_EQ(steep.path.size(), 2u);
    EXPECT_EQ(steep.path[1].miles, 10);
    EXPECT_NEAR(steep.path[1].feet, 8386.26, 0.01);
    // The floor above the aircraft: level at 12000 out to 30 NM, 333.3 ft per NM below; at
    // 280 kt that is 1556 ft/min.
    const Plan high =
        WorkOutPlan({12000.0, 2000.0, 280.0, 50.0, 3.0}, L"HIGH 30 15000A", false, L'.');
    EXPECT_EQ(high.path, (std::vector<PathPoint>{{0, 2000}, {30, 12000}}));
    EXPECT_EQ(high.texts.rateOnPath, L"1556");
}

TEST(PlanDecision, NoDescentNoPath) {
    for (const double now : {9000.0, 5000.0}) {
        const Plan plan = WorkOutPlan({5000.0, now, 250.0, 20.0, 3.0}, L"", false, L'.');
        EXPECT_TRUE(plan.path.empty()) << now;
        EXPECT_EQ(plan.texts.rateOnPath, L"") << now;
        ASSERT_TRUE(plan.aircraft) << now;
        EXPECT_EQ(plan.aircraft->feet, 5000) << now;
    }
}

// A random descent, drawn from its own 32-bit generator so that the table is the same on every
// platform: 1 to 8 constraints of every kind, some behind the aircraft, some at it, altitudes in
// whole hundreds so that limits meet 10,000 ft and each other exactly.
class Draw {
public:
    explicit Draw(std::uint32_t seed) : state_(seed) {}
    std::uint32_t Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }
    int Between(int low, int high) { return low + static_cast<int>(Next() % (high - low + 1)); }
    bool OneIn(int n) { return Next() % n == 0; }

private:
    std::uint32_t state_;
};

struct RandomPlan {
    reference::Flight flight;
    std::wstring lines;
};

std::wstring Tenths(int tenths) {
    return std::to_wstring(tenths / 10) + L"." + std::to_wstring(tenths % 10);
}

// Round to whole hundreds of feet.
double Hundreds(double feet) {
    return 100.0 * std::round(feet / 100);
}

// Half the descents have their limits drawn around one path from the fix that bends at random,
// within a few hundred feet of it, so that many have a path and many others miss one by a
// little; some limits lie about 10,000 ft, where the slow-down is; the rest anywhere at all.
RandomPlan RandomDescent(Draw& draw) {
    RandomPlan p;
    reference::Flight& f = p.flight;
    const int milesTenths = draw.Between(20, 1500);
    f.miles = milesTenths / 10.0;
    f.target = 100.0 * draw.Between(0, 110);
    f.speed = draw.Between(150, 500);
    f.angle = draw.Between(20, 100) / 10.0;
    f.slowDown = !draw.OneIn(3);
    const bool around = draw.OneIn(2);
    // The path drawn around: a rise in feet per NM for each 10 NM outward.
    std::vector<double> rises;
    for (int i = 0; i < 17; ++i)
        rises.push_back(draw.Between(0, 750));
    const auto on = [&](double miles) {
        double feet = f.target;
        for (int i = 0; miles > 0; ++i, miles -= 10)
            feet += rises[i] * std::min(miles, 10.0);
        return Hundreds(feet);
    };
    const auto near = [&](double miles) { return on(miles) + 100.0 * draw.Between(-10, 30); };
    f.now = draw.OneIn(20)  ? f.target - 100.0 * draw.Between(0, 20)
            : draw.OneIn(8) ? 10000
            : around        ? std::max(f.target, near(f.miles))
                            : f.target + 100.0 * draw.Between(0, 350);
    const int count = draw.Between(1, 8);
    for (int i = 0; i < count; ++i) {
        const int tenths =
            draw.OneIn(12) ? milesTenths - draw.Between(0, 1) : draw.Between(1, milesTenths + 150);
        const double path =
            draw.OneIn(4) ? 10000.0 + 100.0 * draw.Between(-10, 10) : on(tenths / 10.0);
        const double low = around ? std::max(0.0, path - 100.0 * draw.Between(0, 10))
                                  : 100.0 * draw.Between(0, 350);
        const double high = around ? std::max(low, path + 100.0 * draw.Between(-2, 10))
                                   : low + 100.0 * draw.Between(0, 60);
        reference::Limit limit{tenths / 10.0};
        std::wstring words;
        switch (draw.Between(0, 3)) {
        case 0:
            limit.lower = limit.upper = around && draw.OneIn(2) ? high : low;
            words = std::to_wstring(int(limit.lower));
            break;
        case 1:
            limit.lower = low;
            words = std::to_wstring(int(low)) + L"A";
            break;
        case 2:
            limit.upper = high;
            words = std::to_wstring(int(high)) + L"B";
            break;
        default:
            limit.lower = low;
            limit.upper = high;
            words = std::to_wstring(int(low)) + L"A" + std::to_wstring(int(high)) + L"B";
        }
        f.limits.push_back(limit);
        p.lines += Tenths(tenths) + L" " + words + L"\n";
    }
    return p;
}

std::vector<reference::Corner> CornersOf(const Plan& plan) {
    std::vector<reference::Corner> corners;
    for (const PathPoint& p : plan.path)
        corners.push_back({p.miles, p.feet});
    return corners;
}

TEST(PlanDecision, MetExactlyWhenAPathExists) {
    int met = 0;
    int unable = 0;
    Draw draw(20270103);
    for (int i = 0; i < 12000; ++i) {
        const RandomPlan p = RandomDescent(draw);
        const reference::Flight& f = p.flight;
        const Plan plan =
            WorkOutPlan({f.now, f.target, f.speed, f.miles, f.angle}, p.lines, f.slowDown, L'.');
        const bool exists = reference::PathExists(f);
        const std::string what =
            "case " + std::to_string(i) + ": " + std::to_string(f.miles) + " NM, " +
            std::to_string(f.now) + " -> " + std::to_string(f.target) + ", " +
            std::to_string(f.speed) + " kt, " + std::to_string(f.angle) +
            (f.slowDown ? "°, slow-down\n" : "°\n") + std::string(p.lines.begin(), p.lines.end());
        ASSERT_EQ(plan.texts.status == L"Plan met", exists) << what;
        if (plan.path.empty())
            continue;
        const double rise = reference::RiseOf(f.angle);
        if (exists) {
            ++met;
            ASSERT_EQ(reference::Met(f, CornersOf(plan), rise, plan.slowDown), "") << what;
        } else {
            ++unable;
            ASSERT_EQ(reference::Flyable(f, CornersOf(plan)), "") << what;
        }
    }
    // The table is worth its name only if it holds both verdicts in number.
    EXPECT_GT(met, 2000);
    EXPECT_GT(unable, 2000);
}

} // namespace
} // namespace tarnwick
