// Tarnwick's portable work beside its floor, natively, with Google Benchmark: each figure against
// the same job done the plain way with the C library or a hand loop, both run in the same
// process, their repetitions interleaved at random.
//
// Prints one line a figure, as the Windows bench does: name, Tarnwick's median, the floor's
// median, the unit and the target, tab separated.
//
//   tarnwick_native_bench [--quick] [Google Benchmark's own flags]
#include "app/picture/profile_scene.h"
#include "calc/descent_calculator.h"
#include "calc/descent_plan.h"
#include "calc/number_text.h"
#include "simlink/request_block.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <map>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

// The seven boxes as plain strings, the least a FieldTexts can be.
class ArrayFieldTexts : public FieldTexts {
public:
    ArrayFieldTexts() {
        texts_ = {L"120", L"450", L"35000", L"3000", L"32000", L"16.0", L"2000.0"};
    }
    std::wstring Text(Field field) const override { return texts_[Index(field)]; }
    void SetText(Field field, const std::wstring& text) override { texts_[Index(field)] = text; }

private:
    static std::size_t Index(Field field) { return static_cast<std::size_t>(field); }
    std::array<std::wstring, 7> texts_;
};

constexpr Field kInputs[] = {Field::txtMilesRemaining, Field::txtSpeed, Field::txtAltitudeNow,
                             Field::txtAltitudeTarget};

// One keystroke's recalculation, over the texts as the window holds them.
void RecalcTarnwick(benchmark::State& state) {
    ArrayFieldTexts texts;
    DescentCalculator calculator(texts, L'.');
    const Field input = kInputs[state.range(0)];
    for (auto _ : state) {
        calculator.InputChanged(input);
        benchmark::ClobberMemory();
    }
}

// The same with the C library: every input parsed afresh, the outputs printed.
void RecalcFloor(benchmark::State& state) {
    ArrayFieldTexts texts;
    const Field input = kInputs[state.range(0)];
    const auto whole = [&texts](Field field) {
        return std::wcstol(texts.Text(field).c_str(), nullptr, 10);
    };
    const auto fixed = [](double value) {
        wchar_t text[32];
        std::swprintf(text, std::size(text), L"%.1f", value);
        return std::wstring(text);
    };
    for (auto _ : state) {
        if (input == Field::txtAltitudeNow || input == Field::txtAltitudeTarget) {
            texts.SetText(
                Field::txtAltitudeRemaining,
                std::to_wstring(whole(Field::txtAltitudeNow) - whole(Field::txtAltitudeTarget)));
        } else {
            const double minutes =
                static_cast<double>(whole(Field::txtMilesRemaining)) / whole(Field::txtSpeed) * 60;
            texts.SetText(Field::txtMinutesRemaining, fixed(minutes));
        }
        const long minutes = whole(Field::txtMinutesRemaining);
        if (minutes > 0) {
            texts.SetText(Field::txtReqDescentRate,
                          fixed(static_cast<double>(whole(Field::txtAltitudeRemaining)) / minutes));
        }
        benchmark::ClobberMemory();
    }
}

// A typical box, and the longest kind of text the parse takes apart.
const wchar_t* const kWholeTexts[] = {L"35000", L"  -1234567890123456789.5678901234e-10  "};

void ParseWholeTarnwick(benchmark::State& state) {
    const std::wstring text = kWholeTexts[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseWhole(text, L'.'));
}

void ParseWholeFloor(benchmark::State& state) {
    const std::wstring text = kWholeTexts[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(std::wcstod(text.c_str(), nullptr));
}

// Minutes as the window shows them, and the largest value the mask prints in full.
constexpr double kFixedValues[] = {7.2, 1.7976931348623157e308};

void FormatFixedTarnwick(benchmark::State& state) {
    const double value = kFixedValues[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(FormatFixed(value, 1, L'.'));
}

void FormatFixedFloor(benchmark::State& state) {
    const double value = kFixedValues[state.range(0)];
    for (auto _ : state) {
        wchar_t text[400];
        std::swprintf(text, std::size(text), L"%.1f", value);
        benchmark::DoNotOptimize(std::wstring(text));
    }
}

// A block as full as it gets of four-byte reads, each delivered to its buffer.
struct FullBlock {
    std::vector<std::byte> block = std::vector<std::byte>(link::kBlockSize);
    std::vector<std::uint32_t> values;
    std::vector<QueuedRead> reads;

    FullBlock() {
        std::size_t at = 0;
        while (RecordFits(at, kReadHeaderSize, 4)) {
            at = PutReadRecord(Block(), at, 0x0574, 4, static_cast<std::uint32_t>(reads.size()));
            reads.push_back({static_cast<std::uint32_t>(reads.size()), 4, {}});
        }
        PutTerminator(Block(), at);
        values.resize(reads.size());
        for (std::size_t i = 0; i < reads.size(); ++i)
            reads[i].destination = std::as_writable_bytes(std::span(&values[i], 1));
    }
    BlockSpan Block() { return BlockSpan(block.data(), link::kBlockSize); }
};

void BlockWalkTarnwick(benchmark::State& state) {
    FullBlock full;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DeliverReads(full.Block(), full.reads));
        benchmark::ClobberMemory();
    }
}

