// GDI+ found by name in the system's own gdiplus.dll, started once, shut down with its owner.
#include "app/picture/win32/gdiplus.h"

#include <algorithm>
#include <iterator>

namespace tarnwick {
namespace {

// GdiplusStartupInput, version 1: no debug callback, GDI+'s own background thread.
struct StartupInput {
    UINT32 version = 1;
    void* debugEventCallback = nullptr;
    BOOL suppressBackgroundThread = FALSE;
    BOOL suppressExternalCodecs = TRUE; // pictures are drawn, never decoded
};

template <typename Function>
bool Find(HMODULE library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
    return function != nullptr;
}

} // namespace

GdiPlus::~GdiPlus() {
    if (token_ != 0)
        shutdown_(token_);
}

bool GdiPlus::Start() {
    if (tried_)
        return Started();
    tried_ = true;
    // From the system folder by its full path: a gdiplus.dll beside the program or in the current
    // folder is never taken for the system's.
    wchar_t path[MAX_PATH];
    const UINT folder = GetSystemDirectoryW(path, MAX_PATH);
    constexpr wchar_t kName[] = L"\\gdiplus.dll";
    if (folder == 0 || folder + std::size(kName) > MAX_PATH)
        return false;
    std::copy(std::begin(kName), std::end(kName), path + folder);
    library_ = decltype(library_)(LoadLibraryW(path));
    HMODULE gdiplus = library_.Get();
    if (gdiplus == nullptr)
        return false;
    gdip::Status(WINAPI * startup)(ULONG_PTR*, const StartupInput*, void*) = nullptr;
    const bool found =
        Find(gdiplus, "GdiplusStartup", startup) && Find(gdiplus, "GdiplusShutdown", shutdown_) &&
        Find(gdiplus, "GdipCreateFromHDC", CreateFromHDC) &&
        Find(gdiplus, "GdipDeleteGraphics", DeleteGraphics) &&
        Find(gdiplus, "GdipSetSmoothingMode", SetSmoothingMode) &&
        Find(gdiplus, "GdipSetPixelOffsetMode", SetPixelOffsetMode) &&
        Find(gdiplus, "GdipCreatePen1", CreatePen1) && Find(gdiplus, "GdipDeletePen", DeletePen) &&
        Find(gdiplus, "GdipSetPenDashStyle", SetPenDashStyle) &&
        Find(gdiplus, "GdipDrawLine", DrawLine) && Find(gdiplus, "GdipDrawEllipse", DrawEllipse) &&
        Find(gdiplus, "GdipCreateSolidFill", CreateSolidFill) &&
        Find(gdiplus, "GdipDeleteBrush", DeleteBrush) &&
        Find(gdiplus, "GdipFillPolygon", FillPolygon);
    const StartupInput input;
    ULONG_PTR token = 0;
    if (!found || startup(&token, &input, nullptr) != gdip::kOk)
        return false;
    token_ = token;
    return true;
}

} // namespace tarnwick
