#pragma once
// frm_scrap: a hidden window whose picture box carries the grids' alternate
// row colour. The main window's load sets it per model.

#include "platform/colors.h"

struct frm_scrap_window {
    struct {
        int BackColor = platform::rgb(222, 244, 255);
    } Picture4;
};

inline frm_scrap_window frm_scrap;
