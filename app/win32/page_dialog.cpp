// The Second screen dialog's window: built from its design table at the dialog's DPI in the
// system's message font, driven by the dialog manager, its list made again when the addresses
// change.
#include "app/win32/page_dialog.h"

#include "app/win32/window_building.h"
#include "page/win32/page_interfaces.h"
#include "page/win32/page_key.h"
#include "win32/dpi.h"
#include "win32/unique_handle.h"
#include "win32/window_base.h"
#include "win32/window_text.h"

#include <commctrl.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace tarnwick {
namespace {

using C = PageControlId;

void FreeGlobal(HGLOBAL memory) {
    GlobalFree(memory);
}
using UniqueGlobal = UniqueResource<FreedBy<HGLOBAL, FreeGlobal>>;

bool CopyToClipboard(HWND owner, const std::wstring& text) {
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    UniqueGlobal memory(GlobalAlloc(GMEM_MOVEABLE, bytes));
    void* locked = memory ? GlobalLock(memory.Get()) : nullptr;
    if (locked == nullptr)
        return false;
    std::memcpy(locked, text.c_str(), bytes);
    GlobalUnlock(memory.Get());
    if (!OpenClipboard(owner))
        return false;
    const bool copied =
        EmptyClipboard() && SetClipboardData(CF_UNICODETEXT, memory.Get()) != nullptr;
    if (copied)
        memory.Release(); // the clipboard's now
    CloseClipboard();
    return copied;
}

class PageDialog : public WindowBase<PageDialog> {
public:
    PageDialog(const PageSettings& current, std::string key, PageInterfaceSource interfaces,
               PageApply apply)
        : settings_(current), key_(std::move(key)), source_(std::move(interfaces)),
          apply_(std::move(apply)) {}

