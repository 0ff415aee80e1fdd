/*
 * Serves and reads the X CLIPBOARD selection as text through a hidden input-only window, which is
 * both the owner of the text we set and the requestor of the text we read. Requests from other
 * programs come in through Handle and are answered at once. Text above ChunkSize goes out through
 * a Transfer, kept per requestor and property and advanced by OnPropertyDelete until an empty
 * step. Reads go GetText, Convert, WaitFor, ReadProperty, and dispatch every other event while
 * they wait. m_owned and m_text are shared by these paths; SelectionClear, SetText and Clear keep
 * them in step.
 */
#include "platform/backends/x11/X11Clipboard.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <chrono>
#include <poll.h>

namespace zp::x11 {

namespace {

// STRING is Latin-1.
std::string Utf8ToLatin1(const std::string& s)
{
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        uint32_t cp = c;
        size_t n = 1;
        // Only two-byte sequences can land in Latin-1: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9. A
        // three- or four-byte sequence becomes one '?' and skips its whole length, and so does a
        // two-byte lead with nothing after it. A byte below 0xC0 is copied as it is.
        if (c >= 0xF0)
            n = 4;
        else if (c >= 0xE0)
            n = 3;
        else if (c >= 0xC0)
            n = 2;
        if (n == 2 && i + 1 < s.size())
            cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
        else if (n > 1)
            cp = 0x100; // beyond Latin-1
        out += cp < 0x100 ? char(cp) : '?';
        i += n;
    }
    return out;
}

std::string Latin1ToUtf8(const std::string& s)
{
    std::string out;
    out.reserve(s.size());
    for (unsigned char c : s) {
        if (c < 0x80)
            out += char(c);
        else {
            // A byte at or above 0x80 becomes two bytes: 0xE9 gives 0xC3 0xA9, the reverse of the
            // two-byte case in Utf8ToLatin1.
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace

X11Clipboard::X11Clipboard(Display* display, ::Window root, std::function<void(XEvent&)> other)
    : m_dpy(display)
    , m_other(std::move(other))
{
    XSetWindowAttributes attrs {};
    attrs.event_mask = PropertyChangeMask;
    // A 1×1 input-only window, not mapped here, is enough: it needs no pixels, only an identity
    // for the selection, plus PropertyChangeMask so that INCR pieces written to it are reported.
    m_window
        = XCreateWindow(m_dpy, root, -10, -10, 1, 1, 0, 0, InputOnly, CopyFromParent, CWEventMask, &attrs);
    m_clipboard = XInternAtom(m_dpy, "CLIPBOARD", False);
    m_targets = XInternAtom(m_dpy, "TARGETS", False);
    m_utf8 = XInternAtom(m_dpy, "UTF8_STRING", False);
    m_textAtom = XInternAtom(m_dpy, "TEXT", False);
    m_incr = XInternAtom(m_dpy, "INCR", False);
    // The property our reads ask owners to write into; Convert deletes it before each request.
    m_property = XInternAtom(m_dpy, "ZEPHRA_CLIPBOARD", False);
}

X11Clipboard::~X11Clipboard()
{
    // Stops the property events we asked for on requestors' windows while their INCR answers were
    // unfinished.
    for (auto& [key, t] : m_transfers)
        XSelectInput(m_dpy, t.requestor, NoEventMask);
    XDestroyWindow(m_dpy, m_window);
}

bool X11Clipboard::Handles(const XEvent& ev) const
{
    // Selection requests, clears and replies all name our window. A PropertyNotify on another
    // window is ours only while a Transfer waits on that requestor and property.
    if (ev.xany.window == m_window)
        return true;
    if (ev.type == PropertyNotify)
        return m_transfers.count({ev.xproperty.window, ev.xproperty.atom}) > 0;
    return false;
}

void X11Clipboard::Handle(XEvent& ev)
{
    switch (ev.type) {
    case SelectionRequest:
        OnRequest(ev.xselectionrequest);
        break;
    case SelectionClear:
        // A clear we caused ourselves (emptying, then setting again) arrives late: only a real
        // loss of the selection drops the text.
        if (ev.xselectionclear.selection == m_clipboard
            && XGetSelectionOwner(m_dpy, m_clipboard) != m_window) {
            m_owned = false;
            m_text.clear();
        }
        break;
    case PropertyNotify:
        // Property events on our own window belong to a read and are taken by WaitFor's predicate.
        // Only deletions on a requestor's window land here; each asks for the next INCR step.
        if (ev.xproperty.window != m_window && ev.xproperty.state == PropertyDelete)
            OnPropertyDelete(ev.xproperty);
        break;
    default:
        break; // a late SelectionNotify of a read that timed out
    }
}

size_t X11Clipboard::ChunkSize() const
{
    // Sizes count 4-byte units, and 0 means the server has no extended size. With a limit of 65535
    // units, 65535 * 4 - 1024 = 261116 bytes. A larger extended limit is clamped to 262144, a tiny
    // one raised to 4096.
    long units = XExtendedMaxRequestSize(m_dpy);
    if (units == 0)
        units = XMaxRequestSize(m_dpy);
    // Room for the request's header; no more than 256 KiB a step keeps the server responsive.
    return size_t(std::clamp<long>(units * 4 - 1024, 4096, 256 * 1024));
}

void X11Clipboard::OnRequest(const XSelectionRequestEvent& e)
{
    XSelectionEvent reply {};
    reply.type = SelectionNotify;
    reply.display = e.display;
    reply.requestor = e.requestor;
    reply.selection = e.selection;
    reply.target = e.target;
    reply.time = e.time;
    // A reply goes out in every case. A property of None tells the requestor it was refused: not
    // our selection, no text held, or a target we do not offer.
    reply.property = None;
    // Obsolete clients name no property: the target is the property then.
    const Atom property = e.property != None ? e.property : e.target;
    if (m_owned && e.selection == m_clipboard) {
        if (e.target == m_targets) {
            // The four targets we offer; TEXT is answered with type UTF8_STRING.
            const Atom targets[] = {m_targets, m_utf8, m_textAtom, XA_STRING};
            XChangeProperty(m_dpy, e.requestor, property, XA_ATOM, 32, PropModeReplace,
                reinterpret_cast<const unsigned char*>(targets), 4);
            reply.property = property;
        } else if (e.target == m_utf8 || e.target == m_textAtom || e.target == XA_STRING) {
            const Atom type = e.target == XA_STRING ? XA_STRING : m_utf8;
            std::string data = e.target == XA_STRING ? Utf8ToLatin1(m_text) : m_text;
            if (data.size() <= ChunkSize()) {
                XChangeProperty(m_dpy, e.requestor, property, type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(data.data()), int(data.size()));
            } else {
                // Too large for one request: announce the size, then one chunk each time the
                // requestor deletes the property.
                XSelectInput(m_dpy, e.requestor, PropertyChangeMask);
                const long size = long(data.size());
                // The INCR property holds the total size as one 32-bit item, which Xlib takes from
                // a long.
                XChangeProperty(m_dpy, e.requestor, property, m_incr, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&size), 1);
                // A new request for the same requestor and property replaces an unfinished
                // transfer, which then starts again from offset 0.
                Transfer& t = m_transfers[{e.requestor, property}];
                t = Transfer {e.requestor, property, type, std::move(data), 0};
            }
            reply.property = property;
        }
    }
    XEvent ev {};
    ev.xselection = reply;
    XSendEvent(m_dpy, e.requestor, False, NoEventMask, &ev);
    XFlush(m_dpy);
}

void X11Clipboard::OnPropertyDelete(const XPropertyEvent& e)
{
    auto it = m_transfers.find({e.window, e.atom});
    if (it == m_transfers.end())
        return;
    Transfer& t = it->second;
    // Example: 600000 bytes with 261116-byte chunks go out as 261116, 261116, 77768 and a final 0
    // on four successive deletions.
    const size_t n = std::min(ChunkSize(), t.data.size() - t.offset);
    // The last step is empty: it tells the requestor that the text is complete.
    XChangeProperty(m_dpy, t.requestor, t.property, t.type, 8, PropModeReplace,
        reinterpret_cast<const unsigned char*>(t.data.data() + t.offset), int(n));
    t.offset += n;
    if (n == 0) {
        XSelectInput(m_dpy, t.requestor, NoEventMask);
        m_transfers.erase(it);
    }
    XFlush(m_dpy);
}

void X11Clipboard::SetText(std::string text)
{
    m_text = std::move(text);
    XSetSelectionOwner(m_dpy, m_clipboard, m_window, CurrentTime);
    // With CurrentTime the request cannot report success, so the server is asked who owns it. If
    // it is not us, the text is dropped.
    m_owned = XGetSelectionOwner(m_dpy, m_clipboard) == m_window;
    if (!m_owned)
        m_text.clear();
}

void X11Clipboard::Clear()
{
    // Only a selection we hold is released, so one another program took meanwhile is left alone.
    if (m_owned)
        XSetSelectionOwner(m_dpy, m_clipboard, None, CurrentTime);
    m_owned = false;
    m_text.clear();
    XFlush(m_dpy);
}

bool X11Clipboard::HasText()
{
    if (m_owned)
        return true;
    // One round trip: any owner counts, without asking which targets it offers.
    return XGetSelectionOwner(m_dpy, m_clipboard) != None;
}

std::optional<std::string> X11Clipboard::GetText()
{
    const ::Window owner = XGetSelectionOwner(m_dpy, m_clipboard);
    if (owner == None)
        return std::nullopt;
    if (owner == m_window)
        return m_owned ? std::optional<std::string>(m_text) : std::nullopt;
    // UTF8_STRING first; STRING only when that fails, then turned from Latin-1 back to UTF-8.
    if (auto text = Convert(m_utf8))
        return text;
    if (auto text = Convert(XA_STRING))
        return Latin1ToUtf8(*text);
    return std::nullopt;
}

bool X11Clipboard::WaitFor(const std::function<bool(const XEvent&)>& pred, XEvent& out)
{
    using Clock = std::chrono::steady_clock;
    // One deadline per call, so each INCR piece in Convert gets its own kReadTimeoutMs.
    const auto deadline = Clock::now() + std::chrono::milliseconds(kReadTimeoutMs);
    XFlush(m_dpy);
    for (;;) {
        // Events the predicate rejects are dispatched, not dropped. Requests to our own selection
        // and the backend's input and painting therefore go on during the wait.
        while (XPending(m_dpy) > 0) {
            XEvent ev;
            XNextEvent(m_dpy, &ev);
            if (pred(ev)) {
                out = ev;
                return true;
            }
            if (Handles(ev))
                Handle(ev);
            else if (m_other)
                m_other(ev);
        }
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        // Sleeps until the connection is readable or the time left runs out. Either way the loop
        // looks at the queue and the deadline again.
        pollfd pfd {ConnectionNumber(m_dpy), POLLIN, 0};
        poll(&pfd, 1, int(left));
    }
}

std::optional<std::string> X11Clipboard::ReadProperty(Atom property, Atom& type)
{
    std::string data;
    long offset = 0;
    for (;;) {
        Atom actualType = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* bytes = nullptr;
        // Delete takes effect with the read that reaches the end.
        if (XGetWindowProperty(m_dpy, m_window, property, offset, 256 * 1024, True, AnyPropertyType,
                &actualType, &format, &items, &after, &bytes)
                != Success
            || actualType == None) {
            if (bytes)
                XFree(bytes);
            return std::nullopt;
        }
        type = actualType;
        // Xlib returns format-32 items as longs, so their size in memory is sizeof(long), not 4.
        const size_t n = items * size_t(format == 32 ? sizeof(long) : size_t(format / 8));
        data.append(reinterpret_cast<const char*>(bytes), n);
        XFree(bytes);
        if (after == 0)
            return data;
        // Offsets count 32-bit units: a full 1 MiB read of 8-bit data advances by 262144.
        offset += long(items * size_t(format) / 32);
    }
}

std::optional<std::string> X11Clipboard::Convert(Atom target)
{
    // Deleting first keeps a value left over from an earlier read from passing as this answer.
    XDeleteProperty(m_dpy, m_window, m_property);
    XConvertSelection(m_dpy, m_clipboard, target, m_property, m_window, CurrentTime);
    XEvent ev;
    if (!WaitFor(
            [&](const XEvent& e) {
                return e.type == SelectionNotify && e.xselection.requestor == m_window
                    && e.xselection.selection == m_clipboard;
            },
            ev))
        return std::nullopt;
    if (ev.xselection.property == None)
        return std::nullopt;
    Atom type = None;
    std::optional<std::string> data = ReadProperty(m_property, type);
    // A plain answer is complete. An INCR answer carries only the size, and ReadProperty's
    // deletion of it tells the owner to send the first piece.
    if (!data || type != m_incr)
        return data;
    // INCR: each new value is the next piece, an empty one ends the text.
    std::string text;
    for (;;) {
        if (!WaitFor(
                [&](const XEvent& e) {
                    return e.type == PropertyNotify && e.xproperty.window == m_window
                        && e.xproperty.atom == m_property && e.xproperty.state == PropertyNewValue;
                },
                ev))
            return std::nullopt; // an incomplete text is no text
        // Reading deletes the piece, which asks the owner for the next one.
        std::optional<std::string> piece = ReadProperty(m_property, type);
        if (!piece)
            return std::nullopt;
        if (piece->empty())
            return text;
        text += *piece;
    }
}

} // namespace zp::x11
