// Owners of the Windows handles the program takes: kernel objects, views, GDI objects, icons,
// menus and registry keys, each closed exactly once by the call that pairs with its creation.
#pragma once

#include "base/unique_resource.h"

#include <windows.h>

namespace tarnwick {

// A kernel handle is empty both as NULL and as INVALID_HANDLE_VALUE: the API returns either for
// failure, depending on the call.
struct KernelHandleTraits {
    using Value = HANDLE;
    static Value Empty() { return nullptr; }
    static bool IsValid(Value handle) {
        return handle != nullptr && handle != INVALID_HANDLE_VALUE;
    }
    void Release(Value handle) const { CloseHandle(handle); }
};

inline void UnmapView(void* view) {
    UnmapViewOfFile(view);
}
inline void DeleteGdiObject(HGDIOBJ object) {
    DeleteObject(object);
}
inline void CloseRegistryKey(HKEY key) {
    RegCloseKey(key);
}

using UniqueKernelHandle = UniqueResource<KernelHandleTraits>;
using UniqueMappedView = UniqueResource<FreedBy<void*, UnmapView>>;
using UniqueFont = UniqueResource<FreedBy<HFONT, DeleteGdiObject>>;
using UniqueIcon = UniqueResource<FreedBy<HICON, DestroyIcon>>;
using UniqueMenu = UniqueResource<FreedBy<HMENU, DestroyMenu>>;
using UniqueAccelerators = UniqueResource<FreedBy<HACCEL, DestroyAcceleratorTable>>;
using UniqueRegistryKey = UniqueResource<FreedBy<HKEY, CloseRegistryKey>>;

} // namespace tarnwick