// The same walk by hand: header, size check, copy, with nothing kept on the way.
void BlockWalkFloor(benchmark::State& state) {
    FullBlock full;
    for (auto _ : state) {
        std::size_t at = 0;
        for (std::size_t i = 0; i < full.reads.size(); ++i) {
            std::uint32_t header[4];
            std::memcpy(header, full.block.data() + at, sizeof header);
            if (header[0] != kReadRecordId || header[2] != 4)
                break;
            std::memcpy(&full.values[i], full.block.data() + at + sizeof header, 4);
            at += sizeof header + 4;
        }
        benchmark::ClobberMemory();
    }
}

// A chain of ten crossing constraints, as a long arrival has them, with the slow-down.
const wchar_t kTenConstraints[] = L"ALPHA 110 FL250B\nBRAVO 95 FL210A\nCHARLIE 80 17000B\n"
                                  L"DELTA 70 15000A\nECHO 60 13000B\nFOXTROT 50 11000A13000B\n"
                                  L"GOLF 40 9000B\nHOTEL 30 7000A\nINDIA 20 6000B\nJULIET 10 4000";

// As many as a plan takes: a window every 1.2 NM about the planned path, alternately a floor
// 1000 ft below it and a ceiling 1000 ft above, so that the path bends and holds.
std::wstring HundredConstraints() {
    std::wstring lines;
    for (int i = 100; i >= 1; --i) {
        const double miles = i * 1.2;
        const int feet = static_cast<int>(3000 + miles * 318) / 100 * 100;
        lines += L"WP" + std::to_wstring(i) + L" " + std::to_wstring(i * 12 / 10) + L"." +
                 std::to_wstring(i * 12 % 10) + L" " +
                 (i % 2 == 0 ? std::to_wstring(feet - 1000) + L"A"
                             : std::to_wstring(feet + 1000) + L"B") +
                 L"\n";
    }
    return lines;
}

const wchar_t* Constraints(std::int64_t count) {
    static const std::wstring hundred = HundredConstraints();
    return count == 10 ? kTenConstraints : hundred.c_str();
}

