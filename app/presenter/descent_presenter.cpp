// The figures of one change: the profile and the plan from the same boxes, and whose start-down
// point the panel and the cues take.
#include "app/presenter/descent_presenter.h"

#include "app/form/units_form.h"

namespace tarnwick {

DescentFigures PresentDescent(const FieldTexts& classic, const DescentInputs& inputs,
                              const UnitsInUse& units) {
    // The boxes are read once: the profile and the plan work from the same numbers.
    const ProfileInputs numbers = ProfileInputsFromFields(
        classic, inputs.pathAngle, inputs.decimalSeparator, inputs.aside, units.units);
    const Profile profile = ProfileOf(numbers, inputs.decimalSeparator, units.units);
    DescentFigures figures;
    figures.units = units.units;
    figures.profile = profile.texts;
    figures.plan = WorkOutPlan(numbers, inputs.constraints, inputs.slowDown,
                               inputs.decimalSeparator, units.units);
    figures.planned = figures.plan.hasFigures;
    if (!figures.planned) {
        // Without constraints the plan's path is the profile's: its height above it stands.
        // Nor has a plan with a line not understood a path: the profile's stands in for it.
        const std::optional<double> abovePath =
            figures.plan.aircraft
                ? figures.plan.abovePathFeet
                : WorkOutPlan(numbers, {}, false, inputs.decimalSeparator, units.units)
                      .abovePathFeet;
        figures.startDown = {profile.secondsToStartDown, profile.topOfDescentMiles, abovePath};
        return figures;
    }
    const PlanTexts& plan = figures.plan.texts;
    figures.profile.topOfDescent = plan.topOfDescent;
    figures.profile.startDownIn = plan.startDownIn;
    figures.profile.startDownTime = plan.startDownTime;
    figures.profile.late = plan.late;
    figures.startDown = {figures.plan.secondsToStartDown, figures.plan.topOfDescentMiles,
                         figures.plan.abovePathFeet};
    return figures;
}

StartDownLabels StartDownLabelsFor(bool planned) {
    if (planned)
        return {L"Top of descent before fix, plan (NM)", L"Start down in, plan (NM)",
                L"Start down in, plan (min:s)"};
    return {L"Top of descent before fix (NM)", L"Start down in (NM)", L"Start down in (min:s)"};
}

SceneUnits ScaleOf(const Units& units) {
    return {FeetOf(1, units), MilesOf(1, units), AltitudeUnitName(units), DistanceUnitName(units)};
}

} // namespace tarnwick
