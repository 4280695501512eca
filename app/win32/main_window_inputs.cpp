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
    ServePageAtStart();
    inputs_.LoadInputs(assignInput_);
    const bool profileShown = panel_.Load();
    plan_.Load();
    for (const StoredInput& input : kStoredInputs)
        typedInputs_[TypedIndex(input.field)] = LoadTypedInput(
            store_, input.key, input.field, texts_.Text(input.field), units_, decimalSeparator_);
    typedLines_ = LoadTypedLines(store_, plan_.ConstraintsText(), units_, decimalSeparator_);
    typedLoaded_ = true;
    FiguresChanged();
    EndChange();
    if (profileShown)
        SetProfileShown(true);
}

void MainWindow::InputChanged(Field input) {
    // Typed miles are the profile's distance again; the simulator's own come with its reads.
    if (input == Field::txtMilesRemaining && !assigningFromSimulator_ && !carryingOver_)
        aside_.miles.reset();
    // Typed, or read: what it is typed as from now on, in the units of the moment.
    if (typedLoaded_ && !carryingOver_) {
        TypedText& typed = typedInputs_[TypedIndex(input)];
        typed = {texts_.Text(input), units_};
        SaveTypedInput(store_, StoredKey(input), typed);
    }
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

// One change: the inputs and the plan's lines in the new units, each from what was typed, and
// the figures worked out once in them. The simulator's exact miles stay, being NM whatever the
// box shows; the speeds shown while following go blank until the next batch brings them in the
// new units, so that a label never names a unit its figure is not in.
void MainWindow::ChangeUnits(const Units& units) {
    if (units == units_)
        return;
    const Units before = units_;
    BeginChange();
    units_ = units;
    carryingOver_ = true;
    for (const StoredInput& input : kStoredInputs)
        SetInputText(input.field, InputIn(input.field, typedInputs_[TypedIndex(input.field)], units,
                                          decimalSeparator_));
    carryingOver_ = false;
    SaveUnits(store_, units);
    const std::wstring lines = typedLines_.In(units, decimalSeparator_);
    if (lines != plan_.ConstraintsText())
        plan_.SetConstraintsText(lines); // each line reads as it shows now: nothing is typed
    panel_.SetUnits(units);
    if (units.distance != before.distance || units.vertical != before.vertical)
        panel_.ShowSpeeds(L"", L"");
    plan_.SetUnits(units);
    FiguresChanged();
    EndChange();
}

// The plan's lines or option changed: an edited line is typed now, in the units of the moment.
void MainWindow::PlanLinesChanged() {
    if (typedLoaded_) {
        typedLines_.Edited(plan_.ConstraintsText(), units_);
        SaveTypedLines(store_, typedLines_);
    }
    FiguresChanged();
}

std::size_t MainWindow::TypedIndex(Field input) {
    for (std::size_t i = 0; i < std::size(kStoredInputs); ++i)
        if (kStoredInputs[i].field == input)
            return i;
    return 0;
}

// The speed, the altitude and the miles: the target altitude stays the pilot's to type.
void MainWindow::SetFollowedBoxesReadOnly(bool readOnly) {
    for (const ControlId box :
         {ControlId::txtSpeed, ControlId::txtAltitudeNow, ControlId::txtMilesRemaining})
        SendMessageW(Control(box), EM_SETREADONLY, readOnly, 0);
}

} // namespace tarnwick
