// The figures of one change: the profile and the plan from the same numbers, and whose
// start-down point the panel and the cues take.
#include "app/presenter/descent_presenter.h"

namespace tarnwick {

DescentFigures PresentDescent(const FieldTexts& classic, const DescentInputs& inputs) {
    const ProfileInputs numbers =
        ProfileInputsFromFields(classic, inputs.pathAngle, inputs.decimalSeparator, inputs.aside);
    const ProfileFigures profile = ComputeProfile(numbers);
    DescentFigures figures;
    figures.profile = FormatProfile(profile, inputs.decimalSeparator);
    figures.plan =
        WorkOutPlan(numbers, inputs.constraints, inputs.slowDown, inputs.decimalSeparator);
    figures.planned = figures.plan.hasFigures;
    if (figures.planned) {
        const PlanTexts& plan = figures.plan.texts;
        figures.profile.topOfDescent = plan.topOfDescent;
        figures.profile.startDownIn = plan.startDownIn;
        figures.profile.startDownTime = plan.startDownTime;
        figures.profile.late = plan.late;
        figures.startDown = {figures.plan.secondsToStartDown, figures.plan.topOfDescentMiles};
        return figures;
    }
    const auto number = [](const ProfileFigure& figure) {
        return figure.kind == ProfileFigure::Kind::number ? std::optional(figure.value)
                                                          : std::nullopt;
    };
    // Level at the target the top of descent is the fix itself, and no point to start down at.
    const bool startsDown = profile.startDownMiles.kind == ProfileFigure::Kind::number;
    figures.startDown = {number(profile.startDownSeconds),
                         startsDown ? number(profile.topOfDescent) : std::nullopt};
    return figures;
}

StartDownLabels StartDownLabelsFor(bool planned) {
    if (planned)
        return {L"Top of descent before fix, plan (NM)", L"Start down in, plan (NM)",
                L"Start down in, plan (min:s)"};
    return {L"Top of descent before fix (NM)", L"Start down in (NM)", L"Start down in (min:s)"};
}

} // namespace tarnwick
