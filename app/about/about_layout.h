// frmAbout as designed: its client area's size and place, and every control, in twips.
#pragma once

#include "app/about/about_texts.h"

#include <windows.h>

#include <array>

namespace tarnwick {

inline constexpr int kAboutLeftTwips = 2340; // the client area's corner, from the screen's
inline constexpr int kAboutTopTwips = 1935;
inline constexpr int kAboutWidthTwips = 5730;
inline constexpr int kAboutHeightTwips = 3555;

enum class AboutKind { DefButton, Button, Picture, Label, Line };

// The controls go by their design names: Line1_1 and Line1_0 are Line1(1) and Line1(0). The OK
// button is IDOK so that Enter reaches it; Esc's IDCANCEL is routed to it too.
enum AboutControlId : int {
    cmdOK = IDOK,
    picIcon = 1001,
    cmdSysInfo,
    lblTitle,
    lblVersion,
    lblDescription,
    Label2,
    Line1_1,
    Line1_0,
    Label1,
};

inline constexpr COLORREF kSysColour = CLR_INVALID; // the system's own
inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kGrey = RGB(0x80, 0x80, 0x80);
inline constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);

struct AboutControlDesign {
    AboutControlId id;
    AboutKind kind;
    const wchar_t* caption; // nullptr: set at load
    int left, top, width, height;
    COLORREF colour; // a line's colour, a label's text colour
};

// In creation order, which is the tab order: cmdOK, picIcon, cmdSysInfo first. A line's height
// is its thickness in pixels at 96 dpi; both lines run to x 5654.
// clang-format off
inline constexpr std::array<AboutControlDesign, 10> kAboutControls{{
    // id            kind                  caption             left   top width height colour
    {cmdOK,          AboutKind::DefButton, L"OK",              4245, 2625, 1260,  345, kSysColour},
    {picIcon,        AboutKind::Picture,   nullptr,             240,  240,  540,  540, kSysColour},
    {cmdSysInfo,     AboutKind::Button,    L"&System Info...", 4260, 3075, 1245,  345, kSysColour},
    {lblTitle,       AboutKind::Label,     nullptr,            1050,  240, 3885,  480, kBlack},
    {lblVersion,     AboutKind::Label,     nullptr,            1050,  780, 3885,  225, kSysColour},
    {lblDescription, AboutKind::Label,     kDescription,       1050, 1125, 3885,  810, kBlack},
    {Label2,         AboutKind::Label,     kWebAddress,        1080, 2040, 4095,  255, kSysColour},
    {Line1_1,        AboutKind::Line,      nullptr,              90, 2445, 5564,    1, kGrey},
    {Line1_0,        AboutKind::Line,      nullptr,             105, 2460, 5549,    2, kWhite},
    {Label1,         AboutKind::Label,     kLicenceNotice,      120, 2520, 3975,  855, kSysColour},
}};
// clang-format on

} // namespace tarnwick
