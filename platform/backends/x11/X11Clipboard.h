#pragma once
// The clipboard on an X display: the CLIPBOARD selection, text only (UTF-8).
//
// Setting text makes a hidden window of ours the selection's owner; other programs then ask it
// (SelectionRequest) for TARGETS, UTF8_STRING, TEXT or STRING (Latin-1, '?' for what it cannot
// hold), and text larger than one request goes out in INCR steps. Losing the selection
// (SelectionClear) drops our text. Reading asks the owner with XConvertSelection (UTF8_STRING,
// then STRING) and waits a bounded time for the answer, handing every other event to the backend
// meanwhile so input and painting go on; while we own the selection the text comes from here
// without a round trip.

#include <X11/Xlib.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace zp::x11 {

class X11Clipboard {
public:
    // other receives the events that arrive while a read waits and are not the clipboard's.
    X11Clipboard(Display* display, ::Window root, std::function<void(XEvent&)> other);
    ~X11Clipboard();
    X11Clipboard(const X11Clipboard&) = delete;
    X11Clipboard& operator=(const X11Clipboard&) = delete;

    // Whether the event belongs to the clipboard (then Handle takes it).
    bool Handles(const XEvent& ev) const;
    void Handle(XEvent& ev);

    void SetText(std::string text);
    void Clear();
    // Nothing when no program holds text, the owner does not answer within the time limit, or
    // it answers with no text.
    std::optional<std::string> GetText();
    // Whether some program owns the clipboard (ours: whether we hold text).
    bool HasText();

    bool Owned() const { return m_owned; }
    static constexpr int kReadTimeoutMs = 2000;

private:
    struct Transfer { // an INCR answer in progress, per requestor and property
        ::Window requestor = 0;
        Atom property = 0;
        Atom type = 0;
        std::string data;
        size_t offset = 0;
    };
    void OnRequest(const XSelectionRequestEvent& e);
    void OnPropertyDelete(const XPropertyEvent& e);
    // Waits for an event of ours that pred accepts; other events go on to the backend.
    bool WaitFor(const std::function<bool(const XEvent&)>& pred, XEvent& out);
    std::optional<std::string> Convert(Atom target);
    // Reads and deletes a property of our window; nothing when it is missing.
    std::optional<std::string> ReadProperty(Atom property, Atom& type);
    size_t ChunkSize() const;

    Display* m_dpy;
    ::Window m_window = 0;
    std::function<void(XEvent&)> m_other;
    bool m_owned = false;
    std::string m_text;
    std::map<std::pair<::Window, Atom>, Transfer> m_transfers;
    Atom m_clipboard, m_targets, m_utf8, m_textAtom, m_incr, m_property;
};

} // namespace zp::x11
