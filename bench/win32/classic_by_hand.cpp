// The floor of Tarnwick's start-up and working set: its classic window, made by hand.
// The same manifest and common controls, the same controls at their places in the same classes
// and styles and in the message font, the same menu bar, and the four settings read and written
// back as Tarnwick's load does; built by the same toolchain with the same flags.
#include <windows.h>

#include <commctrl.h>

namespace {

// The style has no WS_VISIBLE, so the window stays hidden until wWinMain shows it. CreateWindowExW
// and AdjustWindowRectExForDpi must be given the same style, or the client area comes out at
// another size than asked for.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX;
// A twip is 1/1440 inch, so at 96 dpi 15 twips make a pixel and the client area is 370 x 256
// pixels.
constexpr int kClientWidthTwips = 5550;
constexpr int kClientHeightTwips = 3840;

// These styles leave out WS_CHILD and WS_VISIBLE, which CreateControls adds to each control.
constexpr DWORD kLabel = WS_GROUP | SS_RIGHT;
constexpr DWORD kInput = WS_GROUP | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
constexpr DWORD kOutput = WS_GROUP | WS_DISABLED | ES_LEFT | ES_AUTOHSCROLL;
constexpr DWORD kButton = WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kFrame = WS_GROUP | BS_GROUPBOX;
// An automatic radio button clears the others of its group, and a group runs from one WS_GROUP
// control to the next. Only the first option listed for each frame adds WS_GROUP, which keeps the
// two frames' choices independent.
constexpr DWORD kOption = BS_AUTORADIOBUTTON;

struct Control {
    const wchar_t* className;
    const wchar_t* caption;
    DWORD style;
    int id;
    int left; // twips from the client area's, or from the frame's for an option
    int top;
    int width;
    int height;
    // This is an index into kControls, not a control id, and -1 means that left and top already
    // count from the client area. A row inserted before a frame shifts it, so the options' numbers
    // and the static_assert must follow.
    int frame = -1;       // the row of the frame an option is placed over
    bool checked = false; // the option selected at start
};

// In Tarnwick's creation order, which is its z-order: each label right before its box. An option
// ends where the next one of its row begins, as Tarnwick shows it, so that it never paints over
// that one's button.
// clang-format off
constexpr Control kControls[] = {
//   Class      Caption                         Style                            Id  Left   Top Width Height Frame
    {L"STATIC", L"Miles Remaining to Target",   kLabel,                         100,  240,  120, 1935,  255},
    {L"EDIT",   L"0",                           kInput,                         101, 2280,  120, 2295,  285},
    {L"STATIC", L"Speed",                       kLabel,                         102,  840,  480, 1335,  255},
    {L"EDIT",   L"0",                           kInput,                         103, 2280,  480, 2295,  285},
    {L"STATIC", L"Altitude Now",                kLabel,                         104,  840,  840, 1335,  255},
    {L"EDIT",   L"0",                           kInput,                         105, 2280,  840, 2295,  285},
    {L"STATIC", L"Altitude Target",             kLabel,                         106,  840, 1200, 1335,  255},
    {L"EDIT",   L"0",                           kInput,                         107, 2280, 1200, 2295,  285},
    {L"STATIC", L"Altitude Remaining",          kLabel,                         108,  840, 1560, 1335,  255},
    {L"EDIT",   L"0",                           kOutput,                        109, 2280, 1560, 2295,  285},
    {L"STATIC", L"Minutes Remaining to Target", kLabel,                         110,    0, 1920, 2175,  255},
    {L"EDIT",   L"0",                           kOutput,                        111, 2280, 1920, 2295,  285},
    {L"STATIC", L"Required Descent Rate",       kLabel,                         112,    0, 2280, 2175,  255},
    {L"EDIT",   L"0",                           kOutput,                        113, 2280, 2280, 2295,  285},
    {L"BUTTON", L"Read FS &Speed && Alt",       kButton,                        114,  240, 2760, 1815,  375},
    {L"BUTTON", L"FS Speed Type to Read",       kFrame,                         115, 2160, 2640, 3375,  615},
    {L"BUTTON", L"IAS",                         kOption | WS_GROUP,             118, 1920,  240,  600,  255, 15},
    {L"BUTTON", L"TAS",                         kOption,                        119, 2520,  240,  735,  255, 15},
    {L"BUTTON", L"DME1",                        kOption | WS_TABSTOP,           116,  120,  240,  840,  255, 15, true},
    {L"BUTTON", L"DME2",                        kOption,                        117,  960,  240,  855,  255, 15},
    {L"BUTTON", L"Read FS &Distance",           kButton,                        120,  240, 3360, 1815,  375},
    {L"BUTTON", L"FS Distance Type to Read",    kFrame,                         121, 2160, 3240, 3375,  615},
    {L"BUTTON", L"DME2",                        kOption | WS_GROUP,             123,  960,  240,  855,  255, 21},
    {L"BUTTON", L"DME1",                        kOption | WS_TABSTOP,           122,  120,  240,  840,  255, 21, true},
};
// clang-format on
static_assert(kControls[15].style == kFrame && kControls[21].style == kFrame);

// In the order Tarnwick loads them, each written back once its box has it.
constexpr struct {
    // The name of a value under kSettingsKey. The box beside it is a control id, not a row of
    // kControls.
    const wchar_t* key;
    int box;
} kSettings[] = {
    {L"altitudenow", 105},
    {L"altitudetarget", 107},
    {L"speed", 103},
    {L"milesremaining", 101},
};
constexpr wchar_t kSettingsKey[] = L"Software\\Tarnwick\\lastsettings";

// The controls' ids end at 123, so no notification from a control can be mistaken for this
// command.
constexpr UINT kExit = 200;

// MF_POPUP makes AppendMenuW take a menu handle where an id would stand. The bar then owns its
// popups, and the window owns the bar, so destroying the window frees them all. The key names
// after the tabs are only text, since the message loop translates no accelerators.
HMENU CreateMenuBar() {
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    AppendMenuW(file, MF_STRING, kExit, L"E&xit");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&File");
    HMENU view = CreatePopupMenu();
    AppendMenuW(view, MF_STRING | MF_UNCHECKED, 202, L"Descent &profile\tF2");
    AppendMenuW(view, MF_STRING | MF_UNCHECKED, 204, L"Descent p&lan\tF3");
    AppendMenuW(view, MF_STRING | MF_UNCHECKED, 203, L"&Follow simulator");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(view), L"&View");
    HMENU help = CreatePopupMenu();
    AppendMenuW(help, MF_STRING, 201, L"&About");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), L"&Help");
    return bar;
}

