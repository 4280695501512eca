// What the picture's tests share: a fixed-width font, the check plan and ways to find a piece.
#pragma once

#include "app/picture/profile_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace tarnwick::testing {

// Every character the same width: 7 px and a 15 px line at 96 dpi, 10 px and 22 px at 144.
inline SceneFont FixedFont(unsigned dpi) {
    const int perCharacter = dpi >= 144 ? 10 : 7;
    return {dpi >= 144 ? 22 : 15, [perCharacter](std::wstring_view text) {
                return static_cast<int>(text.size()) * perCharacter;
            }};
}

// 120 NM out at 450 kt, 35000 ft now, 3000 ft at the fix, 3.0°: path corners (0, 3000),
// (37.684, 15000) and (60, 15000), the top of descent at 60 + 20000 / 318.436 = 122.807 NM, the
// aircraft 35000 - (15000 + 60 x 318.436) = 893.84 ft above the path; ROBIN binds, LIZZI met.
inline Plan CheckPlan(wchar_t separator = L'.') {
    return WorkOutPlan({35000.0, 3000.0, 450.0, 120.0, 3.0}, L"ROBIN 60 15000B\nLIZZI 30 8000A",
                       false, separator);
}

inline ProfileScene SceneOf(const Plan& plan, PixelSize size, unsigned dpi, bool offPath = false,
                            SceneUnits units = {}, wchar_t separator = L'.') {
    return WorkOutProfileScene({plan, separator, offPath, units}, size, dpi, FixedFont(dpi));
}

inline const SceneLabel* LabelOf(const ProfileScene& scene, const std::wstring& text) {
    for (const SceneLabel& label : scene.labels)
        if (label.text == text)
            return &label;
    return nullptr;
}

inline const SceneSymbol* SymbolOf(const ProfileScene& scene, SceneSymbol::Shape shape) {
    for (const SceneSymbol& symbol : scene.symbols)
        if (symbol.shape == shape)
            return &symbol;
    return nullptr;
}

// The lines of one ink that start at a point, to a hundredth of a pixel.
inline std::vector<SceneLine> LinesFrom(const ProfileScene& scene, ScenePoint from, SceneInk ink) {
    std::vector<SceneLine> found;
    for (const SceneLine& line : scene.lines)
        if (line.ink == ink && std::abs(line.from.x - from.x) < 0.01 &&
            std::abs(line.from.y - from.y) < 0.01)
            found.push_back(line);
    return found;
}

// Whether a line of the ink runs between the points, to a hundredth of a pixel.
inline bool HasLine(const ProfileScene& scene, ScenePoint from, ScenePoint to, SceneInk ink) {
    for (const SceneLine& line : LinesFrom(scene, from, ink))
        if (std::abs(line.to.x - to.x) < 0.01 && std::abs(line.to.y - to.y) < 0.01)
            return true;
    return false;
}

inline void ExpectAt(ScenePoint point, double x, double y) {
    EXPECT_NEAR(point.x, x, 0.01);
    EXPECT_NEAR(point.y, y, 0.01);
}

inline std::string Narrow(const std::wstring& text) {
    return std::string(text.begin(), text.end());
}

} // namespace tarnwick::testing
