// The profile picture's figures in the display units, and its description in words.
#include "app/picture/scene_words.h"

namespace tarnwick::picture {
namespace {

// A null unit name becomes an empty string, because appending a null pointer to a std::wstring is
// undefined; the callers' space before the name stays.
const wchar_t* NameOf(const wchar_t* unit) {
    return unit ? unit : L"";
}

// "ROBIN, at or below 15000" reads "ROBIN at or below 15000" after "next constraint".
std::wstring NextConstraintWords(const Plan& plan) {
    std::wstring words = plan.texts.nextConstraint;
    // Searches from the back for the first mark not yet passed and tries only that one; if its
    // label doesn't open the text, the text is returned unchanged.
    for (auto mark = plan.marks.rbegin(); mark != plan.marks.rend(); ++mark) {
        if (mark->state == PlanMark::State::passed)
            continue;
        const std::wstring named = mark->label + L", ";
        // Erases just the comma: for "ROBIN, at" that is index 5, leaving "ROBIN at".
        if (words.starts_with(named))
            words.erase(mark->label.size(), 1);
        break;
    }
    return words;
}

} // namespace

std::wstring WithDistanceUnit(const SceneInputs& inputs, const std::wstring& planText) {
    return planText + L" " + NameOf(inputs.units.distance);
}

std::wstring SignedAltitudeText(const SceneInputs& inputs) {
    std::wstring figure = inputs.plan.texts.abovePath;
    // Only a minus is expected in the plan's text, so zero reads "+0".
    if (!figure.starts_with(L'-'))
        figure.insert(0, 1, L'+');
    return figure + L" " + NameOf(inputs.units.altitude);
}

std::wstring DescriptionOf(const SceneInputs& inputs) {
    const Plan& plan = inputs.plan;
    const PlanTexts& texts = plan.texts;
    if (plan.path.empty() || !plan.aircraft)
        return texts.status;
    std::wstring words;
    if (plan.topOfDescentMiles)
        words = L"Path from the top of descent at " + WithDistanceUnit(inputs, texts.topOfDescent) +
                L" to the fix";
    else
        words = L"Path to the fix";
    if (plan.abovePathFeet) {
        std::wstring figure = texts.abovePath;
        // The sign comes from the text, not from abovePathFeet, so words and figure agree: "-300"
        // becomes "300 ft below the path".
        const bool below = figure.starts_with(L'-');
        if (below)
            figure.erase(0, 1);
        words += L"; aircraft " + figure + L" " + NameOf(inputs.units.altitude) +
                 (below ? L" below the path" : L" above the path");
    } else if (plan.topOfDescentMiles && !texts.late) {
        words += L"; start down in " + WithDistanceUnit(inputs, texts.startDownIn);
    }
    if (!texts.nextConstraint.empty())
        words += L"; next constraint " + NextConstraintWords(plan);
    // Compared by exact wording, so rewording that status in the plan would make it appear here.
    if (!texts.status.empty() && texts.status != L"Plan met")
        words += L"; " + texts.status;
    return words;
}

} // namespace tarnwick::picture
