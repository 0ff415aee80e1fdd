// The skinned form's small icon: made once from the form's icon (else the application's, else the
// default application icon) and kept until either icon changes.

#include "form/ZephraForm.h"

#include "platform/gdi/DC.h"
#include "platform/vcl/SmallIcon.h"

namespace zp {

namespace {

// Every icon made gets a number of its own, so composed frames that show one are never taken for
// frames that show another.
unsigned NextSmallIconVersion()
{
    static unsigned s_version = 0;
    return ++s_version;
}

} // namespace

const Bitmap& TzpZephraForm::SmallIcon()
{
    if (!m_smallIconMade) {
        m_smallIcon = SmallIconOf(*m_form);
        m_smallIconMade = true;
        m_smallIconVersion = NextSmallIconVersion();
    }
    return m_smallIcon;
}

void TzpZephraForm::SmallIconChanged()
{
    m_smallIconMade = false;
    m_smallIcon = Bitmap();
    if (!IsLoadingOrDesigning() && !ComponentState().Contains(csDestroying))
        RepaintFrame();
}

void TzpZephraForm::DrawSmallIcon(DC& dc, int x, int y)
{
    const Bitmap& icon = SmallIcon();
    if (icon.IsEmpty())
        return;
    // The icon's alpha is straight; the blend wants it premultiplied.
    Bitmap premultiplied = icon;
    for (int row = 0; row < premultiplied.Height(); ++row) {
        uint8_t* p = premultiplied.Scanline(row);
        for (int col = 0; col < premultiplied.Width(); ++col, p += 4)
            for (int c = 0; c < 3; ++c)
                p[c] = uint8_t((p[c] * p[3] + 127) / 255);
    }
    DC source(&premultiplied);
    dc.AlphaBlend(TRect::FromSize(x, y, icon.Width(), icon.Height()), source, icon.Bounds(), 255, true);
}

} // namespace zp
