#pragma once
// What a grid adds to the automation tree: its columns and the rows it shows.

namespace zp {

// Registers the grid's describer (safe twice; every grid calls it when made).
void RegisterGridUiDescriber();

} // namespace zp
