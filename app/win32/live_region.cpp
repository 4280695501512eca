// Live regions over IAccPropServices: the property is set once, the event raised on each change.
#include "app/win32/live_region.h"

#include <initguid.h>

#include <oleacc.h>

#include <iterator>

namespace tarnwick {
namespace {

// UI Automation's LiveSetting property, as the Windows SDK's UIAutomationCoreApi.h names it;
// the mingw-w64 headers lack it.
constexpr GUID kLiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPolite = 1; // LiveSetting's Polite: announced once the user is idle

} // namespace

LiveRegions::~LiveRegions() {
    if (services_ != nullptr) {
        MSAAPROPID property = kLiveSettingProperty;
        for (HWND line : marked_) {
            if (line != nullptr)
                services_->ClearHwndProps(line, OBJID_CLIENT, CHILDID_SELF, &property, 1);
        }
        MSAAPROPID described[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION};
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
        if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                       IID_IAccPropServices, &services)))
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
            services_->SetHwndPropStr(window, OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_NAME, name)) &&
        SUCCEEDED(services_->SetHwndPropStr(window, OBJID_CLIENT, CHILDID_SELF,
                                            PROPID_ACC_DESCRIPTION, description.c_str())))
        described_ = window;
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace tarnwick