    std::optional<PageDialogResult> ShowModal(HWND owner);

private:
    friend WindowBase<PageDialog>;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool OnInitDialog();
    void OnCommand(int id, int notification);
    void OnListChanged(const NMLISTVIEW& change);
    void ApplyDpi(UINT dpi);
    // The interfaces read again, and the list made again when they are not those it shows.
    void RefreshInterfaces(bool always);
    // The option checked is its group's tab stop; the list is for the network only.
    void CheckNetwork(bool network);
    void ShowAddresses();
    void ShowProblem(const std::wstring& words) {
        SetWindowTextIfChanged(Control(C::lblProblem), words);
    }
    HWND Control(C id) const { return GetDlgItem(window_, static_cast<int>(id)); }
    bool Checked(C id) const { return SendMessageW(Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

    void chkServe_Click();
    void optWho_Click();
    void txtPort_Change();
    void btnCopyAddress_Click();
    void btnNewKey_Click();
    void btnOK_Click();
    void btnCancel_Click() { EndDialog(window_, IDCANCEL); }
    // A choice changed: the addresses follow, and the words of an OK before no longer apply.
    void Changed() {
        ShowProblem(L"");
        ShowAddresses();
    }

    PageSettings settings_;
    std::string key_;
    PageInterfaceSource source_;
    PageApply apply_;
    std::vector<PageInterface> interfaces_; // as the list shows them, in its order
    bool portValid_ = true;
    bool filling_ = false; // the list's own changes while it is made are no pilot's ticks
    bool chosen_ = false;
    UniqueFont font_;
    std::unique_ptr<page::AddressChangeWatch> watch_;
};

std::optional<PageDialogResult> PageDialog::ShowModal(HWND owner) {
    RunModalDialog(owner);
    if (!chosen_)
        return std::nullopt;
    return PageDialogResult{settings_, key_};
}

LRESULT PageDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        return OnInitDialog();
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    case WM_NOTIFY: {
        const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
        if (header.idFrom == static_cast<UINT_PTR>(C::lstInterfaces) &&
            header.code == LVN_ITEMCHANGED)
            OnListChanged(*reinterpret_cast<const NMLISTVIEW*>(lParam));
        return TRUE;
    }
    case kPageInterfacesChanged:
        RefreshInterfaces(false);
        return TRUE;
    case WM_ACTIVATE:
        // Where the system sends no word of a change, a pilot back from the network settings
        // sees the list as it is now.
        if (LOWORD(wParam) != WA_INACTIVE)
            RefreshInterfaces(false);
        return FALSE; // the dialog manager gives the focus back
    case WM_DPICHANGED: {
        ApplyDpi(HIWORD(wParam));
        const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window_, nullptr, suggested.left, suggested.top,
                     suggested.right - suggested.left, suggested.bottom - suggested.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return TRUE;
    }
    case WM_DESTROY:
        watch_.reset(); // no word of a change may come after the window
        return FALSE;
    }
    return FALSE;
}

bool PageDialog::OnInitDialog() {
    SetWindowTextW(window_, L"Second screen");
    const INITCOMMONCONTROLSEX lists{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&lists);
    const UINT dpi = GetDpiForWindow(window_);
    font_ = CreateMessageFont(dpi);
    for (const ControlDesign& design : PageControls()) {
        // Every control starts a group but the second option.
        const bool startsGroup = design.id.As<C>() != C::optNetwork;
        HWND control = CreateDesignedControl(design, PageControlRect(design, dpi), startsGroup,
                                             window_, GetModuleHandleW(nullptr), font_.Get());
        if (control == nullptr) {
            EndDialog(window_, IDCANCEL);
            return FALSE;
        }
    }
    SendMessageW(Control(C::btnOK), BM_SETSTYLE, BS_DEFPUSHBUTTON, FALSE);
    HWND list = Control(C::lstInterfaces);
    SetWindowLongPtrW(list, GWL_STYLE, GetWindowLongPtrW(list, GWL_STYLE) | LVS_NOCOLUMNHEADER);
    ListView_SetExtendedListViewStyle(list, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    LVCOLUMNW column{};
    column.mask = LVCF_WIDTH;
    ListView_InsertColumn(list, 0, &column);
    RefreshInterfaces(true);
    SendMessageW(Control(C::txtPort), EM_SETLIMITTEXT, 5, 0);
    SetWindowTextW(Control(C::txtPort), std::to_wstring(settings_.port).c_str());
    SendMessageW(Control(C::chkServe), BM_SETCHECK, settings_.serve ? BST_CHECKED : BST_UNCHECKED,
                 0);
    CheckNetwork(settings_.network);
    ShowAddresses();
    watch_ = std::make_unique<page::AddressChangeWatch>(window_, kPageInterfacesChanged);
    PlaceDialogOverOwner(window_, PageClientSize(dpi), dpi);
    SendMessageW(window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Control(C::chkServe)), TRUE);
    return FALSE; // the focus is set
}

// Menu-less: every command is a control's, by its notification.
void PageDialog::OnCommand(int id, int notification) {
    struct Event {
        C id;
        int notification;
        void (PageDialog::*handler)();
    };
    static constexpr Event kEvents[] = {
        {C::btnOK, BN_CLICKED, &PageDialog::btnOK_Click},
        {C::btnCancel, BN_CLICKED, &PageDialog::btnCancel_Click},
        {C::chkServe, BN_CLICKED, &PageDialog::chkServe_Click},
        {C::optComputer, BN_CLICKED, &PageDialog::optWho_Click},
        {C::optNetwork, BN_CLICKED, &PageDialog::optWho_Click},
        {C::txtPort, EN_CHANGE, &PageDialog::txtPort_Change},
        {C::btnCopyAddress, BN_CLICKED, &PageDialog::btnCopyAddress_Click},
        {C::btnNewKey, BN_CLICKED, &PageDialog::btnNewKey_Click},
    };
    for (const Event& event : kEvents)
        if (static_cast<int>(event.id) == id && event.notification == notification)
            (this->*event.handler)();
}

// A tick set or cleared, by the mouse or the space bar.
void PageDialog::OnListChanged(const NMLISTVIEW& change) {
    const UINT image = (change.uNewState & LVIS_STATEIMAGEMASK) >> 12;
    const UINT before = (change.uOldState & LVIS_STATEIMAGEMASK) >> 12;
    if (filling_ || (change.uChanged & LVIF_STATE) == 0 || image == before || image == 0 ||
        change.iItem < 0 || static_cast<std::size_t>(change.iItem) >= interfaces_.size())
        return;
    SetTicked(settings_, interfaces_[change.iItem].address, image == 2);
    Changed();
}

void PageDialog::RefreshInterfaces(bool always) {
    std::vector<PageInterface> now = source_ ? source_() : std::vector<PageInterface>();
    if (!always && now == interfaces_)
        return;
    interfaces_ = std::move(now);
    HWND list = Control(C::lstInterfaces);
    filling_ = true;
    ListView_DeleteAllItems(list);
    for (std::size_t i = 0; i < interfaces_.size(); ++i) {
        std::wstring text = InterfaceText(interfaces_[i]);
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = static_cast<int>(i);
        item.pszText = text.data();
        const int index = ListView_InsertItem(list, &item);
        ListView_SetCheckState(list, index, Ticked(settings_, interfaces_[i]));
    }
    ListView_SetItemState(list, 0, LVIS_FOCUSED, LVIS_FOCUSED); // where the space bar ticks
    ListView_SetColumnWidth(list, 0, LVSCW_AUTOSIZE_USEHEADER);
    filling_ = false;
    ShowAddresses();
}

void PageDialog::CheckNetwork(bool network) {
    settings_.network = network;
    for (const auto& [option, on] :
         {std::pair{C::optComputer, !network}, {C::optNetwork, network}}) {
        HWND button = Control(option);
        SendMessageW(button, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
        const LONG_PTR style = GetWindowLongPtrW(button, GWL_STYLE);
        SetWindowLongPtrW(button, GWL_STYLE,
                          on ? (style | WS_TABSTOP) : (style & ~LONG_PTR{WS_TABSTOP}));
    }
    EnableWindow(Control(C::lblInterfaces), network);
    EnableWindow(Control(C::lstInterfaces), network);
}

// What to open, as chosen now; nothing while the port is not one.
void PageDialog::ShowAddresses() {
    const std::wstring key(key_.begin(), key_.end());
    SetWindowTextIfChanged(Control(C::txtAddresses),
                           portValid_ ? PageAddressesText(settings_, interfaces_, key) : L"");
}

void PageDialog::chkServe_Click() {
    settings_.serve = Checked(C::chkServe);
    ShowProblem(L"");
}

void PageDialog::optWho_Click() {
    CheckNetwork(Checked(C::optNetwork));
    Changed();
}

void PageDialog::txtPort_Change() {
    const auto port = PortFromText(WindowText(Control(C::txtPort)));
    portValid_ = port.has_value();
    if (port)
        settings_.port = *port;
    Changed();
}

void PageDialog::btnCopyAddress_Click() {
    const std::wstring text = WindowText(Control(C::txtAddresses));
    if (!text.empty())
        CopyToClipboard(window_, text);
}

void PageDialog::btnNewKey_Click() {
    if (std::string key = page::NewPageKey(); !key.empty())
        key_ = std::move(key);
    ShowAddresses();
}

// Applied only when it can be; else the dialog stays, the words say why and nothing changed.
void PageDialog::btnOK_Click() {
    if (!portValid_) {
        ShowProblem(kPortProblemText);
        SendMessageW(window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Control(C::txtPort)), TRUE);
        return;
    }
    if (const std::wstring problem = PageSettingsProblem(settings_, interfaces_);
        !problem.empty()) {
        ShowProblem(problem);
        return;
    }
    if (const std::wstring failure = apply_ ? apply_(settings_, key_) : L""; !failure.empty()) {
        ShowProblem(failure);
        return;
    }
    chosen_ = true;
    EndDialog(window_, IDOK);
}

void PageDialog::ApplyDpi(UINT dpi) {
    UniqueFont font = CreateMessageFont(dpi);
    for (const ControlDesign& design : PageControls()) {
        HWND control = Control(design.id.As<C>());
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), TRUE);
        PlaceWindow(control, PageControlRect(design, dpi));
    }
    ListView_SetColumnWidth(Control(C::lstInterfaces), 0, LVSCW_AUTOSIZE_USEHEADER);
    font_ = std::move(font); // only now that no control uses the old one
}

} // namespace

std::optional<PageDialogResult> RunPageDialog(HWND owner, const PageSettings& current,
                                              const std::string& key,
                                              PageInterfaceSource interfaces, PageApply apply) {
    PageDialog dialog(current, key, std::move(interfaces), std::move(apply));
    return dialog.ShowModal(owner);
}

} // namespace tarnwick
