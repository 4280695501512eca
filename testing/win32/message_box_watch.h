// Watches for the message boxes this thread shows, remembers what each said and closes it with
// OK, so that a test can run a handler whose boxes are modal.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace tarnwick::test {

// A message box's text: the static with the id 0xFFFF.
std::wstring MessageBoxText(HWND box);

struct SeenBox {
    std::wstring title;
    std::wstring text;
    HWND owner;
    int buttons;  // push buttons in the box
    bool okOnly;  // its one button is OK
    bool hasIcon; // a visible icon
};

// One at a time on a thread; the boxes are closed as soon as they have set themselves up.
class MessageBoxWatch {
public:
    MessageBoxWatch();
    ~MessageBoxWatch();
    MessageBoxWatch(const MessageBoxWatch&) = delete;
    MessageBoxWatch& operator=(const MessageBoxWatch&) = delete;

    std::vector<SeenBox> boxes;

    std::vector<std::wstring> Texts() const;

private:
    static LRESULT CALLBACK AfterWindowProc(int code, WPARAM wParam, LPARAM lParam);
    HHOOK hook_ = nullptr;
};

} // namespace tarnwick::test