// MulDiv rounds to the nearest pixel instead of cutting off: 285 twips are 19 pixels at 96 dpi,
// and at 120 dpi 23.75 becomes 24.
int Pixels(int twips, UINT dpi) {
    return MulDiv(twips, static_cast<int>(dpi), 1440);
}

// The outer size that leaves the wanted client area. The adjusted rectangle starts at negative
// coordinates, so the size is the difference of its edges. TRUE makes room for one line of menu
// bar.
SIZE WindowSize(UINT dpi) {
    RECT rect{0, 0, Pixels(kClientWidthTwips, dpi), Pixels(kClientHeightTwips, dpi)};
    AdjustWindowRectExForDpi(&rect, kStyle, TRUE, 0, dpi);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

// Stops at the first control that can't be made and returns false, which makes wWinMain give up.
// The font is shared by all the controls and must outlive them.
bool CreateControls(HWND window, HINSTANCE instance, HFONT font, UINT dpi) {
    for (const Control& control : kControls) {
        int left = control.left;
        int top = control.top;
        // An option is a child of the window, not of its frame, so the frame's corner is added.
        // The sum is made in twips and rounded once: DME1 of the first frame is at 2160 + 120 =
        // 2280 across and 2640 + 240 = 2880 down, 152 and 192 pixels at 96 dpi.
        if (control.frame >= 0) {
            left += kControls[control.frame].left;
            top += kControls[control.frame].top;
        }
        // Of the three classes used, only EDIT begins with E, so only the boxes get the sunken
        // edge. For a child window the menu argument carries the control's id, by which
        // LoadSettings finds it.
        HWND child = CreateWindowExW(
            control.className[0] == L'E' ? WS_EX_CLIENTEDGE : 0, control.className, control.caption,
            WS_CHILD | WS_VISIBLE | control.style, Pixels(left, dpi), Pixels(top, dpi),
            Pixels(control.width, dpi), Pixels(control.height, dpi), window,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), instance, nullptr);
        if (child == nullptr)
            return false;
        // FALSE asks for no redraw, as the window is still hidden.
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (control.checked)
            SendMessageW(child, BM_SETCHECK, BST_CHECKED, 0);
    }
    return true;
}

