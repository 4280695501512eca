// The profile picture's figures in the display units, and its description in words.
#include "app/picture/scene_words.h"

#include "calc/number_text.h"

namespace tarnwick::picture {
namespace {

const wchar_t* NameOf(const wchar_t* unit) {
    return unit ? unit : L"";
}

// The plan writes its figures in feet and NM; in those units its texts are the figures shown.
std::wstring Figure(double value, double perUnit, int decimals, const std::wstring& planText,
                    wchar_t separator) {
    if (perUnit == 1 && !planText.empty())
        return planText;
    return FormatFixed(value / perUnit, decimals, separator);
}

std::wstring AbovePathFigure(const SceneInputs& inputs, double feet) {
    return Figure(feet, inputs.units.feetPerUnit, 0, inputs.plan.texts.abovePath,
                  inputs.decimalSeparator);
}

// "ROBIN, at or below 15000" reads "ROBIN at or below 15000" after "next constraint".
std::wstring NextConstraintWords(const Plan& plan) {
    std::wstring words = plan.texts.nextConstraint;
    for (auto mark = plan.marks.rbegin(); mark != plan.marks.rend(); ++mark) {
        if (mark->state == PlanMark::State::passed)
            continue;
        const std::wstring named = mark->label + L", ";
        if (words.starts_with(named))
            words.erase(mark->label.size(), 1);
        break;
    }
    return words;
}

} // namespace

std::wstring DistanceText(const SceneInputs& inputs, double miles, const std::wstring& planText) {
    return Figure(miles, inputs.units.milesPerUnit, 1, planText, inputs.decimalSeparator) + L" " +
           NameOf(inputs.units.distance);
}

std::wstring SignedAltitudeText(const SceneInputs& inputs, double feet) {
    std::wstring figure = AbovePathFigure(inputs, feet);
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
        words = L"Path from the top of descent at " +
                DistanceText(inputs, *plan.topOfDescentMiles, texts.topOfDescent) + L" to the fix";
    else
        words = L"Path to the fix";
    if (plan.abovePathFeet) {
        std::wstring figure = AbovePathFigure(inputs, *plan.abovePathFeet);
        const bool below = figure.starts_with(L'-');
        if (below)
            figure.erase(0, 1);
        words += L"; aircraft " + figure + L" " + NameOf(inputs.units.altitude) +
                 (below ? L" below the path" : L" above the path");
    } else if (plan.topOfDescentMiles && !texts.late) {
        words +=
            L"; start down in " +
            DistanceText(inputs, plan.aircraft->miles - *plan.topOfDescentMiles, texts.startDownIn);
    }
    if (!texts.nextConstraint.empty())
        words += L"; next constraint " + NextConstraintWords(plan);
    if (!texts.status.empty() && texts.status != L"Plan met")
        words += L"; " + texts.status;
    return words;
}

} // namespace tarnwick::picture
