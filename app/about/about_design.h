// frmAbout as designed: its client area's size and place, and every control, in twips; and
// where they all go in pixels at a DPI.
#pragma once

#include "app/about/about_texts.h"
#include "base/geometry.h"

#include <array>
#include <cstdint>
#include <functional>

namespace tarnwick {

inline constexpr int kAboutLeftTwips = 2340; // the client area's corner, from the screen's
inline constexpr int kAboutTopTwips = 1935;
inline constexpr int kAboutWidthTwips = 5730;
inline constexpr int kAboutHeightTwips = 3555;

enum class AboutKind { DefButton, Button, Picture, Label, Line };

// The controls go by their design names: Line1_1 and Line1_0 are Line1(1) and Line1(0). The OK
// button has the id of IDOK, so that Enter reaches it; Esc's IDCANCEL is routed to it too.
enum AboutControlId : int {
    cmdOK = 1,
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

// Colours as the system's COLORREF holds them: 0x00BBGGRR.
using Colour = std::uint32_t;
inline constexpr Colour kSysColour = 0xFFFFFFFF; // the system's own (CLR_INVALID)
inline constexpr Colour kBlack = 0x00000000;
inline constexpr Colour kGrey = 0x00808080;
inline constexpr Colour kWhite = 0x00FFFFFF;

struct AboutControlDesign {
    AboutControlId id;
    AboutKind kind;
    const wchar_t* caption; // nullptr: set at load
    int left, top, width, height;
    Colour colour; // a line's colour, a label's text colour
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

// The client area's place on the screen and its size.
PixelRect AboutClientRect(unsigned dpi);

// A control's place in the client area. A line is as thick as its design says in pixels at 96
// dpi, scaled.
PixelRect AboutControlRect(const AboutControlDesign& design, unsigned dpi);

// Whether every label's text shows whole in its place when it wraps: `wrappedHeight` gives the
// height a text takes at a width.
bool AboutLabelsFit(const std::function<int(const wchar_t* text, int width)>& wrappedHeight,
                    unsigned dpi);

const AboutControlDesign* AboutDesignOf(int id);

} // namespace tarnwick
