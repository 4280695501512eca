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

enum class AboutKind { DefaultButton, Button, Picture, Label, Line };

// The OK button is IDOK so that Enter reaches it; Esc's IDCANCEL is routed to it too.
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

inline constexpr COLORREF kDefaultColour = CLR_INVALID;

struct AboutControlDesign {
    const wchar_t* name;
    AboutControlId id;
    AboutKind kind;
    const wchar_t* caption; // nullptr: set at load
    int left, top, width, height;
    COLORREF colour; // a line's colour, a label's text colour
};

// In creation order, which is the tab order: cmdOK, picIcon, cmdSysInfo first. A line's height
// is its thickness in pixels at 96 dpi; its width runs to x 5654.
// clang-format off
inline constexpr std::array<AboutControlDesign, 10> kAboutControls{{
    // name           id               kind                    caption            left   top  width height colour
    {L"cmdOK",          cmdOK,          AboutKind::DefaultButton, L"OK",              4245, 2625, 1260, 345, kDefaultColour},
    {L"picIcon",        picIcon,        AboutKind::Picture,       nullptr,             240,  240,  540, 540, kDefaultColour},
    {L"cmdSysInfo",     cmdSysInfo,     AboutKind::Button,        L"&System Info...", 4260, 3075, 1245, 345, kDefaultColour},
    {L"lblTitle",       lblTitle,       AboutKind::Label,         nullptr,            1050,  240, 3885, 480, RGB(0, 0, 0)},
    {L"lblVersion",     lblVersion,     AboutKind::Label,         nullptr,            1050,  780, 3885, 225, kDefaultColour},
    {L"lblDescription", lblDescription, AboutKind::Label,         kDescription,       1050, 1125, 3885, 810, RGB(0, 0, 0)},
    {L"Label2",         Label2,         AboutKind::Label,         kWebAddress,        1080, 2040, 4095, 255, kDefaultColour},
    {L"Line1(1)",       Line1_1,        AboutKind::Line,          nullptr,              90, 2445, 5654 - 90,  1, RGB(0x80, 0x80, 0x80)},
    {L"Line1(0)",       Line1_0,        AboutKind::Line,          nullptr,             105, 2460, 5654 - 105, 2, RGB(0xFF, 0xFF, 0xFF)},
    {L"Label1",         Label1,         AboutKind::Label,         kLicenceNotice,      120, 2520, 3975, 855, kDefaultColour},
}};
// clang-format on

} // namespace tarnwick
