// frmMain's input boxes: the start-up load, each box's change and focus handling, the store,
// and the boxes that follow mode fills.
#include "app/win32/main_window.h"

namespace tarnwick {

void MainWindow::SetInputText(Field input, const std::wstring& text) {
    texts_.SetText(input, text); // the box's EN_CHANGE runs its change handling
}

// The classic load first, exactly as ever; then the panel and the plan, which a new user never
// sees. The plan's window, if it was left shown, comes after the main window's.
void MainWindow::Form_Load() {
    BeginChange();
    inputs_.LoadInputs(assignInput_);
    const bool profileShown = panel_.Load();
    plan_.Load();
    FiguresChanged();
    EndChange();
    if (profileShown)
        SetProfileShown(true);
}

void MainWindow::InputChanged(Field input) {
    // Typed miles are the profile's distance again; the simulator's own come with its reads.
    if (input == Field::txtMilesRemaining && !assigningFromSimulator_ && !carryingOver_)
        aside_.miles.reset();
    inputs_.InputChanged(input);
    FiguresChanged();
}

void MainWindow::AssignFromSimulator(const BoxText& box) {
    if (box.field == Field::txtMilesRemaining)
        aside_.miles = box.exactMiles; // before the change, whose recalculation uses it
    assigningFromSimulator_ = true;
    SetInputText(box.field, box.text);
    assigningFromSimulator_ = false;
}

void MainWindow::txtAltitudeNow_Change() {
    InputChanged(Field::txtAltitudeNow);
}
void MainWindow::txtAltitudeTarget_Change() {
    InputChanged(Field::txtAltitudeTarget);
}
void MainWindow::txtSpeed_Change() {
    InputChanged(Field::txtSpeed);
}
void MainWindow::txtMilesRemaining_Change() {
    InputChanged(Field::txtMilesRemaining);
}

void MainWindow::txtAltitudeNow_GotFocus() {
    SelectAllText(ControlId::txtAltitudeNow);
}
void MainWindow::txtAltitudeTarget_GotFocus() {
    SelectAllText(ControlId::txtAltitudeTarget);
}
void MainWindow::txtSpeed_GotFocus() {
    SelectAllText(ControlId::txtSpeed);
}
void MainWindow::txtMilesRemaining_GotFocus() {
    SelectAllText(ControlId::txtMilesRemaining);
}

void MainWindow::SelectAllText(ControlId box) {
    HWND control = Control(box);
    SendMessageW(control, EM_SETSEL, 0, GetWindowTextLengthW(control));
    PostMessageW(window_, kSelectAllAgain, static_cast<WPARAM>(box), 0);
}

void MainWindow::SelectAllAgain(ControlId box) {
    HWND control = Control(box);
    if (control != nullptr && GetFocus() == control)
        SendMessageW(control, EM_SETSEL, 0, GetWindowTextLengthW(control));
}

// One change: the inputs carried over, the figures worked out once in the new units. The
// simulator's exact miles stay, being NM whatever the box shows; the speeds shown while
// following go blank until the next batch brings them in the new units, so that a label never
// names a unit its figure is not in.
void MainWindow::ChangeUnits(const Units& units) {
    if (units == units_)
        return;
    const Units before = units_;
    BeginChange();
    carryingOver_ = true;
    for (const Field input : {Field::txtMilesRemaining, Field::txtSpeed, Field::txtAltitudeNow,
                              Field::txtAltitudeTarget})
        if (const auto text =
                CarriedOver(input, texts_.Text(input), before, units, decimalSeparator_))
            SetInputText(input, *text);
    carryingOver_ = false;
    units_ = units;
    SaveUnits(store_, units);
    if (units.altitude != before.altitude || units.distance != before.distance)
        linesAtUnitsChange_ = plan_.ConstraintsText();
    panel_.SetUnits(units);
    if (units.distance != before.distance || units.vertical != before.vertical)
        panel_.ShowSpeeds(L"", L"");
    plan_.SetUnits(units);
    FiguresChanged();
    EndChange();
}

// The speed, the altitude and the miles: the target altitude stays the pilot's to type.
void MainWindow::SetFollowedBoxesReadOnly(bool readOnly) {
    for (const ControlId box :
         {ControlId::txtSpeed, ControlId::txtAltitudeNow, ControlId::txtMilesRemaining})
        SendMessageW(Control(box), EM_SETREADONLY, readOnly, 0);
}

} // namespace tarnwick