void PlanTarnwick(benchmark::State& state) {
    const ProfileInputs inputs{35000.0, 3000.0, 450.0, 120.0, 3.0};
    const wchar_t* constraints = Constraints(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(WorkOutPlan(inputs, constraints, true, L'.'));
}

// The plain way to the same texts: each line's numbers scanned with the C library, and as many
// figures printed as the plan shows, with no path between them.
void PlanFloor(benchmark::State& state) {
    const wchar_t* constraints = Constraints(state.range(0));
    const auto figures = static_cast<int>(state.range(0)) + 8;
    for (auto _ : state) {
        double total = 0;
        for (const wchar_t* line = constraints; line != nullptr && *line != L'\0';) {
            wchar_t fix[16];
            double miles = 0;
            double feet = 0;
            if (std::swscanf(line, L"%15ls %lf %lf", fix, &miles, &feet) >= 2)
                total += miles + feet;
            line = std::wcschr(line, L'\n');
            line = line != nullptr ? line + 1 : nullptr;
        }
        for (int figure = 0; figure < figures; ++figure) {
            wchar_t text[32];
            std::swprintf(text, std::size(text), L"%.1f", total + figure);
            benchmark::DoNotOptimize(std::wstring(text));
        }
    }
}

// The picture of the plan with ten constraints and the slow-down, the plan worked out before; in
// a font of 7 px a character and a 15 px line, as a 96 dpi window's about.
void SceneTarnwick(benchmark::State& state) {
    const Plan plan =
        WorkOutPlan({35000.0, 3000.0, 450.0, 120.0, 3.0}, kTenConstraints, true, L'.');
    const SceneFont font{15,
                         [](std::wstring_view text) { return static_cast<int>(text.size()) * 7; }};
    for (auto _ : state)
        benchmark::DoNotOptimize(
            WorkOutProfileScene({plan, L'.', false, {}}, {800, 400}, 96, font));
}

// Its floor: the plan itself over the same ten constraints, which the picture draws.
void SceneFloor(benchmark::State& state) {
    const ProfileInputs inputs{35000.0, 3000.0, 450.0, 120.0, 3.0};
    for (auto _ : state)
        benchmark::DoNotOptimize(WorkOutPlan(inputs, kTenConstraints, true, L'.'));
}

BENCHMARK(RecalcTarnwick)->DenseRange(0, 3);
BENCHMARK(RecalcFloor)->DenseRange(0, 3);
BENCHMARK(ParseWholeTarnwick)->DenseRange(0, 1);
BENCHMARK(ParseWholeFloor)->DenseRange(0, 1);
BENCHMARK(FormatFixedTarnwick)->DenseRange(0, 1);
BENCHMARK(FormatFixedFloor)->DenseRange(0, 1);
BENCHMARK(BlockWalkTarnwick);
BENCHMARK(BlockWalkFloor);
BENCHMARK(PlanTarnwick)->Arg(10)->Arg(100);
BENCHMARK(PlanFloor)->Arg(10)->Arg(100);
BENCHMARK(SceneTarnwick);
BENCHMARK(SceneFloor);

// Keeps each benchmark's median and prints the pairs as rows.
class RowReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[run.run_name.str()] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        static const char* const inputs[] = {"miles", "speed", "altitude now", "target altitude"};
        for (int i = 0; i < 4; ++i) {
            char figure[64];
            std::snprintf(figure, sizeof figure, "recalculation, a keystroke in %s", inputs[i]);
            Print(figure, "Recalc", i, "value:1000");
        }
        Print("ParseWhole, a typical box", "ParseWhole", 0, "-");
        Print("ParseWhole, a long number", "ParseWhole", 1, "-");
        Print("FormatFixed, minutes", "FormatFixed", 0, "-");
        Print("FormatFixed, the largest value", "FormatFixed", 1, "-");
        Print("walk of a full block", "BlockWalk", -1, "-");
        Print("descent plan, ten constraints", "Plan", 10, "ratio:1.3");
        Print("descent plan, a hundred constraints", "Plan", 100, "ratio:1.3");
        // n log n from 10 to 100 is 20 times as much.
        std::printf("descent plan, growth from 10 to 100 constraints\t%.4g\t%.4g\tns\tratio:20\n",
                    medians_["PlanTarnwick/100"], medians_["PlanTarnwick/10"]);
        Print("working the scene out for ten constraints in an 800 x 400 view", "Scene", -1,
              "value:20000");
    }

private:
    void Print(const char* figure, const char* name, int argument, const char* target) {
        const auto median = [&](const char* side) {
            char run[64];
            if (argument < 0)
                std::snprintf(run, sizeof run, "%s%s", name, side);
            else
                std::snprintf(run, sizeof run, "%s%s/%d", name, side, argument);
            return medians_[run];
        };
        std::printf("%s\t%.4g\t%.4g\tns\t%s\n", figure, median("Tarnwick"), median("Floor"),
                    target);
    }
    std::map<std::string, double> medians_;
};

} // namespace
} // namespace tarnwick

int main(int argc, char** argv) {
    bool quick = false;
    std::vector<char*> arguments{argv[0]};
    std::string repetitions = "--benchmark_repetitions=15";
    std::string minTime = "--benchmark_min_time=0.05";
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0)
            quick = true;
    }
    if (quick) {
        repetitions = "--benchmark_repetitions=3";
        minTime = "--benchmark_min_time=0.005";
    }
    for (std::string* flag : {&repetitions, &minTime, &interleaving, &aggregates})
        arguments.push_back(flag->data());
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") != 0)
            arguments.push_back(argv[i]);
    }
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    tarnwick::RowReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