// The boxes must exist by now, as they are found by id.
void LoadSettings(HWND window) {
    for (const auto& setting : kSettings) {
        wchar_t text[64] = L"";
        // RegGetValueW overwrites this with the size it read, so it is set afresh for each value.
        DWORD bytes = sizeof text;
        // Only a string is accepted, and it comes back null-terminated. On failure, as for a
        // missing value, the box is emptied of its "0" and an empty string is written.
        if (RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, setting.key, RRF_RT_REG_SZ, nullptr, text,
                         &bytes) != ERROR_SUCCESS)
            text[0] = L'\0';
        SetDlgItemTextW(window, setting.box, text);
        // The size is in bytes and counts the terminator: "450" takes (3 + 1) * 2 = 8. The key is
        // created if it isn't there.
        RegSetKeyValueW(HKEY_CURRENT_USER, kSettingsKey, setting.key, REG_SZ, text,
                        static_cast<DWORD>((lstrlenW(text) + 1) * sizeof(wchar_t)));
    }
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // Menu choices, button clicks and the boxes' change notices all arrive here with the id in the
    // low word. Those other than Exit are swallowed.
    case WM_COMMAND:
        if (LOWORD(wParam) == kExit)
            DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        // Ends the loop in wWinMain: GetMessageW returns 0 for the quit message, whose wParam is
        // this 0 and becomes the exit code.
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"TarnwickClassicByHand";
    if (RegisterClassExW(&windowClass) == 0)
        return 1;
    // The window's monitor isn't known before the window exists, so the system's DPI serves as the
    // first guess.
    const SIZE size = WindowSize(GetDpiForSystem());
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Tarnwick by hand", kStyle,
                                  CW_USEDEFAULT, CW_USEDEFAULT, size.cx, size.cy, nullptr,
                                  CreateMenuBar(), instance, nullptr);
    if (window == nullptr)
        return 1;
    // A window on a monitor of another DPI than the system's is made at its own.
    const UINT dpi = GetDpiForWindow(window);
    if (dpi != GetDpiForSystem()) {
        const SIZE sized = WindowSize(dpi);
        // The size is put right before the controls are placed; position, order and activation
        // stay as they are.
        SetWindowPos(window, nullptr, 0, 0, sized.cx, sized.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    // The message font comes back already scaled for this DPI, so it fits the controls laid out
    // with the same value.
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
    HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    if (!CreateControls(window, instance, font, dpi))
        return 1;
    LoadSettings(window);
    // Shown only once the controls and their texts are in place, so that the first paint has them
    // all.
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    MSG message;
    // GetMessageW returns -1 on an error, which a plain test for nonzero would take for a message.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // The loop ends after the window is destroyed, so no control uses the font any more.
    DeleteObject(font);
    return static_cast<int>(message.wParam);
}
