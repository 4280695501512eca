// The descent plan window beside a real main window in the test process, over the fixture's
// store, with the stand-in module at hand for following.
#pragma once

#include "app/win32/tests/readout_fixture.h"
#include "testing/geometry_printing.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace tarnwick::test {

using P = PlanControlId;
using Rows = std::vector<std::vector<std::wstring>>;

class PlanWindowTest : public ReadoutTest {
protected:
    HWND Plan() const { return window->PlanHandle(); }
    HWND Plan(P id) const { return window->PlanControl(id); }
    std::wstring PlanText(P id) const { return WindowText(Plan(id)); }
    std::wstring StoredPlan(const wchar_t* key) {
        const auto found = memory.values.find({L"Tarnwick", L"plan", key});
        return found == memory.values.end() ? L"<none>" : found->second;
    }
    void StorePlan(const wchar_t* key, const wchar_t* value) {
        memory.values[{L"Tarnwick", L"plan", key}] = value;
    }
    void StoreInputs(const wchar_t* miles, const wchar_t* speed, const wchar_t* now,
                     const wchar_t* target = L"3000") {
        Stored(L"milesremaining", miles);
        Stored(L"speed", speed);
        Stored(L"altitudenow", now);
        Stored(L"altitudetarget", target);
    }
    void Command(MenuId item) {
        SendMessageW(window->Handle(), WM_COMMAND, MAKEWPARAM(int(item), 0), 0);
        Settle();
    }
    bool PlanItemChecked() const {
        return GetMenuState(GetMenu(window->Handle()), int(MenuId::mnuPlan), MF_BYCOMMAND) &
               MF_CHECKED;
    }
    // Typed into the constraints box as a pilot does, Enter between the lines.
    void TypeConstraints(const std::vector<std::wstring>& lines) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i > 0)
                Key(VK_RETURN);
            Type(lines[i]);
        }
    }
    Rows ListRows() const {
        HWND list = Plan(P::lstPlan);
        Rows rows;
        const auto count = SendMessageW(list, LVM_GETITEMCOUNT, 0, 0);
        for (int row = 0; row < count; ++row) {
            std::vector<std::wstring> cells;
            for (int column = 0; column < 5; ++column) {
                wchar_t text[128] = {};
                LVITEMW item{};
                item.iSubItem = column;
                item.pszText = text;
                item.cchTextMax = 128;
                SendMessageW(list, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
                cells.emplace_back(text);
            }
            rows.push_back(cells);
        }
        return rows;
    }
    PixelRect Frame(HWND top) const {
        RECT rect{};
        GetWindowRect(top, &rect);
        return {rect.left, rect.top, rect.right, rect.bottom};
    }
    PixelSize Client() const {
        RECT client{};
        GetClientRect(Plan(), &client);
        return {client.right, client.bottom};
    }
    PixelRect Place(P id) const {
        RECT rect{};
        GetWindowRect(Plan(id), &rect);
        MapWindowPoints(nullptr, Plan(), reinterpret_cast<POINT*>(&rect), 2);
        return {rect.left, rect.top, rect.right, rect.bottom};
    }
    PixelSize PictureSize() const { return window->PlanPicture().Scene().size; }
    // A client area of `client` pixels: its frame as the window has it now around it.
    void SizeClient(PixelSize client) {
        const PixelRect frame = Frame(Plan());
        const PixelSize now = Client();
        SetWindowPos(Plan(), nullptr, 0, 0, client.width + frame.Width() - now.width,
                     client.height + frame.Height() - now.height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Settle();
    }
    // Until the main window's status line says `status`, a few tens of seconds at most, so that
    // a fault fails the test instead of hanging it.
    bool WaitForStatus(const std::wstring& status) {
        for (int round = 0; round < 800; ++round) {
            if (WindowText(Box(ControlId::lblStatus)) == status)
                return true;
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
            Settle();
        }
        return false;
    }
};

inline const std::wstring kStartDownNow = L"Following: top of descent, start down now";

} // namespace tarnwick::test
