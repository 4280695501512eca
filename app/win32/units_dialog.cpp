// The Units dialog's window: built from its design table at the dialog's DPI in the system's
// message font, driven by the dialog manager.
#include "app/win32/units_dialog.h"

#include "app/form/units_form.h"
#include "app/win32/window_building.h"
#include "win32/dpi.h"
#include "win32/unique_handle.h"
#include "win32/window_base.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace tarnwick {
namespace {

using C = UnitsControlId;

// The options of one choice, the first starting its group.
constexpr std::array<std::array<C, 2>, 3> kGroups{{
    {C::optFeet, C::optMetres},
    {C::optMiles, C::optKilometres},
    {C::optFeetPerMinute, C::optMetresPerSecond},
}};

// Lives for one showing. ShowModal blocks while the dialog manager feeds HandleMessage;
// OnInitDialog builds the controls, and each later choice, by preset or by option, goes through
// Check, the one place that changes units_ and the buttons together. OK merely marks that state as
// chosen.
class UnitsDialog : public WindowBase<UnitsDialog> {
public:
    explicit UnitsDialog(const Units& current) : units_(current) {}

    std::optional<Units> ShowModal(HWND owner);

private:
    friend WindowBase<UnitsDialog>;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool OnInitDialog();
    void OnCommand(int id, int notification);
    void ApplyDpi(UINT dpi);
    // Checks the options that say `units`; the checked option of each group is its tab stop.
    void Check(const Units& units);
    HWND Control(C id) const { return GetDlgItem(window_, static_cast<int>(id)); }

    // The presets only set the options; the dialog stays open, and OK is still needed for them to
    // count.
    void btnClassic_Click() { Check(kClassicUnits); }
    void btnMetric_Click() { Check(kMetricUnits); }
    void btnOK_Click();

    // Starts as the caller's units and follows the options from then on, even when the dialog ends
    // up cancelled.
    Units units_;
    bool chosen_ = false;
    // A control does not own the font set on it, so this must live as long as the controls use it.
    UniqueFont font_;
};

// Goes by chosen_, not by how the modal loop ended: Cancel and a control that could not be created
// both give nothing, whatever units_ holds by then.
std::optional<Units> UnitsDialog::ShowModal(HWND owner) {
    RunModalDialog(owner);
    return chosen_ ? std::optional(units_) : std::nullopt;
}

// TRUE means handled, FALSE leaves the message to the dialog manager. For WM_INITDIALOG the answer
// instead says whether the manager should set the focus.
LRESULT UnitsDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        return OnInitDialog();
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    case WM_DPICHANGED: {
        ApplyDpi(HIWORD(wParam));
        // The system's proposed frame for the new DPI, in screen coordinates; it is valid only
        // during this message.
        const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window_, nullptr, suggested.left, suggested.top,
                     suggested.right - suggested.left, suggested.bottom - suggested.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return TRUE;
    }
    }
    return FALSE;
}

bool UnitsDialog::OnInitDialog() {
    SetWindowTextW(window_, L"Units");
    const UINT dpi = GetDpiForWindow(window_);
    font_ = CreateMessageFont(dpi);
    for (const ControlDesign& design : UnitsControls()) {
        // Every control starts a group but an option after its group's first.
        const auto id = design.id.As<C>();
        // So optFeet starts a group and optMetres does not, which keeps the arrow keys within the
        // pair.
        const bool startsGroup =
            design.kind != ControlKind::Option ||
            std::any_of(kGroups.begin(), kGroups.end(), [id](const auto& g) { return g[0] == id; });
        HWND control = CreateDesignedControl(design, UnitsControlRect(design, dpi), startsGroup,
                                             window_, GetModuleHandleW(nullptr), font_.Get());
        // Ends the dialog before it is of any use; chosen_ is still false, so the caller gets
        // nothing.
        if (control == nullptr) {
            EndDialog(window_, IDCANCEL);
            return FALSE;
        }
    }
    SendMessageW(Control(C::btnOK), BM_SETSTYLE, BS_DEFPUSHBUTTON, FALSE);
    // Needs every option to exist already, so it follows the loop.
    Check(units_);
    PlaceDialogOverOwner(window_, UnitsClientSize(dpi), dpi);
    // With TRUE the message takes a window handle. It goes to the checked altitude option, the tab
    // stop Check has just set.
    SendMessageW(window_, WM_NEXTDLGCTL,
                 reinterpret_cast<WPARAM>(Control(OptionsFor(units_).altitude)), TRUE);
    return FALSE; // the focus is set
}

void UnitsDialog::OnCommand(int id, int notification) {
    switch (static_cast<C>(id)) {
    case C::btnOK:
        btnOK_Click();
        break;
    case C::btnCancel:
        EndDialog(window_, IDCANCEL);
        break;
    case C::btnClassic:
        btnClassic_Click();
        break;
    case C::btnMetric:
        btnMetric_Click();
        break;
    default:
        // An option checked by the keyboard or the mouse is its group's tab stop from now on.
        if (notification == BN_CLICKED)
            Check(UnitsFromOptions(
                [this](C option) {
                    // An automatic radio button has moved the check within its group before it
                    // reports the click, so the states read here are the new ones.
                    return SendMessageW(Control(option), BM_GETCHECK, 0, 0) == BST_CHECKED;
                },
                units_));
        break;
    }
}

void UnitsDialog::Check(const Units& units) {
    units_ = units;
    const UnitsOptions options = OptionsFor(units);
    // Must be in the order of kGroups, altitude, distance, vertical: if options.altitude is
    // optMetres, group 0 clears optFeet and checks optMetres.
    const std::array<C, 3> checked{options.altitude, options.distance, options.vertical};
    for (std::size_t group = 0; group < kGroups.size(); ++group) {
        for (const C option : kGroups[group]) {
            const bool on = option == checked[group];
            HWND button = Control(option);
            // BM_SETCHECK sends no BN_CLICKED, so this does not lead back into OnCommand.
            SendMessageW(button, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
            const LONG_PTR style = GetWindowLongPtrW(button, GWL_STYLE);
            // Changes the tab stop bit alone and keeps the rest, WS_GROUP included.
            SetWindowLongPtrW(button, GWL_STYLE,
                              on ? (style | WS_TABSTOP) : (style & ~LONG_PTR{WS_TABSTOP}));
        }
    }
}

void UnitsDialog::btnOK_Click() {
    // Set before the dialog ends, since ShowModal reads it once the modal loop is over.
    chosen_ = true;
    EndDialog(window_, IDOK);
}

// Refits the controls only; the dialog's own frame is set by the caller.
void UnitsDialog::ApplyDpi(UINT dpi) {
    UniqueFont font = CreateMessageFont(dpi);
    for (const ControlDesign& design : UnitsControls()) {
        HWND control = Control(design.id.As<C>());
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), TRUE);
        PlaceWindow(control, UnitsControlRect(design, dpi));
    }
    font_ = std::move(font); // only now that no control uses the old one
}

} // namespace

// Works on a copy, so `current` stays as it was and the caller applies the result, if there is
// one.
std::optional<Units> ChooseUnits(HWND owner, const Units& current) {
    UnitsDialog dialog(current);
    return dialog.ShowModal(owner);
}

} // namespace tarnwick
