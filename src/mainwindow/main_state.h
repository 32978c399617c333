#pragma once
// State the main window owns: its handles, its panes and views. The document
// and bank state it shares with every subsystem is in core/document_state.h,
// the grid engine's in grid/grid_state.h; both come with this header.

#include "core/document_state.h"
#include "grid/grid_state.h"

#include <QString>

class frm_editor;

// The main-window handles (all the same window in this product).
inline frm_editor* g_main_form = nullptr;
inline frm_editor* g_grid_form = nullptr;
inline frm_editor* g_editor_form = nullptr;

// The other views whose grid a combo editor writes into: the bank shown in the
// search-range view, 0 while the tree-view grid is shown; -1 when not shown.
inline int g_current_search_view = -1;
inline int g_current_tv_grid = -1;

// --- set by the start-up ---------------------------------------------------
// The model has a browser tree (the tree builder sets it).
inline bool g_has_browser_tree = false;
// Browser width in twips: the splitter's left while the pane is shown.
inline int g_browser_width = 3200;
// The directory service account (g_directory_account): the start-up fills in
// the stored user name.
#include "directory/directory_account.h"

// --- views of the main window -------------------------------------------------
// The bank whose trunk settings view is shown; -1 when that view is not shown.
inline int g_current_settings_view = -1;
