#pragma once
// TzpTrayTip: the tip of a tray icon shown by the program, for notification areas that show none
// of their own (an X desktop's tray docks the icon's window and nothing more). When the pointer
// rests on the icon for the application's hint pause, a hint window of the application's hint
// class (the skinned one while skinned hints serve) shows the tip below the pointer; it goes when
// the pointer leaves the icon, at a press on it, or after the application's hide pause.

#include <memory>
#include <string>

namespace zp {

class THintWindow;
class TTimer;

class TzpTrayTip {
public:
    TzpTrayTip();
    ~TzpTrayTip();
    TzpTrayTip(const TzpTrayTip&) = delete;
    TzpTrayTip& operator=(const TzpTrayTip&) = delete;

    // The pointer moved on the icon, whose tip is text (empty: none). A shown tip stays.
    void PointerMoved(const std::string& text);
    // The pointer left the icon, a button went down on it, or the icon went.
    void Cancel();
    bool Showing() const;
    // The window of the last tip shown (null before the first).
    THintWindow* Window() const { return m_window.get(); }

private:
    void Elapsed();

    std::unique_ptr<TTimer> m_timer; // the pause before showing, then the time shown
    std::unique_ptr<THintWindow> m_window;
    std::string m_text;
    bool m_showing = false;
};

} // namespace zp
