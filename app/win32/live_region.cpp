// Live regions over IAccPropServices: the property is set once, the event raised on each change.
#include "app/win32/live_region.h"

#include <oleacc.h>

#include <iterator>

namespace tarnwick {
namespace {

// UI Automation's LiveSetting property, as the Windows SDK's UIAutomationCoreApi.h names it;
// the mingw-w64 headers lack it.
constexpr GUID kLiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPolite = 1; // LiveSetting's Polite: announced once the user is idle
// The property services and the two properties a picture is described by, as oleacc.h gives
// them. Written here, the system's import library of every interface id (40 KB) stays out.
constexpr GUID kAccPropServices = {
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr GUID kIAccPropServices = {
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr GUID kNameProperty = {
    0x608d3df8, 0x8128, 0x4aa7, {0xa4, 0x28, 0xf5, 0x5e, 0x49, 0x26, 0x72, 0x91}};
constexpr GUID kDescriptionProperty = {
    0x4d48dfe4, 0xbd3f, 0x491f, {0xa6, 0x48, 0x49, 0x2d, 0x6f, 0x20, 0xc5, 0x88}};

} // namespace

LiveRegions::~LiveRegions() {
    if (services_ != nullptr) {
        MSAAPROPID property = kLiveSettingProperty;
        for (HWND line : marked_) {
            if (line != nullptr)
                services_->ClearHwndProps(line, OBJID_CLIENT, CHILDID_SELF, &property, 1);
        }
        MSAAPROPID described[] = {kNameProperty, kDescriptionProperty};
        if (described_ != nullptr)
            services_->ClearHwndProps(described_, OBJID_CLIENT, CHILDID_SELF, described,
                                      static_cast<int>(std::size(described)));
        services_->Release();
    }
    if (comStarted_)
        CoUninitialize();
}

bool LiveRegions::Services() {
    if (!tried_) {
        tried_ = true;
        comStarted_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
        void* services = nullptr;
        if (SUCCEEDED(CoCreateInstance(kAccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                       kIAccPropServices, &services)))
            services_ = static_cast<IAccPropServices*>(services);
    }
    return services_ != nullptr;
}

void LiveRegions::Mark(HWND line) {
    if (!Services() || line == nullptr)
        return;
    VARIANT polite{};
    polite.vt = VT_I4;
    polite.lVal = kPolite;
    if (FAILED(
            services_->SetHwndProp(line, OBJID_CLIENT, CHILDID_SELF, kLiveSettingProperty, polite)))
        return;
    for (HWND& slot : marked_) {
        if (slot == nullptr) {
            slot = line;
            break;
        }
    }
}

void LiveRegions::Changed(HWND line) {
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, line, OBJID_CLIENT, CHILDID_SELF);
}

void LiveRegions::Describe(HWND window, const wchar_t* name, const std::wstring& description) {
    if (window == nullptr)
        return;
    if (Services() &&
        SUCCEEDED(
            services_->SetHwndPropStr(window, OBJID_CLIENT, CHILDID_SELF, kNameProperty, name)) &&
        SUCCEEDED(services_->SetHwndPropStr(window, OBJID_CLIENT, CHILDID_SELF,
                                            kDescriptionProperty, description.c_str())))
        described_ = window;
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace tarnwick
