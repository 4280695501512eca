// A real main window in the test process, over a store the test chooses, driven by real input.
#pragma once

#include "app/win32/main_window.h"
#include "testing/memory_settings_store.h"
#include "testing/win32/window_test_support.h"
#include "win32/window_text.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarnwick::test {

class WindowTest : public testing::Test {
protected:
    void TearDown() override {
        window.reset();
        Pump(nullptr);
    }

    // Creates, loads and shows the window as the program does, in the foreground.
    void Open(SettingsStore& store, wchar_t separator = L'.') {
        window = std::make_unique<MainWindow>(store, separator);
        ASSERT_TRUE(window->Create(GetModuleHandleW(nullptr)));
        window->Show(SW_SHOWNORMAL);
        MakeForeground(window->Handle());
        Settle();
    }
    void Open() { Open(memory); }

    void Settle() {
        quit =
            Pump(window ? window->Handle() : nullptr, window ? window->Accelerators() : nullptr) ||
            quit;
    }
    // Until every read asked for has ended and its boxes are filled: the link's thread posts
    // its news, which the pump takes.
    void WaitForReads() {
        while (window && window->ReadsPending()) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
            Settle();
        }
        Settle();
    }
    void Key(WORD virtualKey) {
        PressKeys({virtualKey});
        Settle();
    }
    void KeyWith(WORD modifier, WORD virtualKey) {
        PressKeys({modifier, virtualKey});
        Settle();
    }
    void Type(const std::wstring& text) {
        TypeText(text);
        Settle();
    }
    void Click(ControlId id, double across = 0.5) {
        ClickAt(Box(id), across);
        Settle();
    }
    // An empty text is typed as Delete over the selected text.
    void Enter(const std::wstring& text) {
        if (text.empty())
            Key(VK_DELETE);
        else
            Type(text);
    }

    HWND Box(ControlId id) const { return window->Control(id); }
    // The text colour the window gives a box, as its painting asks for it.
    COLORREF TextColourOf(ControlId box) const {
        HDC dc = CreateCompatibleDC(nullptr);
        SetTextColor(dc, RGB(1, 2, 3));
        SendMessageW(window->Handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(Box(box)));
        const COLORREF colour = GetTextColor(dc);
        DeleteDC(dc);
        return colour;
    }
    HWND Focus() const { return GetFocus(); }
    std::wstring Text(Field field) { return window->Texts().Text(field); }
    void Stored(const wchar_t* key, const wchar_t* value) {
        memory.values[{L"Tarnwick", L"lastsettings", key}] = value;
    }
    std::wstring StoredValue(const wchar_t* key) {
        const auto found = memory.values.find({L"Tarnwick", L"lastsettings", key});
        return found == memory.values.end() ? L"<none>" : found->second;
    }

    MemorySettingsStore memory;
    std::unique_ptr<MainWindow> window;
    bool quit = false;
};

} // namespace tarnwick::test
