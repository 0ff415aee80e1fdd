#pragma once
// PainterSkinData: the one program-wide skin data the grid painter draws with. It is not owned;
// whoever sets it (the control adapter, or the demonstration until the adapter exists) keeps the
// skin data alive. A skin data that is freed while it is set is forgotten, so the painter never
// reads a freed object: it falls back to its plain look instead.

namespace zp {

class TzpSkinData;

TzpSkinData* PainterSkinData();
void SetPainterSkinData(TzpSkinData* skinData);
// Set and holding a skin.
bool PainterHasSkin();

} // namespace zp
